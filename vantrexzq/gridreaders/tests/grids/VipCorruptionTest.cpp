// Damaged VIP map files end in a clear error or a valid load: never a
// crash, a hang or an allocation the file cannot justify.
#include "DamagedFiles.h"
#include "VipMapWriter.h"

#include <zqgridreaders/VipMapIndex.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace viptest;

namespace {

class FixtureGrid : public OpGrid {
public:
    FixtureGrid()
    {
        for (int g = 0; g < 2; ++g) {
            GridGeometry* geometry = getOrCreateGeometry(g);
            geometry->setDimensions(2, 1, 1);
            geometry->initializeLayerMap();
            geometry->addCell(1, 1, 1);
            geometry->addCell(2, 1, 1);
        }
    }
    int loadGrid(const GridLoadOptions&) override { return 0; }
    int readStaticValues(int, int, int, std::vector<float>&) override { return 0; }
    int readDynamicValues(int, int, int, int, std::vector<float>&) override { return 0; }
    int readValues35(int, int, std::vector<float>&) override { return 0; }
    bool loadWellStates(int, const std::shared_ptr<WellStates>&) override { return false; }
    float getCellValue(int, int, int, int, int, int, int) override { return 0.0f; }
    float getCellValue2(int, int, int, int, int) override { return 0.0f; }
    void loadTimeStep(int) override {}
};

// Indexes the map file as a grid load does, then reads the corner points,
// every indexed array and every well section. 0 when all of it was read,
// the walk ended at the STOP record and the counts are the whole file's.
int walkMapFile(const std::string& path, const OpGrid& grid)
{
    FileVIPGrid map;
    int order = 0;
    if (const int result = map.open(path, false, order))
        return result;
    FileVIPIndex index;
    if (const int result = index.build(map, &grid))
        return result;
    if (map.position() >= map.fileSize() || index.stepCount() != 3 || index.variableCount() != 3
        || index.wellCount() != 2 || index.gridCount() != 2)
        return 2;
    VipArrayHeader header;
    double corners[24];
    if (!map.findArray(0, "CORP", true, header) || map.readCornerCell(corners) != 0 || map.readCornerCell(corners) != 0)
        return 2;
    for (int step = 0; step < index.stepCount(); ++step) {
        for (int g = 0; g < index.gridCount(); ++g) {
            for (int v = 0; v < index.variableCount(); ++v) {
                std::uint64_t position = 0;
                if (!index.arrayPosition(step, g, v, position))
                    continue;
                std::vector<float> values;
                int status = 0;
                if (map.reopenAt(static_cast<std::int64_t>(position)) != 0 || map.readArrayHeader(header) != 0
                    || map.readFloatArrayRecord(values, header.size, status) != header.size || status != 0)
                    return 2;
            }
            std::uint64_t position = 0;
            if (index.wellSectionPosition(step, g, position)) {
                VipWellHeader well;
                if (map.reopenAt(static_cast<std::int64_t>(position)) != 0 || map.readArrayHeader(header) != 0
                    || map.readWellHeader(well) != 0)
                    return 2;
            }
        }
    }
    return 0;
}

} // namespace

TEST(VipMapCorruption, MapFilesEndInAnErrorOrAValidLoad)
{
    gridstest::ScratchFolder folder;
    const FixtureGrid grid;
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::string path = folder.file("DAMAGED.map");
        ASSERT_EQ(0, writeRun(path, bigEndian));
        ASSERT_EQ(0, walkMapFile(path, grid));
        const std::string bytes = gridstest::readBytes(path);
        const gridstest::DamageOutcome outcome = gridstest::loadDamagedCopies(
            bytes, gridstest::recordStarts(bytes, bigEndian), path, 3000, [&] { return walkMapFile(path, grid); });
        EXPECT_EQ(0, outcome.truncatedValid) << "every cut copy is refused";
        EXPECT_GT(outcome.failed, 100);
        EXPECT_GT(outcome.valid, 0) << "flips inside the values still load";
        EXPECT_LT(outcome.largestAllocation, 2 * bytes.size() + 16384)
            << "nothing beyond what the file holds is allocated (besides fixed read buffers)";
    }
}
