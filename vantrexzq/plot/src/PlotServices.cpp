#include <zqplot/PlotServices.h>

#include <zqplot/StampPlotOptions.h>
#include <zqplot/StampPlots.h>

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>
#include <zqxy/XYData.h>

#include <zqcore/EngineLock.h>

namespace vantrexzq {

// ---- XYPlotLayout ----------------------------------------------------------------------

XYPlotLayout::XYPlotLayout(XYData& data, CustomOptions& customOptions)
    : m_customOptions(customOptions), m_manual(data, m_timeAxes), m_historyMatch(m_timeAxes)
{
}

XYPlotLayout::~XYPlotLayout() = default;

CustomPlotDefinition XYPlotLayout::customPlot(int number) const
{
    if (number < 1 || number > CustomOptions::kDefinitionCount)
        return CustomPlotDefinition();
    return m_customOptions.definition(number);
}

void XYPlotLayout::resetManualPages(Field* dataSet)
{
    m_manual.clearPages();
    m_manual.setDataSet(dataSet);
    m_manual.setStyleMode(1);
}

int XYPlotLayout::manualPageCurrentFrame() const
{
    const ZqPage* page = m_manual.getCurrentPage();
    return page ? page->currentFrame : 0;
}

void XYPlotLayout::setManualPageCurrentFrame(int frame)
{
    if (ZqPage* page = m_manual.getCurrentPage())
        page->currentFrame = frame;
}

bool XYPlotLayout::manualFrameMoved(int frame) const
{
    ZqFrame* target = m_manual.getFrameOfCurrentPage(frame);
    return target && target->updatePosAndSize();
}

void XYPlotLayout::redrawManualFrame(int frame)
{
    if (ZqFrame* target = m_manual.getFrameOfCurrentPage(frame))
        target->draw(frame, m_manual.getStyleMode());
}

void XYPlotLayout::drawCurrentManualPage()
{
    if (ZqPage* page = m_manual.getCurrentPage())
        page->draw(m_manual.getStyleMode());
}

void XYPlotLayout::buildHistoryMatch(const std::vector<XYEntity*>& entities, const std::vector<std::string>& names,
                                     const XYDataSetCompareOptions& options)
{
    m_historyMatch.plotEntityMatch(entities, names, options);
}

void XYPlotLayout::buildHistoryMatchForEntities(const std::vector<HistoryMatchRecord>& records,
                                                const std::vector<std::string>& names, int entityCount,
                                                int dataSetCount, const XYDataSetCompareOptions& options)
{
    m_historyMatch.plotMultiEntityMatch(records, names, entityCount, dataSetCount, options);
}

std::array<std::string, 3> XYPlotLayout::historyMatchVariables() const
{
    return {m_historyMatch.getXVariable(), m_historyMatch.getYVariable(), m_historyMatch.getWeightVariable()};
}

void XYPlotLayout::setHistoryMatchVariables(const std::array<std::string, 3>& names)
{
    m_historyMatch.setXVariable(names[0].c_str());
    m_historyMatch.setYVariable(names[1].c_str());
    m_historyMatch.setWeightVariable(names[2].c_str());
}

void XYPlotLayout::writeCurrentFrameAxisStyle(FileAbstract& file)
{
    AxesStyles axes;
    axes.captureFromEngine(true);
    axes.writeXML(file);
}

bool XYPlotLayout::readAxisStyle(XMLFile& file, bool apply)
{
    AxesStyles axes;
    if (!axes.readXML(file))
        return false;
    if (apply)
        axes.applyToEngine();
    return true;
}

// ---- GridSidePlots -----------------------------------------------------------------------

GridSidePlots::GridSidePlots(XYData& data, TimeDateAxisManager& timeAxes, StampPlotPropertyCollection& stamps)
    : m_data(data), m_timeAxes(timeAxes), m_stamps(stamps)
{
}

int GridSidePlots::createStampZone(OpGrid& grid, const WellStates& wells, int porosity)
{
    const Field* store = m_data.getActiveDataSet();
    return vantrexzq::createStampZone(grid, wells, store ? store->findCollection(OriginWells) : nullptr, porosity);
}

// ---- registration -------------------------------------------------------------------------

PlotServices::PlotServices(XYData& data, CustomOptions& customOptions)
    : m_layout(data, customOptions), m_gridPlots(data, m_layout.timeAxes(), stampPlotOptions()),
      m_customOptionsService(customOptions)
{
    Service<XYLayoutInterface>::setInstance(&m_layout);
    Service<GridSidePlotsInterface>::setInstance(&m_gridPlots);
    Service<DistributionPlotFactoryInterface>::setInstance(&m_distributionPlots);
    Service<CustomOptionsInterface>::setInstance(&m_customOptionsService);
}

PlotServices::~PlotServices()
{
    Service<CustomOptionsInterface>::setInstance(nullptr);
    Service<DistributionPlotFactoryInterface>::setInstance(nullptr);
    Service<GridSidePlotsInterface>::setInstance(nullptr);
    Service<XYLayoutInterface>::setInstance(nullptr);
}

} // namespace vantrexzq
