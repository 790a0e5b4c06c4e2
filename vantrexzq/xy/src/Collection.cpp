#include <zqxy/Collection.h>

#include <zqxy/OriginKinds.h>
#include <zqxy/PlotStyleService.h>

#include "TextFormat.h"

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

constexpr double kDayNumberStart = 1721119.0;

void insertSorted(std::vector<int>& entries, int slot)
{
    entries.insert(std::upper_bound(entries.begin(), entries.end(), slot), slot);
}

void eraseSlot(std::unordered_map<std::string, std::vector<int>>& index, const std::string& key, int slot)
{
    const auto found = index.find(key);
    if (found == index.end())
        return;
    std::vector<int>& entries = found->second;
    const auto position = std::lower_bound(entries.begin(), entries.end(), slot);
    if (position != entries.end() && *position == slot)
        entries.erase(position);
    if (entries.empty())
        index.erase(found);
}

} // namespace

Collection::Collection() = default;

Collection::Collection(int kind, int entityCount, int initialRowCount, int variableCount) : m_kind(kind)
{
    setVariableCount(variableCount);
    if (m_variableCount > 0 && kind > 0 && entityCount >= 1 && entityCount <= kMaxEntities && initialRowCount > 0) {
        m_initialRowCount = initialRowCount;
        ensureEntityCount(entityCount);
    }
}

Collection::~Collection() = default;

int Collection::initKind(int kind)
{
    m_kind = kind;
    m_namedVariableCount = 0;
    m_variableCount = 0;
    m_rangesValid = false;
    m_initialRowCount = 2;
    return 0;
}

void Collection::clear()
{
    m_entities.clear();
    m_byName.clear();
    m_byFoldedName.clear();
    m_freeSlots.clear();
    m_namedVariableCount = 0;
    m_variableCount = 0;
    m_variableNames.clear();
    m_variableUnits.clear();
    m_variableFlags.clear();
    m_minValues.clear();
    m_maxValues.clear();
    m_rangesValid = false;
    m_variableIndexValid = false;
}

bool Collection::initialize(int kind, int entityCount, int rowCount, int variableCount)
{
    clear();
    if (!setVariableCount(variableCount) || m_variableCount < 1)
        return false;
    if (!initializeEntities(kind, entityCount, rowCount)) {
        clear();
        return false;
    }
    return true;
}

bool Collection::initializeEntities(int kind, int entityCount, int rowCount)
{
    if (m_variableCount < 1 || kind < 1 || entityCount < 1 || entityCount > kMaxEntities || rowCount < 1)
        return false;
    m_kind = kind;
    m_initialRowCount = rowCount;
    ensureEntityCount(entityCount);
    return true;
}

bool Collection::setVariableCount(int n)
{
    if (m_variableCount > 0)
        return false;
    n = std::max(n, 0);
    m_variableCount = n;
    m_namedVariableCount = 0;
    m_variableNames.assign(static_cast<std::size_t>(n), std::string());
    m_variableUnits.assign(static_cast<std::size_t>(n), std::string());
    m_variableFlags.assign(static_cast<std::size_t>(n), false);
    m_variableIndexValid = false;
    return true;
}

int Collection::copyAxisVariables(const Collection& source, int axes)
{
    int position = 0;
    for (; position < axes; ++position) {
        setVariableName(position, source.getVariableNameAt(position));
        setVariableUnits(position, source.getUnitsAt(position));
        setVariableFlag(position);
    }
    return position;
}

void Collection::growVariableCount(int n)
{
    if (n <= m_variableCount)
        return;
    for (const auto& entity : m_entities)
        for (XYEntity* member = entity.get(); member; member = member->getLink(1))
            member->setVariableCount(n);
    m_variableNames.resize(static_cast<std::size_t>(n));
    m_variableUnits.resize(static_cast<std::size_t>(n));
    m_variableFlags.resize(static_cast<std::size_t>(n), false);
    m_minValues.resize(static_cast<std::size_t>(n), 9.99e99);
    m_maxValues.resize(static_cast<std::size_t>(n), -9.99e99);
    m_variableCount = n;
    m_rangesValid = false;
}

// ---- variables -----------------------------------------------------------------

void Collection::setVariableName(int index, const std::string& name)
{
    if (index < 0 || index >= m_variableCount)
        return;
    m_variableNames[index] = xytext::trimmed(name);
    m_namedVariableCount = std::max(m_namedVariableCount, index + 1);
    m_variableIndexValid = false;
}

void Collection::setVariableUnits(int index, const std::string& units)
{
    if (index >= 0 && index < m_variableCount)
        m_variableUnits[index] = xytext::trimmed(units);
}

