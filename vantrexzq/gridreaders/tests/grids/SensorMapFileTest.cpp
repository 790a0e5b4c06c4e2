#include "GridsTestSupport.h"
#include "SensorMapWriter.h"

#include <zqgridreaders/SensorMapFile.h>

#include <zqgrid/WellNodes.h>

#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace sensortest;
using gridstest::TempDir;

namespace {

std::string doubleRecord(const SensorMap& map, std::initializer_list<double> values)
{
    std::string payload;
    for (double value : values)
        payload += doubleBytes(value, map.bigEndian);
    return map.record(payload);
}

// A file of raw records opened as a map file positioned after its header.
struct RawMap {
    TempDir folder{"sensor"};
    std::string path = folder.file("RAW.f71");
    FileSensorGrid file;

    RawMap(const SensorMap& map, const std::string& records)
    {
        gridstest::writeText(path, map.headerRecord() + records);
        EXPECT_EQ(0, file.open(path, false));
        SensorMapHeader header;
        file.readHeader(header);
    }
};

SensorMap smallMap(bool bigEndian)
{
    SensorMap map;
    map.bigEndian = bigEndian;
    map.fillRegular();
    return map;
}

} // namespace

TEST(SensorMapFile, OpensEitherByteOrderWithEveryHeaderLength)
{
    struct Case {
        bool bigEndian;
        std::int32_t headerLength;
        bool dual;
        std::int32_t lastFlag;
        std::int32_t layers;
    };
    const Case cases[] = {
        {false, 20, false, 0, 2}, {true, 20, false, 0, 2}, {false, 24, true, 0, 2},
        {true, 24, false, 0, 3},  {false, 28, true, 7, 1}, {true, 28, false, 1, 2},
    };
    TempDir folder("sensor");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.headerLength) + (c.bigEndian ? " big-endian" : " little-endian"));
        SensorMap map;
        map.bigEndian = c.bigEndian;
        map.headerLength = c.headerLength;
        map.dualPorosity = c.dual && c.headerLength >= 24;
        map.lastFlag = c.lastFlag;
        map.layers = c.layers;
        map.valuesPerRecord = 3;
        map.fillRegular();
        const std::string path = folder.file("CASE.71");
        map.write(path);

        FileSensorGrid file;
        ASSERT_EQ(0, file.open(path, false));
        EXPECT_EQ(c.bigEndian ? ByteOrderBigEndian : ByteOrderLittleEndian, file.getByteOrder());
        SensorMapHeader header;
        ASSERT_EQ(0, file.readHeader(header));
        EXPECT_EQ(c.headerLength, header.length);
        EXPECT_EQ(2, header.ni);
        EXPECT_EQ(map.cellCount(), header.cellCount);
        EXPECT_EQ(map.activeCount(), header.activeCount);
        EXPECT_EQ(map.dualPorosity, header.dualPorosity);
        EXPECT_EQ(c.layers, header.layerCount()) << "NK is halved only with the dual-porosity word";
        EXPECT_EQ(c.headerLength == 28 ? c.lastFlag : 0, header.lastFlag);

        ASSERT_EQ(0, file.skipRecords(4, header.cellCount));
        for (int array = 0; array < 4; ++array)
            ASSERT_EQ(0, file.skipRecords(8, header.cellCount));
        std::vector<float> pv(static_cast<std::size_t>(header.cellCount));
        ASSERT_EQ(header.cellCount, file.readValues(pv.data(), header.cellCount));
        EXPECT_EQ(100.0f, pv.front());
        EXPECT_EQ(100.0f + static_cast<float>(header.cellCount - 1), pv.back());
    }
}

