#include "GridFileSupport.h"

#include <zqgrid/SolutionFileMaps.h>
#include <zqgrid/SolutionRecordMaps.h>

#include <zqcorebase/FileAbstract.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vantrexzq;
using gridtest::Bytes;
using gridtest::TempFolder;

namespace {

// Writes with the function, then opens the file for reading in the other
// byte order first (the order is set as written).
template <typename Write>
void writeFile(const std::string& path, bool big, Write write)
{
    FileAbstract file(gridtest::byteOrderCode(big), false);
    ASSERT_TRUE(file.open(path, "wb"));
    ASSERT_TRUE(write(file));
}

} // namespace

TEST(MapGrids, FirstPositionKeepsTheSmallestNonZero)
{
    MapGrids map;
    const std::pair<std::uint64_t, std::uint64_t> steps[] = {{500, 500}, {300, 300}, {700, 300}, {0, 0}, {900, 900}};
    for (const auto& step : steps) {
        map.setFirstPosition(2, step.first);
        EXPECT_EQ(step.second, map.getFirstPosition(2)) << step.first;
    }
    EXPECT_EQ(0u, map.getFirstPosition(7));
    EXPECT_EQ(0u, map.getFirstPosition(-1));
    map.setFirstPosition(-1, 5);
    EXPECT_EQ(0, map.getGridCode(5)) << "the list grows and yields 0";
    map.setGridCode(-3, 1);
    std::uint64_t position = 9;
    EXPECT_FALSE(map.getPosition(0, 0, position));
    EXPECT_EQ(0u, position);
    map.setPosition(1, 3, 0);
    EXPECT_FALSE(map.getPosition(1, 3, position)) << "a stored 0 is no position";
    map.setPosition(-1, 3, 8);
    EXPECT_FALSE(map.getPosition(-1, 3, position));
}

TEST(MapGrids, BlockRoundTripInBothByteOrders)
{
    TempFolder folder;
    const std::string path = folder.file("steps.zqrst");
    for (bool big : {false, true}) {
        MapGrids written;
        written.setStepInfo(31.5, 2451545.25, 1234567890123ull, 4);
        written.setGridCode(0, 7);
        written.setGridCode(1, -1);
        written.setFirstPosition(0, 96);
        written.setPosition(0, 0, 96);
        written.setPosition(0, 2, 5000000000ull);
        written.setSecondPosition(0, 0, 77);
        // Grid 2 of three has no records at this step.
        writeFile(path, big, [&](FileAbstract& f) { return written.write(f, 3, 3, 1); });
        EXPECT_EQ(static_cast<std::size_t>(28 + 3 * (2 + 3 + 1) * 8), gridtest::readBytes(path).size());

        FileAbstract file(gridtest::byteOrderCode(big), false);
        ASSERT_TRUE(file.open(path, "rb"));
        MapGrids read;
        ASSERT_TRUE(read.read(file, 3, 3, 1));
        double time = 0, date = 0;
        std::uint64_t position = 0;
        int number = 0;
        read.getStepInfo(time, date, position, number);
        EXPECT_EQ(31.5, time);
        EXPECT_EQ(2451545.25, date);
        EXPECT_EQ(1234567890123ull, position);
        EXPECT_EQ(4, number);
        EXPECT_EQ(7, read.getGridCode(0));
        EXPECT_EQ(-1, read.getGridCode(1));
        EXPECT_EQ(0, read.getGridCode(2));
        EXPECT_EQ(96u, read.getFirstPosition(0));
        EXPECT_TRUE(read.getPosition(0, 2, position));
        EXPECT_EQ(5000000000ull, position);
        EXPECT_FALSE(read.getPosition(2, 0, position));
        EXPECT_TRUE(read.getSecondPosition(0, 0, position));
        EXPECT_EQ(77u, position);
    }
}

TEST(MapGrids, ShortOrOversizedBlocksAreRefused)
{
    TempFolder folder;
    const std::string path = folder.file("steps.zqrst");
    MapGrids written;
    written.setPosition(1, 1, 42);
    writeFile(path, false, [&](FileAbstract& f) { return written.write(f, 2, 2, 0); });
    const std::string bytes = gridtest::readBytes(path);
    for (std::size_t size = 0; size < bytes.size(); size += 4) {
        gridtest::writeBytes(path, bytes.substr(0, size));
        FileAbstract file;
        ASSERT_TRUE(file.open(path, "rb"));
        MapGrids read;
        EXPECT_FALSE(read.read(file, 2, 2, 0)) << size;
    }
    gridtest::writeBytes(path, bytes);
    FileAbstract file;
    ASSERT_TRUE(file.open(path, "rb"));
    MapGrids read;
    EXPECT_FALSE(read.read(file, 2000000000, 2000000000, 0)) << "counts beyond the file";
}

