// The sub-entity, completion, RFT and stamp-variable lists of the store.
#include <zqxy/Field.h>

#include <zqxy/PlotStyleService.h>

#include "TextFormat.h"

#include <zqcorebase/DateUtils.h>

#include <algorithm>

namespace vantrexzq {

namespace {

constexpr int kSubEntityOrder[] = {OriginCompletions, OriginSegments, OriginUserGroup,
                                   OriginBranches,    OriginWellAllocs, OriginWellPatterns};

bool offered(const std::string& name)
{
    return !name.empty() && name[0] != '?';
}

// Adds the name sorted unless present; its position or -1.
int addSortedName(ZqVarList& list, const std::string& name)
{
    if (list.find(name) >= 0)
        return -1;
    return list.insertSorted(name);
}

void addAxisName(std::vector<std::string>& axisNames, const std::string& name)
{
    if (std::find(axisNames.begin(), axisNames.end(), name) == axisNames.end())
        axisNames.push_back(name);
}

} // namespace

// ---- sub-entities -------------------------------------------------------------------

void Field::buildSubEntityLists(bool reset, int& entities, int& variables)
{
    if (reset)
        clearSubEntityLists();
    if (m_subEntities.empty()) {
        int count = 0;
        int total = 0;
        bool dates = false;
        for (int kind : kSubEntityOrder) {
            if (const Collection* collection = findCollection(kind)) {
                count += collection->countUsedEntities();
                total += collection->getNamedVariableCount();
                dates = dates || collection->isVariableFlagged(1);
            }
        }
        if (count > 0) {
            m_subEntities.reserve(static_cast<std::size_t>(count));
            m_subEntityVariables.reset(total);
            std::vector<std::string> axisNames;
            for (int kind : kSubEntityOrder) {
                const Collection* collection = findCollection(kind);
                if (!collection)
                    continue;
                for (int v = 0; v < collection->getNamedVariableCount(); ++v) {
                    const std::string name = collection->getVariableNameAt(v);
                    if (collection->isVariableFlagged(v))
                        addAxisName(axisNames, name);
                    else if (offered(name))
                        addSubEntityVariable(name);
                }
                for (int e = 0; e < collection->getEntityCount(); ++e)
                    if (XYEntity* entity = collection->getEntityAt(e); entity->isUsed())
                        m_subEntities.push_back(entity);
            }
            for (const std::string& name : axisNames)
                m_subEntityVariables.addLeading(name);
            m_currentSubEntity = 1;
        }
        m_subEntityCount = count;
        if (m_subEntityVariables.size() >= 1) {
            m_subEntityXVariable = 1;
            m_subEntityYVariable = 2;
            if (dates) {
                m_subEntityYVariable = 3;
                if (xyStyleOption(OptionTimesAsDays) == 0)
                    m_subEntityXVariable = 2;
            }
        }
    }
    entities = m_subEntityCount;
    variables = m_subEntityVariables.size();
}

void Field::clearSubEntityLists()
{
    m_subEntityVariables.clear();
    m_subEntities.clear();
    m_subEntityCount = 0;
    m_currentSubEntity = 0;
    m_subEntityXVariable = 0;
    m_subEntityYVariable = 0;
}

int Field::addSubEntityVariable(const std::string& name)
{
    return addSortedName(m_subEntityVariables, name);
}

void Field::getSubEntityCounts(int& entities, int& variables) const
{
    entities = m_subEntityCount;
    variables = m_subEntityVariables.size();
}

void Field::selectSubEntityByName(const std::string& name)
{
    for (int n = 1; n <= m_subEntityCount; ++n)
        if (m_subEntities[n - 1]->getName() == name) {
            m_currentSubEntity = n;
            return;
        }
}

XYEntity* Field::getCurrentSubEntity() const
{
    if (m_currentSubEntity < 1 || m_currentSubEntity > m_subEntityCount)
        return nullptr;
    return m_subEntities[m_currentSubEntity - 1];
}

void Field::setCurrentSubEntity(int position)
{
    if (position >= 0 && position <= m_subEntityCount)
        m_currentSubEntity = position;
}

const std::string& Field::getSubEntityLabel(int n)
{
    m_subEntityLabelBuffer =
        n >= 1 && n <= static_cast<int>(m_subEntities.size()) ? m_subEntities[n - 1]->nameWithChainCount() : "";
    return m_subEntityLabelBuffer;
}

// ---- completions ----------------------------------------------------------------------

void Field::buildCompletionLists(int& entities, int& variables)
{
    const Collection* completions = findCollection(OriginCompletions);
    if (completions && m_completionEntities.empty()) {
        for (int v = 0; v < completions->getNamedVariableCount(); ++v) {
            const std::string name = completions->getVariableNameAt(v);
            if (!completions->isVariableFlagged(v) && offered(name))
                addCompletionVariable(name);
        }
        for (int e = 0; e < completions->getEntityCount(); ++e)
            if (XYEntity* entity = completions->getEntityAt(e); entity->isUsed())
                m_completionEntities.push_back(entity);
        if (!m_completionEntities.empty()) {
            m_currentCompletionEntity = 1;
            m_currentCompletionRow = 1;
        }
        m_completionEntityCount = static_cast<int>(m_completionEntities.size());
    }
    entities = m_completionEntityCount;
    variables = m_completionVariables.size();
}

void Field::clearCompletionLists()
{
    m_completionVariables.clear();
    m_completionVariablePlotFlags.clear();
    m_completionEntities.clear();
    m_completionEntityCount = 0;
}

void Field::getCompletionCounts(int& entities, int& variables) const
{
    entities = 0;
    variables = 0;
    if (!findCollection(OriginCompletions))
        return;
    entities = m_completionEntityCount;
    variables = m_completionVariables.size();
}

XYEntity* Field::getCurrentCompletionEntity() const
{
    if (m_currentCompletionEntity < 1 || m_currentCompletionEntity > m_completionEntityCount)
        return nullptr;
    return m_completionEntities[m_currentCompletionEntity - 1];
}

int Field::setCurrentCompletionEntity(int n)
{
    m_currentCompletionEntity = n;
    return clampCompletionRow();
}

void Field::selectCompletionEntityByName(const std::string& name)
{
    for (int n = 1; n <= m_completionEntityCount; ++n) {
        const XYEntity* entity = m_completionEntities[n - 1];
        if (entity->getName() == name) {
            m_currentCompletionEntity = n;
            m_currentCompletionRow = entity->hasRows() ? std::clamp(m_currentCompletionRow, 1, entity->rowCount()) : 0;
            return;
        }
    }
}

int Field::getCurrentCompletionRowCount() const
{
    const XYEntity* entity = getCurrentCompletionEntity();
    return entity ? entity->rowCount() : 0;
}

void Field::setCurrentCompletionRow(int n)
{
    if (const XYEntity* entity = getCurrentCompletionEntity())
        m_currentCompletionRow = std::max(std::min(n, entity->rowCount()), 1);
}

int Field::clampCompletionRow()
{
    const XYEntity* entity = getCurrentCompletionEntity();
    const int rows = entity ? entity->rowCount() : 0;
    if (rows == 0)
        m_currentCompletionRow = 0;
    else
        m_currentCompletionRow = std::max(std::min(m_currentCompletionRow, rows), 1);
    return m_currentCompletionRow;
}

const std::string& Field::getCompletionEntityLabel(int n)
{
    m_completionLabelBuffer = n >= 1 && n <= m_completionEntityCount
                                  ? m_completionEntities[n - 1]->nameWithChainCount()
                                  : std::string();
    return m_completionLabelBuffer;
}

std::string Field::getCompletionVariableName(int n) const
{
    return n >= 1 && n <= m_completionVariables.size() ? m_completionVariables.at(n - 1) : std::string();
}

const std::string& Field::getCompletionRowLabel(int row)
{
    const XYEntity* entity = getCurrentCompletionEntity();
    if (!entity) {
        m_completionRowLabelBuffer = "***";
        return m_completionRowLabelBuffer;
    }
    const Collection* owner = entity->getOwner();
    if (xyStyleOption(OptionTimesAsDays) == 0 && owner && owner->isVariableFlagged(1)) {
        const double date = row <= entity->rowCount() && entity->rowWidth(row - 1) >= 2 ? entity->valueAt(row - 1, 1)
                                                                                         : 0.0;
        char text[64];
        formatDateValue(date, text, sizeof text);
        m_completionRowLabelBuffer = text;
    } else {
        m_completionRowLabelBuffer = xytext::formatG(entity->valueAt(row - 1, 0));
    }
    return m_completionRowLabelBuffer;
}

// ---- RFT ------------------------------------------------------------------------------

void Field::buildRftLists()
{
    if (!m_rftEntities.empty())
        return;
    m_rftEntityCount = 0;
    Collection* rft = findCollection(OriginRft);
    if (!rft || rft->countUsedEntities() == 0)
        return;
    for (int e = 0; e < rft->getEntityCount(); ++e) {
        XYEntity* entity = rft->getEntityAt(e);
        if (!entity->isUsed())
            continue;
        m_rftEntities.push_back(entity);
        m_rftMaxChainLength = std::max(m_rftMaxChainLength, entity->chainLength());
    }
    m_rftEntityCount = static_cast<int>(m_rftEntities.size());
    m_selectedRftTimes = {1};
    m_currentRftEntity = 1;
    rft->flagDepthVariables();
    std::vector<std::string> axisNames;
    for (int v = 0; v < rft->getNamedVariableCount(); ++v) {
        const std::string name = rft->getVariableNameAt(v);
        if (rft->isVariableFlagged(v))
            axisNames.push_back(name);
        else if (offered(name))
            addRftVariable(name);
    }
    for (const std::string& name : axisNames)
        m_rftVariables.addLeading(name);
    m_rftYVariableName = m_rftVariables.size() > 0 ? m_rftVariables.at(0) : std::string();
    const int afterAxes = static_cast<int>(axisNames.size());
    m_rftXVariableName = afterAxes < m_rftVariables.size() ? m_rftVariables.at(afterAxes) : std::string();
}

void Field::clearRftLists()
{
    m_selectedRftTimes.clear();
    m_rftEntities.clear();
    m_rftVariables.clear();
    m_rftEntityCount = 0;
    m_rftMaxChainLength = 0;
}

void Field::addRftVariable(const std::string& name)
{
    addSortedName(m_rftVariables, name);
}

void Field::selectRftEntity(int n)
{
    if (n < 1 || n > m_rftEntityCount)
        return;
    m_currentRftEntity = n;
    const int length = m_rftEntities[n - 1]->chainLength();
    std::vector<int> kept;
    for (int position : m_selectedRftTimes)
        if (position <= length)
            kept.push_back(position);
    m_selectedRftTimes = kept.empty() ? std::vector<int>{1} : kept;
}

void Field::getRftCounts(int& entities, int& variables) const
{
    entities = 0;
    variables = 0;
    if (!findCollection(OriginRft))
        return;
    entities = m_rftEntityCount;
    variables = m_rftVariables.size();
}

std::string Field::getRftEntityName(int n) const
{
    return n >= 1 && n <= m_rftEntityCount ? m_rftEntities[n - 1]->getName() : std::string();
}

int Field::findRftEntity(const std::string& name) const
{
    for (int n = 1; n <= m_rftEntityCount; ++n)
        if (m_rftEntities[n - 1]->getName() == name)
            return n;
    return 0;
}

// ---- stamp variables ----------------------------------------------------------------------

void Field::buildWellVariableNames()
{
    const Collection* wells = findCollection(OriginWells);
    if (!m_wellVariableNames.empty() || !wells)
        return;
    for (int v = wells->isVariableFlagged(1) ? 2 : 1; v < wells->getNamedVariableCount(); ++v)
        m_wellVariableNames.push_back(wells->getVariableNameAt(v));
    std::sort(m_wellVariableNames.begin(), m_wellVariableNames.end());
    if (!m_wellVariableNames.empty()) {
        const std::string first = m_wellVariableNames.front();
        setFirstWellVariable(first);
        setSecondWellVariable(first);
    }
}

std::string Field::getWellVariableNameAt(int index)
{
    if (m_wellVariableNames.empty())
        buildWellVariableNames();
    if (index < 0 || index >= static_cast<int>(m_wellVariableNames.size()))
        return "Not found";
    return m_wellVariableNames[index];
}

bool Field::findWellVariableName(const std::string& name, int& position)
{
    if (m_wellVariableNames.empty())
        buildWellVariableNames();
    position = 0;
    const auto found = std::find(m_wellVariableNames.begin(), m_wellVariableNames.end(), name);
    if (found == m_wellVariableNames.end())
        return false;
    position = static_cast<int>(found - m_wellVariableNames.begin());
    return true;
}

bool Field::findWellsVariable(const std::string& name, int& index) const
{
    const Collection* wells = findCollection(OriginWells);
    index = wells ? wells->findVariableOrAlias(name) : -1;
    return index >= 0;
}

bool Field::setFirstWellVariable(const std::string& name)
{
    int position = 0;
    if (name.empty() || !findWellVariableName(name, position)) {
        m_firstWellVariable = 0;
        m_firstWellVariableStyle = 4;
        return false;
    }
    m_firstWellVariable = position;
    findWellsVariable(name, m_firstWellVariableIndex);
    const XYPlotStyleInterface* style = xyPlotStyle();
    m_firstWellVariableStyle = style ? style->variableSetting(style->findVariable(name), 1) : 0;
    return true;
}

bool Field::setSecondWellVariable(const std::string& name)
{
    if (name.empty())
        return false;
    if (m_wellVariableNames.empty())
        buildWellVariableNames();
    m_secondWellVariable = 0;
    int position = 0;
    if (!findWellVariableName(name, position))
        return false;
    m_secondWellVariable = position;
    findWellsVariable(name, m_secondWellVariableIndex);
    return true;
}

std::string Field::getFirstWellVariableName() const
{
    return m_wellVariableNames.empty() ? std::string() : m_wellVariableNames.at(m_firstWellVariable);
}

std::string Field::getSecondWellVariableName() const
{
    return m_wellVariableNames.empty() ? std::string() : m_wellVariableNames.at(m_secondWellVariable);
}

} // namespace vantrexzq
