#include "FileTestSupport.h"

#include <zqcorebase/FileFortran.h>
#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

using namespace vantrexzq;
using namespace vantrexzq::testing;

namespace {

// A record of 32-bit integers, big-endian unless told.
std::string intRecord(const std::vector<std::int32_t>& items, bool bigEndian = true)
{
    std::string payload;
    for (const std::int32_t item : items)
        payload += int32Bytes(item, bigEndian);
    const std::int32_t length = static_cast<std::int32_t>(payload.size());
    return int32Bytes(length, bigEndian) + payload + int32Bytes(length, bigEndian);
}

std::string doubleRecord(const std::vector<double>& items)
{
    std::string payload;
    for (const double item : items) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &item, 8);
        payload += int32Bytes(static_cast<std::int32_t>(bits >> 32), true);
        payload += int32Bytes(static_cast<std::int32_t>(bits & 0xFFFFFFFFu), true);
    }
    const std::int32_t length = static_cast<std::int32_t>(payload.size());
    return int32Bytes(length, true) + payload + int32Bytes(length, true);
}

std::vector<std::int32_t> markersOf(const std::string& bytes, bool bigEndian, std::int32_t itemSize)
{
    std::vector<std::int32_t> markers;
    std::size_t at = 0;
    while (at + 4 <= bytes.size()) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
            value |= static_cast<std::uint32_t>(byte) << (bigEndian ? 8 * (3 - i) : 8 * i);
        }
        const auto length = static_cast<std::int32_t>(value);
        markers.push_back(length / itemSize);
        at += 8 + static_cast<std::size_t>(length);
    }
    return markers;
}

} // namespace

TEST(FileFortran, CountedReadsStopAtRecordsThatDoNotFit)
{
    TempFolder folder;
    const std::string path = folder.file("records.bin");
    writeBytes(path, intRecord({1, 2, 3}) + intRecord({4, 5}));

    struct Case {
        std::int64_t count;
        int code;
        std::vector<std::int32_t> items;
    };
    const std::vector<Case> cases = {
        {5, 0, {1, 2, 3, 4, 5}},
        {4, 2, {1, 2, 3, 0}}, // the second record reaches past the count
        {3, 0, {1, 2, 3}},
        {6, 2, {1, 2, 3, 4, 5, 0}}, // the file ends before the count
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        FileFortran file;
        ASSERT_EQ(0, file.open(path, "rb", false));
        EXPECT_EQ(ByteOrderBigEndian, file.getByteOrder()) << "markers are read big-endian after open";
        std::vector<std::int32_t> items(static_cast<std::size_t>(c.count));
        EXPECT_EQ(c.code, file.readIntRecords(c.count, items.data()));
        EXPECT_EQ(c.items, items);
    }

    FileFortran missing;
    EXPECT_EQ(1, missing.open(folder.file("missing"), "rb", false));
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ("", missing.getFileName());
}

