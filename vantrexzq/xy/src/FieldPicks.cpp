// The plot picks of the store (axis variables, picked entities, RFT surveys)
// and their saved forms by name, level and key.
#include <zqxy/Field.h>

#include <zqxy/PlotStyleService.h>

#include "TextFormat.h"

#include <algorithm>

namespace vantrexzq {

int Field::setXVariableByName(const std::string& name)
{
    const int index = m_workingVariables.find(name);
    if (index < 0)
        return index;
    m_xVariable = index + 1;
    return m_xVariable;
}

int Field::setYVariableByName(const std::string& name)
{
    const int index = m_workingVariables.find(name);
    if (index < 0)
        return index;
    m_yVariable = index + 1;
    return m_yVariable;
}

void Field::setSubEntityXVariableByName(const std::string& name)
{
    const int index = m_subEntityVariables.find(name);
    if (index >= 0)
        m_subEntityXVariable = index + 1;
}

void Field::setSubEntityYVariableByName(const std::string& name)
{
    const int index = m_subEntityVariables.find(name);
    if (index >= 0)
        m_subEntityYVariable = index + 1;
}

void Field::setCurrentEntity(int position)
{
    if (position >= 0 && position <= getWorkingEntityCount())
        m_currentEntity = position;
}

void Field::setRftXVariable(int position)
{
    if (position >= 1 && position <= m_rftVariables.size())
        m_rftXVariableName = m_rftVariables.at(position - 1);
}

void Field::setRftYVariable(int position)
{
    if (position >= 1 && position <= m_rftVariables.size())
        m_rftYVariableName = m_rftVariables.at(position - 1);
}

int Field::getRftXVariable() const
{
    return m_rftVariables.size() == 0 ? 0 : m_rftVariables.find(m_rftXVariableName) + 1;
}

int Field::getRftYVariable() const
{
    return m_rftVariables.size() == 0 ? 0 : m_rftVariables.find(m_rftYVariableName) + 1;
}

void Field::resetAxisSelection()
{
    for (int i = 0; i < m_workingVariablePlotFlags.size(); ++i)
        m_workingVariablePlotFlags.set(0, i);
    for (int i = 0; i < m_completionVariablePlotFlags.size(); ++i)
        m_completionVariablePlotFlags.set(0, i);
    const Collection* first = getFirstCollection();
    if (!first || first->getNamedVariableCount() < 2)
        return;
    m_xVariable = 1;
    m_yVariable = 2;
    if (first->isVariableFlagged(1)) {
        if (xyStyleOption(OptionTimesAsDays) == 0)
            m_xVariable = 2;
        m_yVariable = 3;
    }
    if (m_yVariable <= m_workingVariablePlotFlags.size())
        m_workingVariablePlotFlags.set(1, m_yVariable - 1);
    if (m_yVariable <= m_completionVariablePlotFlags.size())
        m_completionVariablePlotFlags.set(1, m_yVariable - 1);
}

int Field::assignVariablesToAxes(char selector, const std::vector<int>& first, const std::vector<int>& second,
                                 int axis, int both)
{
    ZqIntList& flags = selector == 'X' ? m_completionVariablePlotFlags : m_workingVariablePlotFlags;
    int touched = (1 << 1) | (1 << axis);
    auto contains = [](const std::vector<int>& list, int value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    for (int i = 1; i <= flags.size(); ++i) {
        const int current = flags.at(i - 1);
        const bool inFirst = contains(first, i);
        const bool inSecond = contains(second, i);
        if ((inFirst || inSecond) && current != 1 && current != axis)
            touched |= 1 << current;
        if (inFirst)
            flags.set(inSecond ? both : 1, i - 1);
        else if (inSecond)
            flags.set(axis, i - 1);
        else if (current == 1 || current == axis)
            flags.set(0, i - 1);
    }
    return touched;
}

void Field::setAxisVariables(const std::vector<std::string>& names, char selector, int axis)
{
    ZqIntList& flags = selector == 'X' ? m_completionVariablePlotFlags : m_workingVariablePlotFlags;
    const ZqVarList& variables = selector == 'X' ? m_completionVariables : m_workingVariables;
    for (int i = 0; i < flags.size(); ++i)
        if (flags.at(i) == axis)
            flags.set(0, i);
    for (const std::string& name : names) {
        const int index = variables.find(name);
        if (index >= 0 && index < flags.size())
            flags.set(axis, index);
    }
}

int Field::getVariableAxis(char selector, int position) const
{
    const ZqIntList& flags = selector == 'X' ? m_completionVariablePlotFlags : m_workingVariablePlotFlags;
    return position >= 1 && position <= flags.size() ? flags.at(position - 1) : 0;
}

int Field::countAxisVariables() const
{
    int count = 0;
    for (int i = 0; i < m_completionVariablePlotFlags.size(); ++i)
        if (m_completionVariablePlotFlags.at(i) != 0)
            ++count;
    return count;
}

void Field::setSelectedRftTimes(const std::vector<int>& times)
{
    m_selectedRftTimes = times;
}

bool Field::isPlotEntity(int position) const
{
    return std::find(m_plotEntityIndices.begin(), m_plotEntityIndices.end(), position) != m_plotEntityIndices.end();
}

void Field::setPlotEntitiesByNameLevel(const std::vector<std::string>& nameLevels)
{
    m_plotEntityIndices.clear();
    for (std::size_t i = 0; i + 1 < nameLevels.size(); i += 2) {
        const int position = getSelectedPosition(nameLevels[i], xytext::toInt(nameLevels[i + 1]));
        if (position > 0)
            m_plotEntityIndices.push_back(position);
    }
}

void Field::setPlotEntitiesByKeys(const std::vector<std::string>& keys)
{
    m_plotEntityIndices.clear();
    for (const std::string& key : keys)
        if (const int position = getSelectedPositionByKey(key); position > 0)
            m_plotEntityIndices.push_back(position);
}

void Field::setPlotEntitiesByPlainKeys(const std::vector<std::string>& keys)
{
    m_plotEntityIndices.clear();
    for (const std::string& key : keys)
        if (const int position = getSelectedPositionByPlainKey(key); position > 0)
            m_plotEntityIndices.push_back(position);
}

void Field::getPlotEntityNameLevels(std::vector<std::string>& nameLevels) const
{
    for (int position : m_plotEntityIndices) {
        if (position < 1 || position > getWorkingEntityCount())
            continue;
        if (const XYEntity* entity = getSelectedEntity(position)) {
            int level = 0;
            nameLevels.push_back(entity->nameAndLevel(level));
            nameLevels.push_back(std::to_string(level));
        }
    }
}

void Field::getPlotEntityPlainKeys(std::vector<std::string>& keys) const
{
    for (int position : m_plotEntityIndices) {
        if (position < 1 || position > getWorkingEntityCount())
            continue;
        if (const XYEntity* entity = getSelectedEntity(position))
            keys.push_back(entity->plainKey());
    }
}

void Field::getRftSelectionKeys(std::vector<std::string>& texts) const
{
    texts.clear();
    if (m_rftEntityCount == 0 || m_currentRftEntity < 1 || m_currentRftEntity > m_rftEntityCount)
        return;
    int level = 0;
    const std::string name = m_rftEntities[m_currentRftEntity - 1]->nameAndLevel(level);
    for (int time : m_selectedRftTimes) {
        texts.push_back(name);
        texts.push_back(std::to_string(time));
    }
}

void Field::restoreRftSelection(const std::vector<std::string>& texts)
{
    m_currentRftEntity = 0;
    if (texts.empty())
        return;
    const int position = findRftEntity(texts[0]);
    if (position == 0)
        return;
    m_currentRftEntity = position;
    m_selectedRftTimes.clear();
    const int length = m_rftEntities[position - 1]->chainLength();
    int last = 0;
    for (std::size_t i = 1; i < texts.size(); i += 2) {
        const int level = xytext::toInt(texts[i]);
        if (level > length || level <= last)
            break;
        if (level > 0) {
            m_selectedRftTimes.push_back(level);
            last = level;
        }
    }
}

std::unique_ptr<SelectionSetEntry> Field::makeSelectionSetEntry() const
{
    if (m_selectedEntityCount == 0)
        return nullptr;
    auto entry = std::make_unique<SelectionSetEntry>();
    for (const XYEntity* entity : m_workingEntities) {
        if (!entity->isSelected())
            continue;
        SelectionMember member;
        member.name = entity->nameAndLevel(member.level);
        entry->members.push_back(member);
    }
    return entry;
}

int Field::getPlotEntityList(std::vector<XYEntity*>& entities) const
{
    entities.clear();
    for (int position : m_plotEntityIndices)
        entities.push_back(position < 1 ? nullptr : getSelectedEntity(position));
    return static_cast<int>(m_plotEntityIndices.size());
}

} // namespace vantrexzq
