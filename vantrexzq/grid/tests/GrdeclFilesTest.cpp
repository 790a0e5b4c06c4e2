#include "CacheDecoder.h"
#include "GrdeclDeck.h"
#include "GridFileSupport.h"

#include <zqgrid/FileGrdEcl.h>
#include <zqgrid/FileLgrEcl.h>
#include <zqgrid/GrdeclKeywords.h>
#include <zqgrid/GridCacheBuilder.h>
#include <zqgrid/GridSectionWriter.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace vantrexzq;
using gridtest::TempFolder;

namespace {

// Parses the text as one GRDECL file.
struct Parsed {
    bool complete = false;
    bool refinements = false;
    bool dual = false;
};

Parsed parseText(FileGrdEcl& reader, const TempFolder& folder, const std::string& text)
{
    const std::string path = folder.file("grid.grdecl");
    gridtest::writeBytes(path, text);
    Parsed parsed;
    EXPECT_TRUE(reader.open(path));
    parsed.complete = reader.parse(parsed.refinements, parsed.dual);
    reader.close();
    return parsed;
}

// Builds the main grid of a parsed reader into a cache.
class GrdeclSource : public GridCellSource {
public:
    explicit GrdeclSource(const FileGrdEcl& reader) : m_reader(reader) {}
    int sectionCount() const override { return 1; }
    GridSectionSpec sectionSpec(int) const override
    {
        GridSectionSpec spec;
        m_reader.getDimensions(spec.ni, spec.nj, spec.nk);
        return spec;
    }
    int writeSectionCells(int, GridSectionWriter& writer) override { return m_reader.buildCells(writer); }

private:
    const FileGrdEcl& m_reader;
};

} // namespace

