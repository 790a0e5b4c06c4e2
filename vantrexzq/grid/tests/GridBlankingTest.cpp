// Zone activation per frame, zone copies for the slice builder, polygon
// blanking and the cell blanking rules; the value-blanking constraint.
#include "GridFixtures.h"

#include <zqgrid/OpBlank.h>

#include <zqcore/ZoneKind.h>

#include <vxtoolbox/ArgList.h>

#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace vantrexzq;
using gridtest::TestController;
using gridtest::ValueGrid;
using Values = std::vector<double>;

namespace {

std::set<int> activeZones()
{
    ZQAppLock lock;
    Set_s* raw = nullptr;
    VexUtilZoneGetActive(&raw);
    vantrex::toolbox::Set set;
    set.Take(raw);
    return set.toStdSet();
}

// A zone of nodes and elements after the grid zones; its number.
VexEntIndex_t addZone(const char* name, ZoneType_e type, LgIndex_t nodes, LgIndex_t elements)
{
    ZQAppLock lock;
    vantrex::toolbox::ArgList args;
    args.appendString("Name", name);
    args.appendInt("ZoneType", type);
    args.appendInt("IMax", nodes);
    args.appendInt("JMax", elements);
    EXPECT_EQ(TRUE, VexUtilDataSetAddZoneX(args.getRef()));
    return VexUtilDataSetGetNumZones();
}

// A small zone tagged as the slice zone of a slice (dataId its index), of
// a porosity; its number.
int addSliceZone(int porosity, int slice)
{
    const VexEntIndex_t zone = addZone("ARBSLICE", ZoneType_FEQuad, 4, 1);
    ZQAppLock lock;
    writeZoneTags(zone, ZoneTag{ZoneKindArbitrarySlice, 0, false, porosity, slice});
    return static_cast<int>(zone);
}

Values firstCells(const Values& all)
{
    return Values(all.begin(), all.begin() + std::min<std::ptrdiff_t>(4, std::ptrdiff_t(all.size())));
}

// A dual-porosity grid of two geometries, every cell with both porosities,
// and its inactive cells; volume zones.
void buildDual(ValueGrid& grid, TestController& controller)
{
    grid.setController(&controller);
    controller.plotKind = 11;
    grid.setDualPorosity(true);
    for (int g = 0; g < 2; ++g) {
        GridGeometry& geometry = grid.lattice(g, 2, 1, 1, 3.0 * g);
        for (std::uint32_t n = 0; n < geometry.cells().cellCount(); ++n)
            geometry.cells().cell(n).setActivity(3);
        geometry.countCells();
    }
    grid.inactiveLattice(0, 1, 1, 1);
    grid.setPorosityMask(3);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
}

} // namespace

class GridActivation : public gridtest::GridEngineTest {};

TEST_F(GridActivation, EachFrameShowsItsPorosity)
{
    ValueGrid grid;
    TestController controller;
    buildDual(grid, controller);
    // Zones: 1 M0, 2 F0, 3 M1, 4 F1, 5 M0 inactive, 6 F0 inactive.
    grid.updateActiveZones(1, false);
    EXPECT_EQ((std::set<int>{1, 3}), activeZones());
    grid.updateActiveZones(2, false);
    EXPECT_EQ((std::set<int>{2, 4}), activeZones());
    ASSERT_TRUE(grid.setShowInactive(true));
    grid.updateActiveZones(1, false);
    EXPECT_EQ((std::set<int>{1, 3, 5}), activeZones());
    // A geometry not enabled at this step is switched off; with plane
    // selection only the selected geometries show.
    grid.setGeometryEnabled(1, false);
    grid.updateActiveZones(1, false);
    EXPECT_EQ((std::set<int>{1, 5}), activeZones());
    grid.setGeometryEnabled(1, true);
    grid.setGeometrySelected(1, true);
    grid.updateActiveZones(1, true);
    EXPECT_EQ((std::set<int>{3}), activeZones());
    grid.setPorosityMask(1);
    EXPECT_TRUE(grid.isZoneShown(0, 2, 1, false));
    EXPECT_FALSE(grid.isZoneShown(0, 1, 2, false));
    EXPECT_THROW(grid.isZoneShown(9, 1, 1, false), std::out_of_range);
    grid.setController(nullptr);
}

