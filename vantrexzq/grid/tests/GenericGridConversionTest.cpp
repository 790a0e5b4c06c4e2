#include "CacheDecoder.h"
#include "GridFileSupport.h"
#include "InterchangeFiles.h"

#include <zqgrid/GenericGridConversion.h>
#include <zqgrid/GenericGridRecords.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vantrexzq;
using gridtest::TempFolder;
using gridtest::writeVexgrid;

TEST(GenericGridConversion, BoxAndCornerFilesInBothByteOrders)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.vexgrid");
    const std::string cache = folder.file("RUN.zqgrid");
    for (bool big : {false, true})
        for (bool boxes : {false, true}) {
            writeVexgrid(path, big, boxes, {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
            GenericGridConversion conversion;
            ASSERT_EQ(0, convertGenericGridFile(folder.file("RUN.dat"), cache, conversion)) << big << boxes;
            EXPECT_EQ(8, conversion.gridKind);
            const gridtest::DecodedCache decoded = gridtest::decodeCache(cache);
            EXPECT_EQ(8, decoded.kind);
            ASSERT_EQ(1u, decoded.sections.size());
            const gridtest::DecodedSection& s = decoded.sections[0];
            EXPECT_EQ("MAIN", s.name) << "name field cleaned";
            EXPECT_EQ(4u, s.cells.size());
            EXPECT_EQ(3 * 2 * 3, s.counts[11]) << "a shared lattice";
            EXPECT_FLOAT_EQ(2.0f, s.corner(2, 1, 2, 6)[0]);
            EXPECT_FLOAT_EQ(2.0f, s.corner(2, 1, 2, 6)[2]);
            EXPECT_FALSE(fileExists(cache + "i"));
        }
    EXPECT_TRUE(genericGridFileExists(folder.file("RUN.zqgrid")));
    EXPECT_EQ(folder.file("x.VEXGRID"), genericGridFileName(folder.file("x.VEXGRID")));
}

TEST(GenericGridConversion, InactiveAndDualRecords)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.vexgrid");
    const std::string cache = folder.file("RUN.zqgrid");
    // Records for layers 1, 1, 2 with one inactive cell; the missing cell 3
    // is written in neither file.
    writeVexgrid(path, false, false, {{1, 1}, {2, 0}, {4, 1}});
    GenericGridConversion conversion;
    ASSERT_EQ(0, convertGenericGridFile(path, cache, conversion));
    EXPECT_EQ(2u, gridtest::decodeCache(cache).sections[0].cells.size());
    const gridtest::DecodedCache inactive = gridtest::decodeCache(cache + "i");
    ASSERT_EQ(1u, inactive.sections[0].cells.size());
    EXPECT_EQ(2, inactive.sections[0].cells[0].i);

    // Dual porosity: numbers 5 .. 8 land on cells 1 .. 4 again and the
    // later record decides the type.
    writeVexgrid(path, false, false, {{1, 1}, {2, 1}, {5, 3}, {6, 3}, {3, 1}, {4, 2}, {7, 3}, {8, 3}}, 9, 1);
    ASSERT_EQ(0, convertGenericGridFile(path, cache, conversion));
    EXPECT_TRUE(conversion.dualPorosity);
    const gridtest::DecodedCache dual = gridtest::decodeCache(cache);
    EXPECT_EQ(1, dual.dual);
    ASSERT_EQ(4u, dual.sections[0].cells.size());
    EXPECT_EQ(3, dual.sections[0].cell(1, 1, 1)->type);
}

TEST(GenericGridConversion, BadFilesAreRefusedAndLeaveNoCache)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.vexgrid");
    const std::string cache = folder.file("RUN.zqgrid");
    GenericGridConversion conversion;
    EXPECT_EQ(1, convertGenericGridFile(folder.file("NONE.vexgrid"), cache, conversion));
    struct Case {
        const char* what;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"wrong magic", [&] { gridtest::writeBytes(path, gridtest::Bytes().i32(7002).i32(1).str()); }},
        {"layers out of order", [&] { writeVexgrid(path, false, false, {{3, 1}, {1, 1}}); }},
        {"number beyond the grid", [&] { writeVexgrid(path, false, false, {{1, 1}, {9, 1}}); }},
        {"negative number", [&] { writeVexgrid(path, false, false, {{-2, 1}}); }},
        {"cut inside a record", [&] {
             writeVexgrid(path, false, false, {{1, 1}, {2, 1}});
             gridtest::writeBytes(path, gridtest::readBytes(path).substr(0, 28 + 80 + 8 + 104 + 50));
         }},
    };
    for (const Case& c : cases) {
        gridtest::writeBytes(cache, "old");
        c.write();
        EXPECT_EQ(2, convertGenericGridFile(path, cache, conversion)) << c.what;
        EXPECT_EQ("old", gridtest::readBytes(cache)) << c.what;
    }
}
