#include "GrdeclDeck.h"
#include "GridFileSupport.h"
#include "GridFixtures.h"

#include <zqgrid/GrdeclGrid.h>
#include <zqgrid/GrdeclKeywords.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridLoaderFactory.h>

#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace vantrexzq;
using gridtest::TempFolder;

namespace {

class GrdeclGridLoad : public gridtest::GridEngineTest {};

// A tilted 5 x 3 x 2 corner-point grid with slanted pillars, a fault throw
// after column 2 and inactive cells, split over a DATA deck's INCLUDE files
// (one named with a Windows separator and another letter case), with two
// properties and a refinement of the parent cells I 2..3, J 1, K 1..2 whose
// cell (3, 1, 2) is inactive.
struct Deck {
    gridtest::DeckSpec spec;
    TempFolder folder;
    std::string deck;

    Deck()
    {
        spec.nx = 5;
        spec.ny = 3;
        spec.nz = 2;
        spec.tiltX = 0.05;
        spec.tiltY = -0.04;
        spec.slantX = 0.125;
        spec.faultColumn = 2;
        spec.faultThrow = 7.5;
        spec.repeatCounts = true;
        spec.actnum.assign(30, 1);
        spec.actnum[2 + 5 * 0 + 15 * 1] = 0; // (3, 1, 2)
        spec.actnum[4 + 5 * 2 + 15 * 0] = 0; // (5, 3, 1)
        {
            std::ofstream grid(folder.file("grid.grdecl"));
            gridtest::writeSpecgrid(grid, spec);
            gridtest::writeCoord(grid, spec);
            gridtest::writeZcorn(grid, spec);
            gridtest::writeActnum(grid, spec);
        }
        std::filesystem::create_directory(folder.file("include"));
        {
            std::ofstream props(folder.file("include/props.grdecl"));
            props << "PROPS\n";
            gridtest::writeProperty(props, spec, "PORO", [](int i, int j, int k) { return 0.1 + 0.01 * i + 0.001 * j + 0.1 * k; });
            gridtest::writeProperty(props, spec, "PERMX", [](int i, int, int) { return i < 2 ? 100.0 : 250.0; });
            props << "SHORT\n 1 2 3 /\n";
        }
        {
            std::ofstream lgr(folder.file("lgr.grdecl"));
            lgr << "CARFIN\n'LGR1' 2 3 1 1 1 2 4 2 4 /\nPORO\n 32*0.5 /\nENDFIN\n";
        }
        deck = folder.file("CASE.DATA");
        std::ofstream data(deck);
        data << "RUNSPEC\nGRID\nINCLUDE\n 'grid.grdecl' /\nINCLUDE\n 'include\\Props.GRDECL' /\nINCLUDE\n 'lgr.grdecl' /\n";
    }
};

// Trilinear point of a cell's corners at fractions (u, v, w).
std::array<double, 3> trilinear(const gridtest::DeckSpec& s, int i, int j, int k, double u, double v, double w)
{
    std::array<double, 3> p{0, 0, 0};
    static const int offsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int c = 0; c < 8; ++c) {
        const double weight = (offsets[c][0] ? u : 1 - u) * (offsets[c][1] ? v : 1 - v) * (offsets[c][2] ? w : 1 - w);
        const std::array<double, 3> corner = gridtest::deckCorner(s, i, j, k, c);
        for (int a = 0; a < 3; ++a)
            p[a] += weight * corner[a];
    }
    return p;
}

void expectCorner(const std::array<double, 3>& expected, const HexNode& node, const std::string& where)
{
    EXPECT_NEAR(expected[0], node.x(), 2e-3) << where;
    EXPECT_NEAR(expected[1], node.y(), 2e-3) << where;
    EXPECT_NEAR(expected[2], node.z(), 2e-3) << where;
}

} // namespace

