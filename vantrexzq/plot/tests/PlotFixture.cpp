#include "PlotFixture.h"

#include <zqxy_testsupport/StyleFrames.h>

#include <zqxy/Field.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/AxisRange.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <vxtoolbox/ArgList.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vantrexzq;

namespace plottest {

// ---- style stand-in ----------------------------------------------------------------------

int TestStyle::lineColor(const std::string& name)
{
    return xytest::styleLineColor(name, lineColors);
}

int TestStyle::option(int index) const
{
    const auto found = options.find(index);
    return found == options.end() ? 0 : found->second;
}

int TestStyle::findVariable(const std::string& name) const
{
    const auto found = variables.find(name);
    return found == variables.end() ? 0 : 1 + static_cast<int>(std::distance(variables.begin(), found));
}

double TestStyle::variableScale(const std::string& name) const
{
    if (name == "TIME" || name == "DATE")
        return 1.0;
    const auto found = variables.find(name);
    return found == variables.end() || found->second.divisor == 0.0 ? 1.0 : found->second.divisor;
}

std::string TestStyle::variableLongName(const std::string& name) const
{
    const auto found = variables.find(name);
    return found == variables.end() || found->second.longName.empty() ? name : found->second.longName;
}

XYVariableStyle TestStyle::variableInfo(const std::string& name)
{
    return variables[name];
}

void TestStyle::variableRange(const std::string& name, double& minimum, double& maximum, double& spacing, bool)
{
    const XYVariableStyle& entry = variables[name];
    minimum = entry.rangeMin;
    maximum = entry.rangeMax;
    spacing = entry.gridSpacing;
}

int TestStyle::addVariable(const std::string& name, int)
{
    variables[name];
    return findVariable(name);
}

bool TestStyle::activateFrame(int number)
{
    return xytest::activateXYFrame(frames, number);
}

void TestStyle::deleteFrame(int number)
{
    xytest::deleteXYFrame(frames, number);
}

int TestStyle::rebuildFrames(bool multiFrame, int)
{
    if (frames.empty())
        frames.push_back(VexUtilFrameGetUniqueID());
    int wanted = 1;
    if (multiFrame && option(144) == 3)
        wanted = std::max(1, option(145) * option(146));
    while (static_cast<int>(frames.size()) < wanted) {
        VexUtilFrameCreateNew(FALSE, 0, 0, 1, 1);
        frames.push_back(VexUtilFrameGetUniqueID());
    }
    layoutGrid(wanted == 1 ? 1 : option(145), wanted == 1 ? 1 : option(146));
    return wanted;
}

void TestStyle::forgetXYFrame(int position)
{
    if (position >= 0 && position < static_cast<int>(frames.size()))
        frames.erase(frames.begin() + position);
}

void TestStyle::restoreAnnotations(int kind, bool skip)
{
    calls.push_back("restoreAnnotations " + std::to_string(kind) + (skip ? " skip" : ""));
}

void TestStyle::clearLinePlot()
{
    xytest::clearLineMaps();
    calls.push_back("clearLinePlot");
}

bool TestStyle::applyLineMapStyle(const std::string& name, Set_s* lineMaps, int styleIndex)
{
    VexUtilLineMapSetLine("Color", lineMaps, 0, lineColor(name));
    VexUtilLineMapSetLine("LineThickness", lineMaps, 0.4, 0);
    VexUtilLineMapSetSymbol("Show", lineMaps, 0, 0);
    calls.push_back("style " + name + " " + std::to_string(styleIndex));
    return true;
}

void TestStyle::applyXYAxisStyle(char direction, const std::array<double, 6>&, const std::array<double, 6>&)
{
    calls.push_back(std::string("axisStyle ") + direction);
}

void TestStyle::setAxisRangeRounded(char direction, int axis, double minimum, double maximum, bool snap,
                                    bool date)
{
    double low = minimum;
    double high = maximum;
    date ? niceDateAxisRange(low, high) : niceAxisRange(low, high, 5);
    if (snap || !(minimum < maximum)) {
        minimum = low;
        maximum = high;
    }
    setXYAxisRange(direction, axis, minimum, maximum);
    calls.push_back(std::string("rounded ") + direction + std::to_string(axis) + (date ? " date" : ""));
}

void TestStyle::setAxisRangeWithSpacing(char direction, int axis, double minimum, double maximum, double, double)
{
    setXYAxisRange(direction, axis, minimum, maximum);
}

void TestStyle::setAxisLogRange(char direction, int axis, double minimum, double maximum)
{
    setXYAxisCoordScale(direction, axis, 1);
    setXYAxisRange(direction, axis, std::max(minimum, 1e-3), maximum);
    calls.push_back(std::string("log ") + direction + std::to_string(axis));
}

bool TestStyle::newPageLayout(int frameCount)
{
    if (!VexUtilNewLayout())
        return false;
    const VexUniqueID_t initial = VexUtilFrameGetUniqueID();
    frames.clear();
    for (int i = 1; i <= frameCount; ++i) {
        if (!VexUtilFrameCreateNew(FALSE, 0, 0, 1, 1))
            return false;
        VexUtilFrameSetName(("Plot" + std::to_string(i)).c_str());
        frames.push_back(VexUtilFrameGetUniqueID());
    }
    if (frameCount > 0)
        VexUtilFrameDeleteByUniqueID(initial);
    options[152] = 0;
    calls.push_back("newPageLayout " + std::to_string(frameCount));
    return true;
}

int TestStyle::addXYFrame()
{
    if (frames.size() >= 100)
        return 0;
    if (!VexUtilFrameCreateNew(FALSE, 0, 0, 1, 1))
        return 0;
    frames.push_back(VexUtilFrameGetUniqueID());
    return static_cast<int>(frames.size());
}

int TestStyle::currentFrameIndex() const
{
    const VexUniqueID_t current = VexUtilFrameGetUniqueID();
    for (std::size_t n = 0; n < frames.size(); ++n)
        if (frames[n] == current)
            return static_cast<int>(n) + 1;
    return 0;
}

void TestStyle::layoutBest(int count)
{
    int columns = 1;
    while (columns * columns < count)
        ++columns;
    layoutGrid((count + columns - 1) / columns, columns);
    calls.push_back("layoutBest " + std::to_string(count));
}

void TestStyle::layoutGrid(int rows, int columns)
{
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    const double width = 10.0 / columns;
    const double height = 8.0 / rows;
    for (std::size_t n = 0; n < frames.size(); ++n) {
        if (frames[n] == 0 || VexUtilFramePopByUniqueID(frames[n]) != TRUE)
            continue;
        const int row = static_cast<int>(n) / columns;
        const int column = static_cast<int>(n) % columns;
        VexUtilFrameSetPosAndSize(0.25 + column * width, 0.25 + row * height, width, height);
    }
    calls.push_back("layoutGrid " + std::to_string(rows) + "x" + std::to_string(columns));
}

int TestStyle::createFrameLayout(int count, int mode, double fraction, bool, int)
{
    newPageLayout(count);
    layoutGrid(1, count);
    calls.push_back("frameLayout " + std::to_string(count) + " " + std::to_string(mode) + " " +
                    std::to_string(fraction));
    return count;
}

std::string TestStyle::variableLabel(const std::string& name)
{
    const auto found = labels.find(name);
    return found == labels.end() ? "" : found->second;
}

bool TestStyle::setContourGroupStyle(int group, const std::string& variable, bool reverse, int, bool)
{
    calls.push_back("contourStyle " + std::to_string(group) + " " + variable + (reverse ? " reversed" : ""));
    return true;
}

// ---- fixture ------------------------------------------------------------------------------

void PlotFixture::SetUp()
{
    EngineTest::SetUp();
    initEngine();
    addPageAndFrame();
    m_dir = std::make_unique<testsupport::TempDir>("plotdata");
    m_user = std::make_unique<xytest::ScopedUserFolder>();
    m_loaders = std::make_unique<xytest::TestLoaders>();
    styleRegistration = std::make_unique<Registered<XYPlotStyleInterface>>(&style);
    layoutRegistration = std::make_unique<Registered<PlotLayoutStyleInterface>>(&style);
    setCurrentPlotKind(0);
    data = std::make_unique<XYData>();
}

void PlotFixture::TearDown()
{
    data.reset();
    layoutRegistration.reset();
    styleRegistration.reset();
    m_loaders.reset();
    setCurrentPlotKind(0);
    m_user.reset();
    m_dir.reset();
    EngineTest::TearDown();
}

std::string PlotFixture::writeData(const std::string& name, const std::string& text) const
{
    const std::string path = m_dir->file(name);
    testsupport::writeFile(path, text);
    return path;
}

Field* PlotFixture::loadText(const std::string& name, const std::string& text)
{
    return xytest::loadTestFile(*data, writeData(name, text));
}

VexEntIndex_t addCellZone(const std::string& name, int cells, int columns,
                          const std::map<int, std::vector<double>>& cellValues)
{
    const int variables = static_cast<int>(VexUtilDataSetGetNumVars());
    std::vector<std::int32_t> types(static_cast<std::size_t>(variables), FieldDataType_Float);
    std::vector<std::int32_t> locations(static_cast<std::size_t>(variables), ValueLocation_CellCentered);
    locations[0] = locations[1] = ValueLocation_Nodal;
    vantrex::toolbox::ArgList args;
    args.appendString("Name", name.c_str());
    args.appendInt("ZoneType", ZoneType_FEQuad);
    args.appendInt("IMax", 4 * cells);
    args.appendInt("JMax", cells);
    args.appendInt("KMax", 0);
    args.appendArgArray("VarDataType", types.data());
    args.appendArgArray("ValueLocation", locations.data());
    if (!VexUtilDataSetAddZoneX(args.getRef()))
        return 0;
    const VexEntIndex_t zone = VexUtilDataSetGetNumZones();
    NodeMap_s* nodes = VexUtilDataNodeGetWritableRef(zone);
    FieldData_s* xs = VexUtilDataValueGetWritableNativeRef(zone, 1);
    FieldData_s* ys = VexUtilDataValueGetWritableNativeRef(zone, 2);
    for (int c = 0; c < cells; ++c) {
        const double x = c % columns;
        const double y = c / columns;
        const double cornerX[4] = {x, x + 1, x + 1, x};
        const double cornerY[4] = {y, y, y + 1, y + 1};
        for (int corner = 0; corner < 4; ++corner) {
            const LgIndex_t node = 4 * c + corner + 1;
            VexUtilDataNodeSetByRef(nodes, c + 1, corner + 1, node);
            VexUtilDataValueSetByRef(xs, node, cornerX[corner]);
            VexUtilDataValueSetByRef(ys, node, cornerY[corner]);
        }
    }
    for (const auto& [variable, values] : cellValues) {
        FieldData_s* field = VexUtilDataValueGetWritableNativeRef(zone, variable);
        for (std::size_t c = 0; c < values.size(); ++c)
            VexUtilDataValueSetByRef(field, static_cast<LgIndex_t>(c + 1), values[c]);
    }
    return zone;
}

} // namespace plottest