void Collection::setVariableNames(const std::vector<std::string>& names)
{
    for (int i = 0; i < m_variableCount; ++i)
        m_variableNames[i] = i < static_cast<int>(names.size()) ? xytext::trimmed(names[i]) : std::string();
    m_namedVariableCount = m_variableCount;
    m_variableIndexValid = false;
}

void Collection::setAllVariableUnits(const std::vector<std::string>& units)
{
    for (int i = 0; i < m_variableCount; ++i)
        m_variableUnits[i] = i < static_cast<int>(units.size()) ? xytext::trimmed(units[i]) : std::string();
}

std::string Collection::getVariableName(int n) const
{
    return getVariableNameAt(n - 1);
}

std::string Collection::getVariableNameAt(int index) const
{
    return index >= 0 && index < m_namedVariableCount ? m_variableNames[index] : std::string();
}

std::string Collection::getUnitsAt(int index) const
{
    return index >= 0 && index < m_namedVariableCount ? m_variableUnits[index] : std::string();
}

bool Collection::hasUnits() const
{
    for (int i = 0; i < 4 && i < m_variableCount; ++i)
        if (!m_variableUnits[i].empty())
            return true;
    return false;
}

void Collection::rebuildVariableIndex() const
{
    m_variableIndex.clear();
    for (int i = 0; i < m_variableCount; ++i)
        m_variableIndex.emplace(m_variableNames[i], i);
    m_variableIndexValid = true;
}

int Collection::findVariable(const std::string& name) const
{
    if (!m_variableIndexValid)
        rebuildVariableIndex();
    const auto found = m_variableIndex.find(xytext::trimmed(name));
    return found == m_variableIndex.end() ? -1 : found->second;
}

int Collection::findVariables(const std::vector<std::string>& names, std::vector<int>& indices) const
{
    int found = 0;
    for (const std::string& name : names) {
        const int index = findVariable(name);
        indices.push_back(index);
        if (index >= 0)
            ++found;
    }
    return found;
}

int Collection::findVariableOrAlias(const std::string& name) const
{
    int result = findVariable(name);
    if (result >= 0)
        return result;
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!style)
        return -1;
    const int entry = style->findVariable(name);
    if (entry <= 0)
        return -1;
    for (int table = 0; table < 5; ++table) {
        const std::string alias = style->aliasOf(table, entry);
        if (alias.empty())
            break;
        result = findVariable(alias);
        if (result >= 0)
            break;
    }
    return result;
}

int Collection::findOrAddVariable(const std::string& name)
{
    const int found = findVariableOrAlias(name);
    if (found >= 0)
        return found;
    const int index = m_namedVariableCount;
    if (index >= m_variableCount)
        growVariableCount(index + 1);
    setVariableName(index, name);
    return index;
}

void Collection::setVariableFlag(int index)
{
    if (index >= 0 && index < m_variableCount)
        m_variableFlags[index] = true;
}

bool Collection::isVariableFlagged(int index) const
{
    return index >= 0 && index < m_variableCount && m_variableFlags[index];
}

void Collection::flagDepthVariables()
{
    for (const char* name : {"DEPTH", "CONDEPTH", "CONKPOS"})
        setVariableFlag(findVariableOrAlias(name));
}

// ---- entities ------------------------------------------------------------------

XYEntity* Collection::makeEntity()
{
    auto entity = std::make_unique<XYEntity>(m_kind, m_initialRowCount, m_variableCount, this);
    entity->m_slot = static_cast<int>(m_entities.size());
    m_freeSlots.insert(entity->m_slot);
    m_entities.push_back(std::move(entity));
    return m_entities.back().get();
}

void Collection::ensureEntityCount(int n)
{
    if (n > static_cast<int>(m_entities.size()))
        m_entities.reserve(static_cast<std::size_t>(n));
    while (static_cast<int>(m_entities.size()) < n)
        makeEntity();
}

XYEntity* Collection::getEntity(int n)
{
    if (n < 1)
        return nullptr;
    ensureEntityCount(n);
    return m_entities[n - 1].get();
}

XYEntity* Collection::getEntityAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_entities.size()) ? m_entities[index].get() : nullptr;
}

// Empty names are not indexed (new entries are unnamed); lookups of the empty
// name walk the entries.
void Collection::entityRenamed(XYEntity& entity, const std::string& oldName)
{
    const int slot = entity.m_slot;
    if (!oldName.empty()) {
        eraseSlot(m_byName, oldName, slot);
        eraseSlot(m_byFoldedName, toLowerCopy(oldName), slot);
    }
    if (!entity.getName().empty()) {
        insertSorted(m_byName[entity.getName()], slot);
        insertSorted(m_byFoldedName[toLowerCopy(entity.getName())], slot);
    }
}

