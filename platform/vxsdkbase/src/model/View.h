// Views of frames and pages: the paper, the work-area view of a page, the
// coordinate systems, the 2D, XY and 3D views of a frame and the stack of
// earlier views (model/ViewParts.h names the file of each).
//
// Where the state lives: every value a caller may also read or write as a
// style value is kept in the frame's style bag under its style path
// ("TwoDAxis/XDetail/RangeMin", "XYLineAxis/YDetail/RangeMax#2",
// "ThreeDView/PSIAngle", "ThreeDView/ViewerPosition/X", ...), so that the
// view functions and StyleValue readers always agree. Only what no style
// path names (the earlier views, the magnification reference of the 2D and
// XY views, the work-area view) lives in FrameView and WorkView.
//
// Coordinate systems (CoordSys_e):
//   0 grid   the data coordinates of the frame's axes (2D: the X and Y axis
//            ranges over the grid area; XY: axis X1 and axis Y1). In 3D and
//            sketch frames grid coordinates are frame coordinates.
//   1 frame  percent of the frame, (0, 0) bottom left, (100, 100) top right;
//            2 is treated as 1.
//   3 paper  inches from the paper's top left corner, y downwards.
//   4 work-area pixels, y downwards, through the page's work-area view.
//
// The 3D view (all angles in degrees in the style store):
//   psi    tilt of the view direction from the +Z axis (0 looks down on the
//          X-Y plane, 90 looks horizontally);
//   theta  rotation about the Z axis (0: the viewer on the -Y side);
//   alpha  twist of the picture about the view direction.
//   The direction from the scene towards the viewer is
//   e = (sin psi sin theta, -sin psi cos theta, cos psi); alpha = 0 keeps +Z
//   pointing up the screen. The viewer position is kept in axis-scaled grid
//   units (each coordinate multiplied by its "GlobalThreeD/AxisScaleFact");
//   rotations turn it about the rotate origin, the centre of the axis box.
//   Without perspective "ThreeDView/ViewWidth" is the width of grid units
//   across the frame; with perspective "ThreeDView/FieldOfView" decides it
//   at the rotate-origin plane. The magnification is the reference width
//   (1.2 times the diagonal of the scaled axis box) over the width shown.
#pragma once

#include "style/StyleDatum.h"
#include "style/StyleSchema.h"

#include <vxsdkbase/VexTypes.h>

#include <vector>

