#include "GridsTestSupport.h"
#include "VipMapWriter.h"

#include <zqgridreaders/VipMapIndex.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileAbstract.h>

#include <gtest/gtest.h>

#include <chrono>

using namespace vantrexzq;
using namespace viptest;
using gridstest::TempDir;

namespace {

// A grid of two geometries of 2 x 1 x 1 cells, every cell there.
class TwoGrids : public OpGrid {
public:
    TwoGrids()
    {
        for (int g = 0; g < 2; ++g) {
            GridGeometry* geometry = getOrCreateGeometry(g);
            geometry->setDimensions(2, 1, 1);
            geometry->initializeLayerMap();
            geometry->addCell(1, 1, 1);
            geometry->addCell(2, 1, 1);
        }
    }
    int loadGrid(const GridLoadOptions&) override { return 0; }
    int readStaticValues(int, int, int, std::vector<float>&) override { return 0; }
    int readDynamicValues(int, int, int, int, std::vector<float>&) override { return 0; }
    int readValues35(int, int, std::vector<float>&) override { return 0; }
    bool loadWellStates(int, const std::shared_ptr<WellStates>&) override { return false; }
    float getCellValue(int, int, int, int, int, int, int) override { return 0.0f; }
    float getCellValue2(int, int, int, int, int) override { return 0.0f; }
    void loadTimeStep(int) override {}
};

struct Indexed {
    TempDir folder{"vip"};
    std::string path = folder.file("RUN.map");
    TwoGrids grid;
    FileVIPGrid map;
    FileVIPIndex index;
    int result = -1;

    explicit Indexed(bool bigEndian)
    {
        EXPECT_EQ(0, writeRun(path, bigEndian));
        int order = 0;
        EXPECT_EQ(0, map.open(path, false, order));
        result = index.update(map, &grid, false);
    }
};

std::vector<std::string> variables(const FileVIPIndex& index)
{
    std::vector<std::string> names;
    for (int v = 0; v < index.variableCount(); ++v)
        names.push_back(index.variableName(v));
    return names;
}

} // namespace

TEST(VipMapIndex, EveryArrayOfEveryStep)
{
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        Indexed run(bigEndian);
        ASSERT_EQ(0, run.result);
        const FileVIPIndex& index = run.index;

        ASSERT_EQ(2, index.gridCount());
        EXPECT_EQ("GLOBAL", index.gridName(0));
        EXPECT_EQ("LGR1", index.gridName(1));
        std::int32_t nx = 0, ny = 0, nz = 0;
        index.gridDimensions(1, nx, ny, nz);
        EXPECT_EQ((std::vector<int>{2, 1, 1}), (std::vector<int>{nx, ny, nz}));

        // SWAT is first met in the third step.
        EXPECT_EQ((std::vector<std::string>{"PORO", "PRES", "SWAT"}), variables(index));
        double minimum = 0, maximum = 0, third = 1, fourth = 1;
        index.variableRange(1, minimum, maximum, third, fourth);
        EXPECT_EQ(90.0, minimum) << "widened over every step and grid, the null value left out";
        EXPECT_EQ(130.0, maximum);
        EXPECT_EQ(0.0, third);
        EXPECT_EQ(0.0, fourth);

        ASSERT_EQ(3, index.stepCount());
        double time = 0, day = 0;
        index.stepTime(2, time, day);
        EXPECT_EQ(20.0, time);
        EXPECT_EQ(julianDayFromDate(30, 3, 2001), day);
        std::uint64_t position = 0;
        EXPECT_TRUE(index.stepPosition(1, position));
        EXPECT_GT(position, 0u);
        EXPECT_FALSE(index.stepPosition(3, position));
        EXPECT_TRUE(index.arrayPosition(0, 0, 0, position));
        EXPECT_FALSE(index.arrayPosition(0, 0, 1, position)) << "no PRES in the initial section";
        EXPECT_TRUE(index.arrayPosition(1, 1, 1, position));
        EXPECT_FALSE(index.arrayPosition(1, 0, 2, position));
        EXPECT_TRUE(index.arrayPosition(2, 0, 2, position));
        EXPECT_TRUE(index.wellSectionPosition(1, 0, position));
        EXPECT_FALSE(index.wellSectionPosition(2, 0, position)) << "the last wells came without a grid header";

        // The first entry of a well name stays; the order still grows.
        ASSERT_EQ(2, index.wellCount());
        EXPECT_EQ("PROD", index.wellName(0));
        std::int32_t block = 0, gridIndex = -1;
        index.wellDetails(0, block, gridIndex);
        EXPECT_EQ(1, block);
        EXPECT_EQ(0, gridIndex);
        EXPECT_EQ(5, index.largestPerforationOrder());

        // Straight to an indexed array.
        ASSERT_TRUE(index.arrayPosition(2, 0, 2, position));
        ASSERT_EQ(0, run.map.reopenAt(static_cast<std::int64_t>(position)));
        EXPECT_EQ(0.4f, run.map.readArrayValue(2));
    }
}

