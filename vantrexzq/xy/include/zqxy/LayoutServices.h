#pragma once
// What the XY manager asks of the XY plot layout (custom plot definitions,
// the manual "freestyle" pages, the history-match plots, the axis styles of
// frames and the time/date axis formats). The layout implements it and
// registers it with Service<XYLayoutInterface>; without it there are no
// custom definitions and no manual pages, and the history-match plots and
// frame views are not available.

#include <zqxy/zqxy_export.h>

#include <array>
#include <string>
#include <vector>

namespace vantrexzq {

class Field;
class FileAbstract;
class XMLFile;
class XYEntity;
class XYDataSetCompareOptions;

// One custom plot definition: an X variable and ten Y slots (axis 0: empty).
struct CustomPlotDefinition {
    struct YSlot {
        std::string name;
        int axis = 0;
    };
    std::string xName;
    std::array<YSlot, 10> y;
};

// One entity of the history-match plots of several entities.
struct HistoryMatchRecord {
    XYEntity* entity = nullptr;
    int dataSet = 0;
    int entityNumber = 0;
};

class ZQXY_EXPORT XYLayoutInterface {
public:
    static constexpr const char* serviceName = "The XY plot layout";
    virtual ~XYLayoutInterface();

    // ---- custom plot definitions (numbers from 1) ----
    virtual int customPlotCount() const = 0;
    virtual void setCurrentCustomPlot(int number) = 0;
    virtual CustomPlotDefinition customPlot(int number) const = 0;
    // 0 on success, 5 for an unknown type.
    virtual int loadCustomPlots(const std::string& path) = 0;

    // ---- manual pages ----
    virtual bool manualMode() const = 0;
    virtual void setManualMode(bool on) = 0;
    virtual int manualPageCount() const = 0;
    // 1-based; 0 when there is none.
    virtual int currentManualPage() const = 0;
    virtual void setCurrentManualPage(int page) = 0;
    virtual void activateCurrentManualPage() = 0;
    virtual void setManualPageFrame(int frame) = 0;
    virtual void revalidateManualPages() = 0;
    virtual void resetManualPages(Field* dataSet) = 0;
    virtual int manualPageFrameCount() const = 0;
    virtual int manualPageCurrentFrame() const = 0;
    virtual void setManualPageCurrentFrame(int frame) = 0;
    virtual bool manualFrameMoved(int frame) const = 0;
    virtual void redrawManualFrame(int frame) = 0;
    virtual void drawCurrentManualPage() = 0;
    // The page's current frame takes the engine's ranges of its marked axes.
    virtual void captureManualFrameAxes() = 0;

    // ---- history-match plots ----
    virtual void buildHistoryMatch(const std::vector<XYEntity*>& entities, const std::vector<std::string>& names,
                                   const XYDataSetCompareOptions& options) = 0;
    virtual void buildHistoryMatchForEntities(const std::vector<HistoryMatchRecord>& records,
                                              const std::vector<std::string>& names, int entityCount,
                                              int dataSetCount, const XYDataSetCompareOptions& options) = 0;
    // The X, Y and third variable names.
    virtual std::array<std::string, 3> historyMatchVariables() const = 0;
    virtual void setHistoryMatchVariables(const std::array<std::string, 3>& names) = 0;
    virtual void clearHistoryMatchTransient() = 0;
    virtual void writeHistoryMatch(FileAbstract& file) = 0;
    virtual bool readHistoryMatch(XMLFile& file) = 0;

    // ---- axis styles and formats of the current frame ----
    // Reads the ranges of the current XY frame and writes them as "AxisStyle".
    virtual void writeCurrentFrameAxisStyle(FileAbstract& file) = 0;
    // Reads an "AxisStyle" element (just after its opening tag) and, when
    // apply is set and it is valid, applies its ranges to the current frame.
    virtual bool readAxisStyle(XMLFile& file, bool apply) = 0;
    virtual void refreshTimeAxisFormats() = 0;
};

ZQXY_EXPORT XYLayoutInterface* xyLayout();

} // namespace vantrexzq
