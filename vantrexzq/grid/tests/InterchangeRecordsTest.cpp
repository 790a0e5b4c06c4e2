#include "GridFileSupport.h"

#include <zqgrid/GenericGridRecords.h>
#include <zqgrid/SolutionFileRecords.h>

#include <zqcorebase/FileAbstract.h>

#include <gtest/gtest.h>

#include <vector>

using namespace vantrexzq;
using gridtest::Bytes;
using gridtest::TempFolder;

namespace {

void openFor(FileAbstract& file, const std::string& path, const char* mode, bool big)
{
    file.setByteOrder(gridtest::byteOrderCode(big));
    ASSERT_TRUE(file.open(path, mode));
}

} // namespace

TEST(GenericGridRecords, RoundTripInBothByteOrders)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.vexgrid");
    for (bool big : {false, true}) {
        const std::int32_t columns[6] = {1, 2, 3, 4, 5, 6};
        float corners[24];
        for (int n = 0; n < 24; ++n)
            corners[n] = 0.5f * n - 3.0f;
        const float centre[3] = {1.5f, 2.5f, 1000.0f};
        const float size[3] = {10.0f, 20.0f, 2.0f};
        {
            FileAbstract file;
            openFor(file, path, "wb", big);
            ASSERT_TRUE(writeGenericGridHeader(file, 8, true, 2));
            GenericGridRecord record;
            record.name = "GLOBAL";
            record.parentName = "";
            record.dimensions[0] = 3;
            record.dimensions[1] = 2;
            record.dimensions[2] = 4;
            ASSERT_TRUE(writeGenericGridRecord(file, record, columns));
            ASSERT_TRUE(writeGenericBlockCell(file, 1, 7, centre, size));
            ASSERT_TRUE(writeGenericCornerCell(file, 24, -1, corners));
            ASSERT_TRUE(writeGenericGridEnd(file));
        }
        FileAbstract file;
        // The reader finds the order whatever the file object starts with.
        openFor(file, path, "rb", !big);
        GenericGridHeader header;
        ASSERT_EQ(0, readGenericGridHeader(file, header));
        EXPECT_EQ(gridtest::byteOrderCode(big), file.getByteOrder());
        EXPECT_EQ(8, header.gridKind);
        EXPECT_TRUE(header.blockCentred);
        EXPECT_EQ(0, header.flag1);
        EXPECT_EQ(2, header.gridCount);
        GenericGridRecord record;
        ASSERT_TRUE(readGenericGridRecord(file, record));
        EXPECT_EQ("GLOBAL", record.name);
        EXPECT_EQ("", record.parentName);
        EXPECT_EQ(4, record.dimensions[2]);
        std::int32_t readColumns[6];
        ASSERT_TRUE(file.readInt32Array(readColumns, 6));
        EXPECT_EQ(6, readColumns[5]);
        std::int32_t number = 0, value = 0;
        float c[3], s[3];
        ASSERT_EQ(GenericCellRead::Cell, readGenericBlockCell(file, number, value, c, s));
        EXPECT_EQ(1, number);
        EXPECT_EQ(7, value);
        EXPECT_EQ(1000.0f, c[2]);
        EXPECT_EQ(20.0f, s[1]);
        float read[24];
        ASSERT_EQ(GenericCellRead::Cell, readGenericCornerCell(file, number, value, read));
        EXPECT_EQ(24, number);
        EXPECT_EQ(-1, value);
        EXPECT_EQ(corners[23], read[23]);
        read[0] = 42.0f;
        EXPECT_EQ(GenericCellRead::EndOfCells, readGenericCornerCell(file, number, value, read));
        EXPECT_EQ(42.0f, read[0]) << "the end word leaves the values untouched";
        EXPECT_EQ(24, number);
    }
}

TEST(GenericGridRecords, RejectionsAndShortCells)
{
    TempFolder folder;
    const std::string path = folder.file("bad.vexgrid");
    gridtest::writeBytes(path, Bytes().i32(7002).i32(1).str());
    FileAbstract file;
    ASSERT_TRUE(file.open(path, "rb"));
    GenericGridHeader header;
    header.gridCount = 9;
    EXPECT_EQ(2, readGenericGridHeader(file, header));
    EXPECT_EQ(0, header.gridCount);
    file.close();

    // A corner cell cut anywhere after its number is a short read.
    Bytes cell;
    cell.i32(3).i32(1);
    for (int n = 0; n < 24; ++n)
        cell.f32(float(n));
    for (std::size_t size = 0; size < cell.size(); size += 4) {
        gridtest::writeBytes(path, cell.str().substr(0, size));
        ASSERT_TRUE(file.open(path, "rb"));
        std::int32_t number = -5, value = -5;
        float corners[24] = {};
        EXPECT_EQ(GenericCellRead::ShortRead, readGenericCornerCell(file, number, value, corners)) << size;
        EXPECT_EQ(-5, number) << size;
        file.close();
    }
}

