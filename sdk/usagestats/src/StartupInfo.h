#pragma once

#include <string>

namespace usagestats {

// The three lines after the first "OpenGL driver:" line of a device report,
// trimmed and joined with "; ". False when the report names no driver.
bool openGLDriverSummary(const std::string& deviceInfo, std::string& summary);

} // namespace usagestats
