// The cell selection guard (comparison and histogram frames, the aerial 2D
// view, the aerial 3D view offered), the grid's handedness flipped once per
// change, the solution files in use, and the bubble, stamp and well zones
// each grid frame activates.
#include "GridDataFixture.h"

#include <zqgrid/GridGeometry.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcore/Frames.h>
#include <zqcore/ZoneKind.h>

#include <vxtoolbox/ArgList.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

using namespace vantrexzq;
using namespace griddatatest;

class GridCellSelection : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 2, 2, 2), "run");
        ASSERT_TRUE(grid);
    }
    static double psiDegrees()
    {
        ZQAppLock lock;
        double psi = 0.0, theta = 0.0, alpha = 0.0;
        VexUtilThreeDViewGetViewerAngle(&psi, &theta, &alpha);
        return psi * 57.29577951308232;
    }
    static void rotateTo(double psi)
    {
        ZQAppLock lock;
        ASSERT_TRUE(rotate3DViewTo(psi, 0.0, 0.0));
    }
    OpGrid* grid = nullptr;
};

TEST_F(GridCellSelection, TwoDimensionalPlotOnlyInTheAerialView)
{
    data->create2DPlot();
    setCurrentPlotKind(GridData::kPlotKind2D);
    shown().clear();
    struct Case {
        int view;
        bool allowed;
    };
    const Case cases[] = {{3, true}, {6, false}, {1, false}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        data->set2DView(c.view, true);
        shown().clear();
        EXPECT_EQ(c.allowed, data->canSelectCells());
        if (c.allowed) {
            EXPECT_TRUE(shown().empty());
        } else {
            ASSERT_EQ(1u, shown().size());
            EXPECT_EQ("Cell selection using polygons is available\nonly when view is aerial (K-planes, XY axes).",
                      shown()[0].text);
            EXPECT_EQ(MessageBoxType_Information, shown()[0].type);
        }
    }
    setCurrentPlotKind(0);
    EXPECT_FALSE(data->canSelectCells()) << "no grid plot";
}

TEST_F(GridCellSelection, ThreeDimensionalPlotOffersTheAerialView)
{
    data->create3DPlot();
    setCurrentPlotKind(GridData::kPlotKind3D);
    struct Case {
        double psi;
        bool aerial;
    };
    // Psi in degrees as the check sees it (after the modulo by 180).
    const Case cases[] = {{0.0, true}, {180.0, true}, {-180.0, true}, {359.9999999, true}, {90.0, false},
                          {45.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.psi);
        rotateTo(c.psi);
        reply() = MessageBoxReply_No;
        shown().clear();
        EXPECT_EQ(c.aerial, data->canSelectCells());
        EXPECT_EQ(c.aerial ? 0u : 1u, shown().size());
    }
    rotateTo(90.0);
    shown().clear();
    reply() = MessageBoxReply_No;
    EXPECT_FALSE(data->canSelectCells());
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ(0u, shown()[0].text.find("You must switch to an aerial view\n"));
    EXPECT_NEAR(90.0, psiDegrees(), 1e-6) << "no: the view stays";

    reply() = MessageBoxReply_Yes;
    EXPECT_FALSE(data->canSelectCells()) << "the user selects again after the switch";
    EXPECT_NEAR(0.0, std::fmod(std::fabs(psiDegrees()), 180.0), 1e-6);
    const double expected = grid->isZDepth() ? 180.0 : 0.0;
    EXPECT_NEAR(expected, std::fabs(psiDegrees()), 1e-6) << "by the grid's handedness";
    shown().clear();
    EXPECT_TRUE(data->canSelectCells());
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridCellSelection, OnlyFrameOneOfAComparisonOrBesideAHistogram)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "B", 2, 2, 2, 2), "b"));
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->updateComparisonCompatibility();
    data->create2DPlot();
    setCurrentPlotKind(GridData::kPlotKind2D);
    ASSERT_EQ(2, data->frameCount);
    {
        ZQAppLock lock;
        ASSERT_TRUE(frames->activateFrame(2));
    }
    shown().clear();
    EXPECT_FALSE(data->canSelectCells());
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("When doing comparison plots, pick blanking\ncan be done on only frame #1", shown()[0].text);
    EXPECT_EQ(MessageBoxType_Error, shown()[0].type);

    data->setCompareMode(false);
    data->showHistogram = true;
    shown().clear();
    EXPECT_FALSE(data->canSelectCells());
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("Pick blanking cannot be done on histogram frames", shown()[0].text);
    {
        ZQAppLock lock;
        ASSERT_TRUE(frames->activateFrame(1));
    }
    EXPECT_TRUE(data->canSelectCells()) << "frame 1 of the aerial 2D plot";
}

