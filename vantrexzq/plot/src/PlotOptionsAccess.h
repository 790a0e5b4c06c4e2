#pragma once
// What this library takes straight from the plot style options' seam
// (PlotOptionsXY), kept in a file of its own: its option names clash with
// those of the XY side's style interface, so the two headers never meet in
// one file.

#include <string>

namespace vantrexzq {
namespace plotoptions {

// Border, thickness and background of the current frame for the frame kind
// (0 plot frame).
void applyFrameHeaderStyle(int frameKind);
// An integer option.
int option(int number);
// The engine font and colour codes of a font or colour option.
int fontCode(int option);
int colorCode(int option);
// Option value / 100 of a size option.
double hundredths(int option);
// The variable table: its entry count and the long name of entry n (empty
// outside 1..count).
int variableCount();
std::string variableLongName(int number);

} // namespace plotoptions
} // namespace vantrexzq
