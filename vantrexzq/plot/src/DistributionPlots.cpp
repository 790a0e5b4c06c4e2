#include <zqplot/DistributionPlots.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

void GridHistogram::takeBinsFromContourLevels()
{
    ZQAppLock lock;
    m_histogram.setupBinsFromContourLevels(VexUtilFrameGetUniqueID());
}

void GridHistogram::reset(int bins, double minimum, double maximum)
{
    m_histogram.setupBins(bins, minimum, maximum);
}

void GridHistogram::roundBinWidth()
{
    m_histogram.makeNiceBins();
}

void GridHistogram::setCellSelection(int mode)
{
    m_histogram.cellFilter = mode;
}

void GridHistogram::fill(const vantrex::toolbox::Set& zones, int variable)
{
    m_zones = zones;
    m_variable = variable;
    m_histogram.gatherFromZones(zones, variable);
}

void GridHistogram::computeQuartiles()
{
    m_histogram.computeQuartiles(m_zones, m_variable);
}

void GridHistogram::setTitle(const std::string& title, bool, bool isWaterSaturation)
{
    m_histogram.setVariable(title, isWaterSaturation);
}

void GridHistogram::draw(int statistics, bool option)
{
    m_histogram.draw(statistics, option);
}

void GridCrossPlot::setup(int expectedPoints, bool threeD, bool colourByVariable,
                          const std::array<int, 4>& slotVariables, const std::array<double, 4>& minima,
                          const std::array<double, 4>& maxima)
{
    m_plot.setup(expectedPoints, threeD, colourByVariable, slotVariables, minima, maxima);
}

std::unique_ptr<HistogramInterface> DistributionPlotFactory::createHistogram()
{
    return std::make_unique<GridHistogram>();
}

std::unique_ptr<CrossPlotInterface> DistributionPlotFactory::createCrossPlot(OpGrid&)
{
    return std::make_unique<GridCrossPlot>();
}

} // namespace vantrexzq