TEST(FileFortran, BrokenRecordsGiveCode2)
{
    TempFolder folder;
    struct Case {
        const char* what;
        std::string bytes;
        bool stringBroken;
    };
    std::string mismatched = intRecord({1, 2, 3});
    mismatched.replace(mismatched.size() - 4, 4, int32Bytes(11, true));
    const std::vector<Case> cases = {
        {"trailing 11 after leading 12", mismatched, true},
        {"negative length", int32Bytes(-4, true) + std::string(8, '\0'), true},
        {"length past the end", int32Bytes(400, true) + std::string(12, '\0'), true},
        {"huge length", int32Bytes(0x7FFFFFF0, true), true},
        {"length not a multiple of the item size", int32Bytes(6, true) + std::string(6, '\0') + int32Bytes(6, true),
         false},
        {"empty file", "", true},
        {"only empty records", intRecord({}) + intRecord({}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file("broken.bin");
        writeBytes(path, c.bytes);
        FileFortran file;
        ASSERT_EQ(0, file.open(path, "rb", false));
        std::vector<std::int32_t> items(3);
        EXPECT_EQ(2, file.readIntRecords(3, items.data()));
        file.rewind();
        EXPECT_EQ(2, file.skipRecords(4, 3));
        file.rewind();
        double minimum = 0;
        double maximum = 0;
        EXPECT_EQ(2, file.readIntRange(3, minimum, maximum));
        file.rewind();
        std::string text;
        EXPECT_EQ(c.stringBroken ? 2 : 0, file.readStringRecord(text));
    }
}

TEST(FileFortran, RoundTripsInBothByteOrders)
{
    TempFolder folder;
    std::vector<std::int32_t> ints(2500);
    std::iota(ints.begin(), ints.end(), -1000);
    std::vector<float> floats(1001);
    for (std::size_t i = 0; i < floats.size(); ++i)
        floats[i] = static_cast<float>(i) * 0.25f - 3.0f;
    std::vector<double> doubles(999);
    for (std::size_t i = 0; i < doubles.size(); ++i)
        doubles[i] = static_cast<double>(i) * 1e-3 + 1e10;

    for (const int order : {ByteOrderBigEndian, ByteOrderLittleEndian}) {
        SCOPED_TRACE(order);
        const std::string path = folder.file("round" + std::to_string(order));
        {
            FileFortran file;
            ASSERT_EQ(0, file.open(path, "wb", false));
            file.setByteOrder(order);
            EXPECT_EQ(0, file.writeIntRecords(static_cast<std::int64_t>(ints.size()), ints.data()));
            EXPECT_EQ(0, file.writeFloatRecords(static_cast<std::int64_t>(floats.size()), floats.data()));
            EXPECT_EQ(0, file.writeDoubleRecords(static_cast<std::int64_t>(doubles.size()), doubles.data()));
            EXPECT_EQ(0, file.writeIntRecords(0, nullptr));
        }
        const std::string bytes = readBytes(path);
        const std::vector<std::int32_t> itemsPerRecord = markersOf(bytes, order == ByteOrderBigEndian, 4);
        ASSERT_EQ(6u, itemsPerRecord.size());
        EXPECT_EQ(1000, itemsPerRecord[0]);
        EXPECT_EQ(1000, itemsPerRecord[1]);
        EXPECT_EQ(500, itemsPerRecord[2]) << "2500 items: records of 1000, 1000 and 500";
        EXPECT_EQ(1000, itemsPerRecord[3]);
        EXPECT_EQ(1, itemsPerRecord[4]);
        EXPECT_EQ(999 * 2, itemsPerRecord[5]);

        FileFortran file;
        ASSERT_EQ(0, file.open(path, "rb", false));
        file.setByteOrder(order);
        std::vector<std::int32_t> intsBack;
        std::vector<float> floatsBack;
        std::vector<double> doublesBack;
        EXPECT_EQ(0, file.readIntRecords(static_cast<std::int64_t>(ints.size()), intsBack));
        EXPECT_EQ(0, file.readFloatRecords(static_cast<std::int64_t>(floats.size()), floatsBack));
        EXPECT_EQ(0, file.readDoubleRecords(static_cast<std::int64_t>(doubles.size()), doublesBack));
        EXPECT_EQ(ints, intsBack);
        EXPECT_EQ(floats, floatsBack);
        EXPECT_EQ(doubles, doublesBack);
        EXPECT_TRUE(file.isEof());

        file.rewind();
        double minimum = 0;
        double maximum = 0;
        EXPECT_EQ(0, file.readIntRange(2500, minimum, maximum));
        EXPECT_EQ(-1000, minimum);
        EXPECT_EQ(1499, maximum);
        EXPECT_EQ(0, file.skipRecords(4, 1001));
        EXPECT_EQ(0, file.readDoubleRange(999, minimum, maximum));
        EXPECT_EQ(1e10, minimum);
    }
}

TEST(FileFortran, VectorReadsAllocateNothingTheFileCannotHold)
{
    TempFolder folder;
    const std::string path = folder.file("small.bin");
    writeBytes(path, intRecord({1, 2}));
    FileFortran file;
    ASSERT_EQ(0, file.open(path, "rb", false));
    std::vector<std::int32_t> items;
    EXPECT_EQ(2, file.readIntRecords(std::int64_t(1) << 40, items));
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(2, file.readIntRecords(-1, items));
    EXPECT_EQ(0, file.readIntRecords(2, items));
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), items);
}

TEST(FileFortran, PositionedReadsSkipWholeRecords)
{
    TempFolder folder;
    const std::string path = folder.file("at.bin");
    const std::string prefix = "12345678";
    writeBytes(path, prefix + doubleRecord({1, 2}) + doubleRecord({10, 11, 12, 13, 14}) + doubleRecord({20}));

    struct Case {
        std::int64_t skip;
        std::int64_t count;
        int code;
        std::vector<double> values;
    };
    const std::vector<Case> cases = {
        {3, 4, 0, {11, 12, 13, 14}}, // the first record whole, the first item of the second
        {1, 3, 0, {2, 10, 11}},
        {5, 3, 0, {13, 14, 20}},
        {0, 8, 0, {1, 2, 10, 11, 12, 13, 14, 20}},
        {7, 2, 2, {20, 0}}, // the file ends
        {2, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skip) + " " + std::to_string(c.count));
        FileFortran file;
        ASSERT_EQ(0, file.open(path, "rb", false));
        std::vector<double> values(static_cast<std::size_t>(c.count));
        EXPECT_EQ(c.code, file.readDoubleRecordsAt(static_cast<std::int64_t>(prefix.size()), c.skip, c.count,
                                                   values.data()));
        EXPECT_EQ(c.values, values);
    }
    FileFortran file;
    ASSERT_EQ(0, file.open(path, "rb", false));
    double value = 0;
    EXPECT_EQ(2, file.readDoubleRecordsAt(1 << 20, 0, 1, &value));
    EXPECT_EQ(2, file.readDoubleRecordsAt(-8, 0, 1, &value));
}