TEST(MapVexZqGrids, InheritsEarlierStepsAndRoundTrips)
{
    MapVexZqGrids table(2, 3, 6);
    // Variable 0 written only at step 0; variable 1 at steps 0 and 2.
    table.setEntry(0, 0, 1, 1, 1000);
    table.setEntry(1, 0, 0, 1, 2000);
    table.setEntry(1, 2, 0, 3, 3000);
    table.setStepValues(5.0, 2451545.0, 5);

    int step = 0;
    std::uint64_t position = 0;
    VexMap* inherited = table.getOrInheritMap(0, 5);
    ASSERT_NE(nullptr, inherited);
    EXPECT_EQ(1, inherited->getStepNumber());
    EXPECT_EQ(1000u, inherited->getPosition(1));
    EXPECT_EQ(5, inherited->getRow());
    EXPECT_EQ(inherited, table.getOrInheritMap(0, 5)) << "the copy is kept";
    EXPECT_EQ(3, table.getOrInheritMap(1, 4)->getStepNumber());

    MapVexZqGrids fresh(2, 3, 6);
    EXPECT_EQ(nullptr, fresh.getOrInheritMap(1, 3));
    EXPECT_FALSE(fresh.getEntry(1, 3, 0, step, position));
    EXPECT_EQ(-1, step);
    EXPECT_THROW(fresh.getMap(2, 0), std::out_of_range);
    EXPECT_THROW(fresh.getMap(0, 6), std::out_of_range);
    EXPECT_THROW(fresh.getMap(0, 0)->getPosition(3), std::out_of_range);
    EXPECT_THROW(fresh.setStepValues(0, 0, 6), std::out_of_range);

    TempFolder folder;
    const std::string path = folder.file("RUN.zqrst");
    for (bool big : {false, true}) {
        MapVexZqGrids source(2, 3, 6);
        source.setEntry(1, 1, 2, 2, 4444);
        source.setStepValues(5.0, 2451545.0, 5);
        writeFile(path, big, [&](FileAbstract& f) { return source.write(f); });
        EXPECT_EQ(static_cast<std::size_t>(6 * (16 + 2 * (4 + 3 * 8))), gridtest::readBytes(path).size());
        FileAbstract file(gridtest::byteOrderCode(big), false);
        ASSERT_TRUE(file.open(path, "rb"));
        MapVexZqGrids read(2, 3, 6);
        ASSERT_TRUE(read.read(file));
        EXPECT_TRUE(read.getEntry(1, 3, 2, step, position)) << "step 1's map written for the later steps";
        EXPECT_EQ(2, step);
        EXPECT_EQ(4444u, position);
        EXPECT_FALSE(read.getEntry(0, 4, 0, step, position)) << "never written: an empty map";
        EXPECT_EQ(-1, step);
        double date = 0, time = 0;
        read.getStepValues(5, date, time);
        EXPECT_EQ(2451545.0, date);
        EXPECT_EQ(5.0, time);
        file.close();
        gridtest::writeBytes(path, gridtest::readBytes(path).substr(0, 100));
        ASSERT_TRUE(file.open(path, "rb"));
        MapVexZqGrids shortRead(2, 3, 6);
        EXPECT_FALSE(shortRead.read(file));
    }
    EXPECT_THROW(MapVexZqGrids(-1, 1, 1), std::length_error);
    EXPECT_THROW(MapVexZqGrids(100000, 1, 100000), std::length_error);
}

