#include <zqcore/Frames.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>
#include <zqcore/Services.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/StringUtils.h>

#include <vxsdkbase/VexUtil.h>

#include <cmath>

namespace vantrexzq {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

void createMessageText(const std::string& text, Units_e heightUnits, double height)
{
    VexUtilTextCreate(CoordSys_Frame, 5.0, 50.0, heightUnits, height, text.c_str());
}

} // namespace

bool createFrame(bool useGeometry, double x, double y, double width, double height)
{
    ZQAppLock lock;
    const bool created = VexUtilFrameCreateNew(useGeometry ? TRUE : FALSE, x, y, width, height) == TRUE;
    VexUtilMouseSetMode(MouseMode_Select);
    setStyleValue({"GlobalScatter", "LineArtProvider"}, "Vantrex ZQ");
    return created;
}

void replaceTopFrame()
{
    BusyLock lock;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    VexUtilFrameGetPosAndSize(&x, &y, &width, &height);
    const int32_t frames = VexUtilFrameGetCount();
    // Asked before anything changes, so that a missing manager changes nothing.
    GuiManagerInterface* gui = frames < 2 ? nullptr : &Service<GuiManagerInterface>::get();
    VexUtilFrameDeleteTop();
    if (!gui) {
        // The engine supplies a fresh default frame in place of the last one.
        setFrameSize(height, width);
        setFramePosition(x, y);
        return;
    }
    createFrame(true, x, y, width, height);
    gui->setMouseMode(MouseMode_Select);
}

double frameAspectFactor(double x)
{
    double frameX = 0.0;
    double frameY = 0.0;
    double width = 0.0;
    double height = 0.0;
    VexUtilFrameGetPosAndSize(&frameX, &frameY, &width, &height);
    return 1.0 + (width / height - 1.0) / x;
}

void addTextToPlotFrame(int plotFrameIndex, const std::string& text)
{
    BusyLock lock;
    Service<PlotOptionsInterface>::get().activatePlotFrame(plotFrameIndex);
    createMessageText(text, Units_Frame, 5.0);
}

void addTextToNewFrame(const std::string& text)
{
    BusyLock lock;
    replaceTopFrame();
    createMessageText(text, Units_Frame, 5.0);
}

void showWrappedMessageInPlotFrame(const std::string& text)
{
    Service<PlotOptionsInterface>::get().activatePlotFrame(-5);
    createMessageText(wrapText(text), Units_Point, 14.0);
}

unsigned countFrameTexts()
{
    unsigned count = 0;
    for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text))
        ++count;
    return count;
}

unsigned countFrameGeometries()
{
    unsigned count = 0;
    for (VexGeomID_t geometry = VexUtilGeomGetBase(); geometry != 0; geometry = VexUtilGeomGetNext(geometry))
        ++count;
    return count;
}

bool textHasMacroFunction(VexTextID_t text)
{
    EngineString command;
    return VexUtilTextGetMacroFunctionCmd(text, command.out()) == TRUE && !command.str().empty();
}

bool geomHasMacroFunction(VexGeomID_t geometry)
{
    EngineString command;
    return VexUtilGeomGetMacroFunctionCmd(geometry, command.out()) == TRUE && !command.str().empty();
}

void forEachUserFrameText(const std::function<void(VexTextID_t)>& visit)
{
    ZQAppLock lock;
    const PlotOptionsInterface& options = Service<PlotOptionsInterface>::get();
    const int frameKind = options.currentFrameKind();
    for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text)) {
        EngineString string;
        if (VexUtilTextGetString(text, string.out()) != TRUE)
            continue;
        if (options.isStoredText(string.str(), frameKind) || textHasMacroFunction(text))
            continue;
        visit(text);
    }
}

void forEachUserFrameGeometry(const std::function<void(VexGeomID_t)>& visit)
{
    ZQAppLock lock;
    const PlotOptionsInterface& options = Service<PlotOptionsInterface>::get();
    const int frameKind = options.currentFrameKind();
    for (VexGeomID_t geometry = VexUtilGeomGetBase(); geometry != 0; geometry = VexUtilGeomGetNext(geometry)) {
        if (options.isStoredGeometry(geometry, frameKind) || geomHasMacroFunction(geometry))
            continue;
        visit(geometry);
    }
}

