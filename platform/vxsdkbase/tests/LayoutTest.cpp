// The engine's own layout files: save and open again (packed and linked
// data, replacing and appending, several pages), files that are refused,
// and the macro command of an opened layout.
#include "DataFixtures.h"
#include "MacroTestSupport.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <algorithm>
#include <fstream>
#include <sstream>

using namespace vxtest;
using vxsdkbase::testing::lastErrorMessage;
using vxsdkbase::testing::mapEntries;
using vxsdkbase::testing::styleStoreEntries;
namespace fs = std::filesystem;
using testsupport::newSet;
using testsupport::readFile;
using testsupport::setMembers;
using testsupport::writeFile;

namespace {

bool save(const std::string &file, bool includeData, bool relative = false)
{
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "FName", file.c_str());
    VexUtilArgListAppendInt(a, "IncludeData", includeData ? 1 : 0);
    if (includeData)
        VexUtilArgListAppendInt(a, "IncludePreview", 0);
    else
        VexUtilArgListAppendInt(a, "UseRelativePaths", relative ? 1 : 0);
    const bool ok = VexUtilSaveLayoutX(a) == TRUE;
    VexUtilArgListDealloc(&a);
    return ok;
}

bool open(const std::string &file, bool append = false)
{
    return VexUtilOpenLayout(file.c_str(), nullptr, append ? TRUE : FALSE) == TRUE;
}

// What a frame shows, read through the engine's functions.
struct FrameView {
    std::string name;
    int plotType = 0;
    double x = 0, y = 0, w = 0, h = 0;
    std::string title;
    std::vector<std::string> zoneNames;
    std::vector<std::vector<double>> values; // zone by zone, variable by variable
    std::vector<std::string> lineMapNames;
    std::vector<LgIndex_t> activeLineMaps;
    std::vector<LgIndex_t> activeFieldMaps;
    std::vector<std::string> texts; // text, position, colour
    std::vector<std::string> geoms; // type, anchor
    std::string plotTitle;          // frame aux item
    std::string zoneTag;            // aux item of zone 1
    std::string dataSetTag;         // aux item of the data set

    bool operator==(const FrameView &o) const
    {
        return name == o.name && plotType == o.plotType && x == o.x && y == o.y && w == o.w && h == o.h &&
               title == o.title && zoneNames == o.zoneNames && values == o.values && lineMapNames == o.lineMapNames &&
               activeLineMaps == o.activeLineMaps && activeFieldMaps == o.activeFieldMaps && texts == o.texts &&
               geoms == o.geoms && plotTitle == o.plotTitle && zoneTag == o.zoneTag && dataSetTag == o.dataSetTag;
    }
};

// The members of a set the engine handed out; the set is freed.
std::vector<LgIndex_t> members(Set_s *set)
{
    const std::vector<LgIndex_t> out = setMembers(set);
    VexUtilSetDealloc(&set);
    return out;
}

std::string auxItem(const AuxData_s *aux, const char *name)
{
    EngineText value;
    return aux && VexUtilAuxDataGetStrItemByName(aux, name, value.out()) == TRUE ? value.str() : "<none>";
}

