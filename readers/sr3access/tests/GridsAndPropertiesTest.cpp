#include <sr3access/core/Dictionary.h>
#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/GridMetaInformation.h>
#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/SR3File.h>
#include <sr3access/core/UnitTable.h>

#include "GridTestSupport.h"
#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace SR3Core;
using sr3fixtures::GridDefinitionSpec;
using sr3fixtures::GridSpec;

namespace {

TEST(GridDefinitionTest, CartesianGridWithAnInactiveBlock)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    spec.grids = {GridSpec{3, 2, 2, 1}};
    spec.active.assign(12, true);
    spec.active[5] = false;
    spec.sectors = {-1, 1, 2, 3, -2, 4, 5};
    spec.kdir = "DOWN";
    auto grid = openGrid(folder.file("g.sr3"), spec);
    EXPECT_EQ(grid->groupPath(), "SpatialProperties/000000/GRID/");
    EXPECT_EQ(grid->completeSize(), 12u);
    EXPECT_EQ(grid->packedSize(), 11u);
    EXPECT_EQ(grid->spatialSize(), 12u);
    EXPECT_EQ(grid->storageChecksum(), 12345u);
    EXPECT_EQ(grid->gridCount(), 1u);
    EXPECT_TRUE(grid->kDirectionDown());
    const std::vector<uint32_t>& table = grid->completeToPacked();
    EXPECT_EQ(table[4], 4u);
    EXPECT_EQ(table[5], noIndex);
    EXPECT_EQ(table[6], 5u);
    EXPECT_EQ(grid->matrixSpatialToPacked(), table);
    EXPECT_TRUE(grid->fractureSpatialToPacked().empty());
    EXPECT_EQ(grid->GetSector(0), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(grid->GetSector(1), (std::vector<int32_t>{3, 4}));
    try {
        grid->GetSector(2);
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Sector number 2 not found");
    }
    EXPECT_NE(grid->topologyChecksum(), 0u);
    EXPECT_EQ(grid->GetGeometryChecksum(), 0u); // no corner data sets
    const std::vector<float> packed = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
    std::vector<float> spatial = packedToSpatial(*grid, packed);
    EXPECT_EQ(spatial, (std::vector<float>{0, 1, 2, 3, 4, 0, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(spatialToPacked(*grid, spatial), packed);
    // Values with room for the spatial storage are spread in place.
    std::vector<float> roomy = packed;
    roomy.reserve(12);
    const float* room = roomy.data();
    const std::vector<float> inPlace = packedToSpatial(*grid, std::move(roomy));
    EXPECT_EQ(inPlace, spatial);
    EXPECT_EQ(inPlace.data(), room);
    std::vector<float> tight = packed;
    tight.shrink_to_fit();
    EXPECT_EQ(packedToSpatial(*grid, std::move(tight)), spatial);
}

TEST(GridDefinitionTest, RefinedAndDualPorosityGrids)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    // A dual-porosity 2x2x1 grid (complete 0-7) whose block 3 is refined 2x2x1
    // twice over (complete 8-11, then a second level inside block 8).
    spec.grids = {GridSpec{2, 2, 1, 1, true}, GridSpec{2, 2, 1, 5, false, 3}, GridSpec{1, 1, 2, 5, false, 8}};
    auto grid = openGrid(folder.file("r.sr3"), spec, "SpatialProperties/000000/GRID/");
    EXPECT_EQ(grid->groupPath(), "SpatialProperties/000000/GRID/");
    ASSERT_EQ(grid->gridCount(), 3u);
    const GridInfo& root = *grid->grid(0);
    EXPECT_TRUE(root.hasMatrixBlocks);
    EXPECT_TRUE(root.hasFractureBlocks);
    EXPECT_EQ(root.fractureStart, 4u);
    EXPECT_EQ(grid->fractureSpatialCount(), 4u);
    const GridInfo& first = *grid->grid(1);
    EXPECT_EQ(first.parent, 0);
    EXPECT_EQ(first.parentBlock, 3u);
    EXPECT_EQ(first.parentSpatialIndex, 3u);
    EXPECT_EQ(first.firstSpatialIndex, 4u);
    EXPECT_FALSE(first.hasFractureBlocks);
    const GridInfo& second = *grid->grid(2);
    EXPECT_EQ(second.parent, 1);
    EXPECT_EQ(second.parentSpatialIndex, 4u);
    EXPECT_EQ(grid->rootBlockOf(2), 3u);
    EXPECT_EQ(grid->rootBlockOf(0), noIndex);
    EXPECT_EQ(grid->grid(3), nullptr);
    EXPECT_EQ(root.children.at(3), 1);
    // Fracture blocks share the spatial index of their matrix block.
    EXPECT_EQ(grid->CompleteToSpatialIndex(1), 1u);
    EXPECT_EQ(grid->CompleteToSpatialIndex(5), 1u);
    EXPECT_EQ(grid->CompleteToSpatialIndex(9), 5u);
    EXPECT_EQ(grid->matrixSpatialToPacked().size(), 10u);
    EXPECT_EQ(grid->fractureSpatialToPacked().size(), 4u);
    // Refined blocks come after the root's fracture blocks in packed storage:
    // their values cannot be spread in place, and are copied instead.
    EXPECT_FALSE(grid->matrixRunsSpreadInPlace());
    std::vector<float> packed(grid->packedSize());
    for (size_t i = 0; i < packed.size(); ++i)
        packed[i] = static_cast<float>(i + 1);
    std::vector<float> roomy = packed;
    roomy.reserve(grid->spatialSize());
    EXPECT_EQ(packedToSpatial(*grid, std::move(roomy)), packedToSpatial(*grid, packed));
}

TEST(GridDefinitionTest, KindsAreChecked)
{
    sr3fixtures::TempFolder folder;
    struct Case {
        std::vector<GridSpec> grids;
        const char* message;
    };
    const Case cases[] = {
        {{GridSpec{1, 1, 1, 5}}, "Unsupported grid type"},
        {{GridSpec{2, 1, 1, 1}, GridSpec{1, 1, 1, 7, false, 0}}, "Unsupported refinement type"},
        {{GridSpec{2, 1, 1, 1}, GridSpec{1, 1, 1, 0, false, 0}}, "Unsupported refinement type"},
    };
    int n = 0;
    for (const Case& c : cases) {
        GridDefinitionSpec spec;
        spec.grids = c.grids;
        try {
            openGrid(folder.file("k" + std::to_string(n++) + ".sr3"), spec);
            FAIL() << c.message;
        } catch (const SR3Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    for (int kind : {2, 12}) {
        GridDefinitionSpec spec;
        spec.grids = {GridSpec{2, 2, 1, kind}};
        spec.cornerPoints = kind == 12;
        spec.cornerCrc = 77;
        auto grid = openGrid(folder.file("k" + std::to_string(n++) + ".sr3"), spec);
        EXPECT_EQ(grid->grid(0)->kind, static_cast<uint32_t>(kind));
        EXPECT_EQ(grid->GetGeometryChecksum() != 0, false); // only XCORNCRCN & co. or NODES count
    }
}

TEST(GridDefinitionTest, DroppedGridsAreCutOff)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    spec.grids = {GridSpec{2, 2, 1, 1}, GridSpec{1, 1, 2, 5, false, 0}, GridSpec{1, 1, 2, 6, false, 1},
                  GridSpec{1, 1, 2, 8, false, 2}};
    auto grid = openGrid(folder.file("d.sr3"), spec);
    EXPECT_EQ(grid->gridCount(), 3u);
    EXPECT_EQ(grid->spatialSize(), 8u);
    EXPECT_EQ(grid->completeSize(), 8u);
}

TEST(GridMetaInformationTest, AxesRotationAndOffsets)
{
    sr3fixtures::TempFolder folder;
    struct Case {
        std::map<std::string, std::string> attributes;
        double axisZ, cosine, sine, xOffset;
        bool axesGiven;
    };
    const Case cases[] = {
        {{}, 1.0, 1.0, 0.0, 0.0, false},
        {{{"GRID-AXES-DIRECTIONS", "1 -1 -1"}, {"GRID-ROTATION", "90"}, {"GRID-XOFFSET", "1000"}},
         -1.0,
         6.123233995736766e-17,
         1.0,
         304.8,
         true},
        {{{"GRID-ROTATION", "x"}, {"GRID-YOFFSET", "12abc"}}, 1.0, 1.0, 0.0, 0.0, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = folder.file("m" + std::to_string(n++) + ".sr3");
        {
            sr3fixtures::FixtureWriter w(path);
            GridDefinitionSpec spec;
            spec.grids = {GridSpec{1, 1, 1, 1}};
            spec.metaAttributes = c.attributes;
            w.gridDefinition(0, spec);
            w.unitsTable(sr3fixtures::FixtureWriter::standardUnits("ft"));
        }
        SR3DataFile dataFile(SR3DataFile::Mode::Synchronous);
        const uint32_t id = dataFile.openFile(path, 0);
        auto units = std::make_shared<UnitTable>();
        units->setDictionary(std::make_shared<Dictionary>());
        H5::H5File file(path, H5F_ACC_RDONLY);
        units->read(std::make_shared<H5::Group>(file.openGroup("General")));
        const GridMetaInformation meta("SpatialProperties/000000/GRID", dataFile, id, units);
        EXPECT_EQ(meta.axesGiven, c.axesGiven);
        EXPECT_EQ(meta.axisZ, c.axisZ);
        EXPECT_NEAR(meta.cosRotation, c.cosine, 1e-15);
        EXPECT_NEAR(meta.sinRotation, c.sine, 1e-15);
        EXPECT_NEAR(meta.xOffset, c.xOffset, 1e-9);
        EXPECT_NEAR(meta.lengthGain, 1.0 / 0.3048, 1e-12);
    }
}

class StandardRunTest : public testing::Test {
protected:
    void SetUp() override
    {
        sr3fixtures::writeStandardRun(folder_.file("std.sr3"));
        file_ = std::make_unique<SR3File>(folder_.file("std.sr3"));
        file_->open(0);
    }
    SpatialProperty property(const std::string& name)
    {
        for (const SpatialProperty& p : file_->getSpatialProperties())
            if (p.name == name)
                return p;
        ADD_FAILURE() << name;
        return {};
    }
    sr3fixtures::TempFolder folder_;
    std::unique_ptr<SR3File> file_;
};

TEST_F(StandardRunTest, GridDefinitionsSectorsAndRestarts)
{
    EXPECT_EQ(file_->getTimestepsForGridDefinitions(), std::vector<uint32_t>{0});
    EXPECT_EQ(file_->getGridDefinitionForTimestep(4), file_->getGridDefinitionAtTimestep(0));
    try {
        file_->getGridDefinitionAtTimestep(3);
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "No grid definition at timestep 3");
    }
    EXPECT_NE(file_->gridMetaInformation(), nullptr);
    EXPECT_EQ(file_->getSectorNames(), (std::vector<std::string>{"Sector A", "Sector B"}));
    EXPECT_EQ(file_->getTimestepsForSectors(), std::vector<uint32_t>{0});
    EXPECT_EQ(file_->getSectorDefinitionAtTimestep(1, 0), (std::vector<int32_t>{3, 4}));
    EXPECT_THROW(file_->getSectorDefinitionAtTimestep(0, 2), SR3Exception);
    EXPECT_EQ(file_->getRestartTimesteps(), (std::vector<uint32_t>{2, 4}));
}

TEST_F(StandardRunTest, StoredPropertiesInOutputUnits)
{
    SpatialProperty pressure = property("Pressure");
    EXPECT_EQ(pressure.keyword, "PRES");
    EXPECT_EQ(pressure.timesteps, (std::vector<uint32_t>{0, 2, 4}));
    EXPECT_EQ(pressure.packing, 2);
    EXPECT_EQ(pressure.minimum, 8000.0);
    EXPECT_EQ(pressure.unitString, "kPa");
    EXPECT_EQ(file_->getSpatialPropertyData(pressure, 2).front(), 9000.0f);
    file_->getUnitTable()->setExternalUnitName(3, "bar");
    EXPECT_NEAR(file_->getSpatialPropertyData(pressure, 2).front(), 90.0f, 1e-4);
    EXPECT_EQ(pressure.unitString, "bar");
    try {
        file_->getSpatialPropertyData(pressure, 3);
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Property Pressure does not exist at timestep 3");
    }
    SpatialProperty sets = property("PVT Set Number");
    EXPECT_EQ(sets.dataType, 1);
    EXPECT_EQ(file_->getSpatialPropertyData(sets, 0).front(), 4.0f);
    EXPECT_EQ(property("Porosity").maximum, static_cast<double>(0.2f));
    EXPECT_EQ(property("Net to Gross Ratio").minimum, SpatialProperty::emptyMinimum);
    EXPECT_EQ(file_->getTimestepsForAllSpatialProperties(), (std::vector<uint32_t>{0, 2, 4}));
}

TEST_F(StandardRunTest, DerivedGridAndFormulaProperties)
{
    SpatialProperty top = property("Grid Top");
    EXPECT_EQ(top.type, SpatialPropertyType::Grid);
    EXPECT_EQ(top.packing, 1);
    EXPECT_EQ(top.timesteps, std::vector<uint32_t>{0});
    SpatialProperty netPay = property("Net Pay");
    EXPECT_EQ(netPay.type, SpatialPropertyType::Formula);
    EXPECT_FALSE(netPay.stored);
    EXPECT_EQ(netPay.formulaNumber, 1131); // 1130 has no calculator
    EXPECT_EQ(netPay.formulaParameters, (std::vector<std::string>{"NET/GROSS", "GRIDTHICKNESS"}));
    EXPECT_EQ(netPay.timesteps, std::vector<uint32_t>{0});
}

TEST_F(StandardRunTest, DerivedGridPropertiesComeFromTheGeometry)
{
    SpatialProperty top = property("Grid Top");
    const std::vector<float> tops = file_->getSpatialPropertyData(top, 0);
    ASSERT_EQ(tops.size(), 12u); // one per cell, the inactive one included
    EXPECT_EQ(tops[0], 1000.0f);
    EXPECT_EQ(tops[6], 1005.0f);
    SpatialProperty volume = property("Gross Block Volume");
    EXPECT_EQ(file_->getSpatialPropertyData(volume, 0), std::vector<float>(12, 1000.0f));
    // Net pay = net to gross x thickness, in packed storage.
    SpatialProperty netPay = property("Net Pay");
    EXPECT_EQ(file_->getSpatialPropertyData(netPay, 0), std::vector<float>(11, 2.5f));
}

// Runs of version 1.0.3 are discovered by scanning the groups.
TEST(PropertyScanTest, GroupsOfSixDigitsAndEscapedNames)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("old.sr3");
    {
        sr3fixtures::FixtureWriter w(path);
        w.setRootAttribute("SR3 Version", "1.0.3");
        std::vector<sr3fixtures::TimeRow> rows;
        for (uint32_t i = 0; i <= 12; ++i)
            rows.push_back({i, double(i), 0});
        w.masterTimeTable(rows);
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
        auto records = sr3fixtures::FixtureWriter::standardNameRecords();
        sr3fixtures::NameRecordSpec modbvol;
        modbvol.keyword = "MOD/BVOL";
        modbvol.name = "Modified Volume";
        modbvol.type = "F";
        modbvol.packing = "P";
        records.push_back(modbvol);
        w.nameRecords(records);
        GridDefinitionSpec grid;
        grid.grids = {GridSpec{2, 1, 1, 1}};
        w.gridDefinition(0, grid);
        w.spatialProperty(0, "MOD/BVOL", {1, 2});
        w.spatialPropertyInt(12, "PVTSETN", {3, 3});
        w.spatialProperty(0, "UNKNOWN", {1, 2});
        H5::Group seven = w.file().createGroup("SpatialProperties/0000012");
        seven.createGroup("GRID");
    }
    SR3File file(path);
    file.open(0);
    std::vector<std::string> names;
    for (const SpatialProperty& p : file.getSpatialProperties())
        names.push_back(p.keyword + "@" + std::to_string(p.timesteps.front()));
    EXPECT_EQ(names, (std::vector<std::string>{"GRIDBLOCKVOLUME@0", "GRIDBOTTOM@0", "GRIDCENTROIDX@0",
                                                "GRIDCENTROIDY@0", "GRIDTHICKNESS@0", "GRIDTOP@0", "MOD/BVOL@0",
                                                "Net Pay@0", "PAYDEPTH@0", "PVTSETN@12"}));
    SpatialProperty modified = file.getSpatialProperties()[6];
    EXPECT_EQ(file.getSpatialPropertyData(modified, 0), (std::vector<float>{1, 2}));
    EXPECT_EQ(unescapeDataSetName("A%2FB%2F"), "A/B/");
    EXPECT_EQ(escapeDataSetName("A/B"), "A%2FB");
}

TEST(AmalgamationTest, ChangedPatternsOnlyAndHostBlocks)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("a.sr3");
    {
        sr3fixtures::FixtureWriter w(path);
        w.setRootAttribute("SR3 Version", "1.0.4");
        std::vector<sr3fixtures::TimeRow> rows;
        for (uint32_t i = 0; i <= 10; ++i)
            rows.push_back({i, double(i), 0});
        w.masterTimeTable(rows);
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
        w.nameRecords(sr3fixtures::FixtureWriter::standardNameRecords());
        w.historyTable({{0, sr3fixtures::GridCategory, sr3fixtures::AddGrid, "GRID"},
                        {0, sr3fixtures::SpatPropCategory, sr3fixtures::AddData, "DYNAMALG"},
                        {5, sr3fixtures::SpatPropCategory, sr3fixtures::AddData, "DYNAMALG"},
                        {10, sr3fixtures::SpatPropCategory, sr3fixtures::AddData, "DYNAMALG"}});
        GridDefinitionSpec grid;
        grid.grids = {GridSpec{2, 2, 1, 1}, GridSpec{1, 1, 2, 5, false, 3}};
        w.gridDefinition(0, grid);
        // Cells 0-3 of the root grid, 4-5 refine block 3.
        w.spatialPropertyInt(0, "DYNAMALG", {1, 0, 3, 2, -1, -1}, "7");
        w.spatialPropertyInt(5, "DYNAMALG", {1, 0, 3, 2, -1, -1}, "7");
        w.spatialPropertyInt(7, "DYNAMALG", {0, 1, 1, 0, -1, -1}, "8");
        w.spatialPropertyInt(10, "DYNAMALG", {2, 2, 0, 1, -1, -1}, "9");
        w.statistics({{"DYNAMALG", 0, 3}});
    }
    SR3File file(path);
    file.open(0);
    EXPECT_EQ(file.getMaxNumberOfDynamicAmalgamations(), 3u);
    EXPECT_EQ(file.getTimestepsForDynamicAmalgamations(), (std::vector<uint32_t>{0, 10}));
    for (const SpatialProperty& p : file.getSpatialProperties()) {
        if (p.keyword == "DYNAMALG") {
            EXPECT_EQ(p.timesteps, (std::vector<uint32_t>{0, 10}));
        }
    }
    EXPECT_EQ(file.getDynamicAmalgamationsAtTimestep(0),
              (std::vector<std::vector<int32_t>>{{0}, {3, 4, 5}, {2}}));
    // Step 7 uses the key 0 but reads the data at 7.
    EXPECT_EQ(file.getDynamicAmalgamationsAtTimestep(7), (std::vector<std::vector<int32_t>>{{0}, {3, 4, 5}, {2}}));
    EXPECT_EQ(file.getDynamicAmalgamationsAtTimestep(10), (std::vector<std::vector<int32_t>>{{3, 4, 5}, {0, 1}, {}}));
}

} // namespace