TEST(VipMapIndex, IndexFilesAreKeptWhileCurrent)
{
    Indexed run(false);
    ASSERT_EQ(0, run.result);
    const std::string indexPath = run.folder.file("RUN.zqrst");
    ASSERT_TRUE(FileVIPIndex::hasMagic(indexPath));
    EXPECT_EQ(indexPath, FileVIPIndex::indexFileName(run.path, false));
    EXPECT_EQ(run.folder.file("RUN.zqinit"), FileVIPIndex::indexFileName(run.path, true));

    // Equal times: the file is read (a marked copy shows it was).
    FileVIPIndex marked;
    ASSERT_EQ(0, marked.read(indexPath));
    EXPECT_EQ(3, marked.stepCount());
    gridstest::setTimeRelativeTo(indexPath, run.path, std::chrono::seconds(0));
    FileVIPIndex reread;
    EXPECT_TRUE(reread.isCurrent(false, run.map));
    EXPECT_EQ(variables(run.index), variables(reread));

    gridstest::setTimeRelativeTo(indexPath, run.path, std::chrono::seconds(-3));
    EXPECT_FALSE(reread.isCurrent(false, run.map)) << "a newer map file";
    FileVIPIndex rebuilt;
    EXPECT_EQ(0, rebuilt.update(run.map, &run.grid, false));
    EXPECT_TRUE(rebuilt.isCurrent(false, run.map));
}

TEST(VipMapIndex, IndexFilesOfEitherOrderAndEdgeCases)
{
    Indexed run(false);
    const std::string path = run.folder.file("OTHER.zqrst");
    // Written by hand in big-endian order: one grid, one variable with a
    // name of the given length, no steps, one well.
    const auto writeIndex = [&](std::int32_t grids, std::int32_t variables, std::size_t nameLength) {
        FileAbstract file(ByteOrderBigEndian, false);
        ASSERT_TRUE(file.open(path, "wb"));
        const std::int32_t head[6] = {8556, grids, variables, 0, 1, 4};
        file.writeInt32Array(head, 6);
        const std::string grid = "GLOBAL";
        file.writeInt32(static_cast<std::int32_t>(grid.size()));
        file.writeBytes(grid.data(), grid.size());
        const std::int32_t dimensions[3] = {2, 1, 1};
        file.writeInt32Array(dimensions, 3);
        const std::string name = std::string(nameLength - 2, 'V') + "\r ";
        file.writeInt32(static_cast<std::int32_t>(name.size()));
        file.writeBytes(name.data(), name.size());
        const double range[4] = {1, 2, 0, 0};
        file.writeDoubleArray(range, 4);
        const std::string well = " W1 ";
        file.writeInt32(static_cast<std::int32_t>(well.size()));
        file.writeBytes(well.data(), well.size());
        const std::int32_t details[2] = {3, 0};
        file.writeInt32Array(details, 2);
    };
    FileVIPIndex index;
    writeIndex(1, 1, 64);
    ASSERT_EQ(0, index.read(path));
    EXPECT_EQ(std::string(62, 'V'), index.variableName(0)) << "trailing carriage return and blank cut";
    EXPECT_EQ("W1", index.wellName(0));
    EXPECT_EQ(4, index.largestPerforationOrder());

    writeIndex(1, 1, 65);
    EXPECT_EQ(2, index.read(path)) << "a name of 65 bytes makes the index unreadable";
    EXPECT_EQ(0, index.variableCount());

    writeIndex(0, 1, 10);
    EXPECT_EQ(0, index.read(path)) << "no grids: an empty index";
    EXPECT_EQ(0, index.gridCount());

    gridstest::writeText(path, "not an index");
    EXPECT_EQ(1, index.read(path));
    EXPECT_FALSE(FileVIPIndex::hasMagic(path));
}