TEST_F(GridActivation, SliceZonesFollowTheirSlicesAndFrames)
{
    ValueGrid grid;
    TestController controller;
    gridtest::FakePlotOptions options;
    buildDual(grid, controller);
    grid.addSlice("P1 - P2", 0, 0, 1, 1, true, false);
    grid.addSlice("P2 - P3", 1, 1, 2, 2, false, false);
    // Zones 7 and 8: the shown slice in the matrix and the fracture; 9 the
    // hidden slice; 10 a slice the list does not have.
    EXPECT_EQ(7, addSliceZone(1, 0));
    addSliceZone(2, 0);
    addSliceZone(1, 1);
    addSliceZone(1, 5);
    struct Case {
        int mask;
        int frame;
        bool multiFrame;
        std::set<int> active;
    };
    const Case cases[] = {
        {3, 1, false, {1, 3, 7}},
        {3, 2, false, {2, 4, 8}},
        {1, 1, false, {1, 3, 7}},
        {1, 2, false, {1, 3}},    // a second frame of one porosity: only with several frames
        {1, 2, true, {1, 3, 7}},
    };
    for (const Case& c : cases) {
        grid.setPorosityMaskDirect(c.mask);
        options.multiFrame = c.multiFrame;
        grid.updateActiveZones(c.frame, false);
        EXPECT_EQ(c.active, activeZones()) << c.mask << " " << c.frame << " " << c.multiFrame;
    }
    grid.setController(nullptr);
}

TEST_F(GridActivation, ZoneCopiesShareTheFixedVariables)
{
    ValueGrid grid;
    TestController controller;
    buildDual(grid, controller);
    vantrex::toolbox::Set copies;
    grid.addZoneCopies(3, copies);
    EXPECT_EQ((std::set<int>{7, 8, 9, 10}), copies.toStdSet());
    EXPECT_EQ((std::set<int>{7, 8, 9, 10}), activeZones());
    const std::vector<std::string> names = zoneNames();
    EXPECT_EQ("MATRX:GLOBAL", names[6]);
    EXPECT_EQ("FRACT:LGR1", names[9]);
    EXPECT_EQ(values(1, 1), values(7, 1));
    EXPECT_EQ(values(2, 6), values(8, 6));
    EXPECT_EQ(6u, grid.getZoneKinds().size()); // copies are not tagged
    {
        ZQAppLock lock;
        ASSERT_EQ(TRUE, VexUtilDataSetDeleteZone(copies.getRef()));
    }
    vantrex::toolbox::Set fractures;
    grid.addZoneCopies(2, fractures);
    EXPECT_EQ((std::set<int>{7, 8}), fractures.toStdSet());
    EXPECT_EQ("FRACT:LGR1", zoneNames()[7]);
    grid.setController(nullptr);
}

TEST_F(GridActivation, PolygonBlankingMarksCellsByTheirCorners)
{
    ValueGrid grid;
    TestController controller;
    grid.setController(&controller);
    controller.plotKind = 11;
    grid.lattice(0, 3, 1, 1);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    // Inside: x < 1.5.
    controller.polygon = [](double x, double) { return x < 1.5; };
    grid.blankByPolygon(8, 2, 1); // not a shape: nothing
    EXPECT_EQ(Values(3, 0.0), values(1, 8));
    // Cell 1 wholly inside, cell 2 partly, cell 3 not at all.
    grid.blankByPolygon(7, 1, 1);
    EXPECT_EQ((Values{1, 0, 0}), values(1, 8));
    EXPECT_TRUE(grid.clearPolygonBlanking());
    grid.blankByPolygon(7, 2, 2);
    EXPECT_EQ((Values{0, 0, 1}), values(1, 8));
    // Another zone named like no grid zone keeps its "BLANK".
    {
        ASSERT_EQ(2, addZone("slice", ZoneType_FEBrick, 8, 1));
        ZQAppLock lock;
        FieldData_s* blank = VexUtilDataValueGetWritableNativeRef(2, 8);
        VexUtilDataValueSetByRef(blank, 1, 1.0);
    }
    grid.clearBlankVariable();
    EXPECT_EQ(Values(3, 0.0), values(1, 8));
    EXPECT_EQ(1.0, values(2, 8)[0]);
    grid.setController(nullptr);
}

