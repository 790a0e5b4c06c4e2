// The style layer's part of the engine: the engine-wide style values, the
// paths written or read that the schema does not know, and the text of the
// last refused write. The engine (api/Engine.h) owns it and hands it out
// through styleState().
#pragma once

#include "style/StyleDatum.h"

#include <set>
#include <string>

namespace vx {

struct StyleState {
    StyleBag globalStyles;
    std::set<std::string> unknownStylePaths; // written
    std::set<std::string> unknownReadPaths;  // read without a value
    std::string lastError; // for VexUtilStyleGetLastErrorString
};

StyleState &styleState();

} // namespace vx