TEST(VipMapIndex, WalksOverWhatHasNoPlaceInTheSteps)
{
    TempDir folder("vip");
    const std::string path = folder.file("ODD.map");
    {
        FileVIPGrid file;
        ASSERT_EQ(0, file.openForWrite(path));
        ASSERT_EQ(0, file.writeFileHeader(VipFileHeader()));
        // An array before the first section (the file header's recovery
        // passes over it to the CLASS record), then a grid of corner points
        // only, whose well section has no grid in the index.
        ASSERT_EQ(0, writeArray(file, arrayHeader(0, "ROOT", "EARLY", 2), {1.0f, 2.0f}));
        ASSERT_EQ(0, file.writeSectionHeader(sectionHeader(false, 5, 1.0f)));
        VipArrayHeader corp = arrayHeader(2, "CPONLY", "CORP", 24, 1, 1, 1);
        ASSERT_EQ(0, file.writeArrayHeader(corp));
        std::vector<float> corners(24, 1.0f);
        ASSERT_EQ(0, file.writeFloatArrayRecord(24, corners.data()));
        ASSERT_EQ(0, writeWellSectionStart(file, 2, "CPONLY"));
        ASSERT_EQ(0, writeWell(file, 1, 1, "WX", 1, 3));
        ASSERT_EQ(0, writeArray(file, arrayHeader(0, "ROOT", "NULLS", 2), {-999999.0f, -999999.0f}));
        ASSERT_EQ(0, file.writeStop());
        ASSERT_EQ(0, file.commit());
    }
    FileVIPGrid map;
    int order = 0;
    ASSERT_EQ(0, map.open(path, false, order));
    TwoGrids grid;
    FileVIPIndex index;
    ASSERT_EQ(0, index.build(map, &grid));
    EXPECT_EQ((std::vector<std::string>{"NULLS"}), variables(index));
    ASSERT_EQ(1, index.stepCount());
    std::uint64_t position = 0;
    EXPECT_TRUE(index.arrayPosition(0, 0, 0, position));
    double minimum = 0, maximum = 0, third = 0, fourth = 0;
    index.variableRange(0, minimum, maximum, third, fourth);
    EXPECT_EQ(9.99e99, minimum);
    EXPECT_EQ(-9.99e99, maximum);
    ASSERT_EQ(1, index.wellCount());
    std::int32_t block = 0, gridIndex = 0;
    index.wellDetails(0, block, gridIndex);
    EXPECT_EQ(-1, gridIndex);
    EXPECT_EQ(3, index.largestPerforationOrder());
    EXPECT_EQ((std::vector<std::string>{"GLOBAL"}), (std::vector<std::string>{index.gridName(0)}));
}

TEST(VipMapIndex, ARecordThatIsNoHeaderBreaksTheWalk)
{
    TempDir folder("vip");
    const std::string path = folder.file("CUT.map");
    ASSERT_EQ(0, writeRun(path, false));
    std::string bytes = gridstest::readBytes(path);
    struct Case {
        const char* name;
        std::string bytes;
        int expected;
    };
    const Case cases[] = {
        {"whole", bytes, 0},
        {"without STOP (the end of the file ends the data)", bytes.substr(0, bytes.size() - 12), 0},
        {"STOP cut short", bytes.substr(0, bytes.size() - 2), 2},
        {"STOP replaced by data", bytes.substr(0, bytes.size() - 12) + std::string("\4\0\0\0\1\0\0\0\4\0\0\0", 12), 2},
    };
    for (const Case& c : cases) {
        gridstest::writeText(path, c.bytes);
        FileVIPGrid map;
        int order = 0;
        ASSERT_EQ(0, map.open(path, false, order));
        TwoGrids grid;
        FileVIPIndex index;
        EXPECT_EQ(c.expected, index.build(map, &grid)) << c.name;
        EXPECT_EQ(3, index.stepCount()) << c.name << ": what was indexed stays";
    }
}
