#include "GridFileSupport.h"

#include <zqgrid/GridCacheHeader.h>

#include <zqcorebase/FileAbstract.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::Bytes;
using gridtest::TempFolder;

namespace {

// A header as the bytes of a file, followed by a first section named name
// whose fourth count word (its cell count) is firstCount.
Bytes headerBytes(bool big, std::int32_t version, std::int32_t kind, const std::string& name = "GLOBAL",
                  std::int32_t firstCount = 5)
{
    Bytes b(big);
    b.i32(version).i32(kind).i32(2).i32(1).i32(0).text("KID", 64).i32(3).f32(0.25f).i32(1);
    if (version == 2741)
        b.text(name, 16).text("", 16);
    else
        b.i32(static_cast<std::int32_t>(name.size())).text(name).i32(0);
    b.i32(2).i32(2).i32(1).i32(firstCount);
    return b;
}

int readHeaderOf(const std::string& path, GridCacheHeader& header)
{
    FileAbstract file;
    if (!file.open(path, "rb"))
        return -1;
    return readGridFileHeader(file, header);
}

} // namespace

TEST(GridCacheHeader, RoundTripsInBothByteOrders)
{
    TempFolder folder;
    for (bool big : {false, true}) {
        GridCacheHeader written;
        written.gridKind = 13;
        written.loadOption = 3;
        written.gridFlag1 = true;
        written.gridFlag2 = true;
        written.selectionName = "SWAT";
        written.selectionIndex = 1;
        written.selectionValue = 0.1;
        written.gridCount = 2;
        const std::string path = folder.file(big ? "big.zqgrid" : "little.zqgrid");
        {
            FileAbstract file(gridtest::byteOrderCode(big), false);
            ASSERT_TRUE(file.open(path, "wb"));
            ASSERT_TRUE(writeGridFileHeader(file, written));
            ASSERT_TRUE(writeGridNamePair(file, "GLOBAL", ""));
            for (int v : {3, 4, 5, 60})
                file.writeInt32(v);
            // The header again, as a writer does once it knows the counts.
            ASSERT_TRUE(writeGridFileHeader(file, written));
            EXPECT_EQ(96, file.getPosition());
        }
        const std::string bytes = gridtest::readBytes(path);
        ASSERT_EQ(96u + 8 + 6 + 16, bytes.size());
        // "SWAT", its terminator and zero padding fill the 64-byte field.
        EXPECT_EQ(std::string("SWAT") + std::string(60, '\0'), bytes.substr(20, 64));

        GridCacheHeader read;
        FileAbstract file;
        ASSERT_TRUE(file.open(path, "rb"));
        ASSERT_EQ(0, readGridFileHeader(file, read)) << big;
        EXPECT_EQ(gridtest::byteOrderCode(big), file.getByteOrder());
        EXPECT_EQ(96, file.getPosition());
        EXPECT_EQ(2715, read.version);
        EXPECT_EQ(13, read.gridKind);
        EXPECT_EQ(3, read.loadOption);
        EXPECT_TRUE(read.isRadial());
        EXPECT_TRUE(read.isDualPorosity());
        EXPECT_EQ("SWAT", read.selectionName);
        EXPECT_EQ(1, read.selectionIndex);
        EXPECT_FLOAT_EQ(0.1f, static_cast<float>(read.selectionValue));
        EXPECT_EQ(2, read.gridCount);
        EXPECT_TRUE(read.lengthPrefixedNames);
        // The first section names GLOBAL with 60 cells: a usable main grid.
        EXPECT_TRUE(read.notPlainGlobal);
        // The body continues in the byte order found.
        std::string name, parent;
        ASSERT_TRUE(readGridNamePair(file, true, name, parent));
        EXPECT_EQ("GLOBAL", name);
        EXPECT_EQ("", parent);
        EXPECT_EQ(3, file.readInt32());
    }
}

TEST(GridCacheHeader, AcceptsAndRejectsHandMadeHeaders)
{
    struct Case {
        const char* what;
        std::int32_t version;
        std::int32_t kind;
        int result;
    };
    const Case cases[] = {
        {"2715 any kind", 2715, 4, 0},     {"2718 VDB kind", 2718, 10, 0},   {"2741 Eclipse", 2741, 1, 0},
        {"2741 VDB kind 4", 2741, 4, 2},   {"2741 VDB kind 10", 2741, 10, 2}, {"2741 VDB kind 11", 2741, 11, 2},
        {"wrong marker", 2716, 1, 2},      {"zero marker", 0, 1, 2},
    };
    TempFolder folder;
    for (const Case& c : cases)
        for (bool big : {false, true}) {
            const std::string path = folder.file("h.zqgrid");
            gridtest::writeBytes(path, headerBytes(big, c.version, c.kind).str());
            GridCacheHeader header;
            EXPECT_EQ(c.result, readHeaderOf(path, header)) << c.what << " big " << big;
            // The factory's look at a cache takes the kind of any known version.
            EXPECT_EQ(isKnownGridFileVersion(c.version) ? c.kind : -1, readGridTypeFromCache(path)) << c.what;
            if (c.result == 0) {
                EXPECT_EQ(c.version != 2741, header.lengthPrefixedNames) << c.what;
            }
        }
}

TEST(GridCacheHeader, TruncatedHeaderNeverReadsPastTheFile)
{
    TempFolder folder;
    const std::string full = headerBytes(false, 2715, 9).str();
    for (std::size_t size = 0; size < full.size(); ++size) {
        const std::string path = folder.file("cut.zqgrid");
        gridtest::writeBytes(path, full.substr(0, size));
        GridCacheHeader header;
        const int result = readHeaderOf(path, header);
        if (size < 4) {
            EXPECT_EQ(2, result) << size;
            continue;
        }
        // A header cut short reads what is there (missing words as 0); the
        // loader then finds no grid, or the section reader a short body.
        EXPECT_EQ(0, result) << size;
        if (size < 96) {
            EXPECT_EQ(0, header.gridCount) << size;
        }
    }
}

