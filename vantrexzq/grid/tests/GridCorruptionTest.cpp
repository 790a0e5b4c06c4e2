// Damaged grid files end in a clear error or a valid load: never a crash, a
// hang or an allocation the file cannot justify. Each binary reader runs
// over its fixture cut at every 4-byte boundary (every record boundary of
// these formats) and with seeded random byte flips.
#include "CacheFixtures.h"
#include "GrdeclDeck.h"
#include "GridFileSupport.h"
#include "GridFixtures.h"

#include <zqgrid/GenericGrid.h>
#include <zqgrid/GenericGridConversion.h>
#include <zqgrid/GrdeclGrid.h>
#include <zqgrid/GenericGridRecords.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/SolutionFileRecords.h>
#include <zqgrid/SolutionIndexes.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileMessages.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <random>
#include <sstream>

namespace {
std::atomic<bool> g_tracking{false};
std::atomic<std::size_t> g_largest{0};

void* allocate(std::size_t size)
{
    if (g_tracking.load(std::memory_order_relaxed)) {
        std::size_t largest = g_largest.load(std::memory_order_relaxed);
        while (size > largest && !g_largest.compare_exchange_weak(largest, size)) {
        }
    }
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

using namespace vantrexzq;
using gridtest::TempFolder;

namespace {

constexpr int kFlips = 3000;
// The most any load here may take at once: a layer map of up to 2^20 slots
// is allowed whatever the file, everything else follows the file's size.
constexpr std::size_t kAllocationLimit = std::size_t(16) << 20;

// Runs the load over every cut and over seeded flips of the bytes written
// to path; the codes must be 0 or one of the allowed ones.
void torture(const std::string& path, const std::string& bytes, const std::function<int()>& load,
             const std::vector<int>& allowed, unsigned seed, std::size_t cutStep = 4, int flipCases = kFlips)
{
    const auto check = [&](const std::string& damaged, const std::string& what) {
        gridtest::writeBytes(path, damaged);
        g_largest = 0;
        g_tracking = true;
        const int code = load();
        g_tracking = false;
        EXPECT_TRUE(code == 0 || std::find(allowed.begin(), allowed.end(), code) != allowed.end())
            << what << ": code " << code;
        EXPECT_LE(g_largest.load(), kAllocationLimit) << what;
    };
    for (std::size_t size = 0; size < bytes.size(); size += cutStep)
        check(bytes.substr(0, size), "cut at " + std::to_string(size));
    std::mt19937 random(seed);
    for (int n = 0; n < flipCases; ++n) {
        std::string damaged = bytes;
        const int flips = 1 + int(random() % 4);
        for (int f = 0; f < flips; ++f)
            damaged[random() % damaged.size()] ^= static_cast<char>(1 << (random() % 8));
        check(damaged, "flip case " + std::to_string(n));
    }
    gridtest::writeBytes(path, bytes);
}

// Silences the warnings damaged companions give.
class QuietMessages {
public:
    QuietMessages() { m_previous = setFileMessageHandler([](int, const std::string&) {}); }
    ~QuietMessages() { setFileMessageHandler(std::move(m_previous)); }

private:
    FileMessageHandler m_previous;
};

class GridCorruption : public gridtest::GridEngineTest {};

} // namespace

TEST_F(GridCorruption, CacheAndCompanions)
{
    TempFolder folder;
    QuietMessages quiet;
    const std::string path = folder.file("RUN.zqgrid");
    for (bool big : {false, true}) {
        gridtest::ListSource source = gridtest::twoGridSource();
        gridtest::buildCache(path, source, 9, 1, big);
        const std::string cache = gridtest::readBytes(path);
        const std::string companion = gridtest::readBytes(path + "i");
        gridtest::TestGrid grid;
        torture(path, cache, [&] { return grid.loadPreprocessedGrid(path); }, {1, 2, 13}, big ? 11 : 12);
        ASSERT_EQ(0, grid.loadPreprocessedGrid(path));
        torture(path + "i", companion, [&] { return grid.loadInactiveCells(); }, {1, 2, 13, 19}, big ? 13 : 14);

        grid.getGeometry(1)->getParentCells() = {1, 1, 2, 2, 1, 1, 2, 2};
        ASSERT_EQ(0, grid.writeParentMap(path));
        const std::string map = gridtest::readBytes(folder.file("RUN.zqparent"));
        torture(folder.file("RUN.zqparent"), map, [&] { return grid.readParentMap(path); }, {1, 2, 27}, 15);
    }
    gridtest::TestGrid grid;
    ASSERT_EQ(0, grid.loadPreprocessedGrid(path));
    gridtest::Bytes nnc(true);
    nnc.i32(2741).i32(1).i32(2).i32(3).i32(0).i32(2).i32(3).i32(1).i32(1).i32(1).i32(3).i32(3).i32(3).i32(8).i32(3);
    torture(folder.file("RUN.zqnnc"), nnc.str(), [&] { return grid.loadNncFile(path); }, {2, 4}, 16);
    gridtest::Bytes flagged;
    flagged.i32(2715).i32(6).text("GLOBAL").i32(1).i32(7).i32(0).i32(4).text("LGR1").i32(3).i32(0);
    torture(folder.file("RUN.zqcrs"), flagged.str(), [&] {
        grid.loadFlaggedCells(path);
        return 0;
    }, {}, 17);
}

TEST(GridFileCorruption, GenericGridFile)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.vexgrid");
    FileAbstract file;
    ASSERT_TRUE(file.open(path, "wb"));
    writeGenericGridHeader(file, 9, false, 2);
    for (int grid = 0; grid < 2; ++grid) {
        GenericGridRecord record;
        record.name = grid ? "LGR1" : "GLOBAL";
        record.parentName = grid ? "GLOBAL" : "";
        record.dimensions[0] = record.dimensions[1] = record.dimensions[2] = 2;
        const std::int32_t faults[4] = {0, 1, 2, 0};
        writeGenericGridRecord(file, record, faults);
        for (int n = 1; n <= 8; ++n) {
            float corners[24];
            for (int c = 0; c < 24; ++c)
                corners[c] = float((n * 7 + c) % 11);
            writeGenericCornerCell(file, n, n % 3 ? 1 : 0, corners);
        }
        writeGenericGridEnd(file);
    }
    file.close();
    const std::string bytes = gridtest::readBytes(path);
    GenericGridConversion conversion;
    ASSERT_EQ(0, convertGenericGridFile(path, folder.file("RUN.zqgrid"), conversion));
    torture(path, bytes, [&] {
        GenericGridConversion again;
        return convertGenericGridFile(path, folder.file("RUN.zqgrid"), again);
    }, {1, 2, 13, 18}, 21);
}

TEST(GridFileCorruption, SolutionAndIndexFiles)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.vexinit");
    {
        FileAbstract file;
        ASSERT_TRUE(file.open(path, "wb"));
        writeInitHeader(file, 2);
        for (const char* name : {"PORO", "PERMX", "NTG"}) {
            writeVariableName(file, name, "-");
            const float values[6] = {1, 2, 3, 4, 5, 6};
            writeVariableValues(file, 0, 6, values);
            writeVariableValues(file, 1, 4, values);
        }
    }
    SolutionGridShape shape;
    shape.cellCounts = {6, 4};
    shape.activeCounts = {5, 4};
    const std::string bytes = gridtest::readBytes(path);
    torture(path, bytes, [&] {
        FileGenericIndex index(path, true);
        return index.buildInitial(shape, true) ? 0 : 2;
    }, {2}, 31);