TEST_F(GridCellSelection, OrientationFlipsTheDepthsOncePerChange)
{
    data->create3DPlot();
    const auto firstNodeZ = [this] {
        double xMin, xMax, yMin, yMax, zMin, zMax;
        grid->getExtents(xMin, xMax, yMin, yMax, zMin, zMax);
        return std::make_pair(zMin, zMax);
    };
    ASSERT_EQ(1, data->getGridOrientation()) << "generic grids load right-handed";
    const auto before = firstNodeZ();
    EXPECT_EQ(GridData::kMacroValueLeft, data->setGridOrientation(2, true));
    EXPECT_EQ(2, data->getGridOrientation());
    const auto flipped = firstNodeZ();
    EXPECT_DOUBLE_EQ(-before.second, flipped.first);
    EXPECT_DOUBLE_EQ(-before.first, flipped.second);
    EXPECT_EQ(GridData::kMacroValueLeft, data->setGridOrientation(2, true));
    EXPECT_EQ(flipped, firstNodeZ()) << "the second request changes nothing";
    EXPECT_EQ(GridData::kMacroValueRight, data->toggleGridOrientation());
    EXPECT_EQ(1, data->getGridOrientation());
    EXPECT_EQ(before, firstNodeZ());
    EXPECT_EQ(GridData::kMacroValueRight, data->setGridOrientation(1, false));
    EXPECT_EQ(before, firstNodeZ());
}

TEST_F(GridCellSelection, OrientationWithoutAGrid)
{
    data->unloadAllDataSets();
    ASSERT_EQ(nullptr, data->getActiveGrid());
    EXPECT_EQ(1, data->getGridOrientation());
    EXPECT_EQ(GridData::kMacroValueRight, data->toggleGridOrientation());
    EXPECT_EQ(GridData::kMacroValueLeft, data->setGridOrientation(2, true));
    EXPECT_EQ(1, data->getGridOrientation());
}

TEST_F(GridCellSelection, SolutionFilesInUseIgnoreCase)
{
    const std::string solution = grid->getFileName1();
    ASSERT_FALSE(solution.empty());
    std::string upper = solution;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::pair<std::string, bool> cases[] = {
        {solution, true}, {upper, true}, {solution + "x", false}, {grid->getFileName(), false}, {"", false}};
    for (const auto& [path, inUse] : cases)
        EXPECT_EQ(inUse, data->isSolutionFileInUse(path)) << path;
}

// The zones of activateFrameZones: overlays tagged after the grid's own.
class GridFrameZones : public GridDataTest {
protected:
    struct OverlayZone {
        const char* name;
        int kind;
        int porosity;
        int dataId;
    };
    void addZones(const std::vector<OverlayZone>& list)
    {
        ZQAppLock lock;
        for (const OverlayZone& zone : list) {
            vantrex::toolbox::ArgList args;
            args.appendString("Name", zone.name);
            args.appendInt("ZoneType", ZoneType_FEQuad);
            args.appendInt("IMax", 4);
            args.appendInt("JMax", 1);
            ASSERT_EQ(TRUE, VexUtilDataSetAddZoneX(args.getRef()));
            const VexEntIndex_t number = VexUtilDataSetGetNumZones();
            if (zone.kind > 0)
                writeZoneTags(number, ZoneTag{zone.kind, 0, false, zone.porosity, zone.dataId});
            zones.emplace_back(zone.name, number);
        }
    }
    std::string activeZones()
    {
        ZQAppLock lock;
        std::string result;
        for (const auto& [name, number] : zones)
            if (VexUtilZoneIsActive(number) == TRUE)
                result += (result.empty() ? "" : " ") + name;
        return result;
    }
    std::vector<std::pair<std::string, VexEntIndex_t>> zones;
};

