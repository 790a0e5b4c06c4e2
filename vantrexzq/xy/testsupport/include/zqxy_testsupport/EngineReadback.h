// What the tests read back from the engine after a plot was built: zone
// values and names, line maps and their axes, frame texts and axis ranges,
// and the current frame exported as a picture with the places its colours
// were drawn.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

namespace xytest {

std::vector<double> zoneValues(VexEntIndex_t zone, VexEntIndex_t variable);
std::string zoneName(VexEntIndex_t zone);
std::string variableNameOf(VexEntIndex_t variable);
std::string frameName();
std::string lineMapName(VexEntIndex_t map);
// The texts of the current frame.
std::vector<std::string> frameTexts();
struct MapAssignment {
    VexEntIndex_t zone = 0, xVar = 0, yVar = 0;
    int xAxis = 0, yAxis = 0;
};
MapAssignment assignmentOf(VexEntIndex_t map);
double axisMinimum(char letter, int axis);
double axisMaximum(char letter, int axis);

// False (with the reason) when pictures cannot be made here: no export in
// the engine or no display.
bool canExportPictures(std::string& reason);
// The current frame exported as a PNG of the width; a null image (and a
// test failure) when the export failed.
QImage exportCurrentFrame(const std::string& path, int width);
QColor basicColor(int index);
// Where the pixels of a colour (within a distance of 60) lie.
struct ColorPixels {
    int count = 0;
    int left = 0, right = 0, top = 0, bottom = 0;
    double meanRow = 0.0;
    double leftMeanRow = 0.0;  // the left third of their columns
    double rightMeanRow = 0.0; // the right third
};
ColorPixels pixelsOf(const QImage& image, const QColor& color);

} // namespace xytest
