#include <zqxyreaders/FileXYAscii.h>

#include <zqxy/Collection.h>

#include <algorithm>

namespace vantrexzq {

FileXYAscii::FileXYAscii() = default;

FileXYAscii::~FileXYAscii()
{
    clearVariables();
}

void FileXYAscii::clearVariables()
{
    m_names.clear();
    m_units.clear();
}

void FileXYAscii::addVariableName(const std::string& name)
{
    m_names.append(name);
}

void FileXYAscii::addVariableUnits(const std::string& units)
{
    m_units.append(units);
}

void FileXYAscii::applyVariables(Collection& target) const
{
    for (int i = 0; i < nameCount(); ++i)
        target.setVariableName(i, m_names.at(i));
    for (int i = 0; i < std::min(unitCount(), nameCount()); ++i)
        target.setVariableUnits(i, m_units.at(i));
    if (m_timeVariable >= 0)
        target.setVariableFlag(m_timeVariable);
    if (m_dateVariable >= 0)
        target.setVariableFlag(m_dateVariable);
}

} // namespace vantrexzq