FrameView viewOfCurrentFrame()
{
    FrameView v;
    EngineText name;
    VexUtilFrameGetName(name.out());
    v.name = name.str();
    v.plotType = VexUtilFrameGetPlotType();
    VexUtilFrameGetPosAndSize(&v.x, &v.y, &v.w, &v.h);
    v.plotTitle = auxItem(VexUtilAuxDataFrameGetRef(), "ZQ_PLOTTITLE");
    if (VexUtilDataSetIsAvailable() == TRUE) {
        EngineText title;
        VexEntIndex_t zones = 0, vars = 0;
        VexUtilDataSetGetInfo(title.out(), &zones, &vars);
        v.title = title.str();
        for (VexEntIndex_t z = 1; z <= zones; ++z) {
            EngineText zoneName;
            VexUtilZoneGetName(z, zoneName.out());
            v.zoneNames.push_back(zoneName.str());
            for (VexEntIndex_t var = 1; var <= vars; ++var)
                v.values.push_back(getValues(z, var));
        }
        v.zoneTag = auxItem(VexUtilAuxDataZoneGetRef(1), "ZqZoneType");
        v.dataSetTag = auxItem(VexUtilAuxDataDataSetGetRef(), "Source");
        const VexUniqueID_t frame = VexUtilFrameGetUniqueID();
        for (VexEntIndex_t m = 1; m <= VexUtilLineMapGetCount(); ++m) {
            EngineText mapName;
            VexUtilLineMapGetNameForFrame(frame, m, mapName.out());
            v.lineMapNames.push_back(mapName.str());
        }
        Set_s *active = nullptr;
        VexUtilLineMapGetActive(&active);
        v.activeLineMaps = members(active);
        active = nullptr;
        VexUtilFieldMapGetActive(&active);
        v.activeFieldMaps = members(active);
    }
    for (VexTextID_t t = VexUtilTextGetBase(); t != 0; t = VexUtilTextGetNext(t)) {
        EngineText text;
        VexUtilTextGetString(t, text.out());
        double x = 0, y = 0, z = 0;
        VexUtilTextGetAnchorPos(t, &x, &y, &z);
        std::ostringstream s;
        s << text.str() << " @" << x << "," << y << " colour " << VexUtilTextGetColor(t);
        v.texts.push_back(s.str());
    }
    for (VexGeomID_t g = VexUtilGeomGetBase(); g != 0; g = VexUtilGeomGetNext(g)) {
        double x = 0, y = 0, z = 0;
        VexUtilGeomGetAnchorPos(g, &x, &y, &z);
        std::ostringstream s;
        s << "type " << VexUtilGeomGetType(g) << " @" << x << "," << y << "," << z << " colour "
          << VexUtilGeomGetColor(g) << " fill " << VexUtilGeomGetIsFilled(g) << "/" << VexUtilGeomGetFillColor(g)
          << " order " << VexUtilGeomGetDrawOrder(g) << " clip " << VexUtilGeomGetClipping(g);
        v.geoms.push_back(s.str());
    }
    return v;
}

// The whole layout: each page's frames, bottom first, and the stores.
struct LayoutView {
    std::vector<std::vector<FrameView>> pages;
    std::vector<std::string> styles;
    std::vector<std::string> maps;
    bool operator==(const LayoutView &o) const { return pages == o.pages && styles == o.styles && maps == o.maps; }
};

LayoutView viewOfLayout()
{
    LayoutView v;
    const VexUniqueID_t current = VexUtilPageGetUniqueID();
    // The walk starts at the current page's top frame.
    VexUtilFrameLightweightForAllPagesLoopStart();
    std::vector<FrameView> frames;
    VexUniqueID_t page = VexUtilPageGetUniqueID();
    do {
        if (VexUtilPageGetUniqueID() != page) {
            v.pages.push_back(frames);
            frames.clear();
            page = VexUtilPageGetUniqueID();
        }
        frames.insert(frames.begin(), viewOfCurrentFrame()); // the walk goes top first
    } while (VexUtilFrameLightweightForAllPagesLoopNext() == TRUE);
    VexUtilFrameLightweightForAllPagesLoopEnd();
    v.pages.push_back(frames);
    EXPECT_EQ(VexUtilPageGetUniqueID(), current);
    v.styles = styleStoreEntries();
    v.maps = mapEntries();
    return v;
}

// Each state change with whether a layout was being processed then.
class ProcessingProbe {
public:
    ProcessingProbe() { VexUtilStateChangeAddListener(&ProcessingProbe::listen, reinterpret_cast<VexArbParam_t>(this)); }
    ~ProcessingProbe()
    {
        VexUtilStateChangeRemoveListener(&ProcessingProbe::listen, reinterpret_cast<VexArbParam_t>(this));
    }
    ProcessingProbe(const ProcessingProbe &) = delete;
    ProcessingProbe &operator=(const ProcessingProbe &) = delete;

    std::vector<std::string> seen; // "<kind> <first style parameter> <processing>"

private:
    static void listen(const VexStateChangeEvent_s *e, VexArbParam_t client)
    {
        std::string text = std::to_string(e->stateChange);
        if (e->numStyleParameters > 0)
            text += std::string(" ") + e->styleParameters[0];
        text += VexUtilStateIsProcessingLayout() == TRUE ? " processing" : "";
        reinterpret_cast<ProcessingProbe *>(client)->seen.push_back(text);
    }
};

class Layout : public MacroTest {
protected:
    void SetUp() override
    {
        MacroTest::SetUp();
        initWithFrame();
    }

    std::string folder(const std::string &name)
    {
        const fs::path p = fs::path(home_) / name;
        fs::create_directories(p);
        return p.string();
    }

