// Zone visibility of the grid frames: which zones of a frame are active for
// each inside view, the persistent overlays, the connection face choice,
// the inactive cells, the porosity shown, and whether the frame is subject
// to the inside view.
#include "GridDataFixture.h"

#include <zqcore/ZoneKind.h>

#include <vxtoolbox/ArgList.h>

#include <gtest/gtest.h>

#include <map>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

// The zones the tests add after the grid's own, by name.
struct ExtraZone {
    const char* name;
    int kind; // 0: no tag
    bool inactive;
    int porosity;
    int dataId;
};

const ExtraZone kExtraZones[] = {
    {"NNC_UP", ZoneKindConnection, false, 3, 1},  {"NNC_DN", ZoneKindConnection, false, 3, 2},
    {"SLICE_SHOWN", ZoneKindArbitrarySlice, true, 3, 0}, {"SLICE_HIDDEN", ZoneKindArbitrarySlice, false, 3, 0},
    {"FAULT", ZoneKindFault, false, 3, 0},        {"STREAM", ZoneKindStreamline, false, 3, 0},
    {"BUBBLE", ZoneKindBubble, false, 3, 0},      {"UNTAGGED", 0, false, 1, 0},
    {"INACTIVE_CELLS", ZoneKindGrid, true, 1, 0}, {"FRACTURE_CELLS", ZoneKindGrid, false, 2, 0},
};

} // namespace

class GridZoneVisibility : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        const GenericRun run = writeGenericRun(dir.path(), "RUN", 2, 2, 1, 1);
        grid = loadRun(run);
        ASSERT_TRUE(grid);
        data->create3DPlot();
        ZQAppLock lock;
        for (const ExtraZone& zone : kExtraZones) {
            vantrex::toolbox::ArgList args;
            args.appendString("Name", zone.name);
            args.appendInt("ZoneType", ZoneType_FEQuad);
            args.appendInt("IMax", 4);
            args.appendInt("JMax", 1);
            ASSERT_EQ(TRUE, VexUtilDataSetAddZoneX(args.getRef()));
            const VexEntIndex_t number = VexUtilDataSetGetNumZones();
            if (zone.kind > 0)
                writeZoneTags(number, ZoneTag{zone.kind, 0, zone.inactive, zone.porosity, zone.dataId});
            zones[zone.name] = number;
        }
        zones["CELLS"] = 1;
        zones["GHOST"] = findZoneByName("BND_MATRIX");
        ASSERT_GT(zones["GHOST"], 1);
    }

    // The zones of the names that are active, in the order asked.
    std::string activeOf(const std::vector<std::string>& names)
    {
        ZQAppLock lock;
        std::string result;
        for (const std::string& name : names)
            if (VexUtilZoneIsActive(zones.at(name)) == TRUE)
                result += (result.empty() ? "" : " ") + name;
        return result;
    }
    void setActive(const std::string& name, bool on)
    {
        ZQAppLock lock;
        vantrex::toolbox::Set set;
        set.add(zones.at(name));
        VexUtilFieldMapSetActive(set.getRef(), on ? AssignOp_PlusEquals : AssignOp_MinusEquals);
    }

    OpGrid* grid = nullptr;
    std::map<std::string, VexEntIndex_t> zones;
    const std::vector<std::string> all = {"CELLS",  "GHOST",  "NNC_UP",   "NNC_DN",         "SLICE_SHOWN",
                                          "SLICE_HIDDEN", "FAULT", "STREAM", "UNTAGGED", "INACTIVE_CELLS",
                                          "FRACTURE_CELLS"};
};

