// Linking between the frames of a page. Each frame has a link group
// ("GlobalLinking" "BetweenFrames" "LinkGroup", 1 by default) and switches
// for what it links:
//   "LinkContourLevels"     the levels of the eight contour groups;
//   "Link3DView"            the 3D view ("ThreeDView" values and the axis
//                           scale factors);
//   "LinkValueBlanking"     value blanking ("Blanking" "Value");
//   "LinkSlicePositions"    the slice positions ("GlobalSlice" "Position1"
//                           and "Position2");
//   "LinkIsoSurfaceValues"  the iso-values of the iso-surface groups;
//   "LinkXAxisRange",
//   "LinkYAxisRange"        the range of the X or Y axis of 2D plots.
// When something a frame links changes, the other frames of its page in the
// same link group that link it take the new values. A frame that starts
// linking something (its switch turned on, or another link group) takes it
// from the first frame of that group, bottom first, that links it; so the
// linked frames of a group show the same. Frames taking values are damaged
// and announce the change as their own (state change 7, or 20 for views).
#pragma once

#include <string>

namespace vx {

struct Frame;

enum FrameLink : unsigned {
    FrameLink_ContourLevels = 1u << 0,
    FrameLink_3DView = 1u << 1,
    FrameLink_ValueBlanking = 1u << 2,
    FrameLink_SlicePositions = 1u << 3,
    FrameLink_IsoSurfaceValues = 1u << 4,
    FrameLink_XAxisRange = 1u << 5,
    FrameLink_YAxisRange = 1u << 6,
};

// What the views of a frame link.
constexpr unsigned kViewLinks = FrameLink_3DView | FrameLink_XAxisRange | FrameLink_YAxisRange;

// The links a frame style path (names joined by '/', no offsets) belongs
// to; 0 for none.
unsigned linksOfStylePath(const std::string &path);

// After a change of values of frame that belong to links: the frames linked
// to it take them.
void shareLinkedValues(Frame &frame, unsigned links);

// After a write of one of the frame's own link values (a path under
// "GlobalLinking/BetweenFrames"): what it starts linking it takes from its
// group.
void frameLinkingChanged(Frame &frame, const std::string &path);

} // namespace vx