TEST_F(GridFrameZones, OverlaysOfTheFramePorosity)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1)));
    data->create3DPlot();
    setCurrentPlotKind(GridData::kPlotKind3D);
    addZones({{"W3", 3, 1, 0},
              {"W4", 4, 1, 0},
              {"BUBBLE_M", ZoneKindBubble, 1, 0},
              {"BUBBLE_F", ZoneKindBubble, 2, 0},
              {"STAMP_M", ZoneKindStamp, 1, 0},
              {"N11", 11, 1, 0},
              {"N12", 12, 2, 0},
              {"N13", 13, 2, 0},
              {"N14", 14, 1, 0},
              {"W15", 15, 1, 7},
              {"W15_LOW", 15, 1, 2},
              {"W16", 16, 2, 7},
              {"W17", 17, 2, 7},
              {"W18", 18, 1, 7},
              {"UNTAGGED", 0, 1, 0},
              {"FAULT", ZoneKindFault, 1, 0}});
    struct Case {
        int porosity; // the frame's porosity through frame 1 / 2 of a dual pair
        int frame;
        bool bubbles, stamps;
        int dualWells;
        const char* active;
    };
    const Case cases[] = {
        {1, 1, false, false, 1, "N11 W15 W15_LOW UNTAGGED FAULT"},
        {1, 1, false, false, 2, "N11 N14 W15 W15_LOW W18 UNTAGGED FAULT"},
        {1, 1, true, false, 1, "BUBBLE_M N11 W15 UNTAGGED FAULT"},
        {1, 1, false, true, 1, "STAMP_M N11 W15 UNTAGGED FAULT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        data->showBubbles = c.bubbles;
        data->showStamps = c.stamps;
        data->dualWellOption = c.dualWells;
        data->activateFrameZones(c.frame);
        EXPECT_EQ(c.active, activeZones());
    }
    // Stamps only in the 3D plot.
    data->showBubbles = false;
    data->showStamps = true;
    data->dualWellOption = 1;
    setCurrentPlotKind(GridData::kPlotKind2D);
    data->activateFrameZones(1);
    EXPECT_EQ("N11 W15 W15_LOW UNTAGGED FAULT", activeZones());
}

TEST_F(GridFrameZones, EachFrameOfADualPorosityPairShowsItsWells)
{
    GenericRun run = writeGenericRun(dir.path(), "DUAL", 2, 1, 1, 1);
    {
        std::fstream file(run.grid, std::ios::in | std::ios::out | std::ios::binary);
        const std::int32_t one = 1;
        file.seekp(4 * sizeof(std::int32_t));
        file.write(reinterpret_cast<const char*>(&one), sizeof one);
    }
    ASSERT_TRUE(loadRun(run));
    data->setPorosityDisplay(3);
    data->create3DPlot();
    setCurrentPlotKind(GridData::kPlotKind3D);
    addZones({{"BUBBLE_M", ZoneKindBubble, 1, 0},
              {"BUBBLE_F", ZoneKindBubble, 2, 0},
              {"N11", 11, 1, 0},
              {"N12", 12, 2, 0},
              {"N13", 13, 2, 0},
              {"N14", 14, 1, 0},
              {"W15", 15, 1, 7},
              {"W16", 16, 2, 7},
              {"W17", 17, 2, 7},
              {"W18", 18, 1, 7}});
    data->showBubbles = true;
    data->dualWellOption = 2;
    data->activateFrameZones(1);
    EXPECT_EQ("BUBBLE_M N11 N14 W15 W18", activeZones()) << "frame 1: matrix";
}

TEST_F(GridFrameZones, ComparedFramesShowTheirWellsButNoBubbles)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "A", 2, 1, 1, 1), "a"));
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "B", 2, 1, 1, 1), "b"));
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->updateComparisonCompatibility();
    data->create3DPlot();
    setCurrentPlotKind(GridData::kPlotKind3D);
    ASSERT_EQ(2, data->frameCount);
    {
        ZQAppLock lock;
        ASSERT_TRUE(frames->activateFrame(2));
    }
    addZones({{"BUBBLE_M", ZoneKindBubble, 1, 0}, {"N11", 11, 1, 0}, {"N12", 12, 2, 0}, {"W15", 15, 1, 2}});
    data->showBubbles = true;
    data->activateFrameZones(2);
    EXPECT_EQ("N11 W15", activeZones()) << "bubbles and the hiding of low wells belong to frame 1";
}
