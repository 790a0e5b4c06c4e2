// Small operations of a grid: which fixed variables are plain, the depth of
// well symbols and labels, sizes in percent of the view, name and geometry
// queries, the saturation names in use, the registration of a reader's
// solution-file index, and the macro record of a VIP grid's cell filter.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridPlotOptionsInterface.h>
#include <zqgrid/SolutionFileMaps.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Services.h>

#include <zqcorebase/StringUtils.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

// The face code a directional name implies: X or I 1, Y or J 2, Z or K 4 as
// first character or last before a trailing sign; times 8 without "-".
int faceCodeFromName(const std::string& name)
{
    std::string upper = toUpperCopy(name);
    char sign = 0;
    if (upper.size() > 1 && (upper.back() == '+' || upper.back() == '-')) {
        sign = upper.back();
        upper.pop_back();
    }
    if (upper.empty())
        return 0;
    const auto codeOf = [](char c) {
        switch (c) {
        case 'X':
        case 'I':
            return 1;
        case 'Y':
        case 'J':
            return 2;
        case 'Z':
        case 'K':
            return 4;
        default:
            return 0;
        }
    };
    int code = codeOf(upper.front());
    if (code == 0)
        code = codeOf(upper.back());
    if (code == 0)
        return 0;
    return sign == '-' ? code : code * 8;
}

} // namespace

bool OpGrid::isPlainFixedVariable(int number) const
{
    return number != 8 && number != 9 && number != 10 && number != 11 && number != 13;
}

std::string OpGrid::getFileNameText(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < fileNames.size() ? fileNames[static_cast<std::size_t>(index)]
                                                                              : std::string();
}

bool OpGrid::isSolutionFile(const std::string& name) const
{
    return equalsIgnoreCase(name, getFileName1()) || equalsIgnoreCase(name, getFileName2());
}

void OpGrid::getGeometryDimensions(std::vector<int>& out) const
{
    out.clear();
    for (int g = 0; g < geometryCount; ++g) {
        int ni = 0, nj = 0, nk = 0;
        getDimensions(g, &ni, &nj, &nk);
        out.insert(out.end(), {ni, nj, nk});
    }
}

void OpGrid::getGridVariableNames(std::vector<std::string>& out) const
{
    out.insert(out.end(), dynamicVariableNames.begin(), dynamicVariableNames.end());
    out.insert(out.end(), staticVariableNames.begin(), staticVariableNames.end());
}

void OpGrid::getDirectionalStaticVariables(std::vector<std::string>& out) const
{
    out.clear();
    for (const std::string& name : staticVariableNames)
        if (faceCodeFromName(name) > 0)
            out.push_back(name);
}

bool OpGrid::isShownInPlaneView(int geometry, const std::vector<int>& geometryList, const std::vector<bool>& bits)
{
    if (getController().getCurrentPlotKind() == 11)
        return true;
    const auto found = std::find(geometryList.begin(), geometryList.end(), geometry);
    if (found == geometryList.end())
        return false;
    const std::size_t at = static_cast<std::size_t>(found - geometryList.begin());
    return at < bits.size() && bits[at];
}

double OpGrid::computeLabelDepth(double z) const
{
    const GridPlotOptionsInterface* options = gridPlotOptions();
    const int limit = options ? options->getWellSymbolModeLimit() : 1;
    const int mode = std::min(limit, std::max(options ? options->getWellSymbolMode() : 1, 1));
    double offset = std::clamp(options ? options->getWellSymbolOffset() : 0, -1000, 1000);
    const double thickness = zMax - zMin;
    double top = zMax;
    if (zIsDepth) {
        offset = -offset;
        top = zMin;
    }
    switch (mode) {
    case 1:
        return z + thickness * offset * 0.01;
    case 2:
        return top + thickness * offset * 0.01;
    case 3:
        return z + offset;
    case 4:
        return top + offset;
    default:
        return 0.0;
    }
}

int OpGrid::convertPercentSize(int unit, bool useAxis, int axis, double& value) const
{
    if (unit == 2) {
        value = getViewExtent(useAxis ? axis : 3) * value * 0.01;
        return 0;
    }
    return unit == 3 ? 2 : 1;
}

std::vector<std::string> OpGrid::getSaturationVariableNames() const
{
    return saturation.candidateNames();
}

bool OpGrid::hasSaturationVariables() const
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return false;
    for (const std::string* name : {&saturation.getOilName(), &saturation.getWaterName(), &saturation.getGasName()})
        if (VexUtilVarGetNumByName(name->c_str()) == 0)
            return false;
    return true;
}

void OpGrid::registerStaticVariables(const SolutionFileData& index, bool match)
{
    for (int v = 0; v < index.variableCount(); ++v) {
        if (match) {
            matchVariable(index.variableName(v), false);
            continue;
        }
        double minimum, maximum, lower, upper;
        index.variableRange(v, minimum, maximum, lower, upper);
        addStaticVariable(index.variableName(v), minimum, maximum);
    }
}

void OpGrid::registerVariables(const SolutionFileData& index, bool match)
{
    for (int v = 0; v < index.variableCount(); ++v) {
        if (match) {
            matchVariable(index.variableName(v), true);
            continue;
        }
        // The excursions of later steps beyond the range are the deltas.
        double minimum, maximum, lower, upper;
        index.variableRange(v, minimum, maximum, lower, upper);
        addDynamicVariable(index.variableName(v), minimum, maximum, lower, upper);
    }
}

void OpGrid::registerTimeSteps(const SolutionFileData& index, bool match)
{
    lastMatchedStep = -1;
    const int steps = index.timeStepCount(match);
    for (int step = 0; step < steps; ++step) {
        double time = 0.0;
        double date = 0.0;
        index.stepTime(step, time, date);
        if (match)
            matchTimeStep(step, date);
        else
            addTimeStep(time, date);
    }
}

void OpGrid::recordVariableRanges(const SolutionFileData& index)
{
    for (int v = 0; v < index.nncVariableCount(); ++v) {
        double minimum, maximum;
        index.nncVariableRange(v, minimum, maximum);
        recordVariableRange(index.nncVariableName(v), minimum, maximum);
    }
}

void OpGrid::addWells(const SolutionFileData& index)
{
    for (int w = 0; w < index.wellCount(); ++w) {
        std::int32_t i = 0, j = 0, k = 0, geometry = 0;
        index.wellData(w, i, j, k, geometry);
        addSimWell(index.wellName(w), i, j, k, geometry);
    }
}

void OpGrid::recordInactiveCellCondition()
{
    if (gridKind != 2)
        return;
    if (MacroEngineInterface* macros = Service<MacroEngineInterface>::find())
        macros->recordCommand("LOADGRIDINACTIVECELL", "INACTIVECELLCONDITION", getFilterText());
}

void OpGrid::resetBubbleMaxima()
{
    productionBubbleMax = 0.0;
    injectionBubbleMax = 0.0;
}

} // namespace vantrexzq