    // Two frames: an XY plot of a four-point zone with two line maps, and a
    // 2D field plot of the 3 x 2 x 2 fixture; texts, geometries, styles and
    // auxiliary data in both.
    void buildTwoFrames()
    {
        VexUtilFrameSetName("Curves");
        VexUtilFrameSetPosAndSize(0.5, 0.5, 5.0, 4.0);
        ASSERT_TRUE(createDataSet("Well data", {"T", "Q"}));
        ASSERT_TRUE(addZoneX("Well A", ZoneType_Ordered, 4, 1, 1, {2, 1}));
        setValues(1, 1, {0.0, 1.5, 3.0, 4.5});
        setValues(1, 2, {10.0, 12.0, 9.0, 7.0});
        VexUtilAuxDataSetStrItem(VexUtilAuxDataZoneGetRef(1), "ZqZoneType", "Well");
        VexUtilAuxDataSetStrItem(VexUtilAuxDataDataSetGetRef(), "Source", "hand made");
        ASSERT_LE(setStyle({"PlotType"}, -1, PlotType_XYLine), SetValueReturnCode_DuplicateValue);
        ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
        ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
        ASSERT_LE(setStyle({"LineMap", "Lines", "Color"}, 2, 3), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(setStyle({"LineMap", "Assign", "YAxis"}, 2, 2), SetValueReturnCode_DuplicateValue);
        Set_s *maps = newSet({2});
        ASSERT_EQ(VexUtilLineMapSetName(maps, "&ZN& rate"), SetValueReturnCode_Ok);
        ASSERT_EQ(VexUtilLineMapSetActive(maps, AssignOp_SetAll), SetValueReturnCode_Ok);
        VexUtilSetDealloc(&maps);
        VexUtilAuxDataSetStrItem(VexUtilAuxDataLineMapGetRef(2), "ZQCollType", "rate");
        VexUtilAuxDataSetStrItem(VexUtilAuxDataFrameGetRef(), "ZQ_PLOTTITLE", "Production");
        const VexTextID_t t = VexUtilTextCreate(CoordSys_Frame, 10.0, 90.0, Units_Point, 14.0, "Rates of \"A\"");
        ASSERT_NE(t, 0);
        VexUtilTextSetColor(t, 2);
        const VexGeomID_t band = VexUtilGeomRectangleCreate(CoordSys_Frame, 5.0, 5.0, 20.0, 10.0);
        ASSERT_NE(band, 0);
        VexUtilGeomSetIsFilled(band, TRUE);
        VexUtilGeomSetFillColor(band, 4);
        VexUtilGeomSetDrawOrder(band, 1);
        VexUtilGeomSetClipping(band, 1);

        ASSERT_EQ(VexUtilFrameCreateNew(TRUE, 6.0, 1.0, 4.5, 3.5), TRUE);
        VexUtilFrameSetName("Grid");
        makeOrderedFixture();
        ASSERT_LE(setStyle({"PlotType"}, -1, PlotType_Cartesian2D), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(setStyle({"FieldMap", "Mesh", "Color"}, 1, 5), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(setStyle({"GlobalContour", "Var"}, 2, 4), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(setStyle({"TwoDAxis", "XDetail", "RangeMax"}, -1, 2.5, false), SetValueReturnCode_DuplicateValue);
        const double levels[] = {10.5, 12.0, 20.25};
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(a, "ContourGroup", 2);
        VexUtilArgListAppendInt(a, "NumValues", 3);
        VexUtilArgListAppendArray(a, "RawData", levels);
        ASSERT_EQ(VexUtilContourLevelX(a), TRUE);
        VexUtilArgListDealloc(&a);
        ASSERT_NE(VexUtilTextCreate(CoordSys_Grid, 1.0, 0.5, Units_Frame, 5.0, "Block"), 0);
        ASSERT_NE(VexUtilGeomCircleCreate(CoordSys_Grid, 1.0, 1.0, 0.5), 0);

        // Paper and engine-wide paper sizes.
        ASSERT_LE(setStyle({"Paper", "PaperSize"}, -1, 4), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(setStyle({"GlobalPaper", "PaperSizeInfo", "Custom1", "Width"}, -1, 9.0, false),
                  SetValueReturnCode_DuplicateValue);
    }

    // A fresh engine with one page and one empty frame.
    void freshEngine()
    {
        vxsdkbase::testing::resetEngine();
        initWithFrame();
    }
};

TEST_F(Layout, PackedLayoutOpensAsItWasSaved)
{
    buildTwoFrames();
    const LayoutView before = viewOfLayout();
    const std::string file = path("plots.lpk");
    ASSERT_TRUE(save(file, true)) << lastErrorMessage();
    EXPECT_EQ(VexUtilQueryIsLayoutDirty(), FALSE);
    EXPECT_TRUE(fs::exists(file + ".1.plt"));
    EXPECT_TRUE(fs::exists(file + ".2.plt"));
    // Packing leaves the data sets' own journals alone.
    EXPECT_EQ(VexUtilDataSetJournalIsValid(), FALSE);
    for (const auto &entry : fs::directory_iterator(home_))
        EXPECT_EQ(entry.path().filename().string().find(".saving."), std::string::npos) << entry.path();

    freshEngine();
    EventLog log;
    ProcessingProbe probe;
    ASSERT_TRUE(open(file)) << lastErrorMessage();
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"7 PlotType processing", "7 PlotType processing",
                                                    "10 processing"}));
    const LayoutView after = viewOfLayout();
    ASSERT_EQ(after.pages.size(), 1u);
    ASSERT_EQ(after.pages[0].size(), 2u);
    EXPECT_EQ(after.pages[0][0].name, "Curves");
    EXPECT_EQ(after.pages[0][1].name, "Grid");
    EXPECT_EQ(after.pages[0][0].lineMapNames, (std::vector<std::string>{"Well A", "Well A rate"}));
    EXPECT_EQ(after.pages[0][0].texts, before.pages[0][0].texts);
    EXPECT_EQ(after.styles, before.styles);
    EXPECT_EQ(after.maps, before.maps);
    EXPECT_TRUE(after == before);
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.back().kind, StateChange_CompleteReset);
    EXPECT_EQ(log.events.back().uniqueID, VexUtilFrameGetUniqueID());
    EXPECT_EQ(VexUtilQueryIsLayoutDirty(), FALSE);
    EXPECT_EQ(VexUtilDataSetJournalIsValid(), TRUE);
    EXPECT_EQ(VexUtilStateIsProcessingLayout(), FALSE);

    // Saving what was opened gives the same file.
    const std::string again = folder("again") + "/plots.lpk";
    ASSERT_TRUE(save(again, true)) << lastErrorMessage();
    EXPECT_EQ(readFile(again), readFile(file));
    EXPECT_EQ(readFile(again + ".1.plt"), readFile(file + ".1.plt"));
    EXPECT_EQ(readFile(again + ".2.plt"), readFile(file + ".2.plt"));
}

TEST_F(Layout, LinkedLayoutRefersToTheDataFile)
{
    buildTwoFrames();
    const std::string work = folder("work");
    // The grid frame's data set gets a data file of its own; the curves'
    // data set has none.
    ArgList_s *a = VexUtilArgListAlloc();
    const std::string dataFile = work + "/grid.plt";
    VexUtilArgListAppendString(a, "FName", dataFile.c_str());
    ASSERT_EQ(VexUtilDataSetWriteX(a), TRUE);
    VexUtilArgListDealloc(&a);
    ASSERT_EQ(VexUtilDataSetJournalIsValid(), TRUE);
    const LayoutView before = viewOfLayout();

    ASSERT_TRUE(save(work + "/plots.lay", false, true)) << lastErrorMessage();
    const std::string text = readFile(work + "/plots.lay");
    EXPECT_NE(text.find("\"file\": \"grid.plt\""), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("\"file\": \"plots.lay.1.plt\""), std::string::npos);
    EXPECT_FALSE(fs::exists(work + "/plots.lay.2.plt"));

    // The folder moves; the relative reference follows it.
    const std::string moved = (fs::path(home_) / "moved").string();
    fs::rename(work, moved);
    freshEngine();
    ASSERT_TRUE(open(moved + "/plots.lay")) << lastErrorMessage();
    EXPECT_TRUE(viewOfLayout() == before);
    EXPECT_EQ(VexUtilDataSetJournalIsValid(), TRUE); // the grid, read from its data file

    // Without the data file the layout is refused and nothing changes.
    fs::remove(moved + "/grid.plt");
    freshEngine();
    const auto styles = styleStoreEntries();
    VexUtilLastErrorMessageClear();
    EXPECT_FALSE(open(moved + "/plots.lay"));
    EXPECT_NE(lastErrorMessage().find("grid.plt"), std::string::npos) << lastErrorMessage();
    EXPECT_EQ(styleStoreEntries(), styles);
    EXPECT_EQ(VexUtilFrameGetCount(), 1);
}

TEST_F(Layout, AbsoluteReferenceWithoutRelativePaths)
{
    buildTwoFrames();
    const std::string dataFile = folder("data") + "/grid.plt";
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "FName", dataFile.c_str());
    ASSERT_EQ(VexUtilDataSetWriteX(a), TRUE);
    VexUtilArgListDealloc(&a);
    const std::string layout = folder("layouts") + "/plots.lay";
    ASSERT_TRUE(save(layout, false, false));
    EXPECT_NE(readFile(layout).find("\"file\": \"" + dataFile + "\""), std::string::npos);
    const LayoutView before = viewOfLayout();
    freshEngine();
    ASSERT_TRUE(open(layout)) << lastErrorMessage();
    EXPECT_TRUE(viewOfLayout() == before);
}

