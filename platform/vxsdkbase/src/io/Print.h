// Printing the current page: the frames of the page are drawn off-screen at
// "PrintSetup" "ImageResolution" dots per inch (at most 16384 pixels a
// side), in colour unless "Palette" is 0 (monochrome).
//
// - "SendPrintToFile": a PDF is written to "PrintSetup" "PrintFName" (a new
//   name in the temporary folder when it is empty).
// - Otherwise, when the host registered an image-print callback, the engine
//   asks the printer-context callback for the printer, draws the page into
//   one of the host's off-screen images and hands both to the host. Without
//   a printer context nothing is printed and the print fails: output never
//   goes to another printer than the one the host gave.
// - Without a host callback the page goes to a PDF in the temporary folder;
//   the status line names the file.
// The PDF page has the paper's size and orientation; the picture lies where
// the frames lie on the paper, over the paper colour.
#pragma once

#include <string>

namespace vx {

bool printPage(std::string &error);
// The PDF file the last print wrote; empty when it wrote none.
std::string lastPrintFile();

// Paper and frames: the paper size (inches, orientation applied) and the
// bounding box of the current page's frames; fitting them onto the paper.
bool paperDimensions(double &width, double &height);
bool allFramesBoundingBox(double &left, double &top, double &right, double &bottom);
bool fitAllFramesToPaper(std::string &error);

} // namespace vx
