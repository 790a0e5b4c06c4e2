// The names and head cells of the simulator wells and survey wells that the
// readers and the survey-well import register.
#include <zqgrid/OpGrid.h>

#include <algorithm>

namespace vantrexzq {

namespace {

// Appends the well unless its name is listed; the new name count.
int addListedWell(std::vector<std::string>& names, std::vector<std::int32_t>& heads, const std::string& name,
                  int i, int j, int k, int geometry)
{
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
        heads.insert(heads.end(), {i, j, k, geometry});
    }
    return static_cast<int>(names.size());
}

} // namespace

void OpGrid::clearSimWells()
{
    simWellNames.clear();
    simWellHeads.clear();
    simWellCount = 0;
}

int OpGrid::addSimWell(const std::string& name, int i, int j, int k, int geometry)
{
    simWellCount = addListedWell(simWellNames, simWellHeads, name, i, j, k, geometry);
    return simWellCount;
}

void OpGrid::addSurveyWell(const std::string& name, int i, int j, int k, int geometry)
{
    surveyWellCount = addListedWell(surveyWellNames, surveyWellHeads, name, i, j, k, geometry);
}

} // namespace vantrexzq
