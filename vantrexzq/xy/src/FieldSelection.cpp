// The working selection of the store: entities and variables of the chosen
// origin kinds, selection by value, name, members and keys, and sorting.
#include <zqxy/Field.h>

#include <zqxy/MacroRecorderService.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/XYData.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <numeric>

namespace vantrexzq {

namespace {

bool offered(const std::string& name)
{
    return !name.empty() && name[0] != '?';
}

// The largest value of the variable over the rows, missing values skipped.
double largestValue(const XYEntity& entity, int variable)
{
    double largest = -9.99e99;
    if (variable < 0)
        return largest;
    for (int r = 0; r < entity.rowCount(); ++r) {
        const double value = entity.valueAt(r, variable);
        if (!isXYMissingValue(value))
            largest = std::max(largest, value);
    }
    return largest;
}

} // namespace

void Field::resetWorkingCounters()
{
    m_selectedEntityCount = 0;
    m_originTypeMask = 0;
    m_xVariable = 0;
    m_yVariable = 0;
    m_currentEntity = 0;
}

void Field::clearWorkingLists()
{
    m_workingVariables.clear();
    m_workingVariablePlotFlags.clear();
    m_workingEntities.clear();
    m_plotEntityIndices.clear();
    resetWorkingCounters();
}

void Field::selectOriginTypes(int mask)
{
    clearWorkingLists();
    int count = 0;
    int capacity = 0;
    for (const auto& collection : m_collections) {
        if ((collection->getKind() & mask) == 0)
            continue;
        count += collection->countListedEntities();
        capacity += collection->getVariableCount();
    }
    if (count == 0) {
        m_originTypeMask = mask;
        return;
    }
    m_workingEntities.reserve(static_cast<std::size_t>(count));
    m_workingVariables.reset(capacity);
    m_workingVariablePlotFlags.reset(capacity);
    std::vector<std::string> axisNames;
    for (const auto& collection : m_collections) {
        if ((collection->getKind() & mask) == 0)
            continue;
        for (int v = 0; v < collection->getNamedVariableCount(); ++v) {
            const std::string name = collection->getVariableNameAt(v);
            if (collection->isVariableFlagged(v)) {
                if (std::find(axisNames.begin(), axisNames.end(), name) == axisNames.end())
                    axisNames.push_back(name);
            } else if (offered(name)) {
                addWorkingVariable(name);
            }
        }
        const bool chained = isChainedKind(collection->getKind());
        for (int e = 0; e < collection->getEntityCount(); ++e) {
            XYEntity* entity = collection->getEntityAt(e);
            if (!entity->isUsed())
                continue;
            const bool withChain = chained && isChainedKind(entity->getKind());
            for (XYEntity* member = entity; member; member = withChain ? member->getLink(1) : nullptr) {
                member->setSelected(true);
                m_workingEntities.push_back(member);
            }
        }
    }
    for (const std::string& name : axisNames) {
        const int position = m_workingVariables.leadingCount();
        m_workingVariables.addLeading(name);
        m_workingVariablePlotFlags.insertAt(0, position);
    }
    m_selectedEntityCount = getWorkingEntityCount();
    if (!m_workingEntities.empty()) {
        m_currentEntity = 1;
        sortEntities();
    }
    if (m_workingVariables.size() > 1) {
        m_xVariable = 1;
        m_yVariable = 2;
        const Collection* first = getFirstCollection();
        if (first && first->isVariableFlagged(1)) {
            if (xyStyleOption(OptionTimesAsDays) == 0)
                m_xVariable = 2;
            m_yVariable = std::min(m_workingVariables.size(), 3);
        }
        m_workingVariablePlotFlags.set(1, m_yVariable - 1);
    }
    m_originTypeMask = mask;
    if (!m_workingEntities.empty())
        m_plotEntityIndices.push_back(1);
}

void Field::getSelectionCounts(int& selected, int& variables)
{
    if (m_originTypeMask == 0)
        selectOriginTypes(kDefaultOriginMask);
    selected = m_selectedEntityCount;
    variables = m_workingVariables.size();
}

XYEntity* Field::getWorkingEntity(int n) const
{
    return n >= 1 && n <= getWorkingEntityCount() ? m_workingEntities[n - 1] : nullptr;
}

int Field::getSelectedEntityIndex(int n) const
{
    if (n < 1 || n > m_selectedEntityCount)
        return 0;
    if (m_selectedEntityCount == getWorkingEntityCount())
        return n;
    int seen = 0;
    for (int i = 0; i < getWorkingEntityCount(); ++i)
        if (m_workingEntities[i]->isSelected() && ++seen == n)
            return i + 1;
    return 0;
}

XYEntity* Field::getSelectedEntity(int n) const
{
    return getWorkingEntity(getSelectedEntityIndex(n));
}

const std::string& Field::getSelectedEntityName(int n)
{
    if (const XYEntity* entity = getSelectedEntity(n))
        m_selectedNameBuffer = entity->displayName();
    return m_selectedNameBuffer;
}

bool Field::getSelectedEntityKey(int n, std::string& name, int& level) const
{
    if (n < 1 || n > getWorkingEntityCount())
        return false;
    const XYEntity* entity = getSelectedEntity(n);
    if (!entity)
        return false;
    name = entity->nameAndLevel(level);
    return true;
}

int Field::filterWorkingEntities(int mode, const std::function<bool(const XYEntity&)>& matches)
{
    if (mode == 3)
        m_selectedEntityCount = 0;
    for (XYEntity* entity : m_workingEntities) {
        if ((mode == 2 && !entity->isSelected()) || (mode != 2 && mode != 3 && entity->isSelected()))
            continue;
        if (matches(*entity)) {
            const bool select = mode != 2;
            entity->setSelected(select);
            m_selectedEntityCount += select ? 1 : -1;
        } else if (mode == 3) {
            entity->setSelected(false);
        }
    }
    return m_selectedEntityCount;
}

int Field::filterEntitiesByValue(const std::string& variable, int comparison, int window, int mode, double value1,
                                 double value2, double windowStart, double windowEnd)
{
    if (variable.empty() || m_workingEntities.empty())
        return m_selectedEntityCount;
    return filterWorkingEntities(mode, [&](const XYEntity& entity) {
        double h = 0.0;
        const Collection* owner = entity.getOwner();
        const int index = owner ? owner->findVariable(variable) : -1;
        if (index >= 0) {
            const int windowVariable =
                window == 1 || windowStart >= windowEnd ? -1 : owner->findVariable(window == 2 ? "DATE" : "TIME");
            if (windowVariable < 0) {
                h = largestValue(entity, index);
            } else {
                double largest = -9.99e99;
                for (int r = 0; r < entity.rowCount(); ++r) {
                    const double t = entity.valueAt(r, windowVariable);
                    const double value = entity.valueAt(r, index);
                    if (t >= windowStart && t <= windowEnd && !isXYMissingValue(value))
                        largest = std::max(largest, value);
                }
                h = largest == -9.99e99 ? 0.0 : largest;
            }
        }
        return (comparison == 1 && value1 > h) || (comparison == 2 && value1 < h) ||
               (comparison == 3 && value1 <= h && h <= value2);
    });
}

int Field::filterEntitiesByName(const std::string& pattern, int match, int mode)
{
    if (pattern.empty() || m_workingEntities.empty())
        return m_selectedEntityCount;
    return filterWorkingEntities(mode, [&](const XYEntity& entity) {
        const std::string& name = entity.getName();
        return match == 2 ? name.compare(0, pattern.size(), pattern) == 0 : name.find(pattern) != std::string::npos;
    });
}

int Field::filterEntitiesByMembers(const std::vector<SelectionMember>& members, int mode)
{
    if (mode == 3) {
        for (XYEntity* entity : m_workingEntities)
            entity->setSelected(false);
        m_selectedEntityCount = 0;
    }
    for (const SelectionMember& member : members) {
        XYEntity* entity = findEntityByLevel(member.name, member.level);
        if (!entity)
            continue;
        if (mode == 2) {
            if (entity->isSelected()) {
                entity->setSelected(false);
                --m_selectedEntityCount;
            }
        } else if (!entity->isSelected()) {
            entity->setSelected(true);
            ++m_selectedEntityCount;
        }
    }
    return m_selectedEntityCount;
}

void Field::selectEntitiesByKeys(const std::vector<std::string>& names, const std::vector<int>& levels)
{
    m_selectedEntityCount = 0;
    std::set<std::pair<std::string, int>> keys;
    for (std::size_t j = 0; j < std::min(names.size(), levels.size()); ++j)
        keys.emplace(names[j], levels[j]);
    for (XYEntity* entity : m_workingEntities) {
        int level = 0;
        std::string name = entity->nameAndLevel(level);
        const bool found = keys.count({std::move(name), level}) > 0;
        entity->setSelected(found);
        if (found)
            ++m_selectedEntityCount;
    }
}

void Field::selectEntitiesByKeys(const StringList_s* names, const std::vector<int>& levels)
{
    std::vector<std::string> texts;
    {
        ZQAppLock lock;
        const LgIndex_t count = names ? VexUtilStringListGetCount(names) : 0;
        for (LgIndex_t i = 1; i <= count; ++i)
            texts.push_back(takeEngineString(VexUtilStringListGetString(names, i)));
    }
    selectEntitiesByKeys(texts, levels);
}

void Field::recordEntityFilter() const
{
    if (m_selectedEntityCount <= 0 || m_selectedEntityCount >= getWorkingEntityCount())
        return;
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder)
        return;
    std::vector<std::string> texts;
    for (const XYEntity* entity : m_workingEntities) {
        if (!entity->isSelected())
            continue;
        int level = 0;
        texts.push_back(entity->nameAndLevel(level));
        texts.push_back(std::to_string(level));
    }
    recorder->recordCommand("XYFILTERING", "ENTITYFILTER", texts);
}