TEST_F(Layout, AppendPutsTheFramesOnTop)
{
    buildTwoFrames();
    const std::string file = path("plots.lpk");
    ASSERT_TRUE(save(file, true));
    const LayoutView saved = viewOfLayout();

    freshEngine();
    VexUtilFrameSetName("Mine");
    ASSERT_LE(setStyle({"Paper", "PaperSize"}, -1, 2), SetValueReturnCode_DuplicateValue);
    const VexUniqueID_t mine = VexUtilFrameGetUniqueID();
    EventLog log;
    ASSERT_TRUE(open(file, true)) << lastErrorMessage();
    EXPECT_EQ(VexUtilFrameGetCount(), 3);
    const auto order = vxsdkbase::testing::frameOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], mine);
    EXPECT_EQ(log.kinds(), (std::vector<int>{StateChange_Style, StateChange_Style, StateChange_NewCurrentFrame,
                                             StateChange_NewTopFrame}));
    EXPECT_EQ(log.events[0].uniqueID, order[1]);
    EXPECT_EQ(log.events[1].uniqueID, order[2]);
    EXPECT_EQ(log.events.back().uniqueID, order[2]);
    EXPECT_EQ(VexUtilQueryIsLayoutDirty(), TRUE);
    // The page keeps its own paper; the frames came whole.
    const LayoutView after = viewOfLayout();
    ASSERT_EQ(after.pages.size(), 1u);
    ASSERT_EQ(after.pages[0].size(), 3u);
    EXPECT_EQ(after.pages[0][0].name, "Mine");
    EXPECT_TRUE(after.pages[0][1] == saved.pages[0][0]);
    EXPECT_TRUE(after.pages[0][2] == saved.pages[0][1]);
    double w = 0.0;
    VexUtilPaperGetDimensions(&w, nullptr);
    EXPECT_NEAR(w, 297.0 / 25.4, 1e-12); // A4, landscape
}

