// The derived-group commands of the manager: user groups, branches and well
// patterns of the active data set (user groups also of every data set).
#include <zqxy/XYData.h>

#include <zqcore/Messages.h>

namespace vantrexzq {

void XYData::ratioTypesOf(const std::vector<std::string>& names, std::vector<int>& types) const
{
    for (const std::string& name : names) {
        int type = -1;
        for (const NamedValue& entry : ratioVariableTable())
            if (name == entry.name) {
                type = entry.value;
                break;
            }
        types.push_back(type);
    }
}

void XYData::setUserGroupDefinitions(const std::vector<std::string>& summed, const std::vector<std::string>& averaged,
                                     const std::vector<std::string>& newNames, const std::vector<std::string>& sets,
                                     bool activeOnly)
{
    m_userGroupSum = summed;
    m_userGroupAvg = averaged;
    m_userGroupNew = newNames;
    m_userGroupSets = sets;
    m_activeOnly = activeOnly;
}

std::string XYData::makeUserGroups(bool showMessage)
{
    if (!m_activeDataSet)
        return "";
    std::vector<int> types;
    ratioTypesOf(m_userGroupNew, types);
    std::string report;
    if (m_activeOnly) {
        report = m_activeDataSet->makeUserGroups(m_userGroupSum, m_userGroupAvg, m_userGroupNew, types, m_userGroupSets);
    } else {
        for (int index = 0; index < getDataSetCount(); ++index)
            if (Field* store = getDataSetAt(index))
                report += store->makeUserGroups(m_userGroupSum, m_userGroupAvg, m_userGroupNew, types, m_userGroupSets) +
                          "\n";
    }
    if (showMessage)
        showMessageBox("%s", MessageInformation, report);
    return report;
}

int XYData::makeBranches(const std::vector<std::string>& summed, const std::vector<std::string>& averaged,
                         const std::vector<std::string>& newNames, const std::string& restartFile)
{
    if (!m_activeDataSet)
        return 0;
    std::vector<int> types;
    ratioTypesOf(newNames, types);
    const int code = m_activeDataSet->makeBranches(summed, averaged, newNames, types, restartFile);
    switch (code) {
    case 0:
        break;
    case 1:
        showMessageBox("Problem reading restart or .zqrst file", MessageError);
        break;
    case 2:
        showMessageBox("No segment entities exist in this file", MessageError);
        break;
    case 3:
        showMessageBox("Restart and XY data don't match", MessageError);
        break;
    case 4:
        showMessageBox("No solution variables selected", MessageError);
        break;
    default:
        showMessageBox("Error # %d", MessageError, code);
        break;
    }
    return code;
}

void XYData::makeWellPatterns(const std::vector<std::string>& summed, const std::vector<std::string>& cumulative,
                              const std::vector<std::string>& newNames, const std::vector<std::string>& sets)
{
    if (!m_activeDataSet)
        return;
    std::vector<int> types;
    ratioTypesOf(newNames, types);
    m_activeDataSet->makeWellPatterns(summed, cumulative, newNames, types, sets);
}

} // namespace vantrexzq
