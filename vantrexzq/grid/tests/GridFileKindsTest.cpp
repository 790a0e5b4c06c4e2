#include "GridFileSupport.h"

#include <zqgrid_testsupport/TestGrid.h>

#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridFileKinds.h>
#include <zqgrid/GridLoaderFactory.h>

#include <zqcorebase/FileAbstract.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::TempFolder;

TEST(GridFileKinds, KindAndRoleFromTheName)
{
    struct Case {
        const char* path;
        int kind;
        int role;
    };
    const Case cases[] = {
        {"C:\\runs\\BASE.EGRID", 1, 1}, {"/r/base.Grid", 1, 0},   {"/r/BASE.UNRST", 1, 2},
        {"/r/BASE.FAULTS", 1, 4},       {"/r/BASE.INIT", 1, 3},   {"/r/BASE.zqinit", 1, 3},
        {"/r/BASE.X0012", 1, 2},        {"/r/base.x7", 1, 2},     {"/r/BASE.X", 1, 2},
        {"/r/BASE.X12A", -1, 255},      {"/r/BASE.XML", -1, 255}, {"/r/CASE.vdb/", 4, 255},
        {"/r/CASE.VDB/sub/NAME", 4, 255}, {"/r/CASE.vdb", 4, 255}, {"/r/run/INPUT", 8, 255},
        {"/r/run/input", 8, 255},       {"/r/run/INPUT2", -1, 255}, {"/r/CASE.DATA", 13, 255},
        {"/r/c.grdecl", 13, 255},       {"/r/c.afi", 14, 255},    {"/r/c.F71", 5, 255},
        {"/r/c.71", 5, 255},            {"/r/c.IRF", 6, 255},     {"/r/c.sr3", 16, 255},
        {"/r/c.lay", 7, 255},           {"/r/c.vexgrid", 9, 255}, {"/r/c.cntlf", 3, 255},
        {"/r/c.map", 2, 255},           {"/r/c.cpg", 15, 255},    {"/r/c.zqgrid_CGCP", 15, 255},
        {"/r/BASE.", -1, 255},          {"/r/noextension", -1, 255},
    };
    for (const Case& c : cases) {
        int role = 255;
        EXPECT_EQ(c.kind, getGridFileType(c.path, role)) << c.path;
        EXPECT_EQ(c.role, role) << c.path;
    }
}

TEST(GridFileKinds, CachesAreRecognisedByTheirHeader)
{
    TempFolder folder;
    for (int kind : {1, 13}) {
        const std::string path = folder.file("CASE.zqgrid");
        FileAbstract file(3, false);
        ASSERT_TRUE(file.open(path, "wb"));
        GridCacheHeader header;
        header.gridKind = kind;
        writeGridFileHeader(file, header);
        file.close();
        int role = 255;
        EXPECT_EQ(kind, getGridFileType(path, role));
        EXPECT_EQ(kind == 1 ? 0 : 255, role);
    }
    gridtest::writeBytes(folder.file("BAD.zqgrid"), "not a cache");
    int role = 255;
    EXPECT_EQ(-1, getGridFileType(folder.file("BAD.zqgrid"), role));
    EXPECT_EQ(-1, getGridFileType(folder.file("MISSING.zqgrid"), role));
}

TEST(GridLoaderFactory, MakesTheRegisteredGridTypes)
{
    GridLoaderFactory factory;
    EXPECT_EQ(nullptr, factory.createGrid(13));
    factory.registerGridType(13, [] { return std::make_unique<gridtest::TestGrid>(); });
    EXPECT_TRUE(factory.hasGridType(13));
    int kind = 0;
    std::unique_ptr<OpGrid> grid = factory.createGridForPath("/r/CASE.GRDECL", kind);
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(13, kind);
    EXPECT_EQ(13, grid->getGridKind());
    EXPECT_EQ(nullptr, factory.createGridForPath("/r/CASE.cntlf", kind)) << "a kind without a grid type";
    EXPECT_EQ(3, kind);
    for (int code : {0, 12, 17, -1})
        EXPECT_EQ(nullptr, factory.createGrid(code));
    factory.registerGridType(13, nullptr);
    EXPECT_FALSE(factory.hasGridType(13));
}
