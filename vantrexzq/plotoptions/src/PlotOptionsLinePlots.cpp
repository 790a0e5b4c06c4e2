// Styling of the XY line frames (frame style, axes, grid area, layers) and
// the flood colouring of field maps.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/StyleSetters.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <array>

namespace vantrexzq {

namespace {

const char* detailOf(char letter)
{
    return letter == 'X' ? "XDetail" : letter == 'Y' ? "YDetail" : "ZDetail";
}

// The label height of a size option with the frame shape factor.
double labelHeight(int sizeOption, const PlotOptionsXY& options)
{
    const double size = options.getOption(sizeOption) / 100.0;
    return std::max(size, size * frameAspectFactor(1.5));
}

// An engine colour code drawn for "Match Line".
int drawnColor(int code)
{
    return code == kColorMatchLineCode ? 8 : code;
}

} // namespace

void PlotOptionsXY::clearLinePlot()
{
    ZQAppLock lock;
    VexUtilFrameSetPlotType(PlotType_XYLine);
    VexUtilLinePlotLayerSetIsActive("ShowBarCharts", TRUE);
    applyFrameHeaderStyle(0);
    const VexEntIndex_t maps = VexUtilLineMapGetCount();
    if (maps > 0) {
        vantrex::toolbox::Set all;
        for (VexEntIndex_t map = 1; map <= maps; ++map)
            all.add(map);
        VexUtilLineMapDelete(all.getRef());
    }
}

void PlotOptionsXY::applyFrameHeaderStyle(int frameKind)
{
    int show = 1;
    int thickness = 1;
    int background = 7;
    if (frameKind >= 0 && frameKind <= 2) {
        const int first = frameKind == 0 ? 110 : frameKind == 1 ? 104 : 107;
        show = getOption(first);
        thickness = getOption(first + 1);
        background = getOption(first + 2);
    }
    ZQAppLock lock;
    setStyleValue({"FrameLayout", "ShowHeader"}, false);
    setFrameShowBorder(show != 0);
    setFrameBorderThickness(std::clamp(thickness, 1, 10000) / 100.0);
    VexUtilFrameSetBackgroundColor(background);
}

void PlotOptionsXY::applyXYGridAreaStyle()
{
    ZQAppLock lock;
    const int font = getFontCode(OptionAxesLabelFont);
    const double height = labelHeight(OptionAxesLabelSize, *this);
    const int labelCode = getColorCode(OptionAxesLabelColor);
    const int label = drawnColor(labelCode);
    for (char letter : {'X', 'Y'})
        for (int axis = 1; axis <= 5; ++axis) {
            setXYTickLabelStyle(letter, axis, font, height, 0, label);
            setXYAxisTitleStyle(letter, axis, font, 1.2 * height, 0, label);
        }
    const int gridCode = getColorCode(OptionAxesGridColor);
    const int grid = drawnColor(gridCode);
    for (char letter : {'X', 'Y'})
        for (int axis = 1; axis <= 5; ++axis) {
            setXYTicksOnAxisLine(letter, axis, true);
            setStyleValue({"XYLineAxis", detailOf(letter), "AxisLine", "Show"}, true, axis);
            setXYAxisLineStyle(letter, axis, 0, 0.1, grid);
        }
    const int major = getOption(OptionAxesGridMajorMark);
    const int minor = getOption(OptionAxesGridMinorMark);
    setXYPreciseGrid(major == 4 || minor == 4, grid);
    setXYGridAreaBorder(0, 0.4, grid);
    for (char letter : {'X', 'Y'}) {
        setXYGridlinesShow(letter, major == 2 || major == 3);
        if (major == 2 || major == 3)
            setXYGridlinesStyle(letter, grid, major == 2 ? 0 : 3, 2.0, 0.1);
        setXYMinorGridlinesShow(letter, minor == 2 || minor == 3);
        if (minor == 2 || minor == 3)
            setXYMinorGridlinesStyle(letter, grid, minor == 2 ? 0 : 3, 2.0, 0.1);
    }
    if (labelCode == kColorMatchLineCode || gridCode == kColorMatchLineCode)
        colorYAxesByLineMaps(gridCode == kColorMatchLineCode, labelCode == kColorMatchLineCode,
                             labelCode == kColorMatchLineCode);
}

void PlotOptionsXY::applyXYAxisStyle(char letter, const double minima[6], const double maxima[6])
{
    ZQAppLock lock;
    const char other = letter == 'X' ? 'Y' : 'X';
    const double s = getOption(OptionAxesLabelSize) / 100.0;
    const double r = frameAspectFactor(1.0);
    const double h = frameAspectFactor(2.5);
    double g = 5.5;
    double f = 2.5;
    if (r > 2.0) {
        f = 1.0;
    } else if (r < 0.9) {
        g = 8.0;
        f = 3.5;
    }
    int n = 1;
    for (int axis = 2; axis <= 5; ++axis)
        if (maxima[axis] >= minima[axis])
            ++n;
    const double t = 1.75 * s;
    double a = t;
    double b = (t + g) / h;
    if (letter == 'Y') {
        a = (t + g) / h;
        b = t;
        f += 1.5;
    }
    for (int axis = 1; axis <= n; ++axis)
        setXYTitleOffset(letter, axis, a);
    setXYTitleOffset(other, 1, b);
    const double p = f * s;
    double step = 0.0;
    if (letter == 'Y') {
        const double w = (p + 6.0) / h;
        double end = 100.0 - (n - 1) * w;
        if (n == 1)
            end -= 6.0 / h;
        setXYViewportPosition(w, end, p + 3.0, std::max(100.0 - (p + 3.0), 80.0));
        step = n > 1 ? (100.0 - end) / (n - 1) : 0.0;
        for (int axis = 2; axis <= n; ++axis)
            setXYAxisLinePosition(letter, axis, (axis - 2) * step, 3);
    } else {
        setXYViewportPosition((p + 6.0) / h, 100.0 - (p + 6.0) / h, n * (p + 6.0),
                              std::max(100.0 - n * (p + 6.0), 85.0));
        step = p + 6.0;
        for (int axis = 1; axis <= n; ++axis)
            setXYAxisLinePosition(letter, axis, (axis - 1) * step, 2);
    }
}

void PlotOptionsXY::colorYAxesByLineMaps(bool axisLines, bool tickLabels, bool titles)
{
    ZQAppLock lock;
    std::array<int, 6> colors;
    colors.fill(-1000);
    Set_s* active = nullptr;
    if (VexUtilLineMapGetActive(&active) && active) {
        vantrex::toolbox::Set maps;
        maps.Take(active);
        for (LgIndex_t map = maps.getNext(0); map != 0; map = maps.getNext(map)) {
            VexArbParam_t axis = 0;
            VexArbParam_t color = 0;
            if (VexUtilLineMapStyleGetArbValue(map, "Assign", "YAxis", nullptr, &axis) != GetValueReturnCode_Ok
                || VexUtilLineMapStyleGetArbValue(map, "Lines", "Color", nullptr, &color) != GetValueReturnCode_Ok)
                continue;
            if (axis >= 1 && axis <= 5 && colors[static_cast<std::size_t>(axis)] == -1000)
                colors[static_cast<std::size_t>(axis)] = static_cast<int>(color);
        }
    }
    for (int axis = 1; axis <= 5; ++axis) {
        const int color = colors[static_cast<std::size_t>(axis)];
        if (color == -1000)
            continue;
        if (axisLines) {
            setStyleValue({"XYLineAxis", "YDetail", "AxisLine", "Color"}, color, axis);
            setStyleValue({"XYLineAxis", "YDetail", "AxisLine", "LineThickness"}, 0.4, axis);
        }
        if (tickLabels)
            setStyleValue({"XYLineAxis", "YDetail", "TickLabel", "Color"}, color, axis);
        if (titles)
            setStyleValue({"XYLineAxis", "YDetail", "Title", "Color"}, color, axis);
    }
}

int PlotOptionsXY::frameSlotOfPlotFrame(int plotFrame) const
{
    if (getOption(OptionLinkLayerToggle) != 0 || plotFrame < 0)
        return 0;
    if (plotFrame >= 1)
        return std::min(plotFrame - 1, kMaxPlotFrames - 1);
    const int current = getCurrentFrameIndex();
    return current > 0 ? current - 1 : 0;
}

void PlotOptionsXY::applyLineSymbolLayers(int plotFrame)
{
    ZQAppLock lock;
    const auto& layers = lineSymbolLayers[static_cast<std::size_t>(frameSlotOfPlotFrame(plotFrame))];
    VexUtilLinePlotLayerSetIsActive("ShowLines", layers[0] ? TRUE : FALSE);
    VexUtilLinePlotLayerSetIsActive("ShowSymbols", layers[1] ? TRUE : FALSE);
}

void PlotOptionsXY::setLineSymbolLayers(int plotFrame, bool lines, bool symbols)
{
    lineSymbolLayers[static_cast<std::size_t>(frameSlotOfPlotFrame(plotFrame))] = {lines, symbols};
}

void PlotOptionsXY::setFloodColoringGroup(bool off, const vantrex::toolbox::Set& zones, int group)
{
    ZQAppLock lock;
    const LgIndex_t value = off ? 0 : group;
    setStyleLowLevel({"FieldMap", "Contour", "FloodColoring"}, 0.0, value,
                     reinterpret_cast<VexArbParam_t>(zones.getRef()), false);
    setStyleLowLevel({"SliceAttributes", "Contour", "FloodColoring"}, 0.0, value, group, false);
    setStyleLowLevel({"IsoSurfaceAttributes", "Contour", "FloodColoring"}, 0.0, value, group, false);
}

void setSliceFloodColoring(PlotOptionsXY& options, bool flag, const vantrex::toolbox::Set& zones, int group)
{
    options.setFloodColoringGroup(flag, zones, group);
}

} // namespace vantrexzq