TEST_F(GrdeclGridLoad, GeneratedDeckThroughTheFactory)
{
    Deck d;
    std::vector<std::string> files;
    ASSERT_EQ(3, listDeckGrdeclFiles(d.deck, files));
    EXPECT_EQ(d.folder.file("include/props.grdecl"), files[1]) << "found ignoring case and separator";

    GridLoaderFactory factory;
    registerGridLibraryTypes(factory);
    int kind = -1;
    std::unique_ptr<OpGrid> grid = factory.createGridForPath(files[0], kind);
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(13, kind);
    GridLoadOptions options(files[0], files);
    options.cornerPointMode = 1;
    ASSERT_EQ(0, grid->loadGrid(options)) << loaderErrorMessage(24);

    ASSERT_EQ(2, grid->getGeometryCount());
    GridGeometry& main = *grid->getGeometry(0);
    EXPECT_EQ(28, main.getCellCount());
    const gridtest::DeckSpec& s = d.spec;
    for (int k = 0; k < s.nz; ++k)
        for (int j = 0; j < s.ny; ++j)
            for (int i = 0; i < s.nx; ++i) {
                const HexCell cell = main.getCell(i + 1, j + 1, k + 1);
                ASSERT_EQ(gridtest::deckActive(s, i, j, k) != 0, bool(cell)) << i << j << k;
                if (!cell)
                    continue;
                for (int c = 0; c < 8; ++c)
                    expectCorner(gridtest::deckCorner(s, i, j, k, c), cell.getCorner(c),
                                 "cell " + std::to_string(i) + std::to_string(j) + std::to_string(k));
            }

    GridGeometry& lgr = *grid->getGeometry(1);
    EXPECT_EQ("'LGR1'", lgr.getName());
    EXPECT_EQ(&main, lgr.getParent());
    std::int32_t ni, nj, nk;
    lgr.getDimensions(ni, nj, nk);
    EXPECT_EQ((std::array<std::int32_t, 3>{4, 2, 4}), (std::array<std::int32_t, 3>{ni, nj, nk}));
    EXPECT_EQ(24, lgr.getCellCount()) << "the cells over the inactive parent are dropped";
    EXPECT_FALSE(lgr.getCell(3, 1, 3));
    for (int k = 1; k <= 4; ++k)
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= 4; ++i) {
                const HexCell cell = lgr.getCell(i, j, k);
                if (!cell)
                    continue;
                const int pi = (i - 1) / 2 + 1, pk = (k - 1) / 2 + 1;
                static const int o[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
                for (int c = 0; c < 8; ++c) {
                    const double u = ((i - 1) % 2 + o[c][0]) / 2.0;
                    const double v = ((j - 1) + o[c][1]) / 2.0;
                    const double w = ((k - 1) % 2 + o[c][2]) / 2.0;
                    expectCorner(trilinear(s, pi, 0, pk - 1, u, v, w), cell.getCorner(c),
                                 "refined " + std::to_string(i) + std::to_string(j) + std::to_string(k));
                }
            }
    const std::vector<std::int32_t>& parents = lgr.getParentCells();
    ASSERT_EQ(32u, parents.size());
    EXPECT_EQ(2, parents[0]);
    EXPECT_EQ(3, parents[3]);
    EXPECT_EQ(0, parents[2 + 0 * 4 + 2 * 8]) << "a dropped cell";
    EXPECT_EQ(2 + 15, parents[0 + 0 * 4 + 3 * 8]);

    // Static variables: PORO and PERMX (SHORT has another count).
    EXPECT_EQ((std::vector<std::string>{"PERMX", "PORO"}), grid->getStaticVariableNames());
    std::vector<float> values;
    ASSERT_EQ(30, grid->readStaticValues(0, 0, 1, values));
    EXPECT_NEAR(0.1 + 0.01 * 4 + 0.001 * 2 + 0.1, values[4 + 5 * 2 + 15], 1e-6);
    ASSERT_EQ(32, grid->readStaticValues(1, 0, 1, values));
    EXPECT_FLOAT_EQ(0.5f, values[5]) << "PORO given inside the refinement";
    ASSERT_EQ(32, grid->readStaticValues(1, 1, 1, values));
    EXPECT_FLOAT_EQ(100.0f, values[0]) << "PERMX inherited from parent (2, 1, 1)";
    EXPECT_FLOAT_EQ(250.0f, values[2]) << "from parent (3, 1, 1)";
    EXPECT_FLOAT_EQ(0.0f, values[2 + 2 * 8]) << "a dropped cell";

    // The inactive cells: the main grid's two, none in the refinement.
    ASSERT_EQ(0, grid->loadInactiveCells());
    EXPECT_EQ(2, grid->getGeometry(0, true)->getCellCount());
    EXPECT_EQ(0, grid->getGeometry(1, true)->getCellCount());

    // A second load reuses the cache and the init file.
    const auto cacheTime = std::filesystem::last_write_time(d.folder.file("grid.zqgrid"));
    std::unique_ptr<OpGrid> again = factory.createGridForPath(files[0], kind);
    ASSERT_EQ(0, again->loadGrid(options));
    EXPECT_EQ(cacheTime, std::filesystem::last_write_time(d.folder.file("grid.zqgrid")));
    EXPECT_EQ(2, again->getGeometryCount());
    EXPECT_EQ(32u, again->getGeometry(1)->getParentCells().size());
    EXPECT_EQ(2, again->getStaticVariableCount());
}

