// Date and time texts of values that count days from 30 December 1899 (the
// format codes are described in core/DateFormat.cpp). Shared by
// VexUtilFormatTimeDateString and the date axes of XY plots.
#pragma once

#include <string>

namespace vx {

std::string formatTimeDate(double dateValue, const std::string &format);

} // namespace vx
