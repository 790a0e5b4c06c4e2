// Queries the sidebars, dialogs and macro commands make of the active grid
// and of the data-set list: grid kind, connections, wells, variable ranges
// and step labels; and the active grid's state written on request.
#include <zqgriddata/GridData.h>

#include <zqgrid/OpGrid.h>

#include <cstdio>

namespace vantrexzq {

int GridData::activeGridKind() const
{
    return activeGrid ? activeGrid->getGridKind() : -1;
}

int GridData::gridKind(int index) const
{
    const OpGrid* grid = getGrid(index);
    return grid ? grid->getGridKind() : -1;
}

bool GridData::activeGridHasNncs() const
{
    return activeGrid && activeGrid->hasNncData();
}

bool GridData::activeGridHasWells() const
{
    return activeGrid && activeGrid->getWellCount() > 0;
}

void GridData::variableRange(int variable, double& minimum, double& maximum) const
{
    minimum = 0.0;
    maximum = 1.0;
    double low = 0.0, high = 0.0;
    if (activeGrid && activeGrid->getVariableRange(variable - 1, false, low, high)) {
        minimum = low;
        maximum = high;
    }
}

void GridData::variableRangeText(std::string& out) const
{
    if (!activeGrid) {
        out = "No grid loaded";
        return;
    }
    out = " ";
    const int dynamicCount = activeGrid->getDynamicVariableCount();
    const int gridCount = activeGrid->getGridVariableCount();
    const auto appendLine = [&](int index) {
        double minimum = 0.0, maximum = 0.0;
        if (!activeGrid->getVariableRange(index, false, minimum, maximum))
            return;
        char line[512];
        std::snprintf(line, sizeof line, "\n%-8s %lg, %lg", activeGrid->getVariableNameAt(index).c_str(), minimum,
                      maximum);
        out += line;
    };
    // The grid keeps time-dependent variables first; the text lists static first.
    for (int index = dynamicCount; index < gridCount; ++index)
        appendLine(index);
    for (int index = 0; index < dynamicCount; ++index)
        appendLine(index);
}

bool GridData::timeStepLabel(int index, std::string& out) const
{
    if (index < 0 || index >= timeStepCount || !activeGrid) {
        out = "undefined";
        return false;
    }
    getTimeStepLabel(activeGrid, index + 1, out);
    return true;
}

void GridData::saveActiveGridSettings()
{
    if (activeGrid)
        activeGrid->saveStateFile();
}

void GridData::writeActiveGridState(FileAbstract& file)
{
    if (activeGrid)
        activeGrid->writeState(file);
}

} // namespace vantrexzq
