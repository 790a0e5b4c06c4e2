// The engine's own layout file: a JSON document (UTF-8) with the pages, the
// frames and the engine-wide paper and colour settings; data sets either
// referenced by the name of their data file or packed into data files next
// to the layout ("<layout file name>.<n>.plt", the format of
// model/DataFile.h).
//
//   { "format": "Vantrex ZQ engine layout", "version": 1, "layout": <layout> }
//   layout: {
//     "globalStyles": { <key>: <value>, ... }       groups GlobalPaper,
//                                                   GlobalLinking,
//                                                   GlobalColorMap, BasicColor
//     "dataSets": [ { "file": <path>, "packed": <bool>,
//                     "aux": [<aux item>], "zoneAux": [[<aux item>], ...] } ],
//     "currentPage": <page index from 0>,
//     "pages": [ { "styles": {...}, "frames": [<frame>, ...] } ]   frames bottom first
//     "preview": { "format": "png", "width", "height", "data": <base64> }
//   }
//   frame: { "name", "dataSet": <index into dataSets, -1 none>, "solutionTime",
//            "styles": {...}, "aux": [...], "view": {"reference2D", "referenceXY"},
//            "contourLevels": [[...] x 8],
//            "fieldMaps": [ {"zones": [<zone from 1>], "strand", "active", "styles"} ],
//            "lineMaps": [ {"active", "styles", "aux"} ],
//            "texts": [<text>], "geoms": [<geometry>] }
//   style values by their storage key ("FrameLayout/XYPos/X", "XYLineAxis/
//   YDetail/RangeMax#2"): {"i": n} | {"d": x} | {"s": text} | {"set": [n...]};
//   aux item: {"name", "value", "type", "retain"}.
// Whole numbers beyond 2^53 are written as decimal texts, numbers that are
// not finite as "inf", "-inf" or "nan".
//
// Data sets: with "IncludeData" every data set is packed. Without it a data
// set whose data file is still valid (its journal) is referenced by that
// file's path (relative to the layout's folder with "UseRelativePaths");
// a data set without a valid data file is packed all the same, so that the
// layout can always be opened again (callers that want the user to name a
// data file ask before saving). Packing does not change a data set's own
// journal. A data set opened from a layout is journaled to the file it was
// read from. Auxiliary data of data sets and zones travel in the layout.
// With "IncludePreview" the layout keeps a preview picture of the frames of
// the current page, 320 pixels wide (left out, with a note on standard
// error, when the page cannot be drawn); opening a layout does not need it.
//
// Opening reads and checks the whole file and every data file before the
// model changes; a file that is not a layout of this engine, is damaged or
// names data that cannot be read leaves the layout as it was.
// Replacing: the current page becomes the layout's first page, the other
// pages are reused in their order, further pages are asked from the host
// and pages left over are destroyed; then a style change "PlotType" for
// each frame (VexUtilStateIsProcessingLayout answers TRUE meanwhile) and
// state change 10. Appending: the frames of the file's first page go on top
// of the current page's frames, its further pages become new pages; then
// the style changes "PlotType" of the new frames and state changes 51 and 6
// for the new top frame. Every frame, text and geometry gets a new unique
// id.
#pragma once

#include <string>

namespace vx {

struct LayoutSaveOptions {
    std::string path;
    bool includeData = false;
    bool includePreview = false;
    bool useRelativePaths = false;
};

// Each answers false with the reason in error.
bool saveLayout(const LayoutSaveOptions &options, std::string &error);
bool openLayout(const std::string &path, bool append, std::string &error);

// The macro command that opens the layout (recorded after a successful
// open, read back by the macro runner).
std::string openLayoutCommand(const std::string &path, bool append);

} // namespace vx