TEST(FileFortran, RangesSkipTheUndefinedValue)
{
    TempFolder folder;
    struct Case {
        std::vector<float> values;
        double minimum;
        double maximum;
    };
    const std::vector<Case> cases = {
        {{1.0f, -999999.0f, 5.0f}, 1.0, 5.0},
        {{-999999.0f}, 9.99e99, -9.99e99},
        {{-999999.0f, -3.0f}, -3.0, -3.0},
        {{-999998.9f}, -999998.9f, -999998.9f},
    };
    for (const Case& c : cases) {
        const std::string path = folder.file("range.bin");
        {
            FileFortran file;
            ASSERT_EQ(0, file.open(path, "wb", false));
            ASSERT_EQ(0, file.writeFloatRecords(static_cast<std::int64_t>(c.values.size()), c.values.data()));
        }
        FileFortran file;
        ASSERT_EQ(0, file.open(path, "rb", false));
        double minimum = 0;
        double maximum = 0;
        EXPECT_EQ(0, file.readFloatRange(static_cast<std::int64_t>(c.values.size()), minimum, maximum));
        EXPECT_EQ(c.minimum, minimum);
        EXPECT_EQ(c.maximum, maximum);
    }
    // Single precision: near a million floats are 0.0625 apart.
    EXPECT_TRUE(FileFortran::isUndefinedValue(-999999.0));
    EXPECT_TRUE(FileFortran::isUndefinedValue(-999999.02));
    EXPECT_FALSE(FileFortran::isUndefinedValue(-999999.04));
    EXPECT_FALSE(FileFortran::isUndefinedValue(-999998.9));
}

TEST(FileFortran, StringRecordsAndSkips)
{
    TempFolder folder;
    const std::string path = folder.file("strings.bin");
    std::string text = "WELL1   \0junk";
    text.resize(13);
    const std::string record = int32Bytes(13, true) + text + int32Bytes(13, true);
    writeBytes(path, record + intRecord({7, 8, 9}) + intRecord({1}));

    FileFortran file;
    ASSERT_EQ(0, file.open(path, "rb", false));
    std::string read;
    EXPECT_EQ(0, file.readStringRecord(read));
    EXPECT_EQ("WELL1   ", read) << "up to the first zero byte";
    EXPECT_EQ(0, file.skipRecords(4, 3));
    EXPECT_EQ(0, file.skipRecords(4, 0));
    EXPECT_EQ(2, file.skipRecords(0, 1)) << "an item size of 0 never divides";
    file.seek(static_cast<std::int64_t>(record.size()));
    EXPECT_EQ(2, file.skipRecords(4, 2)) << "a record reaching past the count";
    file.seek(static_cast<std::int64_t>(record.size()));
    EXPECT_FALSE(file.recordMarkerDiffers(12));
    EXPECT_EQ(7, file.readRecordMarker());
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(file.isEof());
}

TEST(FileFortran, ReplacingFilesTakeTheirPlaceOnlyWhenCommitted)
{
    TempFolder folder;
    const std::string path = folder.file("records.bin");
    writeBytes(path, "old");
    FileFortran file;
    ASSERT_EQ(file.openReplacing(path), 0);
    EXPECT_EQ(file.getFileName(), path);
    const std::int32_t values[2] = {7, 8};
    ASSERT_EQ(file.writeIntRecords(2, values), 0);
    EXPECT_EQ(readBytes(path), "old");
    ASSERT_TRUE(file.commit());
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(readBytes(path), intRecord({7, 8}));
    EXPECT_FALSE(file.commit());

    // Closed without a commit: the destination stays as it was.
    ASSERT_EQ(file.openReplacing(path), 0);
    file.writeIntRecords(1, values);
    file.close();
    EXPECT_EQ(readBytes(path), intRecord({7, 8}));
    EXPECT_EQ(file.openReplacing(folder.file("missing/records.bin")), 1);
}
