#pragma once
// Character data of the XML files: markup characters and line breaks are
// written as references, and read back.

#include <string>
#include <string_view>

namespace vantrexzq::detail {

// Appends the text with & < > " ' as named references and line feeds and
// carriage returns as character references (a text keeps to one line).
void appendEscapedXmlText(std::string& out, std::string_view text);
// The five named references and decimal or hexadecimal character references
// (as UTF-8) replaced by their characters; any other "&" stays as it is.
std::string decodeXmlText(std::string_view text);

} // namespace vantrexzq::detail
