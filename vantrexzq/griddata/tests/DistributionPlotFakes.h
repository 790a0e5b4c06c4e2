#pragma once
// The statistics plots of the XY plot library faked for the grid's
// distribution plots: each counts the data it gathered and what it drew.

#include <zqgrid/DistributionPlotInterface.h>

#include <array>
#include <memory>
#include <string>

namespace griddatatest {

struct DistributionPlotCounts {
    int fills = 0;      // histogram data gathered
    int draws = 0;      // histogram statistics drawn
    int gathers = 0;    // cross-plot points gathered
    int dataSets = 0;   // cross-plot data sets made
};

struct FakeHistogram : vantrexzq::HistogramInterface {
    explicit FakeHistogram(DistributionPlotCounts& counts) : counts(counts) {}
    void takeBinsFromContourLevels() override {}
    void reset(int, double, double) override {}
    void roundBinWidth() override {}
    void setCellSelection(int) override {}
    void fill(const vantrex::toolbox::Set&, int) override { ++counts.fills; }
    void computeQuartiles() override {}
    void setTitle(const std::string&, bool, bool) override {}
    void draw(int, bool) override { ++counts.draws; }
    DistributionPlotCounts& counts;
};

// Every gathering counts kPoints points.
struct FakeCrossPlot : vantrexzq::CrossPlotInterface {
    static constexpr int kPoints = 6;
    explicit FakeCrossPlot(DistributionPlotCounts& counts) : counts(counts) {}
    void setup(int, bool, bool, const std::array<int, 4>&, const std::array<double, 4>&,
               const std::array<double, 4>&) override
    {
    }
    void setCellFilter(int) override {}
    int gatherFromZones(const vantrex::toolbox::Set&) override
    {
        ++counts.gathers;
        return kPoints;
    }
    int createDataSet(const std::array<std::string, 4>&) override
    {
        ++counts.dataSets;
        return kPoints;
    }
    void getVariableRange(int, double& minimum, double& maximum) const override
    {
        minimum = 0.0;
        maximum = 1.0;
    }
    bool is3D() const override { return false; }
    DistributionPlotCounts& counts;
};

// Register with zqcoretest::Registered<DistributionPlotFactoryInterface>;
// withCrossPlot false makes no cross plot.
struct FakeDistributionPlots : vantrexzq::DistributionPlotFactoryInterface, DistributionPlotCounts {
    bool withCrossPlot = true;
    std::unique_ptr<vantrexzq::HistogramInterface> createHistogram() override
    {
        return std::make_unique<FakeHistogram>(*this);
    }
    std::unique_ptr<vantrexzq::CrossPlotInterface> createCrossPlot(vantrexzq::OpGrid&) override
    {
        if (!withCrossPlot)
            return nullptr;
        return std::make_unique<FakeCrossPlot>(*this);
    }
};

} // namespace griddatatest
