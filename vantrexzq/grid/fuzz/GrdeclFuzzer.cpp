// GRDECL decks from anywhere: a load ends in a grid or a code, whatever the
// keywords, counts and repeat counts, within bounded memory; the cache it
// builds loads. The input is the deck.
#include <zqgrid/GrdeclGrid.h>
#include <zqgrid/GridLoadOptions.h>

#include <zqcorebase/FileMessages.h>

#include <zqfuzz/FuzzEngine.h>

#include <filesystem>

using namespace vantrexzq;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setFileMessageHandler([](int, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzengine::freshEngine();
    const std::string path = zqfuzz::writeInput("CASE.GRDECL", data, size);
    GrdeclGrid grid;
    // Nothing built from an earlier input may answer for this one.
    std::filesystem::remove(grid.getPreprocessedGridFileName(path));
    std::filesystem::remove(grid.initFileName(path));
    GridLoadOptions options(path, {});
    grid.loadGrid(options);
    return 0;
}
