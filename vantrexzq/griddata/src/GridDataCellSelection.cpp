// Whether the pick and polygon tools may select cells in the current frame
// of the grid plot: only in frame 1 of a comparison or beside a histogram,
// only in the aerial 2D view, and in 3D only from straight above (the user
// is offered the switch).
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/Messages.h>

#include <vxsdkbase/VexUtil.h>

#include <cmath>

namespace vantrexzq {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// The view looks straight down or up: psi a multiple of 180 degrees.
bool isAerialView(double psi)
{
    const double a = std::fabs(std::fmod(psi * kDegreesPerRadian, 180.0));
    return a < 5e-6 || a > 179.999995;
}

} // namespace

bool GridData::canSelectCells()
{
    ZQAppLock lock;
    const GridFrameOptionsInterface* frames = gridFrameOptions();
    const int frame = frames ? frames->getCurrentFrameIndex() : 0;
    if (getCompareMode() && frame != 1) {
        showMessageBox(std::string("When doing comparison plots, pick blanking\ncan be done on only frame #1"),
                       MessageError);
        return false;
    }
    if (showHistogram && frame != 1) {
        showMessageBox(std::string("Pick blanking cannot be done on histogram frames"), MessageError);
        return false;
    }
    const int kind = appPlotKind();
    if (kind == kPlotKind2D) {
        if (viewPlane == 3 && VexUtilFrameGetPlotType() == PlotType_Cartesian2D)
            return true;
        showMessageBox(
            std::string("Cell selection using polygons is available\nonly when view is aerial (K-planes, XY axes)."),
            MessageInformation);
        return false;
    }
    if (kind != kPlotKind3D || VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
        return false;
    double psi = 0.0, theta = 0.0, alpha = 0.0;
    VexUtilThreeDViewGetViewerAngle(&psi, &theta, &alpha);
    if (isAerialView(psi))
        return true;
    if (showMessageBox(std::string("You must switch to an aerial view\nin order to use boundaries for cell\n"
                                   "selection in 3D.\n\nWould you like to switch now ?\n\n(Use 3D > View Presets "
                                   "or the View Reset\n button to return to a normal 3D view)"),
                       MessageQuestion)
        && VexUtilFrameGetPlotType() == PlotType_Cartesian3D) {
        const OpGrid* grid = getGridForFrame(0);
        if (grid && grid->isZDepth())
            rotate3DViewTo(180.0, -180.0, 180.0);
        else
            rotate3DViewTo(0.0, 0.0, 0.0);
        VexUtilViewFit();
    }
    return false;
}

} // namespace vantrexzq