TEST(SensorMapFile, RefusesWhatIsNoMapFile)
{
    TempDir folder("sensor");
    SensorMap map = smallMap(false);
    struct Case {
        const char* name;
        std::string bytes;
        int expected;
    };
    const Case cases[] = {
        {"first record of length 32", map.record(std::string(32, '\0')) + map.intArray({1}), 2},
        {"empty file", "", 2},
        {"three bytes", "abc", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file("BAD.71");
        gridstest::writeText(path, c.bytes);
        FileSensorGrid file;
        EXPECT_EQ(c.expected, file.open(path, false));
        EXPECT_FALSE(file.isOpen());
    }
    FileSensorGrid file;
    EXPECT_EQ(1, file.open(folder.file("MISSING.71"), false));
}

TEST(SensorMapFile, HeaderCountsTheFileCannotHoldAreRefused)
{
    SensorMap map = smallMap(true);
    RawMap raw(map, "");
    // The header claims 8 cells, and the file holds nothing more.
    raw.file.rewind();
    SensorMapHeader header;
    EXPECT_EQ(2, raw.file.readHeader(header));
    EXPECT_TRUE(header.isValid());
    EXPECT_EQ(8, header.cellCount);

    // A trailing length that differs invalidates the whole header.
    TempDir folder("sensor");
    std::string bytes = map.headerRecord();
    bytes[bytes.size() - 1] ^= 1;
    const std::string path = folder.file("BAD.f71");
    gridstest::writeText(path, bytes);
    FileSensorGrid file;
    ASSERT_EQ(0, file.open(path, false));
    EXPECT_EQ(2, file.readHeader(header));
    EXPECT_FALSE(header.isValid());
    EXPECT_EQ(0, header.ni);
    EXPECT_EQ(0, header.cellCount);
}

TEST(SensorMapFile, ArraysSpreadOverRecordsOfDifferentLengths)
{
    for (bool bigEndian : {false, true}) {
        SensorMap map = smallMap(bigEndian);
        {
            RawMap raw(map, doubleRecord(map, {1, 2, 3}) + doubleRecord(map, {4, 5}));
            std::vector<float> values(5);
            EXPECT_EQ(5, raw.file.readValues(values.data(), 5));
            EXPECT_EQ((std::vector<float>{1, 2, 3, 4, 5}), values);
        }
        {
            // The second record holds more values than are still wanted.
            RawMap raw(map, doubleRecord(map, {1, 2, 3}) + doubleRecord(map, {4, 5, 6, 7}));
            std::vector<float> values(5, -1.0f);
            EXPECT_EQ(3, raw.file.readValues(values.data(), 5));
            EXPECT_EQ((std::vector<float>{1, 2, 3, -1, -1}), values);
        }
        {
            // A trailing length that differs ends the read after the record.
            std::string records = doubleRecord(map, {1, 2}) + doubleRecord(map, {3, 4});
            records[records.size() - 24 - 1] ^= 4;
            RawMap raw(map, records);
            std::vector<float> values(4);
            EXPECT_EQ(2, raw.file.readValues(values.data(), 4));
        }
    }
}

TEST(SensorMapFile, OnePorosityHalfOfADualArray)
{
    SensorMap map = smallMap(false);
    struct Case {
        std::string records;
        int porosity;
        std::vector<float> expected;
    };
    const std::string one = doubleRecord(map, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const std::string split = doubleRecord(map, {1, 2, 3, 4}) + doubleRecord(map, {5, 6, 7}) + doubleRecord(map, {8, 9, 10});
    const Case cases[] = {
        {one, 1, {1, 2, 3, 4, 5}},
        {one, 2, {6, 7, 8, 9, 10}},
        {split, 1, {1, 2, 3, 4, 5}},
        {split, 2, {6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        RawMap raw(map, c.records);
        std::vector<float> values(5);
        EXPECT_EQ(5, raw.file.readPorosityValues(values.data(), 5, c.porosity));
        EXPECT_EQ(c.expected, values);
    }
}

TEST(SensorMapFile, LayersReadOnFromACursor)
{
    SensorMap map = smallMap(true);
    RawMap raw(map, doubleRecord(map, {1, 2, 3, 4}) + doubleRecord(map, {5, 6, 7, 8, 9}));
    SensorArrayCursor cursor(raw.file.tell());
    std::vector<double> all;
    for (int layer = 0; layer < 3; ++layer) {
        double values[3];
        ASSERT_EQ(0, raw.file.readDoublesFrom(cursor, 3, values));
        all.insert(all.end(), values, values + 3);
    }
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}), all);
    double beyond = 0;
    EXPECT_EQ(2, raw.file.readDoublesFrom(cursor, 1, &beyond));
}

TEST(SensorMapFile, FixedTextFieldsAreTrimmed)
{
    struct Case {
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {std::string("SAT\0XYZW", 8), "SAT"},
        {"  PRES \r\n", "PRES"},
        {"AB\tC    ", "AB\tC"},
        {"WELL\t   ", "WELL\t"},
        {"ABCDEFGHIJ", "ABCDEFGH"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, FileSensorGrid::trimmedField(c.bytes.data(), std::min<std::size_t>(8, c.bytes.size())));
}

TEST(SensorMapFile, CompletionsBecomeMatrixOrFractureNodes)
{
    SensorMap map = smallMap(false);
    const auto cell = [&](std::int32_t i, std::int32_t j, std::int32_t k) {
        return map.record(int32Bytes(i, false) + int32Bytes(j, false) + int32Bytes(k, false));
    };
    RawMap raw(map, cell(2, 1, 1) + cell(1, 2, 5));
    WellNodes well(1);
    ASSERT_EQ(0, raw.file.readCompletions(well, 2, 2));
    ASSERT_EQ(3, well.getNodeCount());
    const auto& matrix = well.nodeAt(1);
    EXPECT_EQ(2, matrix->getI());
    EXPECT_EQ(1, matrix->getK());
    EXPECT_EQ(WellNode::kMatrix, matrix->getKind());
    EXPECT_EQ(5, matrix->getMatrixState());
    const auto& fracture = well.nodeAt(2);
    EXPECT_EQ(3, fracture->getK()) << "K = layers + 3 is a fracture cell of layer 3";
    EXPECT_EQ(WellNode::kFracture, fracture->getKind());
    EXPECT_EQ(5, fracture->getFractureState());
    EXPECT_EQ(2, well.nodeAt(0)->getI()) << "the wellhead takes the first completion's cell";

    // More completions than the file can hold: nothing is read.
    RawMap shortFile(map, cell(2, 1, 1));
    WellNodes other(1);
    EXPECT_EQ(2, shortFile.file.readCompletions(other, 1000, 2));
    EXPECT_EQ(1, other.getNodeCount());
}

TEST(SensorMapFile, SectionDatesAsJulianDays)
{
    struct Case {
        std::int32_t day, month, year, expected;
    };
    const Case cases[] = {
        {15, 3, 95, 2449792},   // 15 March 1995
        {15, 3, 5, 2453445},    // 15 March 2005
        {15, 3, 1995, 2449792},
        {0, 3, 95, 2415021},    // no day: 1 January 1900
        {1, 0, 95, 2415021},
        {1, 1, 1500, 2305814},  // clamped to 1601
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, sensorJulianDay(c.day, c.month, c.year)) << c.day << "/" << c.month << "/" << c.year;
}
