// Style-name identifiers: every style name interned once, identifiers > 0.
// Thread-safe; the table lives as long as the process.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

LgIndex_t styleNameId(const std::string &name);
// The name of an identifier, or null when the identifier names nothing.
const char *styleNameOf(LgIndex_t id);

} // namespace vx
