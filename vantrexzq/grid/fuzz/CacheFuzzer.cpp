// Grid caches and their companions from anywhere (a cache beside a grid may
// come with it, or be damaged): a load ends in a code, reads only within
// the files and allocates no more than they can justify. The input: a byte
// naming the companion (0 inactive cells, 1 parent map, 2 connections,
// 3 flagged cells), the cache's length (32 bits, little-endian), the cache,
// then the companion.
#include <zqgrid/DetachedGridController.h>
#include <zqgrid/OpGrid.h>

#include <zqcorebase/FileMessages.h>

#include <zqfuzz/FuzzEngine.h>

#include <cstring>
#include <filesystem>

using namespace vantrexzq;
using zqfuzz::require;

namespace {

// A grid type that reads nothing of its own: only the cache files.
class CacheOnlyGrid : public OpGrid {
public:
    int loadGrid(const GridLoadOptions&) override { return 0; }
    int readStaticValues(int, int, int, std::vector<float>&) override { return 0; }
    int readDynamicValues(int, int, int, int, std::vector<float>&) override { return 0; }
    int readValues35(int, int, std::vector<float>&) override { return 0; }
    bool loadWellStates(int, const std::shared_ptr<WellStates>&) override { return false; }
    float getCellValue(int, int, int, int, int, int, int) override { return 0.0f; }
    float getCellValue2(int, int, int, int, int) override { return 0.0f; }
    void loadTimeStep(int) override {}
};

const char* const kCompanions[] = {"RUN.zqgridi", "RUN.zqparent", "RUN.zqnnc", "RUN.zqcrs"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setFileMessageHandler([](int, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    std::uint32_t cacheSize = 0;
    std::memcpy(&cacheSize, data + 1, 4);
    const size_t rest = size - 5;
    if (cacheSize > rest)
        return 0;
    const unsigned kind = data[0] % 4;
    fuzzengine::freshEngine();
    for (const char* name : kCompanions)
        std::filesystem::remove(zqfuzz::pathOf(name));
    const std::string path = zqfuzz::writeInput("RUN.zqgrid", data + 5, cacheSize);
    zqfuzz::writeInput(kCompanions[kind], data + 5 + cacheSize, rest - cacheSize);
    CacheOnlyGrid grid;
    if (grid.loadPreprocessedGrid(path) != 0)
        return 0;
    grid.loadInactiveCells();
    grid.readParentMap(path);
    return 0;
}
