#include "GridsTestSupport.h"
#include "SensorMapWriter.h"
#include "VipMapWriter.h"

#include <zqgridreaders/VipMapFile.h>

#include <zqgrid/GridGeometry.h>

#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

using namespace vantrexzq;
using namespace viptest;
using gridstest::TempDir;

namespace {

// Hand-made records of a map file.
struct Raw {
    explicit Raw(bool big = false) : bigEndian(big) {}

    bool bigEndian;
    std::string bytes;

    Raw& text(const std::string& value)
    {
        bytes += sensortest::int32Bytes(static_cast<std::int32_t>(value.size()), bigEndian) + value
            + sensortest::int32Bytes(static_cast<std::int32_t>(value.size()), bigEndian);
        return *this;
    }
    Raw& number(std::int32_t value)
    {
        bytes += sensortest::int32Bytes(4, bigEndian) + sensortest::int32Bytes(value, bigEndian)
            + sensortest::int32Bytes(4, bigEndian);
        return *this;
    }
    Raw& reals(std::initializer_list<float> values)
    {
        std::string payload;
        for (float value : values) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &value, 4);
            payload += sensortest::wordBytes(bits, 4, bigEndian);
        }
        const auto length = static_cast<std::int32_t>(payload.size());
        bytes += sensortest::int32Bytes(length, bigEndian) + payload + sensortest::int32Bytes(length, bigEndian);
        return *this;
    }
    Raw& filler(std::size_t count)
    {
        bytes += std::string(count, 'z');
        return *this;
    }
};

// A map file of the bytes, opened. Bytes that do not begin a map file
// follow a "MAP BIN" record, and the file is opened at them (at offset).
struct OpenMap {
    TempDir folder{"vip"};
    std::string path = folder.file("CASE.map");
    FileVIPGrid file;
    int byteOrder = 0;
    std::int64_t offset = 0;

    explicit OpenMap(std::string bytes)
    {
        if (bytes.find("BIN") > 32) {
            const std::string lead = Raw().text("MAP BIN").bytes;
            offset = static_cast<std::int64_t>(lead.size());
            bytes = lead + bytes;
        }
        gridstest::writeText(path, bytes);
        EXPECT_EQ(0, file.open(path, false, byteOrder));
        restart();
    }
    void restart() { file.seek(offset, 0); }
};

} // namespace

TEST(VipMapFile, OwnWriterRoundTripsInEitherByteOrder)
{
    TempDir folder("vip");
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::string path = folder.file("RUN.map");
        ASSERT_EQ(0, writeRun(path, bigEndian));
        FileVIPGrid file;
        int order = 0;
        ASSERT_EQ(0, file.open(folder.file("RUN.dat"), false, order)) << "any extension opens the .map file";
        EXPECT_EQ(bigEndian ? ByteOrderBigEndian : ByteOrderLittleEndian, order);
        EXPECT_EQ(path, file.path());

        EXPECT_EQ(VipRecordKind::MapHeader, file.peekRecordKind());
        VipFileHeader header;
        ASSERT_EQ(0, file.readFileHeader(header));
        EXPECT_EQ(1, header.unitSystem);
        EXPECT_EQ(2, header.handedness);

        EXPECT_EQ(VipRecordKind::Section, file.peekRecordKind());
        VipSectionHeader section;
        ASSERT_EQ(0, file.readSectionHeader(section));
        EXPECT_EQ(1, section.initial);
        EXPECT_EQ((std::vector<int>{3, 10, 2001}), (std::vector<int>{section.month, section.day, section.year}));
        EXPECT_EQ(1.5f, section.firstReal);

        EXPECT_EQ(VipRecordKind::Grid, file.peekRecordKind());
        VipArrayHeader array;
        array.parentArea[0] = 9;
        ASSERT_EQ(0, file.readArrayHeader(array));
        EXPECT_EQ("GLOBAL", array.gridName) << "ROOT reads as GLOBAL";
        EXPECT_EQ("CORP", array.arrayName);
        EXPECT_EQ(0, array.parentArea[0]) << "grid 0 clears the parent area";
        EXPECT_EQ(2, array.nx);
        EXPECT_TRUE(array.active);
        EXPECT_EQ("PSIA", array.units);
        double corners[24];
        ASSERT_EQ(0, file.readCornerCell(corners));
        EXPECT_EQ(23.0, corners[23]);
        ASSERT_EQ(0, file.readCornerCell(corners));
        EXPECT_EQ(100.0, corners[0]);

        // Straight to an array of a later section.
        ASSERT_TRUE(file.findArray(1, "PRES", true, array));
        EXPECT_EQ("LGR1", array.gridName);
        std::vector<float> values;
        int status = -1;
        EXPECT_EQ(2, file.readFloatArrayRecord(values, 2, status));
        EXPECT_EQ(0, status);
        EXPECT_EQ(90.0f, values[0]);
        EXPECT_FALSE(file.findArray(0, "NOPE", true, array)) << "the search ends at the first well section";

        ASSERT_TRUE(file.findArray(0, "PRES", true, array));
        ASSERT_EQ(0, file.skipRecord());
        ASSERT_TRUE(file.findArray(1, "PRES", false, array));
        ASSERT_EQ(0, file.skipRecord());
        ASSERT_EQ(0, file.readArrayHeader(array));
        EXPECT_EQ("WELL", array.arrayName) << "a header that reaches a WELL keyword ends there";
        EXPECT_EQ(VipRecordKind::Well, file.peekRecordKind());
        VipWellHeader well;
        ASSERT_EQ(0, file.readWellHeader(well));
        EXPECT_EQ("PROD", well.name);
        EXPECT_EQ(4, well.status);
        ASSERT_EQ(0, file.readWellHeader(well));
        EXPECT_EQ(7, well.status) << "the shut-in state is written as 0 and read back as 7";
        EXPECT_EQ(2, well.perforationOrder);
    }
}

