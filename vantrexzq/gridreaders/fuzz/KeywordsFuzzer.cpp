// Eclipse keyword files from anywhere, binary in either byte order or
// formatted: every walk a loader makes ends in a code, reads only within
// the file and allocates no more than it can hold. The first byte chooses
// the walk (every keyword read by its type, formatted or binary; EGRID cells;
// GRID cells; restart; INIT); the rest is the file.
#include "EGridWalk.h"
#include "KeywordFileSupport.h"
#include "LoaderWalks.h"

#include <zqcorebase/FileMessages.h>

#include <zqfuzz/FuzzFiles.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

class CountingSink : public CornerCellSink {
public:
    int beginLayer(std::int32_t) override { return 0; }
    int placeCell(std::int32_t, std::int32_t, std::int32_t, std::int32_t, const float corners[24]) override
    {
        sum += corners[0] + corners[23];
        return 0;
    }
    int endLayers() override { return 0; }
    double sum = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setFileMessageHandler([](int, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned walk = data[0] % 6;
    const char* const names[] = {"CASE.FUNRST", "CASE.UNRST", "CASE.EGRID", "CASE.GRID", "CASE.UNRST", "CASE.INIT"};
    const std::string path = zqfuzz::writeInput(names[walk], data + 1, size - 1);
    int result = 0;
    switch (walk) {
    case 0:
    case 1: {
        const std::vector<Keyword> keywords = readKeywordFile(path, walk == 0, result);
        std::int64_t items = 0;
        for (const Keyword& k : keywords)
            items += static_cast<std::int64_t>(k.ints.size() + k.reals.size() + k.doubles.size() + k.strings.size());
        // Formatted numbers take at least two bytes each, binary ones four.
        zqfuzz::require(items <= static_cast<std::int64_t>(size));
        break;
    }
    case 2: {
        CountingSink sink;
        std::vector<std::int32_t> actnum;
        walkEGrid(path, sink, actnum);
        break;
    }
    case 3: {
        int cells = 0;
        walkGrid(path, cells);
        break;
    }
    default: {
        int keywords = 0;
        walkRestart(path, walk == 5, keywords);
        break;
    }
    }
    return 0;
}
