// The SPE10 model 1 grid of shared/data opened as a GRDECL grid, compared
// cell by cell with the corners and volumes OPM's reader gives for the same
// model's EGRID.
#include "GridFileSupport.h"
#include "GridFixtures.h"

#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridLoaderFactory.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace vantrexzq;
using gridtest::TempFolder;

namespace {

class RealGrid : public gridtest::GridEngineTest {};

const std::string kData = ZQ_SHARED_DATA_DIR;
const std::string kScript = std::string(ZQ_TEST_SOURCE_DIR) + "/tests/data/opm_corners.py";

struct OpmCell {
    int i, j, k;
    double corners[24];
    double volume;
};

// OPM's numbers for the EGRID, or an empty list when OPM cannot be run.
std::vector<OpmCell> opmCells(const std::string& egrid, const std::string& out)
{
    const std::string command = "/usr/bin/python3 '" + kScript + "' '" + egrid + "' '" + out + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        return {};
    std::vector<OpmCell> cells;
    std::ifstream in(out);
    OpmCell cell;
    while (in >> cell.i >> cell.j >> cell.k) {
        for (double& v : cell.corners)
            in >> v;
        in >> cell.volume;
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

TEST_F(RealGrid, Spe10Model1MatchesOpm)
{
    TempFolder folder;
    const std::string source = kData + "/grdecl/SPE10MODEL1.GRDECL";
    const std::string egrid = kData + "/eclipse/spe10m1/SPE10_MODEL1.EGRID";
    if (!fileExists(source) || !fileExists(egrid))
        GTEST_SKIP() << "shared/data is not there";
    const std::vector<OpmCell> expected = opmCells(egrid, folder.file("opm.txt"));
    if (expected.empty())
        GTEST_SKIP() << "OPM's reader (python3-opm-common) cannot be run";
    ASSERT_EQ(2000u, expected.size());

    const std::string path = folder.file("SPE10MODEL1.GRDECL");
    std::filesystem::copy_file(source, path);
    GridLoaderFactory factory;
    registerGridLibraryTypes(factory);
    int kind = -1;
    std::unique_ptr<OpGrid> grid = factory.createGridForPath(path, kind);
    ASSERT_EQ(13, kind);
    ASSERT_NE(nullptr, grid);
    ASSERT_EQ(0, grid->loadGrid(GridLoadOptions(path, {path})));

    // The cache was written beside the file and is what the grid read.
    const std::string cache = folder.file("SPE10MODEL1.zqgrid");
    GridCacheHeader header;
    ASSERT_TRUE(readCacheHeaderFor(cache, "zqgrid", header));
    EXPECT_EQ(13, header.gridKind);
    EXPECT_EQ(1, header.gridCount);

    gridtest::TestGrid reread;
    ASSERT_EQ(0, reread.loadPreprocessedGrid(cache));
    for (OpGrid* loaded : {grid.get(), static_cast<OpGrid*>(&reread)}) {
        GridGeometry& geometry = *loaded->getGeometry(0);
        std::int32_t ni, nj, nk;
        geometry.getDimensions(ni, nj, nk);
        ASSERT_EQ((std::array<std::int32_t, 3>{100, 1, 20}), (std::array<std::int32_t, 3>{ni, nj, nk}));
        ASSERT_EQ(2000, geometry.getCellCount());
        int mismatches = 0;
        for (const OpmCell& want : expected) {
            const HexCell cell = geometry.getCell(want.i, want.j, want.k);
            ASSERT_TRUE(cell) << want.i << " " << want.j << " " << want.k;
            for (int c = 0; c < 8; ++c) {
                const HexNode node = cell.getCorner(c);
                const double got[3] = {node.x(), node.y(), node.z()};
                for (int a = 0; a < 3; ++a)
                    if (std::fabs(got[a] - want.corners[3 * c + a]) > 1e-4 * std::max(1.0, std::fabs(want.corners[3 * c + a])))
                        ++mismatches;
            }
            EXPECT_NEAR(want.volume, cell.getVolume(), 1e-6 * want.volume) << want.i << " " << want.k;
        }
        EXPECT_EQ(0, mismatches);
    }
}