TEST_F(Layout, ReplaceMakesAndDropsPages)
{
    // Saved: two pages, the second current.
    VexUtilFrameSetName("First");
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    VexUtilFrameSetName("Second");
    const std::string file = path("pages.lpk");
    ASSERT_TRUE(save(file, true));

    // Opened into an engine with three pages.
    freshEngine();
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    }
    ASSERT_EQ(VexUtilPageGetCount(), 3);
    ASSERT_TRUE(open(file)) << lastErrorMessage();
    EXPECT_EQ(VexUtilPageGetCount(), 2);
    EngineText name;
    VexUtilFrameGetName(name.out());
    EXPECT_EQ(name.str(), "Second");

    // Opened into an engine with one page: the second is made.
    freshEngine();
    ASSERT_TRUE(open(file)) << lastErrorMessage();
    EXPECT_EQ(VexUtilPageGetCount(), 2);
    EngineText again;
    VexUtilFrameGetName(again.out());
    EXPECT_EQ(again.str(), "Second");
    EXPECT_EQ(VexUtilFrameGetCount(), 1);
}

// A host that makes its page objects as the integration manager does.
struct PageHost {
    std::vector<std::string> log;
    VexPageHandle_t nextHandle = 101;

    static PageHost *of(VexArbParam_t client) { return reinterpret_cast<PageHost *>(client); }
    static VexBoolean_t create(StringList_s *config, VexArbParam_t client)
    {
        PageHost *h = of(client);
        h->log.push_back("create");
        return VexEngPageCreateNew(h->nextHandle++, config);
    }
    static void destroy(VexPageHandle_t handle, VexArbParam_t client)
    {
        of(client)->log.push_back("destroy:" + std::to_string(handle));
    }
    static void current(VexPageHandle_t handle, VexArbParam_t client)
    {
        of(client)->log.push_back("current:" + std::to_string(handle));
    }
    static void state(StateChange_e code, VexArbParam_t client)
    {
        of(client)->log.push_back("state:" + std::to_string(code));
    }
    void attach()
    {
        const auto client = reinterpret_cast<VexArbParam_t>(this);
        VexEngPageCreateRegisterCallback(&PageHost::create, client);
        VexEngPageDestroyRegisterCallback(&PageHost::destroy, client);
        VexEngPageNewCurrentRegisterCallback(&PageHost::current, client);
        ArgList_s *args = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(args, "CallbackFunction", reinterpret_cast<LgIndex_t>(&PageHost::state));
        VexUtilArgListAppendInt(args, "StateChangeCallbackAPI", 2);
        VexUtilArgListAppendInt(args, "ClientData", client);
        VexUtilStateChangeAddCallbackX(args);
        VexUtilArgListDealloc(&args);
    }
};