namespace vx {

struct Frame;
struct Page;

// The view values of a frame: style keys of the view groups and the
// magnification references.
struct ViewSnapshot {
    PlotType_e plotType = PlotType_Invalid;
    StyleBag values;
    double reference2D = 0.0;
    double referenceXY = 0.0;
};

struct FrameView {
    std::vector<ViewSnapshot> last; // earlier views, newest last
    double reference2D = 0.0;       // X range width of the last 2D fit
    double referenceXY = 0.0;       // X1 range width of the last XY fit
    bool gestureSaved = false;      // an interactive gesture saved its view
    bool gestureChanged = false;    // ... and changed it
};

struct WorkViewState {
    double scale = 0.0;   // pixels per inch; 0 until first fitted
    double originX = 0.0; // pixel of the paper's top left corner
    double originY = 0.0;
};

struct WorkView {
    WorkViewState now;
    std::vector<WorkViewState> last;
};

struct PaperSize {
    double width = 11.0;
    double height = 8.5;
};
struct PaperRect {
    double x = 0.0; // inches from the paper's left edge
    double y = 0.0; // inches from the paper's top edge
    double w = 0.0;
    double h = 0.0;
};

// The page's paper as it lies, in inches (model/Paper.h).
PaperSize paperSizeOf(const Page *page);
PaperRect frameRectOf(const Frame &frame);
// The work-area view of the page, fitted to the paper on first use (in a
// work area of the size the host reports, or of the size given).
WorkViewState workViewOf(Page *page);
WorkViewState workViewOf(Page *page, int32_t pixelWidth, int32_t pixelHeight);

// Converts one coordinate (axis 'X' or 'Y') of the current frame between
// coordinate systems; a dimension converts a length (no offset). False with
// the last error set when there is no frame or a system is unknown.
bool convertCoordinate(char axis, CoordSys_e from, CoordSys_e to, double value, bool dimension, double &out);
// Frame coordinates of a point of the frame in another system.
bool toFrameCoordinates(const Frame &frame, CoordSys_e from, double x, double y, double &fx, double &fy);
bool toPaperCoordinates(const Frame &frame, CoordSys_e from, double x, double y, double &px, double &py);
bool fromFrameCoordinates(const Frame &frame, CoordSys_e to, double fx, double fy, double &x, double &y);
bool fromPaperCoordinates(const Frame &frame, CoordSys_e to, double px, double py, double &x, double &y);
// The 3D view of a frame as the renderer needs it. Eye coordinates of a grid
// point p: with q = p scaled by "scale", x = (q - viewer).r, y = (q -
// viewer).u, and the depth in front of the viewer -(q - viewer).e. Frame
// coordinates are 50 + 100 x' / shownWidth and 50 + 100 y' aspect /
// shownWidth, where aspect is the frame's width over its height and x', y'
// are x, y times originDistance / depth in perspective, else x, y.
struct ViewGeometry3D {
    double psi = 0.0, theta = 0.0, alpha = 0.0; // degrees
    double viewer[3] = {0, 0, 0};               // axis-scaled grid units
    double scale[3] = {1, 1, 1};
    double e[3] = {0, 0, 1}; // towards the viewer
    double u[3] = {0, 1, 0}; // up the screen
    double r[3] = {1, 0, 0}; // right on the screen
    double shownWidth = 1.0;
    double originDistance = 1.0;
    bool perspective = false;
    double fieldOfView = 30.0; // degrees
    double box[3][2] = {{0, 1}, {0, 1}, {0, 1}}; // the axis ranges
};
// False when the frame is not 3D.
bool view3DGeometry(const Frame &frame, ViewGeometry3D &out);

// Projects a grid point of a 3D frame into frame coordinates and a depth
// (distance in front of the viewer). False when the frame is not 3D.
bool projectGridPoint(const Frame &frame, double x, double y, double z, double &fx, double &fy, double &depth);

// View operations on the current frame. Each saves the previous view on the
// frame's stack, marks the page for a redraw and announces state change 20;
// each fails with the last error set when there is no frame or the frame's
// plot type has no such view.
//
// Fits take the extents of the axis variables over the zones of the active
// field maps (2D and 3D) or of the active line maps on each axis (XY); with
// considerBlanking only the cells value blanking leaves shown count. A data
// fit takes the extents as they are, a fit adds 5 % on each side, a nice fit
// rounds them out to steps of 1, 2 or 5 (whole decades on logarithmic
// axes). 2D fits then widen one range to the scales "TwoDAxis/AxisMode"
// asks for. A 3D fit sets the axis box to the data and places the viewer
// straight in front of its centre at magnification 1.
enum class FitKind { Fit, NiceFit, DataFit };
bool fitView(FitKind kind, bool considerBlanking);
bool fitAxis(char axis, int32_t axisNumber, bool nice);
bool centerView();
// Shows the part of the current frame's plot inside a rectangle given in
// frame coordinates.
bool zoomToFrameRect(double fx0, double fy0, double fx1, double fy1);
bool translateView(double x, double y);
bool viewMagnification(double &magnification);
bool setViewMagnification(double magnification);
bool rotateView(RotateAxis_e axis, double degrees, double vx, double vy, double vz);
bool rotateViewTo(double psi, double theta, double alpha);
bool reset3DAxes();
bool lastView();
// 3D view values of the current frame.
bool viewerAngles(double &psi, double &theta, double &alpha); // degrees
bool viewerPosition(double &x, double &y, double &z);
bool projection(double &fieldOfView, double &viewWidth, bool &perspective);
double distanceToRotateOriginPlane();
double medianAxisRange();
SetValueReturnCode_e setEyeDistance(double distance);

// Saved views.
bool captureView(const Frame &frame, ViewSnapshot &out);
bool restoreView(const ViewSnapshot &snapshot);

// Axis ranges and variables of the current frame.
bool axisRange(char axis, int32_t axisNumber, double &minValue, double &maxValue);
void axisVariables(VexEntIndex_t &x, VexEntIndex_t &y, VexEntIndex_t &z);

// Work-area views of the current page.
bool workViewFitPaper();
bool workViewFitAllFrames();
bool workViewFitSelectedFrames();
bool workViewLast();

// Brackets of one continuous interactive view change (the 3D mouse).
void startInteractiveViewChange();
void finishInteractiveViewChange();

} // namespace vx
