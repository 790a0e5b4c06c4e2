// testing_draw.h - what tests need to look at the engine's printing.
// Production code never includes this header.
#pragma once

#include <vxsdkbase/vxsdkbase_export.h>

#include <string>

namespace vxsdkbase {
namespace testing {

// The PDF file the last print wrote (empty when it wrote none).
VXSDKBASE_EXPORT std::string lastPrintFile();

} // namespace testing
} // namespace vxsdkbase