TEST(GrdeclKeywords, KeywordLines)
{
    struct Case {
        const char* line;
        int code;
        const char* after;
    };
    const Case cases[] = {
        {"ZCORN", 5, "ZCORN"},
        {"zcorn", 1, "zcorn"},
        {"  zcorn -- depths", 5, "ZCORN"},
        {"COORD -- pillars\r", 4, "COORD"},
        {"-- COORD", 0, "-- COORD"},
        {"   \t\r\n", 0, ""},
        {"SPECGRID", 2, "SPECGRID"},
        {"DIMENS", 18, "DIMENS"},
        {"COORDSYS", 3, "COORDSYS"},
        {"ACTNUM", 6, "ACTNUM"},
        {"PORV", 7, "PORV"},
        {"DUALPORO", 8, "DUALPORO"},
        {"DUALPERM", 8, "DUALPERM"},
        {"INCLUDE", 9, "INCLUDE"},
        {"GRID", 10, "GRID"},
        {"PROPS", 11, "PROPS"},
        {"REFINE", 12, "REFINE"},
        {"CARFIN", 13, "CARFIN"},
        {"NXFIN", 14, "NXFIN"},
        {"NYFIN", 15, "NYFIN"},
        {"NZFIN", 16, "NZFIN"},
        {"ENDFIN", 17, "ENDFIN"},
        {"COORD 1 2 3", 1, "COORD 1 2 3"},
        {"-", 1, "-"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        EXPECT_EQ(c.code, classifyGrdeclKeyword(line)) << c.line;
        EXPECT_EQ(c.after, line) << c.line;
    }
}

TEST(GrdeclKeywords, PropertyLines)
{
    struct Case {
        const char* line;
        int code;
        const char* after;
    };
    const Case cases[] = {
        {"PORO", 20, "PORO"},       {"  PERMX  -- md", 20, "PERMX"}, {"0.25 0.3 /", 19, "0.25 0.3 /"},
        {"-0.5", 20, "-0.5"},       {"-0.5 0.3", 1, "-0.5 0.3"},   {".5 /", 1, ".5 /"},
        {"CARFIN", 13, "CARFIN"},   {"REFINE", 12, "REFINE"},       {"ENDFIN", 17, "ENDFIN"},
        {"-- comment", 0, "-- comment"},      {"", 0, ""},                    {"zcorn -- x", 20, "zcorn"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        EXPECT_EQ(c.code, classifyPropertyLine(line)) << c.line;
        EXPECT_EQ(c.after, line) << c.line;
    }
}

TEST(GrdeclKeywords, SignificantLinesAndDeckIncludes)
{
    TempFolder folder;
    gridtest::writeBytes(folder.file("a.txt"), "\n-- header\nX\nPORO -- note\r\n  1 2 /\n");
    FileAscii reader;
    ASSERT_TRUE(reader.open(folder.file("a.txt")));
    std::int64_t start = 0;
    std::string line;
    ASSERT_TRUE(readSignificantLine(reader, start, line));
    EXPECT_EQ("X", line);
    EXPECT_EQ(11, start);
    ASSERT_TRUE(readSignificantLine(reader, start, line));
    EXPECT_EQ("PORO", line);
    ASSERT_TRUE(readSignificantLine(reader, start, line));
    EXPECT_EQ("  1 2 /", line);
    EXPECT_FALSE(readSignificantLine(reader, start, line));

    std::filesystem::create_directory(folder.file("include"));
    gridtest::touch(folder.file("GRID.grdecl"));
    gridtest::touch(folder.file("include/Faults.GRDECL"));
    gridtest::writeBytes(folder.file("CASE.DATA"), "RUNSPEC\nGRID\nINCLUDE\n  'grid.grdecl' /\n"
                                                   "INCLUDE -- faults\n 'include\\faults.grdecl' /\n"
                                                   "INCLUDE\n 'props.inc' /\nINCLUDE\n 'missing.grdecl' /\n");
    std::vector<std::string> files = {"kept"};
    EXPECT_EQ(0, listDeckGrdeclFiles(folder.file("CASE.txt"), files));
    EXPECT_EQ(std::vector<std::string>{"kept"}, files);
    EXPECT_EQ(3, listDeckGrdeclFiles(folder.file("CASE.DATA"), files));
    EXPECT_EQ((std::vector<std::string>{folder.file("GRID.grdecl"), folder.file("include/Faults.GRDECL"),
                                        folder.file("missing.grdecl")}),
              files);
}

TEST(FileGrdEcl, KeywordRecords)
{
    TempFolder folder;
    FileGrdEcl reader;
    Parsed p = parseText(reader, folder,
                         "SPECGRID\n 10 10 5 1 F /\nACTNUM\n 100*1 3* 400*0 /\n"
                         "CARFIN\n'L1' 1 1 1 1 1 1 2 2 2 /\nPORV\n 5*1 /\nACTNUM\n 2*1 /\nENDFIN\n"
                         "DUALPORO\n");
    EXPECT_FALSE(p.complete);
    EXPECT_TRUE(p.refinements);
    EXPECT_TRUE(p.dual);
    std::int32_t nx, ny, nz;
    reader.getDimensions(nx, ny, nz);
    EXPECT_EQ(10, nx);
    EXPECT_EQ(5, nz);
    EXPECT_EQ(1, reader.getReservoirCount());
    EXPECT_EQ(2u, reader.getActivity().size()) << "ACTNUM inside a block replaces the main list";
    EXPECT_EQ(0, reader.getFlags() & FileGrdEcl::HasPorv) << "PORV inside a block is skipped";

    FileGrdEcl first;
    p = parseText(first, folder, "DIMENS\n 2 1 1 /\nACTNUM\n 1 3* 0 /\n");
    EXPECT_EQ((std::vector<int>{1, 0}), first.getActivity()) << "a count without value gives nothing";
    // PORV of the right length decides the activity, even over ACTNUM.
    p = parseText(first, folder, "PORV\n 0 2.5 /\n");
    first.completeActnum();
    EXPECT_EQ((std::vector<int>{0, 1}), first.getActivity());
    FileGrdEcl none;
    parseText(none, folder, "SPECGRID\n 2 2 1 /\nZCORN\n 32*1 /\n");
    none.completeActnum();
    EXPECT_EQ(std::vector<int>(4, 1), none.getActivity());
    // Without the depths of every cell, dimensions alone make no cells.
    for (const char* text : {"SPECGRID\n 1000 1000 1000 /\n", "SPECGRID\n 1000 1000 1000 /\nZCORN\n 8*1 /\n"}) {
        FileGrdEcl huge;
        parseText(huge, folder, text);
        huge.completeActnum();
        EXPECT_TRUE(huge.getActivity().empty()) << text;
    }
    // Repeat counts stop at the values the dimensions call for.
    FileGrdEcl bounded;
    parseText(bounded, folder, "SPECGRID\n 2 2 1 /\nACTNUM\n 1000000000*1 /\nZCORN\n 32*1 2000000000*2 /\n");
    EXPECT_LE(bounded.getActivity().size(), 4u);
    EXPECT_LE(bounded.getDepths().size(), 32u);
}

TEST(FileGrdEcl, CornersFollowThePillars)
{
    TempFolder folder;
    gridtest::DeckSpec spec;
    spec.nx = 5;
    spec.ny = 3;
    spec.nz = 3;
    spec.tiltX = 0.05;
    spec.tiltY = -0.02;
    spec.slantX = 0.25;
    spec.faultColumn = 2;
    spec.faultThrow = 7.5;
    spec.repeatCounts = true;
    spec.actnum.assign(45, 1);
    spec.actnum[6] = 0;
    spec.actnum[30] = spec.actnum[31] = spec.actnum[32] = 0;
    const std::string path = folder.file("deck.grdecl");
    gridtest::writeDeck(path, spec);

    FileGrdEcl reader;
    ASSERT_TRUE(reader.open(path));
    bool refinements = true, dual = true;
    ASSERT_TRUE(reader.parse(refinements, dual));
    EXPECT_FALSE(refinements);
    EXPECT_FALSE(dual);
    reader.completeActnum();
    EXPECT_EQ(spec.actnum, reader.getActivity());

    GrdeclSource source(reader);
    GridCacheHeader header;
    header.gridKind = 13;
    header.loadOption = 1;
    ASSERT_EQ(0, buildGridCache(folder.file("deck.zqgrid"), header, source, GridCacheBuildOptions()));
    const gridtest::DecodedCache cache = gridtest::decodeCache(folder.file("deck.zqgrid"));
    const gridtest::DecodedCache inactive = gridtest::decodeCache(folder.file("deck.zqgridi"));
    ASSERT_EQ(1u, cache.sections.size());
    EXPECT_EQ(41u, cache.sections[0].cells.size());
    EXPECT_EQ(4u, inactive.sections[0].cells.size());
    for (int k = 0; k < spec.nz; ++k)
        for (int j = 0; j < spec.ny; ++j)
            for (int i = 0; i < spec.nx; ++i) {
                const bool active = gridtest::deckActive(spec, i, j, k) != 0;
                const gridtest::DecodedSection& s = active ? cache.sections[0] : inactive.sections[0];
                for (int c = 0; c < 8; ++c) {
                    const std::array<double, 3> expected = gridtest::deckCorner(spec, i, j, k, c);
                    const std::array<float, 3> got = s.corner(i + 1, j + 1, k + 1, c);
                    for (int a = 0; a < 3; ++a)
                        EXPECT_NEAR(expected[a], got[a], 1e-3) << i << " " << j << " " << k << " corner " << c;
                }
            }
    // The fault throw keeps the faces across it apart: cells (2, j) and
    // (3, j) share no nodes, cells on one side share theirs.
    const gridtest::DecodedSection& s = cache.sections[0];
    ASSERT_NE(nullptr, s.cell(2, 3, 1));
    ASSERT_NE(nullptr, s.cell(1, 3, 1));
    EXPECT_EQ(0, s.cell(2, 3, 1)->flags & 2);
    EXPECT_EQ(2, s.cell(1, 3, 1)->flags & 2);
}

TEST(FileGrdEcl, ContinuousGridsShareEveryNode)
{
    TempFolder folder;
    gridtest::DeckSpec spec;
    spec.nx = 6;
    spec.ny = 5;
    spec.nz = 4;
    spec.dx = 101.37;
    spec.tiltX = 0.0123;
    const std::string path = folder.file("deck.grdecl");
    gridtest::writeDeck(path, spec);
    FileGrdEcl reader;
    ASSERT_TRUE(reader.open(path));
    bool refinements = false, dual = false;
    ASSERT_TRUE(reader.parse(refinements, dual));
    reader.completeActnum();
    for (int mode : {1, 2, 3, 4}) {
        GrdeclSource source(reader);
        GridCacheHeader header;
        header.loadOption = mode;
        ASSERT_EQ(0, buildGridCache(folder.file("deck.zqgrid"), header, source, GridCacheBuildOptions()));
        const gridtest::DecodedCache cache = gridtest::decodeCache(folder.file("deck.zqgrid"));
        EXPECT_EQ(mode == 4 ? 8 * 120 : 7 * 6 * 5, cache.sections[0].counts[11]) << "mode " << mode;
    }
}

TEST(FileGrdEcl, MissingValuesAreReported)
{
    TempFolder folder;
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"short ZCORN", "SPECGRID\n 1 1 1 /\nCOORD\n 0 0 0 0 0 1  1 0 0 1 0 1  0 1 0 0 1 1  1 1 0 1 1 1 /\nZCORN\n 7*0 /\n"},
        {"short COORD", "SPECGRID\n 1 1 1 /\nCOORD\n 0 0 0 /\nZCORN\n 4*0 4*1 /\n"},
        {"bad COORDSYS", "SPECGRID\n 1 1 1 /\nCOORDSYS\n 1 5 /\nCOORD\n 0 0 0 0 0 1  1 0 0 1 0 1  0 1 0 0 1 1  1 1 0 1 1 1 /\nZCORN\n 4*0 4*1 /\n"},
    };
    for (const Case& c : cases) {
        FileGrdEcl reader;
        parseText(reader, folder, c.text);
        reader.completeActnum();
        GrdeclSource source(reader);
        GridCacheHeader header;
        EXPECT_EQ(2, buildGridCache(folder.file("bad.zqgrid"), header, source, GridCacheBuildOptions())) << c.what;
        EXPECT_FALSE(fileExists(folder.file("bad.zqgrid"))) << c.what;
    }
}

