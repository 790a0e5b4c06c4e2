#pragma once
// Numbers as the XY files and keys write and read them, independent of the
// process locale: a double as a default output stream writes it (six
// significant digits), and texts read as numbers (0 when no number starts
// the text; leading blanks skipped).

#include <string>
#include <string_view>

namespace vantrexzq {
namespace xytext {

std::string formatDouble(double value);
// printf "%g"; the same as formatDouble.
inline std::string formatG(double value)
{
    return formatDouble(value);
}
int toInt(std::string_view text);
double toDouble(std::string_view text);
// Blanks, tabs, CR and LF removed from both ends.
std::string trimmed(std::string_view text);

} // namespace xytext
} // namespace vantrexzq
