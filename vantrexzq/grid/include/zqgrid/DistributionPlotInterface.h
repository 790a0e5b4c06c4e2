#pragma once
// The statistics plots a grid owns: a histogram of the contour variable and
// a cross plot of up to four variables over the shown cells. The XY plot
// library implements them and registers the factory with
// Service<DistributionPlotFactoryInterface>; without one the grid makes no
// distribution plot. Main thread; the caller holds the engine lock.

#include <zqgrid/zqgrid_export.h>

#include <zqcore/Services.h>

#include <array>
#include <memory>
#include <string>

namespace vantrex {
namespace toolbox {
class Set;
}
} // namespace vantrex

namespace vantrexzq {

class OpGrid;

class ZQGRID_EXPORT HistogramInterface {
public:
    virtual ~HistogramInterface();
    // The bins from the current frame's contour levels.
    virtual void takeBinsFromContourLevels() = 0;
    // n bins over [minimum, maximum].
    virtual void reset(int bins, double minimum, double maximum) = 0;
    // Rounds the bin width to a nice value.
    virtual void roundBinWidth() = 0;
    // 1 all cells, 2 the cells shown.
    virtual void setCellSelection(int mode) = 0;
    // Counts the values of the variable in the zones (engine zone types 2
    // and 4 only, and only when the variable exists).
    virtual void fill(const vantrex::toolbox::Set& zones, int variable) = 0;
    virtual void computeQuartiles() = 0;
    virtual void setTitle(const std::string& title, bool isSaturation, bool isWaterSaturation) = 0;
    virtual void draw(int statistics, bool option) = 0;
};

class ZQGRID_EXPORT CrossPlotInterface {
public:
    virtual ~CrossPlotInterface();
    // Slots 0 X, 1 Y, 2 Z, 3 colour; the expected point count, the engine
    // variables and their ranges.
    virtual void setup(int expectedPoints, bool is3D, bool colourByVariable, const std::array<int, 4>& variables,
                       const std::array<double, 4>& minima, const std::array<double, 4>& maxima) = 0;
    // 1 all cells, 2 the cells shown.
    virtual void setCellFilter(int mode) = 0;
    // Appends the values of every counted cell of the zones (engine zone
    // types 2 and 4); the number of cells counted.
    virtual int gatherFromZones(const vantrex::toolbox::Set& zones) = 0;
    // The engine data set "CrossPlot" of the gathered points with the names
    // of the used slots; the number of points, 0 when nothing was gathered.
    virtual int createDataSet(const std::array<std::string, 4>& names) = 0;
    virtual void getVariableRange(int slot, double& minimum, double& maximum) const = 0;
    virtual bool is3D() const = 0;
};

class ZQGRID_EXPORT DistributionPlotFactoryInterface {
public:
    static constexpr const char* serviceName = "The statistics plots of the XY plot library";
    virtual ~DistributionPlotFactoryInterface();
    virtual std::unique_ptr<HistogramInterface> createHistogram() = 0;
    virtual std::unique_ptr<CrossPlotInterface> createCrossPlot(OpGrid& grid) = 0;
};

} // namespace vantrexzq
