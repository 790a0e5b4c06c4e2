#pragma once
// Stamp plots: a small time plot of one well variable at the head of every
// shown well of a 2D grid plot. The wells are the points of one engine zone
// "StampPlots" (zone kind 10) that the engine draws with line-art symbols;
// StampSymbol builds the line art of one stamp: a unit box with a margin and
// a curve scaled into it, optionally filled below.

#include <zqplot/zqplot_export.h>

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace vantrexzq {

class Collection;
class OpGrid;
class WellStates;

// The zone of the shown wells that have XY data in the wells collection:
// variables 1..3 the well head's X, Y and label depth, 4 the position of the
// well's entity among the collection's slots. Its points; 0 (no zone left)
// without wells, XY data or points. The caller holds the engine lock.
ZQPLOT_EXPORT int createStampZone(OpGrid& grid, const WellStates& wells, const Collection* wellsCollection,
                                  int porosity);
// Fills the zone's points; the number filled.
ZQPLOT_EXPORT int fillStampZone(OpGrid& grid, const WellStates& wells, const Collection& wellsCollection,
                                VexEntIndex_t zone);

// One element of line art: a filled polygon or a polyline in symbol units
// (the unit box spans 0..1).
struct StampLineArtElement {
    bool filled = false;
    std::int32_t elementType = 2;
    std::int32_t colour = 0;
    double thickness = 0.001;
    double size = 0.0;
    std::vector<std::pair<double, double>> points;
};

class ZQPLOT_EXPORT StampSymbol {
public:
    StampSymbol(int boxColour, int outlineColour, double margin);

    void addElement(bool filled, int colour, double thickness, double size,
                    const std::vector<std::pair<double, double>>& points);
    // The unit box: a filled background and its outline.
    void buildFrame();
    // The placeholder of a request without a point.
    void buildSampleStamp(bool filled);
    double mapToBox(double value, double minimum, double range) const;
    // The curve scaled into the box (a range of 5e-6 or less counts as 1);
    // filled: a column under each pair of points whose X does not decrease,
    // widened by the overlap on both sides.
    void addCurve(bool filled, int colour, double overlap, double xMinimum, double xMaximum, double yMinimum,
                  double yMaximum, const std::vector<std::pair<double, double>>& points);
    // A copy of the elements.
    std::vector<StampLineArtElement> elements() const { return m_elements; }

    int boxColour;
    int outlineColour;
    double margin;
    double scale;
    double curveThickness = 0.002;
    double elementSize = 0.02;

private:
    std::vector<StampLineArtElement> m_elements;
};

// Maps points into the box of a symbol.
class ZQPLOT_EXPORT StampPointMapper {
public:
    StampPointMapper(const StampSymbol& symbol, double xRange, double yRange, double xMinimum, double yMinimum);
    std::pair<double, double> operator()(double x, double y) const;
    void mapAll(const std::vector<std::pair<double, double>>& points,
                std::vector<std::pair<double, double>>& out) const;

private:
    double m_scale, m_margin, m_xRange, m_yRange, m_xMinimum, m_yMinimum;
};

} // namespace vantrexzq
