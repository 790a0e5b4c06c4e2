#pragma once
// The XY plot layout as its neighbours ask it, and their registration:
//
// - XYPlotLayout fills the XY side's XYLayoutInterface (zqxy/LayoutServices.h):
//   custom plot definitions, the manual pages, the history-match plots,
//   the axis styles of frames and the time and date axis formats.
// - GridSidePlots fills GridSidePlotsInterface (GridPlotServices.h) for the
//   grid data controller and the well overlay.
// - DistributionPlotFactory (DistributionPlots.h) fills the grid model's
//   DistributionPlotFactoryInterface.
// - CustomOptionsService fills the core's CustomOptionsInterface.
//
// PlotServices makes them over one XY data manager and registers each with
// Service<I> for its lifetime; the program keeps one from start-up to
// shutdown. Main thread.

#include <zqplot/zqplot_export.h>

#include <zqplot/CustomOptions.h>
#include <zqplot/DistributionPlots.h>
#include <zqplot/GridPlotServices.h>
#include <zqplot/HistoryMatchPlots.h>
#include <zqplot/TimeDateAxisManager.h>
#include <zqplot/XyManual.h>

#include <zqxy/LayoutServices.h>

#include <memory>

namespace vantrexzq {

class XYData;

class ZQPLOT_EXPORT XYPlotLayout : public XYLayoutInterface {
public:
    XYPlotLayout(XYData& data, CustomOptions& customOptions);
    ~XYPlotLayout() override;

    XyManual& manual() { return m_manual; }
    HistoryMatchPlots& historyMatch() { return m_historyMatch; }
    TimeDateAxisManager& timeAxes() { return m_timeAxes; }
    CustomOptions& customOptions() { return m_customOptions; }

    int customPlotCount() const override { return m_customOptions.getCount(); }
    void setCurrentCustomPlot(int number) override { m_customOptions.setCurrent(number); }
    CustomPlotDefinition customPlot(int number) const override;
    int loadCustomPlots(const std::string& path) override { return m_customOptions.load(path); }

    bool manualMode() const override { return m_manual.isActive(); }
    void setManualMode(bool on) override { m_manual.setActive(on); }
    int manualPageCount() const override { return m_manual.getPageCount(); }
    int currentManualPage() const override { return m_manual.getCurrentPageIndex(); }
    void setCurrentManualPage(int page) override { m_manual.selectPage(page); }
    void activateCurrentManualPage() override { m_manual.activateCurrentPage(); }
    void setManualPageFrame(int frame) override { m_manual.setPageFrame(frame); }
    void revalidateManualPages() override { m_manual.validate(); }
    // No pages, the data set for new lines, the first style mode.
    void resetManualPages(Field* dataSet) override;
    int manualPageFrameCount() const override { return m_manual.getFrameCount(); }
    int manualPageCurrentFrame() const override;
    void setManualPageCurrentFrame(int frame) override;
    // Frame n takes the current engine frame's position and size; true when
    // it moved.
    bool manualFrameMoved(int frame) const override;
    void redrawManualFrame(int frame) override;
    void drawCurrentManualPage() override;
    void captureManualFrameAxes() override { m_manual.captureAxesOfCurrentFrame(); }

    void buildHistoryMatch(const std::vector<XYEntity*>& entities, const std::vector<std::string>& names,
                           const XYDataSetCompareOptions& options) override;
    void buildHistoryMatchForEntities(const std::vector<HistoryMatchRecord>& records,
                                      const std::vector<std::string>& names, int entityCount, int dataSetCount,
                                      const XYDataSetCompareOptions& options) override;
    std::array<std::string, 3> historyMatchVariables() const override;
    void setHistoryMatchVariables(const std::array<std::string, 3>& names) override;
    void clearHistoryMatchTransient() override { m_historyMatch.clearResults(); }
    void writeHistoryMatch(FileAbstract& file) override { m_historyMatch.writeXML(file); }
    bool readHistoryMatch(XMLFile& file) override { return m_historyMatch.readXML(file); }

    // The ten axes of the current frame as an "AxisStyle" element.
    void writeCurrentFrameAxisStyle(FileAbstract& file) override;
    bool readAxisStyle(XMLFile& file, bool apply) override;
    void refreshTimeAxisFormats() override { m_timeAxes.refresh(); }

private:
    CustomOptions& m_customOptions;
    TimeDateAxisManager m_timeAxes;
    XyManual m_manual;
    HistoryMatchPlots m_historyMatch;
};

class ZQPLOT_EXPORT GridSidePlots : public GridSidePlotsInterface {
public:
    GridSidePlots(XYData& data, TimeDateAxisManager& timeAxes, StampPlotPropertyCollection& stamps);
    // With the wells collection of the active XY data set.
    int createStampZone(OpGrid& grid, const WellStates& wells, int porosity) override;
    void refreshTimeAxisFormats() override { m_timeAxes.refresh(); }
    void applyTimeAxisFormats() override { m_timeAxes.applyFormats(); }
    StampPlotPropertyCollection& stampOptions() override { return m_stamps; }

private:
    XYData& m_data;
    TimeDateAxisManager& m_timeAxes;
    StampPlotPropertyCollection& m_stamps;
};

class ZQPLOT_EXPORT PlotServices {
public:
    // Over the program's XY data manager, custom definitions and stamp
    // options.
    explicit PlotServices(XYData& data, CustomOptions& customOptions = CustomOptions::getInstance());
    ~PlotServices();
    PlotServices(const PlotServices&) = delete;
    PlotServices& operator=(const PlotServices&) = delete;

    XYPlotLayout& layout() { return m_layout; }
    GridSidePlots& gridPlots() { return m_gridPlots; }

private:
    XYPlotLayout m_layout;
    GridSidePlots m_gridPlots;
    DistributionPlotFactory m_distributionPlots;
    CustomOptionsService m_customOptionsService;
};

} // namespace vantrexzq
