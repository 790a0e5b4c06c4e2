// Derived entity groups of a store: well patterns from well allocation
// factors, user groups from selection sets, and the group value solver.
#include <zqxy/Field.h>

#include <zqxy/ProjectService.h>

#include <zqcore/Messages.h>
#include <zqcore/Progress.h>

#include <algorithm>
#include <numeric>
#include <cmath>
#include <set>

namespace vantrexzq {

namespace {

constexpr double kTolerance = 5e-6;

// The entity WAF100PCT: 100 percent from a day before the first WELLS
// entity's first date to a day after its last one.
std::unique_ptr<XYEntity> makeFullAllocationEntity(Collection& allocations, const Collection& wells,
                                                   int wellDateIndex, int allocationDateIndex, int factorIndex)
{
    auto entity =
        std::make_unique<XYEntity>(OriginWellAllocs, 2, std::max(1, allocations.getVariableCount()), &allocations);
    entity->setName("WAF100PCT");
    const XYEntity* first = wells.getEntityAt(0);
    const double firstDate = first && first->hasRows() ? first->valueAt(0, wellDateIndex) : 0.0;
    const double lastDate = first && first->hasRows() ? first->valueAt(first->rowCount() - 1, wellDateIndex) : 0.0;
    XYValueRow start = entity->appendRow();
    start.setValue(allocationDateIndex, firstDate - 1.0);
    start.setValue(factorIndex, 100.0);
    XYValueRow end = entity->appendRow();
    end.setValue(allocationDateIndex, lastDate + 1.0);
    end.setValue(factorIndex, 100.0);
    return entity;
}

// Ratio values of the positions of kind 3 on every row of an entity's chain.
void applyRatios(XYEntity& head, const std::vector<int>& sourceIndices, const std::vector<int>& sourceKinds, int oil,
                 int gas, int water)
{
    for (XYEntity* member = &head; member; member = member->getLink(1))
        for (int r = 0; r < member->rowCount(); ++r) {
            XYValueRow row = member->getRowAt(r);
            for (std::size_t p = 0; p < sourceKinds.size(); ++p)
                if (sourceKinds[p] == 3)
                    row.computeRatio(oil, gas, water, sourceIndices[p], static_cast<int>(p));
        }
}

std::unique_ptr<ProgressMonitor> startProgress(const char* text, std::size_t steps)
{
    return makeProgressMonitor(text, static_cast<std::int64_t>(steps), false);
}

void stepProgress(ProgressMonitor& progress, std::size_t step)
{
    if (!isCancelRequested())
        progress.update(static_cast<std::int64_t>(step));
}

} // namespace

int Field::collectSetMembers(const std::vector<SelectionMember>& members, int mask,
                             std::vector<XYEntity*>& entities) const
{
    entities.clear();
    for (const SelectionMember& member : members) {
        const int candidates = mask & (member.level > 0 ? kChainedKinds : ~kChainedKinds);
        XYEntity* found = nullptr;
        for (int kind = 1; kind <= OriginConnectionList && !found; kind <<= 1) {
            if ((candidates & kind) == 0)
                continue;
            const Collection* collection = findCollection(kind);
            XYEntity* entity = collection ? collection->findEntity(member.name) : nullptr;
            if (entity && member.level > 0)
                entity = entity->getChainMemberAt(member.level);
            found = entity;
        }
        if (found && found->isUsed() && found->hasRows() &&
            std::find(entities.begin(), entities.end(), found) == entities.end())
            entities.push_back(found);
    }
    return static_cast<int>(entities.size());
}

int Field::pairPatternWells(const std::vector<XYEntity*>& members, std::vector<PatternPair>& pairs,
                            XYEntity* fullAllocation) const
{
    pairs.clear();
    std::vector<XYEntity*> partners;
    const Collection* allocations = findCollection(OriginWellAllocs);
    for (std::size_t i = 0; i < members.size() && allocations; ++i) {
        XYEntity* producer =
            const_cast<Collection*>(allocations)->findOrAddEntityWithTag("PROD : " + members[i]->getName(), 0, false);
        if (!producer)
            continue;
        for (std::size_t k = 0; k < members.size(); ++k) {
            if (k == i)
                continue;
            for (XYEntity* link = producer; link; link = link->getLink(1)) {
                if (link->getSubName() != members[k]->getName())
                    continue;
                pairs.emplace_back(members[i], link);
                if (std::find(partners.begin(), partners.end(), members[k]) == partners.end())
                    partners.push_back(members[k]);
                break;
            }
        }
    }
    for (XYEntity* partner : partners)
        pairs.emplace_back(partner, fullAllocation);
    return static_cast<int>(pairs.size());
}

void Field::makeWellPatterns(const std::vector<std::string>& summed, const std::vector<std::string>& cumulative,
                             const std::vector<std::string>& newNames, const std::vector<int>& ratioTypes,
                             const std::vector<std::string>& setNames)
{
    Collection* wells = findCollection(OriginWells);
    Collection* allocations = findCollection(OriginWellAllocs);
    const int wellDate = wells ? wells->findVariableOrAlias("DATE") : -1;
    const int allocationDate = allocations ? allocations->findVariableOrAlias("DATE") : -1;
    const int factor = allocations ? allocations->findVariableOrAlias("WAF") : -1;
    if (!wells || !allocations || wells->countListedEntities() == 0 || allocations->countListedEntities() == 0 ||
        setNames.empty() || (summed.empty() && cumulative.empty()) || wellDate < 0 || allocationDate < 0)
        return;
    const std::unique_ptr<XYEntity> full =
        makeFullAllocationEntity(*allocations, *wells, wellDate, allocationDate, factor);

    Collection* patterns = findCollection(OriginWellPatterns);
    if (!patterns)
        patterns = addCollection();
    const int axes = wells->isVariableFlagged(1) ? 2 : 1;
    const XYEntity* firstWell = wells->getEntityAt(0);
    const int count = axes + static_cast<int>(summed.size() + cumulative.size() + newNames.size());
    patterns->initialize(OriginWellPatterns, static_cast<int>(setNames.size()),
                         std::max(1, firstWell ? firstWell->rowCount() : 1), count);
    std::vector<int> sourceIndices(static_cast<std::size_t>(count), -1);
    std::vector<int> sourceKinds(static_cast<std::size_t>(count), 0);
    int position = patterns->copyAxisVariables(*wells, axes);
    std::iota(sourceIndices.begin(), sourceIndices.begin() + position, 0);
    auto addSourced = [&](const std::vector<std::string>& names, int kind) {
        for (const std::string& name : names) {
            const int index = wells->findVariable(name);
            if (index < 0)
                continue;
            patterns->setVariableName(position, name);
            patterns->setVariableUnits(position, wells->getUnitsAt(index));
            sourceIndices[position] = index;
            sourceKinds[position++] = kind;
        }
    };
    addSourced(summed, 1);
    addSourced(cumulative, 2);
    if (position == axes) {
        // The old patterns are gone: the working lists must not point at them.
        prepareWorkingLists();
        return;
    }
    for (std::size_t i = 0; i < newNames.size(); ++i) {
        patterns->setVariableName(position, newNames[i]);
        sourceIndices[position] = i < ratioTypes.size() ? ratioTypes[i] : -1;
        sourceKinds[position++] = 3;
    }
    const int oil = patterns->findVariableOrAlias("OPR");
    const int gas = patterns->findVariableOrAlias("GPR");
    const int water = patterns->findVariableOrAlias("WPR");
    std::unique_ptr<ProgressMonitor> progress = startProgress("Solving Well Patterns", setNames.size());
    const XYProjectInterface* project = xyProject();
    int built = 0;
    for (std::size_t s = 0; s < setNames.size(); ++s) {
        stepProgress(*progress, s);
        const auto members = project ? project->selectionSet(setNames[s]) : std::nullopt;
        if (!members)
            continue;
        std::vector<XYEntity*> entities;
        collectSetMembers(*members, OriginWells, entities);
        std::vector<PatternPair> pairs;
        if (pairPatternWells(entities, pairs, full.get()) == 0)
            continue;
        XYEntity* pattern = patterns->getEntity(built + 1);
        pattern->setName("WP:" + setNames[s]);
        pattern->setUsed(true);
        pattern->buildPatternMembers(pairs, wellDate, allocationDate, factor, sourceIndices, sourceKinds);
        applyRatios(*pattern, sourceIndices, sourceKinds, oil, gas, water);
        ++built;
    }
    prepareWorkingLists();
    progress.reset();
    showMessageBox("%d Well patterns created", MessageInformation, built);
}

std::string Field::makeUserGroups(const std::vector<std::string>& summed, const std::vector<std::string>& averaged,
                                  const std::vector<std::string>& newNames, const std::vector<int>& ratioTypes,
                                  const std::vector<std::string>& setNames)
{
    const Collection* wells = findCollection(OriginWells);
    const Collection* completions = findCollection(OriginCompletions);
    const int wellCount = wells ? wells->countListedEntities() : 0;
    const int completionCount = completions ? completions->countListedEntities() : 0;
    const Collection* pattern = wells ? wells : completions;
    const int axes = pattern && pattern->isVariableFlagged(1) ? 2 : 1;
    int built = 0;
    if (wellCount + completionCount > 0 && !setNames.empty() && !(summed.empty() && averaged.empty())) {
        Collection* groups = findCollection(OriginUserGroup);
        if (!groups)
            groups = addCollection();
        const int count = axes + static_cast<int>(summed.size() + averaged.size() + newNames.size());
        groups->initialize(OriginUserGroup, static_cast<int>(setNames.size()), 2, count);
        std::vector<int> wellIndices(static_cast<std::size_t>(count), -1);
        std::vector<int> completionIndices(static_cast<std::size_t>(count), -1);
        std::vector<int> sourceKinds(static_cast<std::size_t>(count), 0);
        int position = groups->copyAxisVariables(*pattern, axes);
        std::iota(wellIndices.begin(), wellIndices.begin() + position, 0);
        std::iota(completionIndices.begin(), completionIndices.begin() + position, 0);
        auto addSourced = [&](const std::vector<std::string>& names, int kind) {
            for (const std::string& name : names) {
                const int well = wellCount > 0 ? wells->findVariable(name) : -1;
                const int completion = completionCount > 0 ? completions->findVariable(name) : -1;
                if (well < 0 && completion < 0)
                    continue;
                groups->setVariableName(position, name);
                groups->setVariableUnits(position,
                                         well >= 0 ? wells->getUnitsAt(well) : completions->getUnitsAt(completion));
                wellIndices[position] = well;
                completionIndices[position] = completion;
                sourceKinds[position++] = kind;
            }
        };
        addSourced(summed, 1);
        addSourced(averaged, 2);
        if (position > axes) {
            for (std::size_t i = 0; i < newNames.size(); ++i) {
                groups->setVariableName(position, newNames[i]);
                const int type = i < ratioTypes.size() ? ratioTypes[i] : -1;
                wellIndices[position] = type;
                completionIndices[position] = type;
                sourceKinds[position++] = 3;
            }
            const int oil = groups->findVariableOrAlias("OPR");
            const int gas = groups->findVariableOrAlias("GPR");
            const int water = groups->findVariableOrAlias("WPR");
            std::unique_ptr<ProgressMonitor> progress = startProgress("Solving User Groups", setNames.size());
            const XYProjectInterface* project = xyProject();
            for (std::size_t s = 0; s < setNames.size(); ++s) {
                stepProgress(*progress, s);
                const auto members = project ? project->selectionSet(setNames[s]) : std::nullopt;
                if (!members)
                    continue;
                std::vector<XYEntity*> entities;
                if (collectSetMembers(*members, OriginWells | OriginCompletions, entities) == 0)
                    continue;
                XYEntity* group = groups->getEntity(built + 1);
                group->setName(setNames[s]);
                group->setUsed(true);
                solveGroupValues(*group, entities, wellIndices, completionIndices, sourceKinds,
                                 groups->getNamedVariableCount(), oil, gas, water);
                ++built;
            }
            progress.reset();
        }
        // The groups were rebuilt: the working lists follow them.
        prepareWorkingLists();
    }
    return std::to_string(built) + " user groups created for file " + getFileName();
}

void Field::solveGroupValues(XYEntity& group, const std::vector<XYEntity*>& members,
                             const std::vector<int>& wellIndices, const std::vector<int>& completionIndices,
                             const std::vector<int>& sourceKinds, int variableCount, int oil, int gas,
                             int water) const
{
    std::vector<const XYEntity*> kept;
    for (const XYEntity* member : members)
        if (member && member->isUsed() && member->hasRows())
            kept.push_back(member);
    if (kept.empty()) {
        group.setUsed(false);
        return;
    }
    const Collection* owner = group.getOwner();
    const int axes = owner && owner->isVariableFlagged(1) ? 2 : 1;
    auto sourceOf = [&](const XYEntity& member, int position) {
        const std::vector<int>& list = member.getKind() == OriginCompletions ? completionIndices : wellIndices;
        return position < static_cast<int>(list.size()) ? list[position] : -1;
    };
    auto kindOf = [&](int position) {
        return position < static_cast<int>(sourceKinds.size()) ? sourceKinds[position] : 0;
    };
    const XYEntity& first = *kept.front();
    bool aligned = kept.size() == 1;
    if (!aligned) {
        aligned = true;
        for (const XYEntity* member : kept) {
            if (member->rowCount() != first.rowCount()) {
                aligned = false;
                break;
            }
            for (int r = 0; r < first.rowCount() && aligned; ++r)
                aligned = std::fabs(member->valueAt(r, 0) - first.valueAt(r, 0)) <= 0.01;
            if (!aligned)
                break;
        }
    }
    if (aligned) {
        for (int j = 0; j < first.rowCount(); ++j) {
            XYValueRow row = group.getRowAt(j);
            row.setValue(0, first.valueAt(j, 0));
            if (axes == 2)
                row.setValue(1, first.valueAt(j, 1));
            for (int p = axes; p < variableCount; ++p) {
                const int kind = kindOf(p);
                if (kind == 1 || kind == 2) {
                    double sum = 0.0;
                    int taking = 0;
                    for (const XYEntity* member : kept) {
                        const int source = sourceOf(*member, p);
                        if (source < 0)
                            continue;
                        sum += member->valueAt(j, source);
                        ++taking;
                    }
                    row.setValue(p, kind == 2 && taking > 0 ? sum / taking : sum);
                } else if (kind == 3) {
                    row.computeRatio(oil, gas, water, wellIndices[p], p);
                }
            }
        }
        return;
    }

    // Members whose time steps differ: one row per distinct time, each member
    // interpolated there (0 before its first time, its last value after it).
    std::set<double> times;
    std::set<double> dates;
    for (const XYEntity* member : kept)
        for (int r = 0; r < member->rowCount(); ++r) {
            times.insert(member->valueAt(r, 0));
            if (axes == 2)
                dates.insert(member->valueAt(r, 1));
        }
    double base = dates.empty() ? 2415021.0 : *dates.begin();
    if (base < 1721119.0)
        base = 2415021.0;
    const std::vector<double> dateList(dates.begin(), dates.end());
    int i = 0;
    for (double time : times) {
        XYValueRow row = group.getRowAt(i);
        row.setValue(0, time);
        if (axes == 2)
            row.setValue(1, dates.size() == times.size() ? dateList[i] : base + time);
        ++i;
    }
    for (const XYEntity* member : kept) {
        int cursor = 0;
        int j = 0;
        for (double t : times) {
            const int rows = member->rowCount();
            while (cursor < rows && member->valueAt(cursor, 0) < t - kTolerance)
                ++cursor;
            XYValueRow row = group.getRowAt(j++);
            for (int p = axes; p < variableCount; ++p) {
                const int kind = kindOf(p);
                const int source = sourceOf(*member, p);
                if ((kind != 1 && kind != 2) || source <= 0)
                    continue;
                double value = 0.0;
                if (cursor == rows) {
                    value = member->valueAt(rows - 1, source);
                } else if (std::fabs(member->valueAt(cursor, 0) - t) < kTolerance) {
                    value = member->valueAt(cursor, source);
                } else if (cursor > 0) {
                    const double t1 = member->valueAt(cursor - 1, 0);
                    const double t2 = member->valueAt(cursor, 0);
                    const double y1 = member->valueAt(cursor - 1, source);
                    if (t2 - t1 >= kTolerance)
                        value = (member->valueAt(cursor, source) - y1) * (t - t1) / (t2 - t1) + y1;
                }
                row.setValue(p, row.value(p) + value);
            }
        }
    }
    int firstDerived = variableCount;
    for (int p = axes; p < variableCount; ++p)
        if (kindOf(p) == 2 || kindOf(p) == 3) {
            firstDerived = p;
            break;
        }
    const double share = 1.0 / static_cast<double>(kept.size());
    for (int r = 0; r < group.rowCount(); ++r) {
        XYValueRow row = group.getRowAt(r);
        for (int p = firstDerived; p < variableCount; ++p) {
            if (kindOf(p) == 2)
                row.setValue(p, row.value(p) * share);
            else if (kindOf(p) == 3)
                row.computeRatio(oil, gas, water, wellIndices[p], p);
        }
    }
}

} // namespace vantrexzq