int Collection::firstUsedSlot(const std::unordered_map<std::string, std::vector<int>>& index,
                              const std::string& key, int tag) const
{
    if (key.empty()) {
        for (const auto& entity : m_entities)
            if (entity->isUsed() && entity->getName().empty() && (tag < 0 || entity->getTag() == tag))
                return entity->m_slot;
        return -1;
    }
    const auto found = index.find(key);
    if (found != index.end())
        for (int slot : found->second) {
            const XYEntity& entity = *m_entities[slot];
            if (entity.isUsed() && (tag < 0 || entity.getTag() == tag))
                return slot;
        }
    return -1;
}

void Collection::entityUseChanged(XYEntity& entity)
{
    if (entity.isUsed())
        m_freeSlots.erase(entity.m_slot);
    else
        m_freeSlots.insert(entity.m_slot);
}

XYEntity* Collection::findOrAddEntity(const std::string& name, bool& added)
{
    const int found = findEntityIndex(name);
    if (found >= 0) {
        added = false;
        return m_entities[found].get();
    }
    XYEntity* target = m_freeSlots.empty() ? getEntity(getEntityCount() + 1)
                                           : m_entities[*m_freeSlots.begin()].get();
    target->setNameAndKeys(name, 0, 0, 0, 0, 0);
    added = true;
    return target;
}

XYEntity* Collection::findOrAddEntityWithTag(const std::string& name, int tag, bool create)
{
    const int found = firstUsedSlot(m_byName, name, tag != 0 ? 1 : 0);
    if (found >= 0)
        return m_entities[found].get();
    if (!create)
        return nullptr;
    XYEntity* target = m_freeSlots.empty() ? getEntity(getEntityCount() + 1)
                                           : m_entities[*m_freeSlots.begin()].get();
    target->setNameAndKeys(name, 0, 0, 0, 0, 0);
    target->setTag(tag);
    return target;
}

XYEntity* Collection::findEntity(const std::string& name) const
{
    const int found = firstUsedSlot(m_byFoldedName, toLowerCopy(xytext::trimmed(name)), -1);
    return found >= 0 ? m_entities[found].get() : nullptr;
}

int Collection::findEntityIndex(const std::string& name) const
{
    return firstUsedSlot(m_byName, name, -1);
}

int Collection::findEntityIndices(const std::vector<std::string>& names, std::vector<int>& indices) const
{
    int appended = 0;
    for (const std::string& name : names) {
        const int index = findEntityIndex(name);
        if (index >= 0) {
            indices.push_back(index);
            ++appended;
        }
    }
    return appended;
}

int Collection::countUsedEntities() const
{
    return getEntityCount() - static_cast<int>(m_freeSlots.size());
}

int Collection::countListedEntities() const
{
    if (!isChainedKind(m_kind))
        return countUsedEntities();
    int count = 0;
    for (const auto& entity : m_entities) {
        if (!entity->isUsed())
            continue;
        count += isChainedKind(entity->getKind()) ? entity->chainLength() : 1;
    }
    return count;
}

// ---- values ----------------------------------------------------------------------

void Collection::computeValueRanges()
{
    m_minValues.assign(static_cast<std::size_t>(m_variableCount), 9.99e99);
    m_maxValues.assign(static_cast<std::size_t>(m_variableCount), -9.99e99);
    const bool chained = isChainedKind(m_kind);
    for (const auto& entity : m_entities) {
        for (const XYEntity* member = entity.get(); member; member = chained ? member->getLink(1) : nullptr) {
            if (!member->isUsed())
                continue;
            for (int r = 0; r < member->rowCount(); ++r) {
                for (int v = 0; v < m_variableCount; ++v) {
                    const double value = member->valueAt(r, v);
                    if (isXYMissingValue(value))
                        continue;
                    m_minValues[v] = std::min(m_minValues[v], value);
                    m_maxValues[v] = std::max(m_maxValues[v], value);
                }
            }
        }
    }
    m_rangesValid = true;
}

void Collection::getValueRange(int variable, double& minimum, double& maximum)
{
    if (!m_rangesValid || static_cast<int>(m_minValues.size()) != m_variableCount)
        computeValueRanges();
    if (variable < 0 || variable >= m_variableCount) {
        minimum = 9.99e99;
        maximum = -9.99e99;
        return;
    }
    minimum = m_minValues[variable];
    maximum = m_maxValues[variable];
}

void Collection::collectDates(std::set<int>& dates) const
{
    const int date = findVariable("DATE");
    if (date < 0)
        return;
    for (const auto& entity : m_entities)
        if (entity->isUsed())
            entity->collectIntValues(date, dates);
}