TEST(SolutionFileData, VariableRangesAndExcursions)
{
    SolutionFileMap map;
    // An array without values first: the range stays empty, no excursions.
    EXPECT_EQ(0, map.addVariableRange("SWAT", kEmptyRangeMinimum, kEmptyRangeMaximum));
    double lo, hi, down, up;
    map.variableRange(0, lo, hi, down, up);
    EXPECT_EQ(kEmptyRangeMinimum, lo);
    EXPECT_EQ(0.0, down);
    EXPECT_EQ(0.0, up);
    map.addVariableRange("SWAT", 0.2, 0.8);
    map.variableRange(0, lo, hi, down, up);
    EXPECT_EQ(0.2, lo);
    EXPECT_EQ(0.8, hi);
    EXPECT_EQ(0.0, up) << "no excursion while the stored minimum was empty";
    // A later array reaching 0.1 below and 0.1 above.
    map.addVariableRange("SWAT", 0.1, 0.9);
    map.variableRange(0, lo, hi, down, up);
    EXPECT_DOUBLE_EQ(0.1, lo);
    EXPECT_DOUBLE_EQ(0.9, hi);
    EXPECT_NEAR(0.1, up, 1e-12);
    EXPECT_NEAR(-0.1, down, 1e-12);
    EXPECT_EQ(1, map.addVariableRange("PRESSURE", 100, 200));
    EXPECT_EQ(1, map.findVariable("PRESSURE"));
    EXPECT_EQ(-1, map.findVariable("pressure"));
    EXPECT_THROW(map.variableName(2), std::out_of_range);

    EXPECT_EQ(0, map.addGrid("GLOBAL", 3, 4, 5, 50));
    EXPECT_EQ(0, map.addGrid("GLOBAL", 9, 9, 9, 9)) << "a known grid keeps its record";
    std::int32_t active = 0, cells = 0;
    EXPECT_EQ(0, map.findGridCells("GLOBAL", active, cells));
    EXPECT_EQ(60, cells);
    EXPECT_EQ(50, active);
    EXPECT_EQ(-1, map.findGridCells("LGR1", active, cells));
    EXPECT_EQ((std::vector<std::int32_t>{3, 4, 5}), map.gridDimensions());

    EXPECT_EQ(0, map.addNncVariableRange("TRAN", 1, 2));
    map.addNncVariableRange("TRAN", 0, 1.5);
    map.nncVariableRange(0, lo, hi);
    EXPECT_EQ(0.0, lo);
    EXPECT_EQ(2.0, hi);
}

TEST(SolutionFileData, BlocksRoundTripAndNameRules)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.zqinit");
    SolutionFileMap written;
    written.addGrid("GLOBAL", 2, 3, 4, 24);
    written.addGrid("LGR1", 4, 4, 4, 64);
    written.addVariableRange("PRESSURE", 10, 20);
    written.addNncVariableRange("TRANNNC", 0.5, 2);
    written.addWell("P1", 1, 2, 3, 0);
    for (bool big : {false, true}) {
        writeFile(path, big, [&](FileAbstract& f) {
            return f.writeInt32(9001) && written.writeGrids(f) && written.writeVariables(f)
                   && written.writeNncVariables(f) && written.writeWells(f);
        });
        auto file = SolutionFileData::openIndexFile(path, 9001);
        ASSERT_TRUE(file);
        EXPECT_EQ(gridtest::byteOrderCode(big), file->getByteOrder());
        EXPECT_EQ(0, file->getPosition());
        EXPECT_EQ(9001, file->readInt32());
        SolutionFileMap read;
        ASSERT_TRUE(read.readGrids(*file, 2));
        ASSERT_TRUE(read.readVariables(*file, 1));
        ASSERT_TRUE(read.readNncVariables(*file, 1));
        ASSERT_TRUE(read.readWells(*file, 1));
        EXPECT_EQ("LGR1", read.gridName(1));
        EXPECT_EQ((std::vector<std::int32_t>{2, 3, 4, 4, 4, 4}), read.gridDimensions());
        std::int32_t active = -1, cells = -1;
        read.findGridCells("GLOBAL", active, cells);
        EXPECT_EQ(0, cells) << "cell counts are not stored";
        EXPECT_EQ("PRESSURE", read.variableName(0));
        EXPECT_EQ("TRANNNC", read.nncVariableName(0));
        std::int32_t i, j, k, g;
        read.wellData(0, i, j, k, g);
        EXPECT_EQ(3, k);
    }
    EXPECT_FALSE(SolutionFileData::openIndexFile(path, 9101));
    EXPECT_FALSE(SolutionFileData::openIndexFile(folder.file("none"), 9001));

    // Name rules: trailing blanks, CR, LF go; a leading tab stays; lengths
    // 0 and 64 fail for variables, 0 reads as empty for grids, 100 fails.
    struct Case {
        const char* what;
        std::string name;
        bool grid;
        bool ok;
        std::string read;
    };
    const Case cases[] = {
        {"trailing", "PRESSURE \r\n", false, true, "PRESSURE"},
        {"tab", "\tSWAT", false, true, "\tSWAT"},
        {"empty variable", "", false, false, ""},
        {"64 bytes", std::string(64, 'V'), false, false, ""},
        {"63 bytes", std::string(63, 'V'), false, true, std::string(63, 'V')},
        {"empty grid", "", true, true, ""},
        {"100 bytes grid", std::string(100, 'G'), true, false, ""},
    };
    for (const Case& c : cases) {
        Bytes b;
        b.i32(static_cast<std::int32_t>(c.name.size())).text(c.name);
        if (c.grid)
            b.i32(1).i32(1).i32(1);
        else
            b.f64(0).f64(1).f64(0).f64(0);
        gridtest::writeBytes(path, b.str());
        FileAbstract file;
        ASSERT_TRUE(file.open(path, "rb"));
        SolutionFileMap map;
        const bool ok = c.grid ? map.readGrids(file, 1) : map.readVariables(file, 1);
        EXPECT_EQ(c.ok, ok) << c.what;
        if (ok) {
            EXPECT_EQ(c.read, c.grid ? map.gridName(0) : map.variableName(0)) << c.what;
        }
    }
    FileAbstract file;
    ASSERT_TRUE(file.open(path, "rb"));
    SolutionFileMap map;
    EXPECT_FALSE(map.readGrids(file, 0)) << "no grids";
    EXPECT_TRUE(map.readWells(file, 0));
    EXPECT_FALSE(map.readVariables(file, 100000)) << "more records than the file holds";
}