TEST(VipMapFile, OpeningTellsFormattedAndForeignFiles)
{
    TempDir folder("vip");
    struct Case {
        const char* name;
        std::string bytes;
        int expected;
    };
    const Case cases[] = {
        {"formatted", "  MAP FORM BIN \n", 5},
        {"FORM at offset 31", std::string(31, ' ') + "FORM", 5},
        {"FORM at offset 32", std::string(32, ' ') + "FORM BIN", 14},
        {"no BIN", Raw().text("MAP TEXT").bytes, 14},
        {"BIN at offset 32", std::string(32, ' ') + "BIN", 0},
        {"binary little-endian", Raw().text("MAP BIN").bytes, 0},
        {"binary big-endian", Raw(true).text("MAP BIN").bytes, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file("CASE.MAP");
        gridstest::writeText(path, c.bytes);
        FileVIPGrid file;
        int order = 0;
        EXPECT_EQ(c.expected, file.open(folder.file("CASE.x"), false, order)) << "only .MAP exists";
        EXPECT_EQ(c.expected == 0, file.isOpen());
        std::remove(path.c_str());
    }
    FileVIPGrid file;
    int order = 0;
    EXPECT_EQ(1, file.open(folder.file("NONE.map"), false, order));

    OpenMap big(Raw(true).text("MAP BIN").bytes);
    EXPECT_EQ(ByteOrderBigEndian, big.byteOrder);
    EXPECT_EQ(0, big.file.testByteOrder());
    big.file.setByteOrder(ByteOrderLittleEndian);
    EXPECT_EQ(1, big.file.testByteOrder()) << "the first length is small only when swapped";
}

TEST(VipMapFile, PeekedKinds)
{
    OpenMap map(Raw().text("MAP BIN").text("MAP").text("CLASS X").text("ARRAY").text("GRID").text("WELL").text("STOP")
                    .text("OTHER").number(5).bytes);
    const VipRecordKind expected[] = {VipRecordKind::MapHeader, VipRecordKind::MapHeader, VipRecordKind::Section,
                                      VipRecordKind::Array,     VipRecordKind::Grid,      VipRecordKind::Well,
                                      VipRecordKind::Stop,      VipRecordKind::Unknown};
    for (const VipRecordKind kind : expected) {
        const std::int64_t before = map.file.position();
        EXPECT_EQ(kind, map.file.peekRecordKind());
        EXPECT_EQ(before, map.file.position()) << "peeking does not move";
        ASSERT_EQ(0, map.file.skipRecord());
    }
    ASSERT_EQ(0, map.file.skipRecord());
    EXPECT_EQ(VipRecordKind::Stop, map.file.peekRecordKind()) << "the end of the file";

    // "CLASS X" peeks as a section but is no keyword of the section reader.
    OpenMap section(Raw().text("MAP BIN").text("CLASS X").text("INIT").bytes);
    VipFileHeader header;
    EXPECT_EQ(0, section.file.readFileHeader(header));
    VipSectionHeader read;
    EXPECT_EQ(14, section.file.readSectionHeader(read)) << "no whole window follows to recover in";
}

TEST(VipMapFile, ArrayHeadersStartingAtArrayKeepTheirGrid)
{
    OpenMap map(Raw()
                    .text("GRID").number(3).text("NAME").text("TOOR").text("GRTYPE").text("RADIAL")
                    .text("PARENT").number(1).text("PAREA").number(1).number(2).number(3).number(4).number(5).number(6)
                    .text("CHILDREN").number(2).number(4).number(5)
                    .text("STATUS").text("OFF").text("ARRAY").text("KX").text("DESCR").text("perm").text("TYPE")
                    .text("INTEGER").text("SIZE").number(8)
                    .text("ARRAY").text("KY").text("SIZE").number(8)
                    .bytes);
    VipArrayHeader header;
    header.nx = 2;
    ASSERT_EQ(0, map.file.readArrayHeader(header));
    EXPECT_EQ(3, header.gridNumber);
    EXPECT_EQ("GLOBAL", header.gridName);
    EXPECT_EQ(1, header.radial);
    EXPECT_FALSE(header.active);
    EXPECT_EQ(6, header.parentArea[5]);
    EXPECT_EQ(0, header.realValued);
    ASSERT_EQ(0, map.file.readArrayHeader(header));
    EXPECT_EQ("KY", header.arrayName);
    EXPECT_EQ(3, header.gridNumber);
    EXPECT_EQ(2, header.nx) << "keywords not met keep their values";
    EXPECT_EQ(6, header.parentArea[5]);
}

TEST(VipMapFile, WellHeadersWithoutAName)
{
    OpenMap map(Raw().text("WELL").number(7).text("BLOCK").number(3).text("PERFORD").number(2).text("WLSTATUS")
                    .number(0).bytes);
    VipWellHeader well;
    ASSERT_EQ(0, map.file.readWellHeader(well));
    EXPECT_EQ("WELL7", well.name);
    EXPECT_EQ(7, well.status);
    EXPECT_EQ(3, well.block);

    // Each state is written in the file's coding and read back.
    TempDir folder("vip");
    const std::string path = folder.file("W.map");
    FileVIPGrid out;
    ASSERT_EQ(0, out.openForWrite(path));
    VipFileHeader header;
    ASSERT_EQ(0, out.writeFileHeader(header));
    ASSERT_EQ(0, out.writeSectionHeader(sectionHeader(false, 1, 0.0f)));
    for (std::int32_t state : {1, 2, 3, 4, 7})
        ASSERT_EQ(0, writeWell(out, state, 1, "W", state, 0));
    ASSERT_EQ(0, out.commit());
    FileVIPGrid in;
    int order = 0;
    ASSERT_EQ(0, in.open(path, false, order));
    EXPECT_EQ(ByteOrderBigEndian, order) << "written big-endian unless asked otherwise";
    ASSERT_EQ(0, in.readFileHeader(header));
    EXPECT_EQ(0, header.unitSystem);
    EXPECT_EQ(1, header.handedness);
    for (int record = 0; record < 4; ++record)
        ASSERT_EQ(0, in.skipRecord()) << "CLASS, RECURR, DATE and the date";
    for (std::int32_t state : {1, 2, 3, 4, 7}) {
        VipWellHeader read;
        ASSERT_EQ(0, in.readWellHeader(read));
        EXPECT_EQ(state, read.status);
    }
}

TEST(VipMapFile, UnknownKeywordsAreRecoveredFrom)
{
    // An unknown keyword in the file header, a CLASS record within the next
    // window: the header ends there.
    {
        const Raw head = Raw().text("MAP BIN").text("TITLE").number(1).text("Run 1").text("ODDITY").filler(40);
        const std::size_t classAt = head.bytes.size();
        OpenMap map(Raw(head).text("CLASS").text("INIT").filler(1100).bytes);
        VipFileHeader header;
        EXPECT_EQ(0, map.file.readFileHeader(header));
        EXPECT_EQ(static_cast<std::int64_t>(classAt), map.file.position());
        EXPECT_EQ((std::vector<std::string>{"Run 1"}), header.titleLines);
    }
    // A file header keyword in the window wins, even behind CLASS.
    {
        OpenMap map(Raw().text("MAP BIN").text("ODDITY").filler(10).text("CLASS").text("INIT").text("HANDED")
                        .text("LEFT").text("CLASS").filler(1100).bytes);
        VipFileHeader header;
        EXPECT_EQ(0, map.file.readFileHeader(header));
        EXPECT_EQ(2, header.handedness);
        EXPECT_EQ(VipRecordKind::Section, map.file.peekRecordKind());
    }
    // The byte search finds NAME inside WLNAME: the reader goes on from
    // inside that record and fails there.
    {
        const Raw head = Raw().text("GRID").number(0).text("ODDITY").filler(8);
        const std::size_t wlnameAt = head.bytes.size();
        OpenMap map(Raw(head).text("WLNAME").filler(1100).bytes);
        std::string keyword;
        map.file.readStringRecord(keyword);
        std::int32_t grid = 0;
        map.file.readIntRecord(grid);
        map.file.readStringRecord(keyword);
        EXPECT_EQ(3, map.file.recoverHeader(3));
        EXPECT_EQ(map.offset + static_cast<std::int64_t>(wlnameAt + 4 + 2 - 4), map.file.position());
    }
    // A keyword only in the last, partial window is not found.
    {
        OpenMap map(Raw().text("MAP BIN").text("ODDITY").filler(1500).text("CLASS").filler(100).bytes);
        VipFileHeader header;
        EXPECT_EQ(14, map.file.readFileHeader(header));
    }
    // A section header reaching a well: the recovery finds no fitting
    // keyword.
    {
        OpenMap map(Raw().text("CLASS").text("RECURR").text("ODDITY").text("WELL").number(1).filler(1100).bytes);
        VipSectionHeader section;
        EXPECT_EQ(14, map.file.readSectionHeader(section));
        EXPECT_EQ(0, section.initial);
    }
}

TEST(VipMapFile, ValuesAndRangesOfArrays)
{
    const Raw raw = Raw()
                        .text("GRID").number(0).text("GRDIMENS").number(2).number(2).number(1).text("ARRAY")
                        .text("PRES").text("SIZE").number(4)
                        .reals({5.0f, 6.0f, -999999.0f, 8.0f});
    {
        OpenMap map(raw.bytes);
        EXPECT_EQ(5.0f, map.file.readArrayValue(1));
        map.restart();
        EXPECT_EQ(8.0f, map.file.readArrayValue(4));
        map.restart();
        EXPECT_TRUE(std::isnan(map.file.readArrayValue(5))) << "beyond NX NY NZ: missing";
    }
    GridGeometry geometry;
    geometry.setDimensions(2, 2, 1);
    geometry.initializeLayerMap();
    geometry.addCell(1, 1, 1);
    geometry.addCell(1, 2, 1);
    geometry.addCell(2, 2, 1);
    struct Case {
        const GridGeometry* geometry;
        std::initializer_list<float> values;
        double minimum, maximum;
    };
    const Case cases[] = {
        {&geometry, {5.0f, 6.0f, -999999.0f, 8.0f}, 5.0, 8.0},
        {&geometry, {5.0f, 1.0f, 2.0f, 8.0f}, 2.0, 8.0},   // slot 2 has no cell
        {&geometry, {3.0f, 4.0f, 5.0f, 6.0f, 99.0f}, 3.0, 6.0}, // more values than cells
        {&geometry, {-999999.0f, -999999.0f, -999999.0f, -999999.0f}, 9.99e99, -9.99e99},
        {nullptr, {1.0f, 2.0f}, 9.99e99, -9.99e99},
    };
    for (const Case& c : cases) {
        OpenMap map(Raw().reals(c.values).bytes);
        double minimum = 0.0, maximum = 0.0;
        EXPECT_EQ(0, map.file.readArrayRange(c.geometry, minimum, maximum));
        EXPECT_EQ(c.minimum, minimum);
        EXPECT_EQ(c.maximum, maximum);
    }
}

TEST(VipMapFile, SkippingRecordsAndArrays)
{
    OpenMap map(Raw().reals({1, 2, 3, 4}).reals({5, 6, 7, 8}).reals({9, 10}).text("STOP").bytes);
    ASSERT_EQ(0, map.file.skipArrayRecords(8));
    EXPECT_EQ(2, map.file.skipArrayRecords(16)) << "records reaching past the end";
    map.restart();
    ASSERT_EQ(0, map.file.skipArrayRecords(10)) << "10 values in records of 4: two records";
    EXPECT_EQ(2, map.file.skipCornerCells(1000));
    OpenMap empty(Raw().text("MAP BIN").text("").bytes);
    ASSERT_EQ(0, empty.file.skipRecord());
    EXPECT_EQ(2, empty.file.skipArrayRecords(4)) << "a first length of 0 is no record size";
}