bool capture3DView(ThreeDViewState& state)
{
    ZQAppLock lock;
    if (!is3DCartesianPlot())
        return false;
    getStyleValue({"ThreeDView", "DrawInPerspective"}, state.drawInPerspective);
    if (state.drawInPerspective)
        getStyleValue({"ThreeDView", "FieldOfView"}, state.fieldOfView);
    else
        getStyleValue({"ThreeDView", "ViewWidth"}, state.viewWidth);
    getStyleValue({"ThreeDView", "ViewerPosition", "X"}, state.viewerX);
    getStyleValue({"ThreeDView", "ViewerPosition", "Y"}, state.viewerY);
    getStyleValue({"ThreeDView", "ViewerPosition", "Z"}, state.viewerZ);
    VexUtilThreeDViewGetViewerAngle(&state.psi, &state.theta, &state.alpha);
    getStyleValue({"GlobalThreeD", "AxisScaleFact", "Z"}, state.zScaleFactor);
    return true;
}

bool apply3DView(const ThreeDViewState& state)
{
    ZQAppLock lock;
    if (!is3DCartesianPlot())
        return false;
    setStyleValue({"GlobalThreeD", "AxisScaleFact", "Z"}, state.zScaleFactor);
    setStyleValue({"ThreeDView", "DrawInPerspective"}, state.drawInPerspective);
    if (state.drawInPerspective)
        setStyleValue({"ThreeDView", "FieldOfView"}, state.fieldOfView);
    else
        setStyleValue({"ThreeDView", "ViewWidth"}, state.viewWidth);
    rotate3DViewTo(state.psi * kDegreesPerRadian, state.theta * kDegreesPerRadian,
                   state.alpha * kDegreesPerRadian);
    setStyleValue({"ThreeDView", "ViewerPosition", "X"}, state.viewerX);
    setStyleValue({"ThreeDView", "ViewerPosition", "Y"}, state.viewerY);
    setStyleValue({"ThreeDView", "ViewerPosition", "Z"}, state.viewerZ);
    return true;
}

bool rotate3DViewTo(double psi, double theta, double alpha)
{
    ZQAppLock lock;
    if (!is3DCartesianPlot())
        return false;
    ThreeDViewState current;
    capture3DView(current);
    const double psiStep = std::fmod(psi - current.psi * kDegreesPerRadian, 360.0);
    const double thetaStep = std::fmod(theta - current.theta * kDegreesPerRadian, 360.0);
    const double alphaStep = std::fmod(alpha - current.alpha * kDegreesPerRadian, 360.0);
    VexUtilViewRotate3D(RotateAxis_Psi, psiStep, 0.0, 0.0, 0.0, 0);
    VexUtilViewRotate3D(RotateAxis_Alpha, alphaStep, 0.0, 0.0, 0.0, 0);
    VexUtilViewRotate3D(RotateAxis_Theta, thetaStep, 0.0, 0.0, 0.0, 0);
    return true;
}

bool capture2DView(TwoDViewState& state)
{
    ZQAppLock lock;
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian2D)
        return false;
    getStyleValue({"TwoDAxis", "AxisMode"}, state.axisMode);
    getStyleValue({"TwoDAxis", "DepXToYRatio"}, state.xToYRatio);
    getStyleValue({"TwoDAxis", "XDetail", "RangeMin"}, state.xMin);
    getStyleValue({"TwoDAxis", "YDetail", "RangeMin"}, state.yMin);
    getStyleValue({"TwoDAxis", "XDetail", "RangeMax"}, state.xMax);
    getStyleValue({"TwoDAxis", "YDetail", "RangeMax"}, state.yMax);
    return true;
}

bool apply2DView(const TwoDViewState& state)
{
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian2D)
        return false;
    fit2DAxisRangesToFrame(state.xMin, state.xMax, state.yMin, state.yMax, state.xToYRatio, state.axisMode);
    set2DAxisGridAnchor('X', 0.0);
    set2DAxisGridAnchor('Y', 0.0);
    set2DAxisAutoGrid('X');
    set2DAxisAutoGrid('Y');
    return true;
}

bool isCartesianPlot()
{
    const PlotType_e type = VexUtilFrameGetPlotType();
    return type == PlotType_Cartesian3D || type == PlotType_Cartesian2D;
}

bool is3DCartesianPlot()
{
    return VexUtilFrameGetPlotType() == PlotType_Cartesian3D;
}

} // namespace vantrexzq