TEST(SolutionFileMap, StepsPositionsAndPresence)
{
    SolutionFileMap map;
    map.addGrid("GLOBAL", 1, 1, 1, 1);
    map.addVariableRange("SWAT", 0, 1);
    MapGrids& first = map.addStep();
    first.setStepInfo(0.0, 2451545.0, 100, 1);
    first.setPosition(0, 0, 180);
    first.setSecondPosition(0, 0, 400);
    first.setFirstPosition(0, 150);
    int source = 0;
    std::uint64_t position = 0;
    EXPECT_TRUE(map.arrayPosition(0, 0, 0, source, position));
    EXPECT_EQ(1, source);
    EXPECT_EQ(180u, position);
    EXPECT_FALSE(map.arrayPosition(0, 0, 1, source, position));
    EXPECT_THROW(map.arrayPosition(1, 0, 0, source, position), std::out_of_range);
    EXPECT_TRUE(map.nncArrayPosition(0, 0, position));
    EXPECT_EQ(400u, position);
    EXPECT_EQ(0, map.stepPosition(0, position, source));
    EXPECT_EQ(100u, position);
    EXPECT_EQ(-1, map.stepPosition(3, position, source));
    EXPECT_EQ(0u, position);
    EXPECT_TRUE(map.wellPosition(0, 0, source, position));
    EXPECT_EQ(150u, position);
    double time = 1, day = 0;
    map.stepTime(0, time, day);
    EXPECT_EQ(2451545.0, day);
    EXPECT_THROW(map.stepTime(1, time, day), std::out_of_range);

    // 40 grids touch two words: negative codes clear their bits.
    for (int g : {3, 33, 39})
        first.setGridCode(g, -1);
    std::uint32_t bits[2] = {0xFFFFFFFFu, 0};
    map.gridPresenceMask(0, 40, bits);
    EXPECT_EQ(~(1u << 3), bits[0]);
    EXPECT_EQ(0xFFu & ~(1u << 1) & ~(1u << 7), bits[1]);

    TempFolder folder;
    const std::string path = folder.file("RUN.zqrst");
    writeFile(path, true, [&](FileAbstract& f) { return map.writeSteps(f); });
    FileAbstract file(3, false);
    ASSERT_TRUE(file.open(path, "rb"));
    SolutionFileMap read;
    read.addGrid("GLOBAL", 1, 1, 1, 1);
    read.addVariableRange("SWAT", 0, 1);
    EXPECT_FALSE(read.readSteps(file, 0));
    EXPECT_FALSE(read.readSteps(file, 2)) << "only one step in the file";
    read.clearSteps();
    file.rewind();
    ASSERT_TRUE(read.readSteps(file, 1));
    EXPECT_TRUE(read.arrayPosition(0, 0, 0, source, position));
    EXPECT_EQ(180u, position);
    read.clearStepData();
    EXPECT_EQ(0, read.stepCount());
    EXPECT_EQ(0, read.variableCount());
    EXPECT_EQ(1, read.gridCount());
    read.clearAll();
    EXPECT_EQ(0, read.gridCount());
}