TEST(SolutionFileRecords, HeaderNamesAndValuesInBothByteOrders)
{
    TempFolder folder;
    const std::string path = folder.file("RUN_000001.vexrst");
    for (bool big : {false, true}) {
        const std::int32_t date[6] = {2001, 2, 3, 4, 5, 6};
        const float matrix[3] = {1, 2, 3};
        const float fracture[2] = {-1, -2};
        {
            FileAbstract file;
            openFor(file, path, "wb", big);
            ASSERT_TRUE(writeSolutionHeader(file, 2, date, 12.5));
            ASSERT_TRUE(writeVariableName(file, "PRESSURE", "BARSA"));
            ASSERT_TRUE(writeVariableValues(file, 0, 3, matrix));
            ASSERT_TRUE(writeDualVariableValues(file, 1, 3, 2, matrix, fracture));
        }
        FileAbstract file;
        openFor(file, path, "rb", false);
        std::int32_t grids = 0, when[6] = {};
        double time = 0.0;
        int order = 0;
        ASSERT_TRUE(readSolutionHeader(file, grids, when, time, order));
        EXPECT_EQ(gridtest::byteOrderCode(big), order);
        EXPECT_EQ(2, grids);
        EXPECT_EQ(6, when[5]);
        EXPECT_EQ(12.5, time);
        std::string name, units;
        ASSERT_TRUE(readVariableName(file, name, units));
        EXPECT_EQ("PRESSURE", name);
        EXPECT_EQ("BARSA", units);
        std::vector<float> buffer(5);
        std::int64_t position = 0;
        std::int32_t grid = 0, count = 0;
        double lo = 9.99e99, hi = -9.99e99;
        ASSERT_TRUE(scanVariableValues(file, position, buffer, grid, count, lo, hi));
        EXPECT_EQ(128 + 36, position);
        EXPECT_EQ(3, count);
        ASSERT_TRUE(scanVariableValues(file, position, buffer, grid, count, lo, hi));
        EXPECT_EQ(1, grid);
        EXPECT_EQ(5, count);
        EXPECT_EQ(-2.0, lo);
        EXPECT_EQ(3.0, hi);
        buffer.resize(4);
        file.seek(position, FileAbstract::FromStart);
        EXPECT_FALSE(scanVariableValues(file, position, buffer, grid, count, lo, hi)) << "count above the buffer";
        std::int32_t probed = 0;
        EXPECT_TRUE(probeSolutionFile(file, probed, order));
        EXPECT_EQ(2, probed);
    }
}

TEST(SolutionFileRecords, ValuesOfARecordByPart)
{
    TempFolder folder;
    const std::string path = folder.file("values.vexinit");
    // c = 3 cells, a = 2 active cells. Records: full (3), dual full (6),
    // active only (2), dual active (2 + 1, which for the matrix part reads
    // as a full record of c values), another grid, and too long (7).
    Bytes b;
    b.i32(0).i32(3).f32(1).f32(2).f32(3);
    b.i32(0).i32(6).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6);
    b.i32(0).i32(2).f32(7).f32(8);
    b.i32(0).i32(3).f32(7).f32(8).f32(9);
    b.i32(1).i32(3).f32(1).f32(2).f32(3);
    b.i32(0).i32(7).f32(0).f32(0).f32(0).f32(0).f32(0).f32(0).f32(0);
    gridtest::writeBytes(path, b.str());
    const std::int64_t at[] = {0, 20, 52, 68, 88, 108};
    struct Case {
        int record;
        int part;
        std::vector<float> values;
    };
    const Case cases[] = {
        {0, 1, {1, 2, 3}}, {1, 1, {1, 2, 3}}, {1, 2, {4, 5, 6}}, {2, 1, {7, 8}}, {3, 1, {7, 8, 9}},
        {3, 2, {9}},       {4, 1, {}},        {5, 1, {}},        {2, 2, {}},
    };
    FileAbstract file;
    ASSERT_TRUE(file.open(path, "rb"));
    for (const Case& c : cases) {
        std::vector<float> out;
        const std::int64_t n = readVariableValuesAt(file, at[c.record], 0, 3, 2, c.part, out);
        EXPECT_EQ(static_cast<std::int64_t>(c.values.size()), n) << c.record << "/" << c.part;
        if (n) {
            EXPECT_EQ(c.values, out) << c.record << "/" << c.part;
        }
    }
    std::vector<float> out;
    EXPECT_EQ(0, readVariableValuesAt(file, 1000, 0, 3, 2, 1, out)) << "a position past the file";

    // One cell: single porosity allows c values, dual 2c.
    EXPECT_EQ(1.0f, readVariableValueAt(file, true, at[0], 0, 1, 1, 3, 2, 1));
    EXPECT_EQ(0.0f, readVariableValueAt(file, true, at[1], 0, 1, 1, 3, 2, 1)) << "6 values on a single grid";
    EXPECT_EQ(4.0f, readVariableValueAt(file, false, at[1], 0, 1, 1, 3, 2, 2)) << "fracture of a full record";
    EXPECT_EQ(8.0f, readVariableValueAt(file, true, at[2], 0, 3, 2, 3, 2, 1)) << "active number";
    EXPECT_EQ(9.0f, readVariableValueAt(file, false, at[3], 0, 3, 1, 3, 2, 2)) << "fracture after active matrix";
    EXPECT_EQ(0.0f, readVariableValueAt(file, true, at[2], 0, 3, 3, 3, 2, 1)) << "index past the record";
    EXPECT_EQ(0.0f, readVariableValueAt(file, true, at[0], 0, 0, 0, 3, 2, 1)) << "negative index";
    EXPECT_EQ(0.0f, readVariableValueAt(file, true, at[4], 0, 1, 1, 3, 2, 1)) << "another grid";
}

