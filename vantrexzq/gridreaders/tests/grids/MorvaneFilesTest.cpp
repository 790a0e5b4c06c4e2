#include "GridsTestSupport.h"
#include "SensorMapWriter.h"

#include <zqgridreaders/MorvaneFileInterfaces.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using sensortest::doubleBytes;
using sensortest::int32Bytes;
using gridstest::TempDir;

namespace {

std::string record(const std::string& payload, bool bigEndian, std::int32_t trailing = -1)
{
    const auto length = static_cast<std::int32_t>(payload.size());
    return int32Bytes(length, bigEndian) + payload + int32Bytes(trailing < 0 ? length : trailing, bigEndian);
}

} // namespace

TEST(MorvaneFiles, TextFiles)
{
    TempDir folder("morvane");
    const std::string path = folder.file("CASE.txt");
    gridstest::writeText(path, "header\n1 2 3\n4 5 6\n7 8\n9 10\n");
    ZQAsciiFile file;
    EXPECT_EQ(0, file.tell()) << "no file open";
    file.seek(5);
    ASSERT_TRUE(file.open(path));
    EXPECT_EQ(path, file.path());
    file.skipLines(1);
    EXPECT_EQ(1, file.lineNumber());
    const std::int64_t second = file.tell();
    EXPECT_TRUE(file.readFloats(4).empty()) << "two lines of three give six values";
    file.seek(second);
    file.skipLines(2);
    EXPECT_EQ((std::vector<float>{7, 8, 9, 10}), file.readFloats(4));
    file.skipLines(0);
    file.skipLines(-3);
    EXPECT_TRUE(file.readFloats(1).empty()) << "the end of the file";
    ASSERT_TRUE(file.open(path));
    EXPECT_EQ(0, file.lineNumber()) << "opening again starts over";
}

TEST(MorvaneFiles, BinaryRecordsInEitherByteOrder)
{
    TempDir folder("morvane");
    for (bool bigEndian : {true, false}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::string path = folder.file("CASE.cn1");
        gridstest::writeText(path, record(std::string("GRIDNAME\0X", 10), bigEndian)
                                       + record(int32Bytes(16, bigEndian) + int32Bytes(-2, bigEndian), bigEndian)
                                       + record(doubleBytes(1.5, bigEndian) + doubleBytes(-999999.0, bigEndian)
                                                    + doubleBytes(4.5, bigEndian),
                                                bigEndian)
                                       + record("ABCDEFGH", bigEndian, 9) + int32Bytes(16, bigEndian));
        ZQBinaryFile file;
        ASSERT_EQ(0, file.open(path, "rb", false));
        EXPECT_EQ(path, file.path());
        file.setByteOrder(bigEndian ? ByteOrderBigEndian : ByteOrderLittleEndian);
        EXPECT_EQ(std::string("GRIDNAME\0X", 10), file.readTextRecord()) << "zero bytes are kept";
        EXPECT_EQ((std::vector<std::int32_t>{16, -2}), file.readInts(2, true));
        const std::int64_t reals = file.position();
        double minimum = 0, maximum = 0;
        EXPECT_TRUE(file.scanDoubleRange(3, minimum, maximum));
        EXPECT_EQ(1.5, minimum);
        EXPECT_EQ(4.5, maximum);
        double value = 0;
        EXPECT_TRUE(file.readDoublesAt(reals, 2, 1, &value));
        EXPECT_EQ(4.5, value);
        EXPECT_EQ(0, file.skipRecords(8, 0));
        EXPECT_TRUE(file.readTextRecord().empty()) << "a trailing length of 9 for 8 bytes";
        EXPECT_EQ(file.position(), static_cast<std::int64_t>(gridstest::readBytes(path).size()) - 4)
            << "the position is after that length";
        EXPECT_FALSE(file.markerDiffers(16));
        EXPECT_TRUE(file.atEnd());
        EXPECT_TRUE(std::isnan(file.readDouble())) << "nothing left: missing";

        // 16 in the other byte order differs.
        file.rewind();
        EXPECT_EQ(0, file.position());
        file.setByteOrder(bigEndian ? ByteOrderLittleEndian : ByteOrderBigEndian);
        EXPECT_TRUE(file.markerDiffers(10));
        file.close();
        EXPECT_EQ(nullptr, file.file());
    }
}

TEST(MorvaneFiles, ShortReadsGiveNothing)
{
    TempDir folder("morvane");
    const std::string path = folder.file("SHORT.gc1");
    gridstest::writeText(path, int32Bytes(7, false) + int32Bytes(8, false) + "abc");
    ZQBinaryFile file;
    EXPECT_EQ(1, file.open(folder.file("NONE.gc1"), "rb", false));
    ASSERT_EQ(0, file.open(path, "rb", false));
    file.setByteOrder(ByteOrderLittleEndian);
    EXPECT_TRUE(file.readInts(1000000000, false).empty()) << "more than the file holds: nothing set aside";
    EXPECT_EQ((std::vector<std::int32_t>{7, 8}), file.readInts(2, false));
    EXPECT_TRUE(file.readText(4).empty());
    file.setPosition(8);
    EXPECT_EQ("abc", file.readText(3));
    file.setPosition(0);
    EXPECT_TRUE(file.readInts(3, false).empty()) << "a short read is no list of zeros";
    file.setPosition(0);
    double values[2];
    EXPECT_FALSE(file.readDoubles(values, 2, false));
    file.setPosition(0);
    EXPECT_TRUE(file.readTextRecord().empty()) << "seven bytes and no trailing length";
}
