// Branches of segmented wells: the segments of each branch, as the last
// report step of a restart file numbers them, combined into BRANCHES.
#include <zqxy/Field.h>

#include <zqxy/RestartSegments.h>

#include <zqcore/Progress.h>

#include <algorithm>
#include <numeric>

namespace vantrexzq {

int Field::makeBranches(const std::vector<std::string>& summed, const std::vector<std::string>& averaged,
                        const std::vector<std::string>& newNames, const std::vector<int>& ratioTypes,
                        const std::string& restartFile)
{
    RestartSegmentTable table;
    if (!readRestartSegmentTable(restartFile, table))
        return 1;
    const Collection* segments = findCollection(OriginSegments);
    const int wells = segments ? segments->countUsedEntities() : 0;
    if (wells == 0)
        return 2;
    if (wells > table.maxSegmentedWells)
        return 3;
    if (summed.empty() && averaged.empty())
        return 4;

    // Built aside and installed whole: a mismatch found on the way leaves
    // BRANCHES as it was.
    auto branches = std::make_shared<Collection>();
    const int axes = segments->isVariableFlagged(1) ? 2 : 1;
    const int count = axes + static_cast<int>(summed.size() + averaged.size() + newNames.size());
    branches->initialize(OriginBranches, wells, 2, count);
    std::vector<int> sourceIndices(static_cast<std::size_t>(count), -1);
    std::vector<int> sourceKinds(static_cast<std::size_t>(count), 0);
    int position = branches->copyAxisVariables(*segments, axes);
    std::iota(sourceIndices.begin(), sourceIndices.begin() + position, 0);
    auto addSourced = [&](const std::vector<std::string>& names, int kind) {
        for (const std::string& name : names) {
            const int index = segments->findVariable(name);
            if (index < 0)
                continue;
            branches->setVariableName(position, name);
            branches->setVariableUnits(position, segments->getUnitsAt(index));
            sourceIndices[position] = index;
            sourceKinds[position++] = kind;
        }
    };
    addSourced(summed, 1);
    addSourced(averaged, 2);
    auto install = [this, &branches] {
        auto found = std::find_if(m_collections.begin(), m_collections.end(),
                                  [](const auto& collection) { return collection->getKind() == OriginBranches; });
        if (found != m_collections.end())
            *found = branches;
        else
            m_collections.push_back(branches);
        prepareWorkingLists();
    };
    if (position == axes) {
        install();
        return 0;
    }
    int oil = -1;
    int gas = -1;
    int water = -1;
    for (std::size_t i = 0; i < newNames.size(); ++i) {
        branches->setVariableName(position, newNames[i]);
        sourceIndices[position] = i < ratioTypes.size() ? ratioTypes[i] : -1;
        sourceKinds[position++] = 3;
    }
    if (!newNames.empty()) {
        auto either = [&branches](const char* first, const char* second) {
            const int index = branches->findVariableOrAlias(first);
            return index >= 0 ? index : branches->findVariableOrAlias(second);
        };
        oil = either("OPR", "OFR");
        gas = either("GPR", "GFR");
        water = either("WPR", "WFR");
    }
    std::unique_ptr<ProgressMonitor> progress = makeProgressMonitor("Solving Branches", wells, false);
    const int slots = table.maxSegmentsPerWell;
    int w = 0;
    for (int slot = 0; slot < segments->getEntityCount() && w < wells; ++slot) {
        XYEntity* well = segments->getEntityAt(slot);
        if (!well->isUsed())
            continue;
        if (!isCancelRequested())
            progress->update(w);
        const auto row = table.segments.begin() + std::min<std::size_t>(table.segments.size(),
                                                                          static_cast<std::size_t>(w) * slots);
        const auto rowEnd = table.segments.begin() + std::min<std::size_t>(table.segments.size(),
                                                                             static_cast<std::size_t>(w + 1) * slots);
        int segmentCount = 0;
        int highest = 0;
        for (auto it = row; it != rowEnd; ++it)
            if (it->first > 0) {
                ++segmentCount;
                highest = std::max(highest, it->first);
            }
        if (well->chainLength() != segmentCount)
            return 3;
        XYEntity* branch = branches->getEntity(w + 1);
        for (int number = 1; number <= highest; ++number) {
            // The k-th segment slot in use stands for the k-th member of the
            // XY segment well (both in segment order).
            std::vector<XYEntity*> members;
            int k = 0;
            for (auto it = row; it != rowEnd; ++it) {
                if (it->first <= 0)
                    continue;
                ++k;
                if (it->first == number)
                    members.push_back(well->getChainMemberAt(k));
            }
            XYEntity* member = branch->getChainMember(number);
            member->setName("B-" + well->getName());
            member->setUsed(true);
            solveGroupValues(*member, members, sourceIndices, {}, sourceKinds, branches->getNamedVariableCount(), oil,
                             gas, water);
        }
        ++w;
    }
    progress.reset();
    install();
    return 0;
}

} // namespace vantrexzq
