#pragma once
// Engine frames, short message texts in frames, the 3D and 2D view of a
// frame kept across a rebuild of its plot, and the user's own texts and
// geometries of the current frame. Main thread.

#include <zqcore/zqcore_export.h>

#include <vxsdkbase/VexTypes.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

// The view of a 3D Cartesian frame; angles in radians as the engine reports
// them. All zero when made.
struct ThreeDViewState {
    bool drawInPerspective = false;
    double viewerX = 0.0;
    double viewerY = 0.0;
    double viewerZ = 0.0;
    double fieldOfView = 0.0; // in perspective
    double viewWidth = 0.0;   // without perspective
    double psi = 0.0;
    double theta = 0.0;
    double alpha = 0.0;
    double zScaleFactor = 0.0;
};

// The view of a 2D Cartesian frame.
struct TwoDViewState {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    double xToYRatio = 0.0;
    int axisMode = 0;
};

// A new frame (at the given geometry when useGeometry), in select mode, with
// the program as its line-art provider; the engine's answer.
ZQCORE_EXPORT bool createFrame(bool useGeometry, double x, double y, double width, double height);
// Replaces the top frame by a new one at the same position and size.
ZQCORE_EXPORT void replaceTopFrame();
// 1 + (W / H - 1) / x for the current frame's width W and height H.
ZQCORE_EXPORT double frameAspectFactor(double x);

// Message texts at (5, 50) in frame coordinates: in the plot frame of the
// index, in a new frame, or wrapped to 40-byte lines in plot frame -5 (the
// caller holds the lock for the last one).
ZQCORE_EXPORT void addTextToPlotFrame(int plotFrameIndex, const std::string& text);
ZQCORE_EXPORT void addTextToNewFrame(const std::string& text);
ZQCORE_EXPORT void showWrappedMessageInPlotFrame(const std::string& text);

ZQCORE_EXPORT unsigned countFrameTexts();
ZQCORE_EXPORT unsigned countFrameGeometries();
ZQCORE_EXPORT bool textHasMacroFunction(VexTextID_t text);
ZQCORE_EXPORT bool geomHasMacroFunction(VexGeomID_t geometry);

// Calls visit for each text (geometry) of the current frame, in engine
// order, that is not one of the plot style options' own annotations of the
// current frame kind and carries no macro function; under the engine lock.
ZQCORE_EXPORT void forEachUserFrameText(const std::function<void(VexTextID_t)>& visit);
ZQCORE_EXPORT void forEachUserFrameGeometry(const std::function<void(VexGeomID_t)>& visit);

// Appends a copy (made from the engine id) of each of the user's texts or
// geometries of the current frame; returns the list's new size.
template <typename Text>
std::size_t collectFrameTexts(std::vector<std::unique_ptr<Text>>& list)
{
    forEachUserFrameText([&list](VexTextID_t text) { list.push_back(std::make_unique<Text>(text)); });
    return list.size();
}

template <typename Geometry>
std::size_t collectFrameGeometries(std::vector<std::unique_ptr<Geometry>>& list)
{
    forEachUserFrameGeometry(
        [&list](VexGeomID_t geometry) { list.push_back(std::make_unique<Geometry>(geometry)); });
    return list.size();
}

// Capture and apply answer false, touching nothing, in a frame of another
// plot type.
ZQCORE_EXPORT bool capture3DView(ThreeDViewState& state);
ZQCORE_EXPORT bool apply3DView(const ThreeDViewState& state);
// Rotates the 3D view to the angles (degrees).
ZQCORE_EXPORT bool rotate3DViewTo(double psi, double theta, double alpha);
ZQCORE_EXPORT bool capture2DView(TwoDViewState& state);
ZQCORE_EXPORT bool apply2DView(const TwoDViewState& state);

ZQCORE_EXPORT bool isCartesianPlot();
ZQCORE_EXPORT bool is3DCartesianPlot();

} // namespace vantrexzq