TEST(SolutionFileMapSparse, CellsOfTheStepTable)
{
    SolutionFileMapSparse map;
    int source = 0;
    std::uint64_t position = 0;
    EXPECT_FALSE(map.arrayPosition(0, 0, 0, source, position)) << "no table";
    double time = 7, day = 7;
    map.stepTime(0, time, day);
    EXPECT_EQ(7, time) << "untouched without a table";
    MapVexZqGrids& table = map.createStepTable(2, 2, 3);
    map.setStepCount(3);
    table.setEntry(1, 0, 1, 1, 555);
    table.setStepValues(2.0, 2451546.0, 1);
    EXPECT_TRUE(map.arrayPosition(0, 1, 1, source, position));
    EXPECT_EQ(1, source);
    EXPECT_EQ(555u, position);
    EXPECT_TRUE(map.arrayPosition(2, 0, 0, source, position)) << "made empty on first use";
    EXPECT_EQ(-1, source);
    EXPECT_THROW(map.arrayPosition(0, 2, 1, source, position), std::out_of_range);
    map.stepTime(1, time, day);
    EXPECT_EQ(2.0, time);
    EXPECT_THROW(map.stepTime(3, time, day), std::out_of_range);
    EXPECT_FALSE(map.nncArrayPosition(0, 0, position));
    map.clearSteps();
    EXPECT_EQ(0, map.stepCount());
    EXPECT_EQ(nullptr, map.stepTable());
}

TEST(SolutionFileMapGrdEcl, MapTableEntries)
{
    GrdEclMap map(3);
    std::int32_t tag = 5;
    std::uint64_t value = 5;
    EXPECT_FALSE(map.get(1, tag, value));
    EXPECT_EQ(-1, tag);
    EXPECT_EQ(0u, value);
    map.set(1, 7, 4096);
    EXPECT_TRUE(map.get(1, tag, value));
    EXPECT_EQ(7, tag);
    EXPECT_EQ(4096u, value);
    tag = 9;
    EXPECT_FALSE(map.get(3, tag, value));
    EXPECT_EQ(9, tag) << "outside: outputs untouched";
    EXPECT_FALSE(map.get(-1, tag, value));
}

TEST(SolutionFileMapGrdEcl, LocatesAndRoundTrips)
{
    MapGrdEclGrids maps(3);
    GrdEclMap* appended = &maps.getOrAppend(7);
    EXPECT_EQ(appended, maps.get(0)) << "one map appended whatever the index";
    EXPECT_EQ(1u, maps.count());
    EXPECT_EQ(nullptr, maps.get(1));

    SolutionFileMapGrdEcl map;
    EXPECT_TRUE(map.isInitial());
    EXPECT_EQ(1, map.stepCount());
    map.setFolderPrefix("/runs/");
    map.fileNames() = {"PORO.INC", "PERM.INC"};
    MapGrdEclGrids& table = map.createGridMaps(2);
    table.getOrAppend(0).set(1, 1, 4096);
    EXPECT_THROW(table.getOrAppend(0).set(2, 1, 1), std::out_of_range);
    table.getOrAppend(1);
    std::string path;
    std::uint64_t offset = 0;
    EXPECT_TRUE(map.locate(1, 0, path, offset));
    EXPECT_EQ("/runs/PERM.INC", path);
    EXPECT_EQ(4096u, offset);
    EXPECT_FALSE(map.locate(0, 0, path, offset)) << "no file for grid 0";
    EXPECT_EQ("", path);
    EXPECT_FALSE(map.locate(1, 2, path, offset));
    EXPECT_FALSE(map.locate(2, 0, path, offset));

    TempFolder folder;
    const std::string file = folder.file("maps.bin");
    writeFile(file, false, [&](FileAbstract& f) { return map.writeGridMaps(f); });
    FileAbstract in;
    ASSERT_TRUE(in.open(file, "rb"));
    SolutionFileMapGrdEcl read;
    read.fileNames() = {"A", "B"};
    read.createGridMaps(2);
    ASSERT_TRUE(read.readGridMaps(in));
    EXPECT_TRUE(read.locate(1, 0, path, offset));
    EXPECT_EQ("B", path);
    EXPECT_EQ(2u, read.gridMaps()->count());
}