TEST_F(GridZoneVisibility, EachInsideViewShowsItsZonesInTheSubjectFrame)
{
    struct Case {
        int mode;
        int persistent;
        bool ghost;
        int nncFaces;
        const char* active;
    };
    const Case cases[] = {
        {0, 0, false, 3, "CELLS UNTAGGED"},
        {0, 128, false, 3, "CELLS UNTAGGED"},
        {1, 0, true, 3, "CELLS GHOST UNTAGGED"},
        {128, 0, false, 3, "FAULT UNTAGGED"},
        {256, 0, false, 2, "NNC_DN UNTAGGED"},
        {256, 0, false, 0, "NNC_UP UNTAGGED"},
        {256, 0, false, 7, "NNC_UP NNC_DN UNTAGGED"},
        {8, 0, false, 3, "SLICE_SHOWN UNTAGGED"},
        {512, 0, false, 3, "STREAM UNTAGGED"},
        {16, 512, false, 3, "CELLS STREAM UNTAGGED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " persistent " + std::to_string(c.persistent));
        data->insideViewMode = c.mode;
        data->persistentOverlays = c.persistent;
        data->showGhost = c.ghost;
        options->setOption(139, c.nncFaces);
        data->updateZoneVisibility();
        EXPECT_EQ(c.active, activeOf(all));
    }
}

TEST_F(GridZoneVisibility, LgrInsideViewShowsTheSelectedGeometries)
{
    data->insideViewMode = 64;
    data->persistentOverlays = 128;
    options->setOption(148, 0);
    data->updateZoneVisibility();
    EXPECT_EQ(grid->isLgrSelected(0) ? "CELLS FAULT" : "FAULT", activeOf({"CELLS", "FAULT"}))
        << "a persistent fault overlay stays with the LGR inside view";
    data->applyFrameZoneActivation(*grid, false, 1, false, false);
    EXPECT_EQ("CELLS", activeOf({"CELLS"})) << "a frame the inside view does not reach shows its cells";
}

TEST_F(GridZoneVisibility, FramesOutsideTheInsideViewShowTheirCells)
{
    data->insideViewMode = 128;
    options->setOption(148, 0);
    data->applyFrameZoneActivation(*grid, false, 1, false, false);
    EXPECT_EQ("CELLS UNTAGGED", activeOf(all));
    options->setOption(148, 1);
    data->applyFrameZoneActivation(*grid, false, 1, false, false);
    EXPECT_EQ("FAULT UNTAGGED", activeOf(all)) << "LinkInsideView takes the inside view to every frame";
}

TEST_F(GridZoneVisibility, InactiveCellsPorosityAndOtherKinds)
{
    data->applyFrameZoneActivation(*grid, true, 1, false, true);
    EXPECT_EQ("CELLS UNTAGGED INACTIVE_CELLS", activeOf(all)) << "inactive cells shown on request";
    data->applyFrameZoneActivation(*grid, true, 2, false, false);
    EXPECT_EQ("UNTAGGED FRACTURE_CELLS", activeOf(all)) << "the fracture view";
    for (const bool on : {false, true}) {
        setActive("BUBBLE", on);
        data->updateZoneVisibility();
        EXPECT_EQ(on ? "BUBBLE" : "", activeOf({"BUBBLE"})) << "bubbles keep their activation";
    }
}

TEST_F(GridZoneVisibility, TheTwoDimensionalPassShowsConnectionsOnRequest)
{
    data->create2DPlot();
    ZQAppLock lock;
    vantrex::toolbox::ArgList args;
    args.appendString("Name", "NNC_DN");
    args.appendInt("ZoneType", ZoneType_FEQuad);
    args.appendInt("IMax", 4);
    args.appendInt("JMax", 1);
    ASSERT_EQ(TRUE, VexUtilDataSetAddZoneX(args.getRef()));
    const VexEntIndex_t down = VexUtilDataSetGetNumZones();
    writeZoneTags(down, ZoneTag{ZoneKindConnection, 0, false, 3, 2});
    grid->rebuildZoneKinds();
    struct Case {
        bool show;
        int faces;
        bool active;
    };
    for (const Case& c : {Case{true, 3, true}, Case{true, 1, false}, Case{false, 3, false}}) {
        data->showNNCs = c.show;
        options->setOption(139, c.faces);
        data->updateZoneVisibility2D();
        EXPECT_EQ(c.active, VexUtilZoneIsActive(down) == TRUE) << c.show << " " << c.faces;
    }
    bool legend = true;
    getStyleValue({"GlobalContour", "Legend", "Show"}, legend, 2);
    EXPECT_FALSE(legend) << "the legend of contour group 2 is hidden in 2D";
}