TEST_F(GridActivation, WindowSliceAndWellBlanking)
{
    ValueGrid grid;
    TestController controller;
    grid.setController(&controller);
    controller.plotKind = 11;
    GridGeometry& main = grid.lattice(0, 4, 1, 3);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());

    // The window, clamped to the geometry.
    grid.setIJKWindow(0, 0, 1000, 2, 1, 2, 2);
    int box[6];
    grid.getIJKWindow(0, &box[0], &box[1], &box[2], &box[3], &box[4], &box[5]);
    EXPECT_EQ((std::vector<int>{1, 4, 1, 1, 2, 2}), std::vector<int>(box, box + 6));
    grid.applyWindowBlanking(false);
    EXPECT_EQ((Values{1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}), values(1, 8));
    grid.applyWindowBlanking(true);
    EXPECT_EQ((Values{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}), values(1, 8));
    grid.resetIJKWindows();
    grid.applyWindowBlanking(false);
    EXPECT_EQ(Values(12, 0.0), values(1, 8));

    // The K slice {3} alone: every cell of another layer hidden.
    grid.selectCellIndices(0, 3, {3});
    grid.selectCellIndices(0, 5, {1}); // no such axis
    std::vector<int> chosen;
    grid.collectCellIndices(0, 3, chosen);
    EXPECT_EQ((std::vector<int>{3}), chosen);
    grid.applyIndexBlanking(-1);
    EXPECT_EQ((Values{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}), values(1, 8));
    grid.clearCellIndexSelection();
    grid.applyIndexBlanking(0);
    EXPECT_EQ(Values(12, 1.0), values(1, 8));

    // Wells: 2 wells; cell 1 of well 1, cell 2 of well -2, cell 3 of well 5
    // (beyond the wells: always shown).
    grid.setWells({"W1", "W2"}, {1, 1, 1, 0, 2, 1, 1, 0});
    grid.finishLoad("");
    main.cells().cell(0).addWellTag(1, false);
    main.cells().cell(1).addWellTag(-2, false);
    main.cells().cell(2).addWellTag(5, false);
    grid.clearWellSelection();
    grid.applyWellBlanking(true);
    EXPECT_EQ((Values{1, 1, 0, 1}), firstCells(values(1, 8)));
    grid.selectWellNumber(2);
    grid.applyWellBlanking(false);
    EXPECT_EQ((Values{1, 1, 0, 1}), firstCells(values(1, 8)));
    grid.applyWellBlanking(true);
    EXPECT_EQ((Values{1, 0, 0, 1}), firstCells(values(1, 8)));
    // Picked cells stay hidden with the controller's cell-blanking switch.
    controller.display.cellBlanking = true;
    main.flagCell(3, 1, 1);
    grid.applyWellBlanking(true);
    EXPECT_EQ((Values{1, 0, 1, 1}), firstCells(values(1, 8)));
    grid.setController(nullptr);
}

TEST(OpBlank, XmlRoundTripAndClamps)
{
    testsupport::TempDir folder("opblank");
    const std::string path = folder.file("blank.xml");
    {
        OpBlank blank;
        XMLFile file;
        ASSERT_TRUE(file.open(path.c_str(), "w"));
        blank.writeXml(file);
        blank.variable1 = "SWAT";
        blank.relativeOperator = 3;
        blank.mode = 0;
        blank.compare = 0.25;
        blank.isActive = true;
        blank.writeXml(file);
        file.close();
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(0u, text.str().find("<Data>\n<Variable1>X</Variable1>\n<Variable2>Y</Variable2>\n"
                                  "<RelativeOperator>0</RelativeOperator>\n<Mode>1</Mode>\n<Compare>0</Compare>\n"
                                  "<IsActive>NO</IsActive>\n</Data>\n"))
        << text.str();

    XMLFile file;
    ASSERT_TRUE(file.open(path.c_str(), "r"));
    OpBlank first;
    ASSERT_TRUE(first.readXml(file));
    EXPECT_EQ("X", first.variable1);
    EXPECT_FALSE(first.isActive);
    OpBlank second;
    ASSERT_TRUE(second.readXml(file));
    EXPECT_EQ("SWAT", second.variable1);
    EXPECT_EQ(3, second.relativeOperator);
    EXPECT_EQ(0, second.mode);
    EXPECT_EQ(0.25, second.compare);
    EXPECT_TRUE(second.isActive);
    file.close();

    const std::string clamped = folder.file("clamped.xml");
    std::ofstream(clamped) << "<Data>\n<RelativeOperator>9</RelativeOperator>\n<Mode>-3</Mode>\n"
                              "<IsActive>  yes  </IsActive>\n</Data>\n";
    ASSERT_TRUE(file.open(clamped.c_str(), "r"));
    OpBlank third;
    ASSERT_TRUE(third.readXml(file));
    EXPECT_EQ(5, third.relativeOperator);
    EXPECT_EQ(0, third.mode);
    file.close();

    const std::string broken = folder.file("broken.xml");
    std::ofstream(broken) << "<Data>\n<Mode>0</Variable1>\n</Data>\n";
    ASSERT_TRUE(file.open(broken.c_str(), "r"));
    OpBlank fourth;
    EXPECT_FALSE(fourth.readXml(file));
    file.close();
}

class OpBlankEngine : public gridtest::GridEngineTest {};

TEST_F(OpBlankEngine, NamesResolveAgainstTheDataSet)
{
    OpBlank blank;
    EXPECT_FALSE(blank.resolveVariables());
    EXPECT_EQ(1, blank.variable1Number);
    buildDataSet({"X", "Y", "SWAT"}, {{"Z", 2, 1, 1, ZoneType_Ordered}});
    blank.variable1 = "SWAT";
    blank.variable2 = "NONE";
    EXPECT_TRUE(blank.resolveVariables());
    EXPECT_EQ(3, blank.variable1Number);
    EXPECT_EQ(0, blank.variable2Number);
    blank.mode = 0;
    EXPECT_FALSE(blank.resolveVariables());
}
