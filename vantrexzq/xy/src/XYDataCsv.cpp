// Periodic production rates of chosen entities exported as CSV files.
#include <zqxy/XYData.h>

#include <zqxy/PeriodSummary.h>

#include <zqcorebase/FileAbstract.h>

#include <algorithm>

namespace vantrexzq {

namespace {

std::vector<std::string> csvHeadings(const std::vector<std::string>& headings)
{
    std::vector<std::string> line{"File"};
    for (std::string heading : headings) {
        std::replace(heading.begin(), heading.end(), '\n', ' ');
        line.push_back(heading);
    }
    return line;
}

} // namespace

bool XYData::collectPeriodRows(bool allDataSets, int kind, const std::vector<std::string>& entities,
                               const std::vector<std::string>& variables, int periodType,
                               std::vector<std::vector<std::string>>& rows, std::vector<std::string>& headings,
                               std::vector<std::string>& tags) const
{
    rows.clear();
    headings.clear();
    tags.clear();
    if (!m_activeDataSet)
        return false;
    const Collection* collection = m_activeDataSet->findCollection(kind);
    if (!collection)
        return false;
    std::vector<int> indices;
    collection->findVariables(variables, indices);
    if (!collection->periodRateHeadings(indices, headings))
        return false;
    const std::string name = m_activeDataSet->getFileName();
    bool collected = m_activeDataSet->appendPeriodRows(kind, entities, variables, periodType,
                                                       allDataSets ? "1:" + name : name, rows, tags);
    if (allDataSets && collected) {
        int number = 2;
        for (int index = 0; index < getDataSetCount() && collected; ++index) {
            const Field* store = getDataSetAt(index);
            if (!store || store == m_activeDataSet)
                continue;
            collected = store->appendPeriodRows(kind, entities, variables, periodType,
                                                std::to_string(number++) + ":" + store->getFileName(), rows, tags);
        }
    }
    return collected;
}

bool XYData::writePeriodCsvFile(const std::string& path, const std::vector<std::vector<std::string>>& rows,
                                const std::vector<std::string>& headings, const std::vector<std::string>& tags)
{
    FileAbstract file;
    if (!file.openReplacing(path))
        return false;
    std::string text;
    const std::vector<std::string> line = csvHeadings(headings);
    for (std::size_t i = 0; i < line.size(); ++i)
        text += (i ? "," : "") + line[i];
    text += "\n";
    for (std::size_t j = 0; j < rows.size(); ++j) {
        text += j < tags.size() ? tags[j] : std::string();
        for (const std::string& field : rows[j])
            text += "," + field;
        text += "\n";
        if (text.size() > (1U << 16)) {
            writeFileString(text, file);
            text.clear();
        }
    }
    writeFileString(text, file);
    return file.commit();
}

bool XYData::writePeriodCsv(bool allDataSets, int kind, const std::vector<std::string>& entities,
                            const std::vector<std::string>& variables, int periodType, const std::string& path) const
{
    if (!m_activeDataSet)
        return false;
    const Collection* collection = m_activeDataSet->findCollection(kind);
    if (!collection || collection->findVariable("DATE") < 0 || !collection->hasEntities() ||
        !collection->getEntityAt(0)->hasRows())
        return false;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> headings;
    std::vector<std::string> tags;
    if (!collectPeriodRows(allDataSets, kind, entities, variables, periodType, rows, headings, tags))
        return false;
    return writePeriodCsvFile(path, rows, headings, tags);
}

std::string XYData::exportPeriodCsv(std::string& report, int index, int kind, const std::vector<std::string>& entities,
                                    const std::vector<std::string>& variables, int periodType) const
{
    report.clear();
    const Field* store = getDataSetAt(index);
    if (!store)
        return report;
    const std::string name = store->getFileName();
    const Collection* collection = store->findCollection(kind);
    if (!collection) {
        report = name + "  CSV file was not saved.  The XY data did not include the selected entity type.";
        return report;
    }
    // Variables the collection lacks are left out of headings and rows alike,
    // so that the columns stay aligned.
    std::vector<std::string> found;
    std::vector<int> indices;
    for (const std::string& variable : variables) {
        const int variableIndex = collection->findVariable(variable);
        if (variableIndex >= 0) {
            found.push_back(variable);
            indices.push_back(variableIndex);
        }
    }
    if (found.empty()) {
        report = name + " CSV file was not saved.  There were no matches for the selected variables.  Variable "
                        "aliasing may help.";
        return report;
    }
    std::vector<std::string> headings;
    collection->periodRateHeadings(indices, headings);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> tags;
    if (!store->appendPeriodRows(kind, entities, found, periodType, name, rows, tags)) {
        report = name + "  CSV file was not saved.  Probable cause was no matching entity names.";
        return report;
    }
    std::string path = store->getSourcePath();
    if (store->isVdbSource()) {
        path += "/" + store->getSourceName();
    } else {
        const std::size_t cut = path.find_last_of("/.");
        if (cut != std::string::npos && path[cut] == '.')
            path.resize(cut);
    }
    path += "_" + collection->getKindKey() + periodFileSuffix(periodType) + ".csv";
    report = writePeriodCsvFile(path, rows, headings, tags)
                 ? "Saved file " + path
                 : "Unable to save file " + path + "  Check write permissions on the folder.";
    return report;
}

} // namespace vantrexzq
