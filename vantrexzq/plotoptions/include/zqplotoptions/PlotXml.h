#pragma once
// The forms the plot style and XY plot sections of the system's XML files
// give their texts (read with zqcorebase/XmlSectionReader.h): trimmed and
// upper-cased names, and numbers read as the standard atoi and atof read
// them, in the "C" locale.

#include <zqplotoptions/zqplotoptions_export.h>

#include <zqcorebase/XmlSectionReader.h>

#include <string>
#include <string_view>

namespace vantrexzq {
namespace plotxml {

// Blanks, tabs, CR and LF removed at both ends.
ZQPLOTOPTIONS_EXPORT std::string trimmed(std::string_view text);
// trimmed and upper-cased.
ZQPLOTOPTIONS_EXPORT std::string upperTrimmed(std::string_view text);
// The integer / number at the start of the text after leading white space;
// 0 when there is none.
ZQPLOTOPTIONS_EXPORT int leadingInt(std::string_view text);
ZQPLOTOPTIONS_EXPORT double leadingDouble(std::string_view text);
// "%.<precision>g" in the "C" locale.
ZQPLOTOPTIONS_EXPORT std::string formatG(double value, int precision = 6);

} // namespace plotxml
} // namespace vantrexzq
