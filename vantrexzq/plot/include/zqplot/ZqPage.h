#pragma once
// Freely laid out XY plots: a ZqMap is one plotted line (one entity of one
// loaded XY data set, an X and a Y variable, its axes and its style), a
// ZqFrame one XY frame of a page with its lines, position, layers and axis
// styles, and a ZqPage one page of frames. Drawing a page makes one engine
// XY frame per frame, each with its own data set "XY Freestyle" whose zones
// are the lines' value rows. Lines keep the data set's source path and the
// entity's name and level, so that they bind again after loads, reloads and
// unloads. Line, frame and page numbers are 1-based (0: none). Main thread;
// drawing takes the engine lock (pages and tiling the busy lock).

#include <zqplot/zqplot_export.h>

#include <zqplot/AxesStyles.h>
#include <zqplot/MappingStyle.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class Field;
class FileAbstract;
class TimeDateAxisManager;
class XMLFile;
class XYData;
class XYEntity;

// What the lines and frames of the manual pages work against: the loaded XY
// data sets and the time and date axis formats.
struct XYPageContext {
    XYData& data;
    TimeDateAxisManager& timeAxes;
};

// The axis slots of one frame drawing: slot 0 the X axis, 1..5 Y axes 1..5;
// zoneAxis[z] the Y axis of zone z.
struct FrameAxisSlots {
    std::array<double, 6> minimum;
    std::array<double, 6> maximum;
    std::array<bool, 6> logarithmic{};
    std::array<bool, 6> rangeKnown{};
    std::array<std::string, 6> title;
    std::vector<int> zoneAxis;

    FrameAxisSlots();
};

class ZQPLOT_EXPORT ZqMap {
public:
    explicit ZqMap(const XYPageContext& context);
    virtual ~ZqMap();
    ZqMap(const ZqMap&) = delete;
    ZqMap& operator=(const ZqMap&) = delete;

    void setXAxis(int axis) { xAxis = axis; }
    void setYAxis(int axis) { yAxis = axis; }
    void setXVariable(const std::string& name) { xVariable = name; }
    void setYVariable(const std::string& name) { yVariable = name; }
    // Index 1..number of loaded data sets; another index changes nothing.
    void setDataSetByIndex(int index);
    void setDataSet(Field* store);
    // Looked up by source path, then case name, then file name; false
    // leaves the line unchanged.
    bool setDataSetByName(const std::string& name);
    void setEntity(XYEntity* newEntity);
    bool setEntityByName(const std::string& name, int level);

    // An entity of a loaded data set and both variables found in its
    // collection.
    bool isValid() const;
    // Binds the data set (by name) and the entity (by name and level) again.
    bool relink();
    // After a reload that kept the data-set positions.
    void refreshFromIndex();

    // The zone z and line map z of this line; false (nothing made) without
    // an entity or when the engine refuses the zone.
    bool createLineMap(int xVar, int yVar, int styleMode, int lineNameFlags, int zoneNameMode,
                       FrameAxisSlots& slots, int z);

    void writeXML(FileAbstract& file) const;
    bool readXML(XMLFile& file);

    MappingStyle style;
    Field* dataSet = nullptr;
    XYEntity* entity = nullptr;
    std::string dataSetName;
    std::string xVariable;
    std::string yVariable;
    std::string entityName;
    int entityLevel = 0;
    int xAxis = 1;
    int yAxis = 1;
    int dataSetIndex = 0;
    bool needsDefaultStyle = true;

private:
    void clearEntity();
    const XYPageContext& m_context;
};

class ZQPLOT_EXPORT ZqFrame {
public:
    explicit ZqFrame(const XYPageContext& context);
    virtual ~ZqFrame();
    ZqFrame(const ZqFrame&) = delete;
    ZqFrame& operator=(const ZqFrame&) = delete;

    // A new line, which becomes the current one.
    ZqMap* addMap();
    int getMapCount() const { return static_cast<int>(maps.size()); }
    // Beyond the count a new line; otherwise line n becomes current.
    ZqMap* selectMap(int n);
    ZqMap* getMap(int n) const;
    ZqMap* getCurrentMap(int* number = nullptr) const;
    // Deletes line i + 1; the current line or null.
    ZqMap* deleteMap(int i);
    void clearMaps();
    void removeInvalidMaps();
    void refreshMapsFromIndex();
    void captureMapStyles();
    void captureAxesStyles();
    int requestDefaultStyles();
    // Reads the current engine frame's position and size; true when one
    // moved by more than 0.005.
    bool updatePosAndSize();
    void draw(int frameNumber, int styleMode);

    void writeXML(FileAbstract& file) const;
    bool readXML(XMLFile& file);

    std::vector<std::unique_ptr<ZqMap>> maps;
    int currentMap = 0;
    double x = 1.0;
    double y = 1.0;
    double width = 5.0;
    double height = 5.0;
    AxesStyles axesStyles;
    bool lineLayer = true;
    bool symbolLayer = true;

private:
    const XYPageContext& m_context;
};

class ZQPLOT_EXPORT ZqPage {
public:
    explicit ZqPage(const XYPageContext& context);
    virtual ~ZqPage();
    ZqPage(const ZqPage&) = delete;
    ZqPage& operator=(const ZqPage&) = delete;

    ZqFrame* addFrame();
    // The frames of the current multi-frame layout; their number.
    int buildFromLayout();
    int getFrameCount() const { return static_cast<int>(frames.size()); }
    ZqFrame* getFrame(int n) const;
    ZqFrame* getCurrentFrame() const { return getFrame(currentFrame); }
    void setCurrentFrame(int n);
    void addPlotFrame();
    void deleteFrame(int n);
    // 0 best grid, 1 one column, 2 one row.
    void tileFrames(int kind);
    void captureAxesStyles();
    void removeInvalidMaps();
    void refreshMapsFromIndex();
    void draw(int styleMode);

    void writeXML(FileAbstract& file) const;
    bool readXML(XMLFile& file);

    int currentFrame = 0;
    std::vector<std::unique_ptr<ZqFrame>> frames;

private:
    const XYPageContext& m_context;
};

// Frame n of the XY frame store becomes current; false when it cannot.
ZQPLOT_EXPORT bool activateXYFrame(int n);

} // namespace vantrexzq
