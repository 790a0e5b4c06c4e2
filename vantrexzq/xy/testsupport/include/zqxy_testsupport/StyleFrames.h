// The engine side shared by the tests' stand-ins of the plot style options:
// the XY frames they keep by unique id (numbered from 1) and the line maps
// they style. The caller holds the engine lock.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <map>
#include <string>
#include <vector>

namespace xytest {

// Pops frame `number` (0 counts as 1); the engine's current frame becomes
// frame 1 when no frame is kept yet. False for a frame not kept or gone.
bool activateXYFrame(std::vector<VexUniqueID_t>& frames, int number);
// Deletes frame `number` from the engine (the last frame of the page stays)
// and marks it gone (id 0); false when there was no such frame.
bool deleteXYFrame(std::vector<VexUniqueID_t>& frames, int number);
// Makes the current frame an XY line frame without line maps.
void clearLineMaps();
// The engine's basic colour (1 red .. 6 purple) the line maps of a style are
// drawn in: "ST<n>" by n, other names by order of first use (kept in colors).
int styleLineColor(const std::string& name, std::map<std::string, int>& colors);

} // namespace xytest
