#pragma once
// The histogram and cross plot a grid owns, as the grid model asks them
// (zqgrid/DistributionPlotInterface.h). The program registers one factory
// with Service<DistributionPlotFactoryInterface>.

#include <zqplot/zqplot_export.h>

#include <zqplot/CrossPlot.h>
#include <zqplot/Histogram.h>

#include <zqgrid/DistributionPlotInterface.h>

#include <vxtoolbox/Set.h>

namespace vantrexzq {

// A histogram that remembers the zones and variable it was filled from, for
// the quartiles.
class ZQPLOT_EXPORT GridHistogram : public HistogramInterface {
public:
    void takeBinsFromContourLevels() override;
    void reset(int bins, double minimum, double maximum) override;
    void roundBinWidth() override;
    void setCellSelection(int mode) override;
    void fill(const vantrex::toolbox::Set& zones, int variable) override;
    void computeQuartiles() override;
    // The water saturation reverses the colour map.
    void setTitle(const std::string& title, bool isSaturation, bool isWaterSaturation) override;
    void draw(int statistics, bool option) override;

    Histogram& histogram() { return m_histogram; }

private:
    Histogram m_histogram;
    vantrex::toolbox::Set m_zones;
    int m_variable = 0;
};

class ZQPLOT_EXPORT GridCrossPlot : public CrossPlotInterface {
public:
    void setup(int expectedPoints, bool threeD, bool colourByVariable, const std::array<int, 4>& slotVariables,
               const std::array<double, 4>& minima, const std::array<double, 4>& maxima) override;
    void setCellFilter(int mode) override { m_plot.cellFilter = mode; }
    int gatherFromZones(const vantrex::toolbox::Set& zones) override { return m_plot.gatherFromZones(zones); }
    int createDataSet(const std::array<std::string, 4>& names) override { return m_plot.createDataSet(names); }
    void getVariableRange(int slot, double& minimum, double& maximum) const override
    {
        m_plot.getVariableRange(slot, minimum, maximum);
    }
    bool is3D() const override { return m_plot.is3D(); }

    CrossPlot& crossPlot() { return m_plot; }

private:
    CrossPlot m_plot;
};

class ZQPLOT_EXPORT DistributionPlotFactory : public DistributionPlotFactoryInterface {
public:
    std::unique_ptr<HistogramInterface> createHistogram() override;
    std::unique_ptr<CrossPlotInterface> createCrossPlot(OpGrid& grid) override;
};

} // namespace vantrexzq
