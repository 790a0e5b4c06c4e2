#pragma once
// The names under which the XY plot sections and the stored annotations
// write enumerated style values: colours ("BLACK" 0 .. "WHITE" 7, "CUSTOM1"
// .. "CUSTOM56" for 8 .. 63), line patterns, symbol shapes, fill modes,
// symbol skip modes, legend modes and sort modes, and the text and geometry
// values of annotations (anchors, coordinate systems, size units, text box
// types, geometry types, image resize filters, fonts). Read-only tables:
// safe from any thread.

#include <zqplotoptions/zqplotoptions_export.h>

#include <string>
#include <string_view>

namespace vantrexzq {

enum class XmlValueTable {
    Color,
    LinePattern,
    SymbolShape,
    FillMode,
    SkipMode,
    Legend,
    Sort,
    Anchor,       // "LEFT" 0 .. "HEADRIGHT" 8
    CoordSystem,  // "GRID" 0, "FRAME" 1, "PAPER" 3
    SizeUnits,    // "GRID" 0, "FRAME" 1, "POINT" 2
    TextBox,      // "NONE" 0, "FILLED" 1, "HOLLOW" 2
    GeometryType, // "LINESEGS" 0 .. "ELLIPSE" 4, "IMAGE" 6
    ImageFilter,  // "TEXTURE" 0 .. "GAUSSIAN" 9
    Font,         // "HELVETICA" 0 .. "COURIERBOLD" 10
};

// "#ERROR#" for a value without a name.
ZQPLOTOPTIONS_EXPORT std::string xmlValueName(XmlValueTable table, int value);
// The value of a name (compared exactly; readers upper-case first); for a
// name not in the table the table's fallback: 1 (frame) for coordinate
// systems and size units, 2 (square) for geometry types, 0 for the others.
ZQPLOTOPTIONS_EXPORT int xmlValueOf(XmlValueTable table, std::string_view name);

} // namespace vantrexzq
