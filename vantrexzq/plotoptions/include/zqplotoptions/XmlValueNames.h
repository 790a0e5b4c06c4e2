#pragma once
// The names under which the XY plot sections write enumerated style values:
// colours ("BLACK" 0 .. "WHITE" 7, "CUSTOM1" .. "CUSTOM56" for 8 .. 63), line
// patterns, symbol shapes, fill modes, symbol skip modes, legend modes and
// sort modes. Read-only tables: safe from any thread.

#include <zqplotoptions/zqplotoptions_export.h>

#include <string>
#include <string_view>

namespace vantrexzq {

enum class XmlValueTable { Color, LinePattern, SymbolShape, FillMode, SkipMode, Legend, Sort };

// "#ERROR#" for a value without a name.
ZQPLOTOPTIONS_EXPORT std::string xmlValueName(XmlValueTable table, int value);
// The value of a name (compared exactly; readers upper-case first); 0 for a
// name not in the table.
ZQPLOTOPTIONS_EXPORT int xmlValueOf(XmlValueTable table, std::string_view name);

} // namespace vantrexzq
