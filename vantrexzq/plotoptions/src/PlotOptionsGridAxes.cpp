// The axes of grid frames: the 2D axes, the 3D axes and the orientation
// axis, styled from the grid-frame axis options.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

// Options of the grid-frame axes.
constexpr int kGridAxesLabelFont = 40;
constexpr int kGridAxesLabelSize = 41;
constexpr int kGridAxesLabelColor = 42;
constexpr int kGridAxesColor = 43;

const char* detailOf(char axis)
{
    return axis == 'X' ? "XDetail" : axis == 'Y' ? "YDetail" : "ZDetail";
}

} // namespace

bool PlotOptionsXY::setGridPlotType(bool threeD)
{
    ZQAppLock lock;
    const PlotType_e wanted = threeD ? PlotType_Cartesian3D : PlotType_Cartesian2D;
    if (VexUtilFrameGetPlotType() != wanted)
        VexUtilFrameSetPlotType(wanted);
    setStyleValue({"GlobalScatter", "LineArtProvider"}, "Vantrex ZQ");
    return true;
}

void PlotOptionsXY::apply2DGridAxesStyle()
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return;
    setGridPlotType(false);
    const int font = getFontCode(kGridAxesLabelFont);
    const double size = getOption(kGridAxesLabelSize) / 100.0;
    const double height = std::max(size, size * frameAspectFactor(1.5));
    const int labelColor = getColorCode(kGridAxesLabelColor);
    const int gridColor = getColorCode(kGridAxesColor);
    for (char axis : {'X', 'Y'}) {
        setStyleValue({"TwoDAxis", detailOf(axis), "ShowAxis"}, true);
        set2DTickLabelStyle(axis, font, height, labelColor);
        set2DAxisTitleStyle(axis, font, 1.5 * height, labelColor);
    }
    set2DYTitleOffset(8.0);
    for (char axis : {'X', 'Y'}) {
        set2DAxisGridAnchor(axis, 0.0);
        show2DTicksOnAxisLine(axis);
        set2DAxisLineStyle(axis, gridColor, 0.4);
        set2DGridlinesShow(axis, false);
        set2DMinorGridlinesShow(axis, false);
    }
}

void PlotOptionsXY::apply3DAxesStyle()
{
    ZQAppLock lock;
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
        return;
    const int font = getFontCode(kGridAxesLabelFont);
    const double height = getOption(kGridAxesLabelSize) / 100.0;
    const int labelColor = getColorCode(kGridAxesLabelColor);
    const int gridColor = getColorCode(kGridAxesColor);
    const int major = getOption(OptionAxesGridMajorMark);
    const int minor = getOption(OptionAxesGridMinorMark);
    for (char axis : {'X', 'Y', 'Z'}) {
        set3DTickLabelStyle(axis, font, height, labelColor);
        set3DAxisTitleStyle(axis, font, 1.5 * height, labelColor);
    }
    for (char axis : {'X', 'Y', 'Z'}) {
        set3DAxisAutoGrid(axis);
        set3DAxisGridAnchor(axis, 0.0);
        setStyleValue({"ThreeDAxis", detailOf(axis), "Ticks", "ShowOnAxisLine"}, true);
        set3DAxisLineStyle(axis, gridColor, 0.4);
        set3DGridlinesShow(axis, major > 1);
        if (major > 1)
            set3DGridlinesStyle(axis, gridColor, major == 2 ? 0 : 3, 2.0, 0.1);
        set3DMinorGridlinesShow(axis, minor > 1);
        if (minor > 1)
            set3DMinorGridlinesStyle(axis, gridColor, minor == 2 ? 0 : 3, 2.0, 0.1);
    }
    setStyleValue({"ThreeDAxis", "XDetail", "TickLabel", "NumFormat", "Formatting"}, 0);
    setStyleValue({"ThreeDAxis", "YDetail", "TickLabel", "NumFormat", "Formatting"}, 0);
    setStyleValue({"ThreeDAxis", "ZDetail", "TickLabel", "NumFormat", "Formatting"}, 3);
}

void PlotOptionsXY::applyOrientationAxis()
{
    ZQAppLock lock;
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
        return;
    const OpText* text = findFrameText("ZQ_ORIENTAXIS");
    setStyleValue({"ThreeDAxis", "FrameAxis", "Show"}, text != nullptr);
    if (!text)
        return;
    setStyleValue({"ThreeDAxis", "FrameAxis", "Color"}, text->color);
    setStyleValue({"ThreeDAxis", "FrameAxis", "Size"}, 4.0 * text->height);
    setStyleValue({"ThreeDAxis", "FrameAxis", "XYPos", "X"}, text->x);
    setStyleValue({"ThreeDAxis", "FrameAxis", "XYPos", "Y"}, text->y);
}

} // namespace vantrexzq
