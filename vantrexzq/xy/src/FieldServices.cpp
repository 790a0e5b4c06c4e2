// The store's summary text, bubble sizing totals, plot-time solve and the
// rows of its periodic production summaries.
#include <zqxy/Field.h>

#include <zqxy/PlotStyleService.h>

#include <zqdatacore/VdbCaseTypes.h>

#include <zqcorebase/PathUtils.h>

namespace vantrexzq {

void Field::getSummaryText(std::string& text) const
{
    text.clear();
    text += (m_fileKind == 12 ? "CASE NAME : " : "FILE NAME : ") + getFileName() + "\n";
    if (m_fileKind == 12) {
        const std::string type = vdbCaseTypeName(getCaseType());
        text += "CASE TYPE : " + (type == "#ERROR#" ? std::string() : type) + "\n";
    }
    if (!m_rftFileName.empty())
        text += "RFT FILE  : " + fileNameOf(m_rftFileName) + "\n";
    if (!m_wafFileName.empty())
        text += "WAF FILE  : " + fileNameOf(m_wafFileName) + "\n";
    if (m_isHistoryDataSet)
        text += "Extracted History Data\n";
    for (const auto& collection : m_collections) {
        const int count = collection->countListedEntities();
        if (count > 0)
            text += collection->getKindName() + " : " + std::to_string(count) + "\n";
    }
    if (m_derivedVariablesLoaded)
        text += "Derived variables loaded\n";
    if (!m_stateFileName.empty())
        text += "STATE FILE : " + elidePath(m_stateFileName, 60) + "\n";
}

void Field::updateBubbleSizing(double& maximumA, double& maximumB) const
{
    maximumA = 0.0;
    maximumB = 0.0;
    Collection* wells = findCollection(OriginWells);
    if (!wells)
        return;
    std::vector<int> variablesA;
    std::vector<int> variablesB;
    std::vector<double> scalesA;
    std::vector<double> scalesB;
    for (int n = 1; n <= 8; ++n) {
        if (xyStyleOption(OptionBubbleSizeFlagFirst + n - 1) == 0)
            continue;
        (n <= 4 ? variablesA : variablesB).push_back(m_bubbleVariables[n - 1]);
        (n <= 4 ? scalesA : scalesB).push_back(m_bubbleScales[n - 1]);
    }
    wells->computeWeightedMaxima(variablesA, variablesB, scalesA, scalesB, maximumA, maximumB);
}

bool Field::solvePlotTime(const std::string& productionVariable)
{
    bool solved = false;
    for (const auto& collection : m_collections)
        if ((collection->getKind() & kAllOriginKinds) != 0 && collection->addPlotTimeVariable(productionVariable))
            solved = true;
    if (solved && (m_originTypeMask & kAllOriginKinds) != 0)
        addWorkingVariable("PTIME");
    return solved;
}

bool Field::appendPeriodRows(int kind, const std::vector<std::string>& entityNames,
                             const std::vector<std::string>& variableNames, int periodType, const std::string& tag,
                             std::vector<std::vector<std::string>>& rows, std::vector<std::string>& tags) const
{
    const Collection* collection = findCollection(kind);
    if (!collection)
        return false;
    std::vector<int> entities;
    if (collection->findEntityIndices(entityNames, entities) == 0)
        return !rows.empty();
    std::vector<int> variables;
    const int date = collection->findVariable("DATE");
    if (collection->findVariables(variableNames, variables) > 0 && date >= 0 && collection->hasEntities())
        for (int index : entities)
            collection->getEntityAt(index)->periodSummary(date, periodType, variables, tag, rows, tags);
    return !rows.empty();
}

} // namespace vantrexzq