TEST_F(Layout, PagesGoThroughTheHost)
{
    VexUtilFrameSetName("First");
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    VexUtilFrameSetName("Second");
    const std::string file = path("pages.lpk");
    ASSERT_TRUE(save(file, true));

    // Three pages of the host (101 to 103, 103 current): 103 and 101 take
    // the layout's pages, 102 goes, and 101 (the layout's second) is current.
    vxsdkbase::testing::resetEngine();
    initEngine();
    PageHost host;
    host.attach();
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    }
    host.log.clear();
    ASSERT_TRUE(open(file)) << lastErrorMessage();
    EXPECT_EQ(host.log, (std::vector<std::string>{"destroy:102", "current:101", "state:7", "state:7", "state:10"}));
    EXPECT_EQ(VexUtilPageGetCount(), 2);

    // One page of the host: the second is asked for and stays current.
    vxsdkbase::testing::resetEngine();
    initEngine();
    PageHost single;
    single.attach();
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    single.log.clear();
    ASSERT_TRUE(open(file)) << lastErrorMessage();
    EXPECT_EQ(single.log,
              (std::vector<std::string>{"create", "current:102", "state:50", "state:7", "state:7", "state:10"}));
    EngineText name;
    VexUtilFrameGetName(name.out());
    EXPECT_EQ(name.str(), "Second");

    // A host that refuses pages: nothing changes.
    vxsdkbase::testing::resetEngine();
    initEngine();
    ASSERT_EQ(VexEngPageCreateNew(7, nullptr), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    VexEngPageCreateRegisterCallback([](StringList_s *, VexArbParam_t) -> VexBoolean_t { return FALSE; }, 0);
    const auto before = vxsdkbase::testing::frameOrder();
    EXPECT_FALSE(open(file));
    EXPECT_NE(lastErrorMessage().find("page"), std::string::npos) << lastErrorMessage();
    EXPECT_EQ(VexUtilPageGetCount(), 1);
    EXPECT_EQ(vxsdkbase::testing::frameOrder(), before);
}

TEST_F(Layout, FramesShareADataSetThatTheFileSharesOut)
{
    buildTwoFrames();
    const std::string file = path("plots.lpk");
    ASSERT_TRUE(save(file, true));
    // Both frames point at data set 0.
    std::string text = readFile(file);
    const size_t second = text.rfind("\"dataSet\": 1");
    ASSERT_NE(second, std::string::npos);
    text.replace(second, 12, "\"dataSet\": 0");
    writeFile(file, text);
    freshEngine();
    ASSERT_TRUE(open(file)) << lastErrorMessage();
    const VexUniqueID_t top = VexUtilDataSetGetUniqueID();
    const auto order = vxsdkbase::testing::frameOrder();
    ASSERT_EQ(VexUtilFramePopByUniqueID(order[0]), TRUE);
    EXPECT_EQ(VexUtilDataSetGetUniqueID(), top);
    EngineText title;
    VexUtilDataSetGetInfo(title.out(), nullptr, nullptr);
    EXPECT_EQ(title.str(), "Well data");
}