TEST_F(GrdeclGridLoad, FailuresAndRefinementErrors)
{
    TempFolder folder;
    GrdeclGrid grid;
    GridLoadOptions missing(folder.file("none.grdecl"), {});
    EXPECT_EQ(1, grid.loadGrid(missing));
    GridLoadOptions reload(folder.file("none.grdecl"), {});
    reload.reload = true;
    EXPECT_EQ(7, grid.loadGrid(reload));

    gridtest::DeckSpec spec;
    spec.nx = spec.ny = 2;
    spec.nz = 1;
    const std::string path = folder.file("g.grdecl");
    {
        std::ofstream out(path);
        gridtest::writeSpecgrid(out, spec);
        gridtest::writeCoord(out, spec);
    }
    EXPECT_EQ(2, grid.loadGrid(GridLoadOptions(path, {}))) << "no ZCORN";
    {
        // Vast dimensions with a few values: refused before anything is
        // sized by the dimensions.
        std::ofstream out(path);
        out << "SPECGRID\n 20000 5000 1 1 F /\nCOORD\n 12*0 /\nZCORN\n 8*1 /\n";
    }
    EXPECT_EQ(2, grid.loadGrid(GridLoadOptions(path, {}))) << "short COORD and ZCORN";
    EXPECT_FALSE(fileExists(folder.file("g.zqgrid")));
    {
        std::ofstream out(path, std::ios::app);
        gridtest::writeZcorn(out, spec);
        out << "DUALPORO\n";
    }
    EXPECT_EQ(30, grid.loadGrid(GridLoadOptions(path, {})));

    struct Case {
        const char* carfin;
        const char* detail;
    };
    const Case cases[] = {
        {"CARFIN\n'L' 1 2 1 1 1 1 3 1 1 /\nENDFIN\n", "dimensions are incompatible with parent cell limits"},
        {"CARFIN\n'L' 1 3 1 1 1 1 3 1 1 /\nENDFIN\n", "defines limits that are outside of parent grid GLOBAL"},
        {"CARFIN\n'L' 1 1 1 1 1 1 2 2 2 /\nENDFIN\nCARFIN\n'L' 2 2 1 1 1 1 2 2 2 /\nENDFIN\n", "was defined more than once."},
        {"CARFIN\n'L' 1 1 1 1 1 1 2 2 2 'X' /\nENDFIN\n", "references undefined parent grid 'X'"},
    };
    for (const Case& c : cases) {
        {
            std::ofstream out(path);
            gridtest::writeSpecgrid(out, spec);
            gridtest::writeCoord(out, spec);
            gridtest::writeZcorn(out, spec);
            out << c.carfin;
        }
        GrdeclGrid failing;
        EXPECT_EQ(24, failing.loadGrid(GridLoadOptions(path, {}))) << c.carfin;
        const std::string message = loaderErrorMessage(24);
        EXPECT_NE(std::string::npos, message.find(c.detail)) << message;
        EXPECT_FALSE(fileExists(folder.file("g.zqgrid"))) << "no cache is left: the next load reports it again";
    }
    {
        std::ofstream out(path);
        gridtest::writeSpecgrid(out, spec);
        gridtest::writeCoord(out, spec);
        gridtest::writeZcorn(out, spec);
        out << "CARFIN\n'L' 1 1 1 1 1 1 2 2 /\nENDFIN\n";
    }
    GrdeclGrid malformed;
    EXPECT_EQ(14, malformed.loadGrid(GridLoadOptions(path, {})));
}