int Collection::addPlotTimeVariable(const std::string& productionVariable)
{
    int time = findVariable("TIME");
    const bool dates = time < 0;
    if (dates)
        time = findVariable("DATE");
    const int production = findVariableOrAlias(productionVariable);
    if (production < 0 || time < 0)
        return 0;
    const int plotTime = findOrAddVariable("PTIME");
    setVariableUnits(plotTime, "DAYS");
    setVariableFlag(plotTime);
    auto convert = [dates](double value) {
        return dates && value > 0.0 && value <= kDayNumberStart ? julianDayFromDecimalYear(value) : value;
    };
    for (const auto& entity : m_entities) {
        if (!entity->isUsed() || !entity->hasRows())
            continue;
        int start = entity->rowCount() - 1;
        for (int r = 0; r < entity->rowCount(); ++r) {
            if (entity->valueAt(r, production) > 0.0) {
                start = r;
                break;
            }
        }
        const double base = convert(entity->valueAt(start, time));
        for (int r = 0; r < entity->rowCount(); ++r)
            entity->setValueAt(r, plotTime, convert(entity->valueAt(r, time)) - base);
    }
    m_rangesValid = false;
    return 1;
}

void Collection::computeWeightedMaxima(std::vector<int>& variablesA, std::vector<int>& variablesB,
                                       std::vector<double>& weightsA, std::vector<double>& weightsB,
                                       double& maximumA, double& maximumB)
{
    m_weightVariablesA.swap(variablesA);
    m_weightVariablesB.swap(variablesB);
    m_weightsA.swap(weightsA);
    m_weightsB.swap(weightsB);
    maximumA = 0.0;
    maximumB = 0.0;
    if (m_weightVariablesA.empty() && m_weightVariablesB.empty())
        return;
    auto weightedSum = [](const XYEntity& entity, int row, const std::vector<int>& variables,
                          const std::vector<double>& weights) {
        double sum = 0.0;
        for (std::size_t i = 0; i < variables.size(); ++i)
            if (variables[i] >= 0 && variables[i] < entity.rowWidth(row))
                sum += entity.valueAt(row, variables[i]) * (i < weights.size() ? weights[i] : 1.0);
        return sum;
    };
    for (const auto& entity : m_entities) {
        if (!entity->isUsed())
            continue;
        for (int r = 0; r < entity->rowCount(); ++r) {
            maximumA = std::max(maximumA, weightedSum(*entity, r, m_weightVariablesA, m_weightsA));
            maximumB = std::max(maximumB, weightedSum(*entity, r, m_weightVariablesB, m_weightsB));
        }
    }
}

void Collection::classifyVariables(std::vector<int>& classes) const
{
    classes.clear();
    for (int v = 0; v < m_variableCount; ++v) {
        if (m_variableFlags[v]) {
            classes.push_back(1);
            continue;
        }
        bool allZero = true;
        bool decreasing = false;
        for (const auto& entity : m_entities) {
            if (!entity->hasRows())
                allZero = false;
            for (int r = 0; r < entity->rowCount(); ++r) {
                if (entity->valueAt(r, v) != 0.0)
                    allZero = false;
                if (r + 1 < entity->rowCount() && entity->valueAt(r, v) - entity->valueAt(r + 1, v) > 5e-6)
                    decreasing = true;
            }
        }
        classes.push_back(allZero ? 0 : decreasing ? -1 : 2);
    }
}

bool Collection::periodRateHeadings(const std::vector<int>& variables, std::vector<std::string>& headings) const
{
    headings = {"Well", "Period", "Days in\nPeriod"};
    bool valid = true;
    for (int index : variables) {
        if (index < 0) {
            valid = false;
            break;
        }
        const std::string name = getVariableNameAt(index);
        for (const char* suffix : {"\nStart Value", "\nEnd Value", "\nPeriod Rate", "\nAvg Daily Rate", "\nProd Days",
                                   "\nAvg Prod Rate"})
            headings.push_back(name + suffix);
    }
    headings.push_back("Start Day");
    return valid;
}

int Collection::computePeriodRates(const std::vector<int>& entityIndices, int periodType,
                                   const std::vector<int>& variables, const std::string& tag,
                                   std::vector<std::vector<std::string>>& rows, std::vector<std::string>& tags) const
{
    const int date = findVariable("DATE");
    if (date < 0)
        return -1;
    int result = static_cast<int>(rows.size());
    for (int index : entityIndices)
        if (const XYEntity* entity = getEntityAt(index))
            result = entity->periodSummary(date, periodType, variables, tag, rows, tags);
    return result;
}

std::string Collection::getKindName() const
{
    return originKindName(m_kind);
}

std::string Collection::getKindKey() const
{
    return originKindKey(m_kind);
}

} // namespace vantrexzq
