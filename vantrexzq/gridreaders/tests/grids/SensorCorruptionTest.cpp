// Damaged SENSOR map files end in a clear error or a valid load: never a
// crash, a hang or an allocation the file cannot justify.
#include "DamagedFiles.h"
#include "SensorMapWriter.h"

#include <zqgridreaders/SensorGrid.h>
#include <zqgridreaders/SensorIndex.h>
#include <zqgridreaders/SensorMapFile.h>

#include <zqgrid/FaultData.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace sensortest;

namespace {

// Every section adds a step, an array or a well, so a file cut between
// two sections no longer matches the counts of the whole one.
SensorMap fixtureMap(bool bigEndian)
{
    SensorMap map;
    map.bigEndian = bigEndian;
    map.ni = 3;
    map.nj = 2;
    map.layers = 2;
    map.valuesPerRecord = 5;
    map.fillRegular();
    map.faults = {{-1, 1, 1, 2, 1, 2, 0, 1}, {1, 2, -1, 1, 1, 1, 0, 2}};
    const std::size_t n = static_cast<std::size_t>(map.cellCount());
    SensorSection wells1;
    wells1.label = "WELL";
    wells1.step = 1;
    wells1.wells = {{"P1", 1, {{1, 1, 1}, {1, 1, 2}}}};
    SensorSection wells2 = wells1;
    wells2.step = 2;
    wells2.wells = {{"P2", -2, {{2, 2, 1}}}};
    SensorSection sat = arraySection("SAT", 2, n, 0.2);
    sat.second.assign(n, 0.7);
    map.sections = {arraySection("KX", 0, n, 3.0), arraySection("PRES", 1, n, 100.0), wells1, sat, wells2,
                    arraySection("PRES", 3, n, 90.0)};
    return map;
}

// Indexes the map file, reads every indexed array and well section and the
// faults. 0 when all of it was read and the counts are the whole file's.
int walkMapFile(const std::string& path)
{
    FileSensorGrid map;
    if (const int result = map.open(path, false))
        return result;
    FileSensorIndex restart(false);
    FileSensorIndex initial(true);
    if (const int result = restart.buildRestartIndex(map))
        return result;
    if (const int result = initial.buildInitialIndex(map, restart))
        return result;
    if (restart.stepCount() != 3 || restart.variableCount() != 3 || initial.variableCount() != 6
        || restart.wellCount() != 2)
        return 2;
    const int byteOrder = map.getByteOrder();
    map.rewind();
    SensorMapHeader header;
    if (map.readHeader(header) != 0)
        return 2;
    const std::int64_t cells = header.cellCount;
    std::vector<float> values(static_cast<std::size_t>(cells));
    for (const FileSensorIndex* index : {&initial, &restart}) {
        for (int step = 0; step < index->stepCount(); ++step) {
            for (int variable = 0; variable < index->variableCount(); ++variable) {
                int source = 0;
                std::uint64_t position = 0;
                if (!index->arrayPosition(step, 0, variable, source, position))
                    continue;
                FileSensorGrid reader;
                if (reader.reopenAt(path, static_cast<std::int64_t>(position), byteOrder) != 0
                    || reader.readValues(values.data(), cells) != cells)
                    return 2;
            }
            int source = 0;
            std::uint64_t position = 0;
            if (index == &restart && restart.wellPosition(step, 0, source, position) && position != 0) {
                FileSensorGrid reader;
                std::vector<std::string> names;
                std::vector<std::int32_t> wellCells;
                std::int32_t largest = 0;
                if (reader.reopenAt(path, static_cast<std::int64_t>(position), byteOrder) != 0
                    || reader.readWellList(names, wellCells, largest) != 0)
                    return 2;
            }
        }
    }
    SensorGrid grid;
    FaultData faults(grid);
    std::string message;
    return map.readFaults(faults, message) ? 0 : 2;
}

class SensorCorruption : public gridstest::GridEngineTest {};

} // namespace

TEST(SensorMapCorruption, MapFilesEndInAnErrorOrAValidLoad)
{
    gridstest::ScratchFolder folder;
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::string bytes = fixtureMap(bigEndian).bytes();
        const std::string path = folder.file("DAMAGED.f71");
        gridstest::writeText(path, bytes);
        ASSERT_EQ(0, walkMapFile(path));
        const gridstest::DamageOutcome outcome = gridstest::loadDamagedCopies(
            bytes, gridstest::recordStarts(bytes, bigEndian), path, 3000, [&] { return walkMapFile(path); });
        EXPECT_EQ(0, outcome.truncatedValid) << "every cut copy is refused";
        EXPECT_GT(outcome.failed, 100);
        EXPECT_GT(outcome.valid, 0) << "flips inside the values still load";
        EXPECT_LT(outcome.largestAllocation, 2 * bytes.size() + 16384)
            << "nothing beyond what the file holds is allocated (besides fixed read buffers)";
    }
}

TEST_F(SensorCorruption, GridLoadsEndInAnErrorOrAGrid)
{
    gridstest::ScratchFolder folder;
    const std::string bytes = fixtureMap(false).bytes();
    const std::string path = folder.file("DAMAGED.71");
    const auto load = [&] {
        SensorGrid grid;
        return grid.loadGrid(GridLoadOptions(path, {path}));
    };
    gridstest::writeText(path, bytes);
    ASSERT_EQ(0, load());
    const gridstest::DamageOutcome outcome =
        gridstest::loadDamagedCopies(bytes, gridstest::recordStarts(bytes, false), path, 300, load);
    EXPECT_GT(outcome.failed, 10);
    EXPECT_GT(outcome.valid, 0);
}
