// Reading style values while drawing and deciding: the value of a path in a
// bag through the one reader (style/StyleStore.h), as a number, flag or
// text, with the schema's default for values never written and the given
// fallback for paths the schema does not know. Nothing here sets the last
// error message.
#pragma once

#include "style/StyleDatum.h"

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

// offset: the object number (XY axis, contour group, ...), -1 for none.
double bagNumber(const StyleBag &bag, const std::string &path, LgIndex_t offset = -1, double fallback = 0.0);
bool bagFlag(const StyleBag &bag, const std::string &path, LgIndex_t offset = -1, bool fallback = false);
std::string bagText(const StyleBag &bag, const std::string &path, LgIndex_t offset = -1,
                    const std::string &fallback = std::string());
// True when the bag holds a value of its own for path (not the default).
bool bagHolds(const StyleBag &bag, const std::string &path, LgIndex_t offset = -1);

// The engine-wide values.
double globalNumber(const std::string &path, double fallback = 0.0);
std::string globalText(const std::string &path, const std::string &fallback = std::string());

} // namespace vx
