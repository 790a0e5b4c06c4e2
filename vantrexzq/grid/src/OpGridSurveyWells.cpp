// The import of a survey-well text file.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/SurveyWellFile.h>

#include <zqcore/Messages.h>

#include <zqcorebase/StringUtils.h>

namespace vantrexzq {

int OpGrid::importSurveyWells(const std::string& path)
{
    std::vector<SurveyWellPath> paths;
    if (!readSurveyWellFile(path, paths))
        return 1;
    if (paths.empty())
        return 25;
    std::vector<WellDefinition> definitions;
    bool duplicateShown = false;
    for (const SurveyWellPath& source : paths) {
        if (!source.name.empty() && dataRecord->getSurveyWells().indexOf(source.name) >= 0) {
            if (!duplicateShown) {
                showMessageBox("A well with the name \"" + source.name
                                   + "\" has already been loaded.\n\nDuplicate well names will be skipped.",
                               MessageWarning);
                duplicateShown = true;
            }
            continue;
        }
        WellDefinition definition;
        definition.name = source.name;
        for (const auto& point : source.points) {
            WellNodeDefinition node;
            node.x = point[0];
            node.y = point[1];
            node.z = point[2];
            definition.nodes.push_back(node);
        }
        definitions.push_back(std::move(definition));
    }
    if (!definitions.empty()) {
        dataRecord->addWells(definitions, false);
        fileNames[4] = path;
    }
    return 0;
}

} // namespace vantrexzq