TEST(SolutionFileRecords, OverwritesOnlyMatchingRecords)
{
    TempFolder folder;
    const std::string path = folder.file("values.vexinit");
    Bytes b;
    b.i32(0).i32(3).f32(1).f32(2).f32(3).i32(0).i32(2).f32(7).f32(8);
    gridtest::writeBytes(path, b.str());
    FileAbstract file;
    ASSERT_TRUE(file.open(path, "r+b"));
    const float three[3] = {10, 20, 30};
    EXPECT_FALSE(overwriteVariableValues(file, 0, 1, 3, 2, 3, three)) << "another grid";
    EXPECT_FALSE(overwriteVariableValues(file, 0, 0, 3, 2, 2, three)) << "count differs";
    EXPECT_TRUE(overwriteVariableValues(file, 0, 0, 3, 2, 3, three));
    EXPECT_TRUE(overwriteVariableValues(file, 20, 0, 3, 2, 2, three));
    std::vector<float> out;
    EXPECT_EQ(3, readVariableValuesAt(file, 0, 0, 3, 2, 1, out));
    EXPECT_EQ((std::vector<float>{10, 20, 30}), out);
    EXPECT_EQ(2, readVariableValuesAt(file, 20, 0, 3, 2, 1, out));
    EXPECT_EQ((std::vector<float>{10, 20}), out);
}

TEST(SolutionFileRecords, WellFileRoundTripAndBounds)
{
    TempFolder folder;
    const std::string path = folder.file("RUN_000001.vexwell");
    for (bool big : {false, true}) {
        {
            FileAbstract file;
            openFor(file, path, "wb", big);
            ASSERT_TRUE(writeWellFileHeader(file, 2));
            const std::int32_t head[4] = {0, 3, 4, 1};
            ASSERT_TRUE(writeWellRecord(file, " PROD1 ", 2, head, 1));
            ASSERT_TRUE(writeCompletionRecord(file, head, 9));
            const std::int32_t fields[6] = {1, 0, 5, 5, 2, 0};
            ASSERT_TRUE(writeWellRecordFields(file, "INJ", fields));
        }
        FileAbstract file;
        openFor(file, path, "rb", false);
        std::int32_t count = 0;
        ASSERT_TRUE(readWellFileHeader(file, count));
        EXPECT_EQ(2, count);
        std::string name;
        std::int32_t fields[6];
        ASSERT_TRUE(readWellRecord(file, name, fields));
        EXPECT_EQ("PROD1", name);
        EXPECT_EQ(2, fields[0]);
        EXPECT_EQ(4, fields[3]);
        std::int32_t completion[8];
        ASSERT_TRUE(readCompletionRecord(file, completion));
        const std::int32_t expected[8] = {1, 1, 0, 3, 4, 1, 3, 9};
        EXPECT_TRUE(std::equal(expected, expected + 8, completion));
        ASSERT_TRUE(readWellRecord(file, name, fields));
        EXPECT_EQ("INJ", name);
        EXPECT_FALSE(readWellRecord(file, name, fields)) << "past the end";
    }
    // A count of more wells than the file holds is refused.
    gridtest::writeBytes(path, Bytes().i32(6001).i32(1000000).str());
    FileAbstract file;
    ASSERT_TRUE(file.open(path, "rb"));
    std::int32_t count = 5;
    EXPECT_FALSE(readWellFileHeader(file, count));
    EXPECT_EQ(0, count);
}