    FileGenericIndex built(path, true);
    ASSERT_TRUE(built.buildInitial(shape, true));
    const std::string index = gridtest::readBytes(built.indexPath());
    torture(built.indexPath(), index, [&] {
        FileGenericIndex reader(path, true);
        return reader.readIndex() ? 0 : 2;
    }, {2}, 32);
}

TEST_F(GridCorruption, WellFile)
{
    TempFolder folder;
    const std::string wells = folder.file("RUN_000001.vexwell");
    {
        FileAbstract file;
        ASSERT_TRUE(file.open(wells, "wb"));
        writeWellFileHeader(file, 2);
        const std::int32_t head[4] = {0, 1, 1, 1};
        writeWellRecord(file, "P1", 1, head, 1);
        writeCompletionRecord(file, head, 1);
        writeWellRecord(file, "I1", 2, head, 0);
    }
    GenericGrid grid;
    torture(wells, gridtest::readBytes(wells), [&] { return grid.loadWellList(wells); }, {2}, 33);
    ASSERT_EQ(0, grid.loadWellList(wells));
    EXPECT_EQ(2, grid.getSimWellCount());
}

// Keyword text is not bounded by its size (repeat counts expand), but a
// damaged deck still ends in a clear error or a valid grid.
TEST_F(GridCorruption, GrdeclDeck)
{
    TempFolder folder;
    gridtest::DeckSpec spec;
    spec.nx = 3;
    spec.ny = 2;
    spec.nz = 2;
    spec.tiltX = 0.05;
    spec.faultColumn = 1;
    spec.faultThrow = 4.0;
    spec.repeatCounts = true;
    spec.actnum = {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::ostringstream text;
    gridtest::writeSpecgrid(text, spec);
    gridtest::writeCoord(text, spec);
    gridtest::writeZcorn(text, spec);
    gridtest::writeActnum(text, spec);
    gridtest::writeProperty(text, spec, "PORO", [](int i, int, int k) { return 0.1 + 0.01 * i + 0.1 * k; });
    text << "CARFIN\n'LGR1' 2 3 1 1 1 1 4 2 2 /\nENDFIN\n";
    const std::string path = folder.file("CASE.GRDECL");
    gridtest::writeBytes(path, text.str());
    const auto load = [&] {
        GrdeclGrid grid;
        std::filesystem::remove(grid.getPreprocessedGridFileName(path));
        std::filesystem::remove(grid.initFileName(path));
        GridLoadOptions options(path, {});
        return grid.loadGrid(options);
    };
    ASSERT_EQ(0, load());
    torture(path, text.str(), load, {2, 14, 24, 25, 30}, 41, 7, 1500);
}
