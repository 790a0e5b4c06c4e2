#pragma once
// The manual ("freestyle") XY plot: pages of frames of lines built by the
// user from the manual XY sidebar, the current page, the data set new lines
// take, the line last worked on and the style mode (1: a line takes the
// style set named by its Y variable; other values: "ST1" .. "ST9" by zone).
// Inactive until init; it keeps its lines bound to the loaded data sets
// (validate) and saves them as the "XYFreestyle" section. Page, frame and
// line numbers are 1-based. Main thread.

#include <zqplot/zqplot_export.h>

#include <zqplot/ZqPage.h>

#include <memory>
#include <vector>

namespace vantrexzq {

class Collection;

class ZQPLOT_EXPORT XyManual {
public:
    XyManual(XYData& data, TimeDateAxisManager& timeAxes);
    virtual ~XyManual();
    XyManual(const XyManual&) = delete;
    XyManual& operator=(const XyManual&) = delete;

    // ---- state ----
    // Deletes every page and switches manual mode on for the data set.
    void init(Field* store);
    void clearPages();
    bool isActive() const { return active; }
    void setActive(bool on) { active = on; }
    int getPageCount() const;
    int getCurrentPageIndex() const { return currentPage; }
    ZqPage* getPage(int n) const;
    ZqPage* getCurrentPage() const;
    ZqFrame* getCurrentFrame(int* number = nullptr) const;
    ZqFrame* getFrameOfCurrentPage(int n) const;
    int getFrameCount() const;
    int getMapCount() const;
    ZqMap* getCurrentMap(int* number = nullptr) const;
    void setStyleMode(int mode) { styleMode = mode; }
    int getStyleMode() const { return styleMode; }
    Field* getDataSet() const { return dataSet; }
    // The data set new lines take (no check).
    void setDataSet(Field* store) { dataSet = store; }

    // ---- pages and frames ----
    void setCurrentPage(int n);
    // The current page number without drawing (kept within the pages).
    void selectPage(int n);
    void activateCurrentPage();
    void redrawCurrentPage();
    void setPageFrame(int n);
    ZqPage* addPage();
    void newPage();
    void deleteCurrentPage();
    void clearCurrentPage();
    void addFrame();
    void replaceCurrentEngineFrame();
    void deleteCurrentFrame();
    void clearCurrentFrame();
    // 0 best grid, 1 one column, 2 one row.
    void tileCurrentPage(int kind);
    void redrawCurrentFrame();
    void redrawMovedFrames();
    // Always true.
    bool onFrameChanged(bool ignore);
    void refreshCurrentPage();
    void captureAxesOfCurrentFrame();
    // "ShowLines" the line layer, any other name the symbol layer.
    void setLayerShown(const std::string& layer, bool shown);

    // ---- lines ----
    ZqMap* addMap();
    void selectMap(int n);
    void deleteCurrentMap();
    void setMapXAxis(int n);
    void setMapYAxis(int n);
    void setMapXVariable(const std::string& name);
    void setMapYVariable(const std::string& name);
    void setMapDataSet(int n);
    void setMapEntity(int n);
    void restyleCurrentMap();
    void restyleCurrentFrame();
    void restyleCurrentPage();
    void captureMapStyles();
    void validate();
    void refreshAllFromIndex();
    // Fills the manual XY sidebar (nothing without a registered sidebar).
    void updateDialog(bool force);

    // ---- project section ----
    // "XYFreestyle" while manual mode is on with at least one page.
    void writeXML(FileAbstract& file) const;
    // After the opening tag; pages are added only in manual mode.
    bool readXML(XMLFile& file);

private:
    ZqFrame* currentFrameOrNull() const;

    XYPageContext m_context;
    bool active = false;
    int currentPage = 0;
    int styleMode = 1;
    std::vector<std::unique_ptr<ZqPage>> pages;
    Field* dataSet = nullptr;
    ZqMap* currentMap = nullptr;

    // What the sidebar showed last.
    Field* shownDataSet = nullptr;
    int shownEntityCount = -1;
    const Collection* shownCollection = nullptr;
};

} // namespace vantrexzq