TEST_F(Layout, FieldMapGroupingAndActiveMapsTravel)
{
    // Zones 2 and 3 are one strand, so one field map; map 1 is switched off.
    ASSERT_TRUE(createDataSet("Strands", {"X", "Y"}));
    const int32_t strands[] = {0, 5, 5};
    for (int z = 0; z < 3; ++z) {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendString(a, "Name", ("Zone " + std::to_string(z + 1)).c_str());
        VexUtilArgListAppendInt(a, "IMax", 2);
        VexUtilArgListAppendInt(a, "JMax", 2);
        VexUtilArgListAppendInt(a, "StrandID", strands[z]);
        VexUtilArgListAppendDouble(a, "SolutionTime", z);
        ASSERT_EQ(VexUtilDataSetAddZoneX(a), TRUE);
        VexUtilArgListDealloc(&a);
    }
    ASSERT_EQ(VexUtilFieldMapGetCountForFrame(VexUtilFrameGetUniqueID()), 2);
    ASSERT_LE(setStyle({"FieldMap", "Mesh", "Color"}, 2, 6), SetValueReturnCode_DuplicateValue);
    Set_s *off = newSet({1});
    ASSERT_EQ(VexUtilFieldMapSetActive(off, AssignOp_MinusEquals), SetValueReturnCode_Ok);
    VexUtilSetDealloc(&off);
    const auto maps = mapEntries();
    ASSERT_NE(std::find(maps.begin(), maps.end(), "page1/frame1 fieldmap2 zones [2-3] strand 5 active 1"), maps.end());
    const std::string file = path("strands.lpk");
    ASSERT_TRUE(save(file, true));
    freshEngine();
    ASSERT_TRUE(open(file)) << lastErrorMessage();
    EXPECT_EQ(mapEntries(), maps);

    // The grouping in the file is the one taken: zones 1 and 2 together.
    const std::string saved = readFile(file);
    std::string text = saved;
    const size_t first = text.find("\"zones\": [");
    ASSERT_NE(first, std::string::npos);
    text.insert(text.find('1', first) + 1, ", 2");
    const size_t next = text.find("\"zones\": [", first + 1);
    ASSERT_NE(next, std::string::npos);
    text.erase(text.find("2,", next), 2);
    writeFile(file, text);
    freshEngine();
    ASSERT_TRUE(open(file)) << lastErrorMessage();
    const auto regrouped = mapEntries();
    EXPECT_NE(std::find(regrouped.begin(), regrouped.end(), "page1/frame1 fieldmap1 zones [1-2] strand 0 active 0"),
              regrouped.end());
    EXPECT_NE(std::find(regrouped.begin(), regrouped.end(), "page1/frame1 fieldmap2 zones [3] strand 5 active 1"),
              regrouped.end());

    // A grouping that does not fit the data (zone 1 twice) gives the
    // engine's own grouping; the maps keep their styles by number.
    text = saved;
    const size_t second = text.find("\"zones\": [", text.find("\"zones\": [") + 1);
    ASSERT_NE(second, std::string::npos);
    const size_t zone = text.find('2', second);
    ASSERT_NE(zone, std::string::npos);
    text[zone] = '1';
    writeFile(file, text);
    freshEngine();
    ASSERT_TRUE(open(file)) << lastErrorMessage();
    EXPECT_EQ(mapEntries(), maps);
}

struct Refused {
    const char *name;
    std::string text; // the file; empty: none written
    const char *error;
};

TEST_F(Layout, ForeignDamagedAndMissingFilesAreRefused)
{
    buildTwoFrames();
    const std::string good = path("good.lpk");
    ASSERT_TRUE(save(good, true));
    const std::string own = readFile(good);
    auto edited = [&](const std::string &from, const std::string &to) {
        std::string t = own;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    const Refused cases[] = {
        {"text.lpk", "just some text\n", "not a layout file of this engine"},
        {"other.json", "{\"format\": \"something else\", \"pages\": []}", "not a layout file of this engine"},
        {"empty.lpk", " ", "not a layout file of this engine"},
        {"binary.lpk", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "not a layout file of this engine"},
        {"half.lpk", own.substr(0, own.size() / 2), "damaged"},
        {"newer.lpk", edited("\"version\": 1", "\"version\": 7"), "newer version"},
        {"font.lpk", edited("\"font\": 0", "\"font\": 99"), "texts[0].font is 99"},
        {"pages.lpk", edited("\"pages\": [", "\"pages\": 3, \"x\": ["), "layout.pages is not a list"},
        {"dataset.lpk", edited("\"dataSet\": 1", "\"dataSet\": 5"), "dataSet is 5"},
        {"escape.lpk", edited("\"file\": \"good.lpk.1.plt\"", "\"file\": \"../good.lpk.1.plt\""), "not next to the layout"},
        {"missing.lpk", "", "does not exist"},
    };
    const auto styles = styleStoreEntries();
    const auto maps = mapEntries();
    const auto frames = vxsdkbase::testing::frameOrder();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path(c.name);
        if (!c.text.empty())
            writeFile(file, c.text);
        EventLog log;
        VexUtilLastErrorMessageClear();
        EXPECT_FALSE(open(file));
        EXPECT_NE(lastErrorMessage().find(c.error), std::string::npos) << lastErrorMessage();
        EXPECT_NE(lastErrorMessage().find(c.name), std::string::npos) << lastErrorMessage();
        EXPECT_TRUE(log.events.empty());
        EXPECT_EQ(styleStoreEntries(), styles);
        EXPECT_EQ(mapEntries(), maps);
        EXPECT_EQ(vxsdkbase::testing::frameOrder(), frames);
    }
    // A packed data file cut short.
    const std::string side = readFile(good + ".1.plt");
    writeFile(good + ".1.plt", side.substr(0, side.size() - 8));
    EXPECT_FALSE(open(good));
    EXPECT_NE(lastErrorMessage().find("the data of data set 1"), std::string::npos) << lastErrorMessage();
    EXPECT_EQ(vxsdkbase::testing::frameOrder(), frames);
    // Folders, no name, alternative instructions.
    EXPECT_FALSE(open(home_));
    EXPECT_EQ(VexUtilOpenLayout(nullptr, nullptr, FALSE), FALSE);
    StringList_s *alternatives = names({"other.plt"});
    EXPECT_EQ(VexUtilOpenLayout(good.c_str(), alternatives, FALSE), FALSE);
    EXPECT_NE(lastErrorMessage().find("alternative"), std::string::npos);
    VexUtilStringListDealloc(&alternatives);
}

