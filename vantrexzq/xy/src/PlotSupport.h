#pragma once
// What the XY plot builders share: the frame message, line-map settings and
// auxiliary texts, and the value written for a point without data. The
// caller holds the engine lock.

#include <zqxy/PlotStyleService.h>

#include <vxsdkbase/VexTypes.h>

#include <limits>
#include <string>

namespace vantrexzq {
namespace xyplot {

// A point without data: the engine leaves it out of the curve.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The plot style options; without them the frame says that XY plots are not
// available yet and the result is null.
XYPlotStyleInterface* styleOrNotice(int frame);
// The text at (5, 50) in frame coordinates of XY frame `frame` (0 or a
// negative number: the current frame).
void showFrameMessage(int frame, const std::string& text);
// "Zone", "XAxisVar" ... of one line map.
void setMapAssignment(VexEntIndex_t map, const char* attribute, double value);
void setMapLine(VexEntIndex_t map, const char* attribute, double value, VexArbParam_t integer);
void setMapBarChart(VexEntIndex_t map, bool show);
void setMapName(VexEntIndex_t map, const std::string& name);
void setMapAuxText(VexEntIndex_t map, const char* name, const std::string& value);
void setZoneDataSet(VexEntIndex_t zone, const std::string& value);
// Appends a label to an axis title: after ", " unless the title is empty or
// equals the prefix.
void appendTitle(std::string& title, const std::string& label, const std::string& prefix);
// Appends ", " (unless empty) and the text while the list is shorter than
// 240 characters.
void appendLimited(std::string& list, const std::string& text);
// The table entry of a variable without registering it (defaults when the
// table has no entry or there are no plot style options).
XYVariableStyle variableStyle(const std::string& name);
// The long or the plain text by an option of the plot style options.
const std::string& byOption(int option, const std::string& longText, const std::string& plainText);

} // namespace xyplot
} // namespace vantrexzq
