// Stream traces of 3D field plots: paths through the frame's vector field
// ("GlobalThreeDVector" "UVar", "VVar", "WVar") from seed points placed with
// the add-stream-trace mouse mode. A frame keeps its traces (a seed point in
// a cell of a zone and a stream type); their paths are found when drawn
// (model/StreamIntegration.h).
//
// Volume stream traces (types 2 line, 3 ribbon and 4 rod) can be placed in a
// 3D frame whose vector variables are set and whose active field maps show
// a volume zone (ordered volume zones and bricks); surface and 2D lines
// (types 0 and 1) are not made.
#pragma once

#include "core/VecMath.h"

#include <vxsdkbase/VexTypes.h>

#include <vector>

namespace vx {

struct Frame;

struct Streamtrace {
    int type = Streamtrace_VolumeLine;
    Vec3 seed;
    VexUniqueID_t zone = 0; // the zone and cell the seed lies in
    LgIndex_t element = 0;
};

struct FrameStreamtraces {
    std::vector<Streamtrace> traces;
};

// The frame's vector variables (0 where one is not a variable of its data set).
void vectorVariables(const Frame &frame, VexEntIndex_t out[3]);
// Whether volume stream traces can be placed in the frame.
bool canPlotVolumeStreamtraces(const Frame &frame);
// Adds a trace of the frame's default type for new 3D traces
// ("FrameSetup" "Default3DStreamtrace" "StreamType") at a seed in element of
// zone; false (last error set) when none can be placed there.
bool addStreamtrace(Frame &frame, const Vec3 &seed, VexUniqueID_t zone, LgIndex_t element);

} // namespace vx