TEST(FileLgrEcl, CarfinRecords)
{
    TempFolder folder;
    const std::string path = folder.file("lgr.grdecl");
    gridtest::writeBytes(path, "CARFIN\n'LGR1' 3 4 1 1 1 1 6 2 2 /\nNXFIN\n 2 4 /\nENDFIN\n"
                               "CARFIN\n LGR2 1 1 1 1 1 1 2 2 2 5 LGR1 /\nENDFIN\n"
                               "CARFIN\n LGR3 1 1 1 1 1 1 2 2 2 LGR1 /\nENDFIN\n"
                               "CARFIN\n LGR4 1 1 1 1 1 1 2 2 2 7 /\nENDFIN\n");
    FileLgrEcl reader;
    std::vector<LgrDefinition> definitions;
    ASSERT_EQ(0, reader.readAll(path, definitions));
    ASSERT_EQ(4u, definitions.size());
    EXPECT_EQ("'LGR1'", definitions[0].name);
    EXPECT_EQ("GLOBAL", definitions[0].parentName);
    EXPECT_EQ((std::vector<int>{2, 4}), definitions[0].nxfin);
    EXPECT_EQ(6, definitions[0].nx);
    EXPECT_EQ("LGR1", definitions[1].parentName) << "twelve items";
    EXPECT_EQ("GLOBAL", definitions[2].parentName) << "eleventh item with a digit";
    EXPECT_EQ("GLOBAL", definitions[3].parentName) << "eleventh item, a well count";

    struct Case {
        const char* what;
        const char* text;
        int result;
        std::size_t kept;
    };
    const Case cases[] = {
        {"no CARFIN", "GRID\nPORO\n 1 /\n", 0, 0},
        {"nine items", "CARFIN\n L 1 1 1 1 1 1 2 2 /\nENDFIN\n", 14, 0},
        {"thirteen items", "CARFIN\n L 1 1 1 1 1 1 2 2 2 1 P Q /\nENDFIN\n", 14, 0},
        {"NXFIN total", "CARFIN\n L 1 2 1 1 1 1 4 1 1 /\nNXFIN\n 3 2 /\nENDFIN\n", 14, 0},
        {"NXFIN count", "CARFIN\n L 1 2 1 1 1 1 4 1 1 /\nNXFIN\n 4 /\nENDFIN\n", 14, 0},
        {"no ENDFIN", "CARFIN\n L 1 1 1 1 1 1 1 1 1 /\n", 14, 0},
        {"second bad", "CARFIN\n A 1 1 1 1 1 1 1 1 1 /\nENDFIN\nCARFIN\n B 1 /\nENDFIN\n", 14, 1},
    };
    for (const Case& c : cases) {
        gridtest::writeBytes(path, c.text);
        definitions.clear();
        EXPECT_EQ(c.result, reader.readAll(path, definitions)) << c.what;
        EXPECT_EQ(c.kept, definitions.size()) << c.what;
    }
    EXPECT_EQ(1, reader.readAll(folder.file("none.grdecl"), definitions));
}