int Field::getSelectedPositions(std::vector<int>& positions) const
{
    if (m_selectedEntityCount == 0)
        return 0;
    int written = 0;
    for (int i = 0; i < getWorkingEntityCount(); ++i)
        if (m_workingEntities[i]->isSelected()) {
            positions.push_back(i + 1);
            ++written;
        }
    return written;
}

void Field::clearSelection()
{
    for (XYEntity* entity : m_workingEntities)
        entity->setSelected(false);
    m_selectedEntityCount = 0;
}

void Field::setSelectedPositions(const std::vector<int>& positions)
{
    clearSelection();
    for (int position : positions) {
        if (position < 1 || position > getWorkingEntityCount())
            continue;
        XYEntity* entity = m_workingEntities[position - 1];
        if (!entity->isSelected()) {
            entity->setSelected(true);
            ++m_selectedEntityCount;
        }
    }
    m_plotEntityIndices.clear();
    if (m_selectedEntityCount > 0)
        m_plotEntityIndices.push_back(1);
}

void Field::sortEntities()
{
    if (m_manager)
        sortEntitiesBy(m_manager->getSortRule(), m_manager->getSortDirection(), m_manager->getSortVariable());
    else
        sortEntitiesBy(1, 1, "");
}

void Field::sortEntitiesBy(int rule, int direction, const std::string& variable)
{
    if (m_workingEntities.size() < 2)
        return;
    const bool ascending = direction == 1;
    if (rule == 2) {
        sortEntitiesByName(getWorkingEntityCount(), direction);
        return;
    }
    std::vector<double> keys(m_workingEntities.size());
    const Collection* runOwner = nullptr;
    int runVariable = -1;
    for (std::size_t i = 0; i < m_workingEntities.size(); ++i) {
        const XYEntity* entity = m_workingEntities[i];
        if (rule == 3) {
            if (i == 0 || entity->getOwner() != runOwner) {
                runOwner = entity->getOwner();
                runVariable = runOwner ? runOwner->findVariable(variable) : -1;
            }
            keys[i] = largestValue(*entity, runVariable);
        } else {
            keys[i] = entity->getKind();
        }
    }
    std::vector<std::size_t> order(m_workingEntities.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys, ascending](std::size_t a, std::size_t b) {
        return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
    });
    std::vector<XYEntity*> sorted;
    sorted.reserve(order.size());
    for (std::size_t index : order)
        sorted.push_back(m_workingEntities[index]);
    m_workingEntities.swap(sorted);
}

void Field::sortEntitiesByName(int count, int direction)
{
    count = std::min(count, getWorkingEntityCount());
    if (count < 2)
        return;
    const bool ascending = direction == 1;
    std::stable_sort(m_workingEntities.begin(), m_workingEntities.begin() + count,
                     [ascending](const XYEntity* a, const XYEntity* b) {
                         const int order = a->getName().compare(b->getName());
                         return ascending ? order < 0 : order > 0;
                     });
}

int Field::addWorkingVariable(const std::string& name)
{
    if (m_workingVariables.find(name) >= 0)
        return -1;
    const int position = m_workingVariables.insertSorted(name);
    m_workingVariablePlotFlags.insertAt(0, position);
    return position;
}

int Field::addCompletionVariable(const std::string& name)
{
    if (m_completionVariables.find(name) >= 0)
        return -1;
    const int position = m_completionVariables.insertSorted(name);
    m_completionVariablePlotFlags.insertAt(0, position);
    return position;
}

std::string Field::getWorkingVariableName(int index) const
{
    return index >= 0 && index < m_workingVariables.size() ? m_workingVariables.at(index) : std::string();
}

} // namespace vantrexzq