TEST(GridCacheHeader, FirstSectionDecidesWhetherTheMainGridIsUsable)
{
    struct Case {
        std::int32_t version;
        const char* name;
        std::int32_t count;
        bool notPlainGlobal;
    };
    const Case cases[] = {
        {2715, "GLOBAL", 0, false}, {2715, "GLOBAL", 8, true}, {2715, "global", 0, true},
        {2715, "LGR1", 0, true},    {2741, "GLOBAL", 0, false}, {2741, "GLOBAL", 1, true},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const std::string path = folder.file("g.zqgrid");
        gridtest::writeBytes(path, headerBytes(true, c.version, 1, c.name, c.count).str());
        GridCacheHeader header;
        ASSERT_EQ(0, readHeaderOf(path, header));
        EXPECT_EQ(c.notPlainGlobal, header.notPlainGlobal) << c.name << " " << c.count;
    }
    // A file that ends right after the dimensions: the missing count is 0.
    const std::string path = folder.file("short.zqgrid");
    const std::string bytes = headerBytes(false, 2715, 1, "GLOBAL", 0).str();
    gridtest::writeBytes(path, bytes.substr(0, bytes.size() - 4));
    GridCacheHeader header;
    ASSERT_EQ(0, readHeaderOf(path, header));
    EXPECT_FALSE(header.notPlainGlobal);
}

TEST(GridCacheHeader, NameLengthsAndForms)
{
    TempFolder folder;
    const std::string path = folder.file("names.bin");
    Bytes b;
    b.i32(99).text(std::string(97, 'A') + " \t").i32(100).text(std::string(100, 'B'));
    b.text(" LGR1\r\n", 16).i32(0);
    gridtest::writeBytes(path, b.str());
    FileAbstract file;
    ASSERT_TRUE(file.open(path, "rb"));
    std::string name;
    ASSERT_TRUE(readGridName(file, true, name));
    EXPECT_EQ(std::string(97, 'A'), name);
    const std::int64_t before = file.getPosition();
    EXPECT_FALSE(readGridName(file, true, name));
    EXPECT_EQ(std::string(97, 'A'), name);
    EXPECT_EQ(before + 4, file.getPosition()) << "the text of a refused name is not consumed";
    file.seek(100, FileAbstract::FromPosition);
    ASSERT_TRUE(readGridName(file, false, name));
    EXPECT_EQ("LGR1", name);
    ASSERT_TRUE(readGridName(file, true, name));
    EXPECT_EQ("", name);
    EXPECT_FALSE(readGridName(file, true, name)) << "nothing left";
}

TEST(GridCacheHeader, CacheOfASourceFile)
{
    EXPECT_EQ("/r/BASE.zqgrid", cacheFileNameFor("/r/BASE.EGRID", "zqgrid"));
    EXPECT_EQ("/r/BASE.zqgrid_cn1", cacheFileNameFor("/r/BASE.zqgrid_cn1", "zqgrid"));
    EXPECT_EQ("/r/BASE.ZQGRID", cacheFileNameFor("/r/BASE.ZQGRID", "zqgrid"));
    EXPECT_EQ("a.zqgrid", cacheFileNameFor("a.zqgrid", "zqgrid")) << "fewer than 8 characters";
    EXPECT_EQ("/r/BASE.zqgrid", cacheFileNameFor("/r/BASE", "zqgrid"));

    TempFolder folder;
    gridtest::writeBytes(folder.file("BASE.zqgrid"), headerBytes(true, 2718, 12).str());
    GridCacheHeader header;
    ASSERT_TRUE(readCacheHeaderFor(folder.file("BASE.EGRID"), "zqgrid", header));
    EXPECT_EQ(2718, header.version);
    EXPECT_EQ(12, header.gridKind);
    EXPECT_EQ("KID", header.selectionName);
    EXPECT_EQ(3, header.selectionIndex);
    EXPECT_DOUBLE_EQ(0.25, header.selectionValue);

    header.version = 77;
    EXPECT_FALSE(readCacheHeaderFor(folder.file("OTHER.EGRID"), "zqgrid", header));
    EXPECT_EQ(0, header.version);
    EXPECT_EQ(1, header.gridKind);
    gridtest::writeBytes(folder.file("BAD.zqgrid"), headerBytes(false, 2741, 11).str());
    EXPECT_FALSE(readCacheHeaderFor(folder.file("BAD.GRID"), "zqgrid", header));
    EXPECT_EQ(0, header.version);
    EXPECT_EQ(-1, readGridTypeFromCache(folder.file("missing.zqgrid")));
}

TEST(GridCacheHeader, VersionPredicates)
{
    for (std::int32_t version : {2715, 2718, 2741, 2740, 0}) {
        const bool known = version == 2715 || version == 2718 || version == 2741;
        EXPECT_EQ(known, isKnownGridFileVersion(version));
        EXPECT_EQ(version == 2715 || version == 2718, usesLengthPrefixedNames(version));
        EXPECT_EQ(version == 2718, isGridFileVersion2718(version));
        for (std::int32_t kind : {1, 4, 10, 11, 13}) {
            const bool vdb = kind == 4 || kind == 10 || kind == 11;
            EXPECT_EQ(vdb ? usesLengthPrefixedNames(version) : known, isGridFileVersionValidForKind(version, kind));
        }
    }
}