TEST(FileLgrEcl, RefinedCellsMapToParents)
{
    LgrDefinition d;
    d.i1 = 3;
    d.i2 = 4;
    d.j1 = d.j2 = d.k1 = d.k2 = 1;
    d.nx = 6;
    d.ny = d.nz = 1;
    struct Case {
        std::vector<int> nxfin;
        int i;
        int parent, count, position;
    };
    const Case cases[] = {
        {{}, 1, 3, 3, 1}, {{}, 3, 3, 3, 3}, {{}, 4, 4, 3, 1}, {{}, 6, 4, 3, 3},
        {{2, 4}, 1, 3, 2, 1}, {{2, 4}, 2, 3, 2, 2}, {{2, 4}, 3, 4, 4, 1}, {{2, 4}, 6, 4, 4, 4},
    };
    for (const Case& c : cases) {
        d.nxfin = c.nxfin;
        std::int32_t parent[3], counts[3], positions[3];
        ASSERT_TRUE(mapRefinedCell(d, c.i, 1, 1, parent, counts, positions));
        EXPECT_EQ(c.parent, parent[0]) << c.i << " list " << c.nxfin.size();
        EXPECT_EQ(c.count, counts[0]);
        EXPECT_EQ(c.position, positions[0]);
        EXPECT_EQ(1, parent[1]);
    }
    d.nxfin.clear();
    d.nx = 5;
    std::int32_t parent[3], counts[3], positions[3];
    EXPECT_FALSE(mapRefinedCell(d, 1, 1, 1, parent, counts, positions)) << "5 over 2 parents";
    d.nx = 1;
    EXPECT_FALSE(mapRefinedCell(d, 1, 1, 1, parent, counts, positions)) << "fewer cells than parents";
    d.nx = 6;
    d.j2 = 0;
    EXPECT_FALSE(mapRefinedCell(d, 1, 1, 1, parent, counts, positions)) << "an empty box";
}