TEST_F(Layout, SaveFailuresAreReported)
{
    buildTwoFrames();
    ArgList_s *a = VexUtilArgListAlloc();
    EXPECT_EQ(VexUtilSaveLayoutX(a), FALSE);
    EXPECT_NE(lastErrorMessage().find("FName"), std::string::npos);
    VexUtilArgListDealloc(&a);
    EXPECT_FALSE(save(home_ + "/no such folder/plots.lpk", true));
    EXPECT_NE(lastErrorMessage().find("no such folder"), std::string::npos) << lastErrorMessage();
    EXPECT_FALSE(save(home_, true));
    EXPECT_FALSE(fs::exists(home_ + "/no such folder"));
    EXPECT_EQ(VexUtilSaveLayoutX(nullptr), FALSE);
    EXPECT_EQ(VexUtilQueryIsLayoutDirty(), TRUE);

    // An older file stays whole when a save fails.
    const std::string file = path("plots.lpk");
    ASSERT_TRUE(save(file, true));
    const std::string before = readFile(file);
    fs::remove(file + ".1.plt");
    fs::create_directory(file + ".1.plt"); // a folder where the data file goes
    EXPECT_FALSE(save(file, true));
    EXPECT_EQ(readFile(file), before);
    for (const auto &entry : fs::directory_iterator(home_))
        EXPECT_EQ(entry.path().filename().string().find(".saving."), std::string::npos) << entry.path();

    vxsdkbase::testing::resetEngine();
    initEngine();
    EXPECT_FALSE(save(path("nothing.lpk"), true));
    EXPECT_NE(lastErrorMessage().find("no page"), std::string::npos);
}

TEST_F(Layout, OpeningIsRecordedAndReplayed)
{
    buildTwoFrames();
    const std::string file = path("plots.lpk");
    ASSERT_TRUE(save(file, true));
    const LayoutView saved = viewOfLayout();

    freshEngine();
    const std::string recording = path("recorded.mcr");
    ASSERT_EQ(VexAppMacroRecordStart(recording.c_str()), TRUE);
    ASSERT_TRUE(open(file, true));
    ASSERT_EQ(VexAppMacroRecordEnd(), TRUE);
    const auto lines = readLines(recording);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "$!OPENLAYOUT '" + file + "' APPEND = TRUE");

    // A macro opens it again, replacing.
    freshEngine();
    const std::string macro = writeMacro("open.mcr", {"$!OPENLAYOUT '" + file + "'"});
    ASSERT_TRUE(run(macro)) << lastErrorMessage();
    EXPECT_TRUE(viewOfLayout() == saved);
    const std::string bad = writeMacro("bad.mcr", {"$!OPENLAYOUT '" + path("none.lpk") + "'"});
    EXPECT_FALSE(run(bad));
    EXPECT_NE(lastErrorMessage().find("none.lpk"), std::string::npos) << lastErrorMessage();
    const std::string badArg = writeMacro("badarg.mcr", {"$!OPENLAYOUT '" + file + "' APPEND = MAYBE"});
    EXPECT_FALSE(run(badArg));
}

} // namespace
