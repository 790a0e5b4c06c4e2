// Damaged files end in a clear error or a valid load: never a crash, a hang
// or an allocation the file cannot justify. Each reader walks its fixture
// truncated around every record (or line) boundary and with seeded random
// byte flips.
#include "CollectingCellSink.h"
#include "EGridFixture.h"
#include "EGridWalk.h"
#include "EclipseGridSupport.h"
#include "RestartFixture.h"

#include <zqgridreaders/EclipseRestartIndex.h>

#include <zqgridreaders/FileEclipseGrid.h>
#include <zqgridreaders/FileEclipseRST.h>

#include <zqgrid/WellStates.h>

#include <zqcorebase/FileMessages.h>

#include "LoaderWalks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <functional>
#include <random>

// The largest single allocation while tracking is on.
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
using namespace zqgridreaderstest;

namespace {

constexpr int flipCases = 3000;
constexpr int loaderFlipCases = 250;

struct Outcome {
    int valid = 0;
    int failed = 0;
    int truncatedValid = 0;
    std::size_t largest = 0;
};

// Loads the copies cut around every boundary and the copies with random
// byte flips; load gives 0 for a complete, valid load.
template <typename Load>
Outcome runDamagedCopies(const std::string& bytes, const std::vector<std::int64_t>& cuts, const std::string& path,
                         Load&& load, int flipCount = flipCases)
{
    Outcome outcome;
    g_largest = 0;
    auto run = [&](const std::string& copy, bool truncated) {
        writeBytes(path, copy);
        g_tracking = true;
        const bool valid = load() == 0;
        g_tracking = false;
        (valid ? outcome.valid : outcome.failed) += 1;
        if (valid && truncated)
            ++outcome.truncatedValid;
    };
    for (const std::int64_t cut : cuts) {
        for (const std::int64_t delta : {-5, -1, 0, 1, 4}) {
            const std::int64_t at = cut + delta;
            if (at >= 0 && at < static_cast<std::int64_t>(bytes.size()))
                run(bytes.substr(0, static_cast<std::size_t>(at)), true);
        }
    }
    std::mt19937 random(20251218);
    std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
    std::uniform_int_distribution<int> flips(1, 4);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < flipCount; ++i) {
        std::string copy = bytes;
        for (int f = flips(random); f > 0; --f)
            copy[position(random)] = static_cast<char>(byte(random));
        run(copy, false);
    }
    outcome.largest = g_largest.load();
    return outcome;
}

// ---- loaders: each walks its file as a loader of the program does -------------

class CountingSink : public CornerCellSink {
public:
    int beginLayer(std::int32_t) override { return 0; }
    int placeCell(std::int32_t, std::int32_t, std::int32_t, std::int32_t, const float corners[24]) override
    {
        sum += corners[0] + corners[23];
        ++cells;
        return 0;
    }
    int endLayers() override { return 0; }
    std::int64_t cells = 0;
    double sum = 0;
};

int loadEGrid(const std::string& path, std::int64_t expectedCells)
{
    CountingSink sink;
    std::vector<std::int32_t> actnum;
    const int code = walkEGrid(path, sink, actnum);
    return code != 0 ? code : (sink.cells == expectedCells ? 0 : 2);
}

int loadGrid(const std::string& path, int expectedCells)
{
    int cells = 0;
    const int code = walkGrid(path, cells);
    return code != 0 ? code : (cells == expectedCells ? 0 : 2);
}

int loadRestart(const std::string& path, int expectedKeywords, bool init)
{
    int keywords = 0;
    const int code = walkRestart(path, init, keywords);
    return code != 0 ? code : (keywords == expectedKeywords ? 0 : 2);
}

// The text form of keywords as the simulators print it.
std::string formattedText(const std::vector<Keyword>& keywords)
{
    std::string text;
    char line[64];
    const char* typeText[] = {"INTE", "REAL", "LOGI", "DOUB", "CHAR", "C010", "MESS"};
    for (const Keyword& k : keywords) {
        std::string name = k.name;
        name.resize(8, ' ');
        std::snprintf(line, sizeof line, " '%s' %11d '%s'\n", name.c_str(), k.count, typeText[k.type]);
        text += line;
        for (std::int32_t i = 0; i < k.count; ++i) {
            switch (k.type) {
            case EclInte: std::snprintf(line, sizeof line, " %11d", k.ints[static_cast<std::size_t>(i)]); break;
            case EclLogi: std::snprintf(line, sizeof line, "  %c", k.ints[static_cast<std::size_t>(i)] ? 'T' : 'F'); break;
            case EclReal: std::snprintf(line, sizeof line, " %16.8E", static_cast<double>(k.reals[static_cast<std::size_t>(i)])); break;
            case EclDoub: std::snprintf(line, sizeof line, " %22.14E", k.doubles[static_cast<std::size_t>(i)]); break;
            default: {
                std::string s = k.strings[static_cast<std::size_t>(i)];
                s.resize(k.type == EclCharN ? 10 : 8, ' ');
                std::snprintf(line, sizeof line, " '%s'", s.c_str());
                break;
            }
            }
            text += line;
            if ((i + 1) % 4 == 0 || i + 1 == k.count)
                text += "\n";
        }
    }
    return text;
}

std::vector<std::int64_t> lineStarts(const std::string& text)
{
    std::vector<std::int64_t> starts = {0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            starts.push_back(static_cast<std::int64_t>(i + 1));
    }
    return starts;
}

void expectDamageHandled(const Outcome& outcome, std::size_t fileSize, std::size_t allocationFactor)
{
    EXPECT_LT(outcome.largest, allocationFactor * fileSize + 4096) << "nothing beyond what the file holds is allocated";
    EXPECT_EQ(outcome.truncatedValid, 0) << "every truncated copy is refused";
    EXPECT_GT(outcome.failed, 100);
    EXPECT_GT(outcome.valid, 0) << "flips inside the values still load";
}

} // namespace

TEST(EclipseCorruption, EGridFilesEndInAnErrorOrAValidLoad)
{
    TempFolder folder;
    EGridSpec spec;
    spec.nx = 4;
    spec.ny = 3;
    spec.nz = 2;
    spec.layerRanges = {{1, 2}};
    for (const int order : {ByteOrderBigEndian, ByteOrderLittleEndian}) {
        const std::string fixture = folder.file("FIXTURE.EGRID");
        ASSERT_EQ(writeKeywordFile(fixture, fixtureEGrid(spec), order), 0);
        ASSERT_EQ(loadEGrid(fixture, 24), 0);
        const std::string bytes = readBytes(fixture);
        const std::string damaged = folder.file("DAMAGED.EGRID");
        const Outcome outcome = runDamagedCopies(bytes, recordBoundaries(bytes, order == ByteOrderBigEndian), damaged,
                                                 [&] { return loadEGrid(damaged, 24); });
        expectDamageHandled(outcome, bytes.size(), 2);
    }
}

TEST(EclipseCorruption, GridFilesEndInAnErrorOrAValidLoad)
{
    TempFolder folder;
    std::vector<Keyword> keywords = {intKeyword("DIMENS", {2, 2, 1}), charKeyword("RADIAL", {"FALSE"}),
                                     intKeyword("LGRHEAD", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})};
    for (int cell = 0; cell < 4; ++cell) {
        keywords.push_back(intKeyword("COORDS", {cell % 2 + 1, cell / 2 + 1, 1, cell + 1, 1}));
        std::vector<float> corners(24);
        for (std::size_t n = 0; n < corners.size(); ++n)
            corners[n] = static_cast<float>(cell * 100 + static_cast<int>(n));
        keywords.push_back(realKeyword("CORNERS", corners));
    }
    const std::string fixture = folder.file("FIXTURE.GRID");
    ASSERT_EQ(writeKeywordFile(fixture, keywords), 0);
    ASSERT_EQ(loadGrid(fixture, 4), 0);
    const std::string bytes = readBytes(fixture);
    const std::string damaged = folder.file("DAMAGED.GRID");
    const Outcome outcome =
        runDamagedCopies(bytes, recordBoundaries(bytes, true), damaged, [&] { return loadGrid(damaged, 4); });
    expectDamageHandled(outcome, bytes.size(), 2);
}

TEST(EclipseCorruption, RestartFilesEndInAnErrorOrAValidLoad)
{
    TempFolder folder;
    for (const int order : {ByteOrderBigEndian, ByteOrderLittleEndian}) {
        const std::string fixture = folder.file("FIXTURE.UNRST");
        ASSERT_EQ(writeKeywordFile(fixture, unifiedRestart(2), order), 0);
        const int expected = static_cast<int>(unifiedRestart(2).size());
        ASSERT_EQ(loadRestart(fixture, expected, false), 0);
        const std::string bytes = readBytes(fixture);
        const std::string damaged = folder.file("DAMAGED.UNRST");
        const Outcome outcome = runDamagedCopies(bytes, recordBoundaries(bytes, order == ByteOrderBigEndian), damaged,
                                                 [&] { return loadRestart(damaged, expected, false); });
        expectDamageHandled(outcome, bytes.size(), 2);
    }
}

TEST(EclipseCorruption, InitFilesEndInAnErrorOrAValidLoad)
{
    TempFolder folder;
    std::vector<float> poro(150);
    for (std::size_t n = 0; n < poro.size(); ++n)
        poro[n] = 0.1f + 0.001f * static_cast<float>(n);
    const std::vector<Keyword> keywords = {
        intKeyword("INTEHEAD", inteHead({{9, 5}, {10, 5}, {11, 6}, {12, 150}, {95, 100}})),
        intKeyword("LOGIHEAD", std::vector<std::int32_t>(121, 0), EclLogi),
        doubleKeyword("DOUBHEAD", std::vector<double>(229, 0.5)),
        realKeyword("PORO", poro),
        realKeyword("PERMX", poro),
        intKeyword("SATNUM", std::vector<std::int32_t>(150, 1)),
        charKeyword("TABNAMES", {"A", "B"}),
    };
    const std::string fixture = folder.file("FIXTURE.INIT");
    ASSERT_EQ(writeKeywordFile(fixture, keywords), 0);
    const int expected = static_cast<int>(keywords.size());
    ASSERT_EQ(loadRestart(fixture, expected, true), 0);
    const std::string bytes = readBytes(fixture);
    const std::string damaged = folder.file("DAMAGED.INIT");
    const Outcome outcome = runDamagedCopies(bytes, recordBoundaries(bytes, true), damaged,
                                             [&] { return loadRestart(damaged, expected, true); });
    expectDamageHandled(outcome, bytes.size(), 2);
}

TEST(EclipseCorruption, FormattedFilesEndInAnErrorOrAValidLoad)
{
    TempFolder folder;
    std::vector<Keyword> keywords = unifiedRestart(2);
    keywords.push_back(charKeyword("NAMES", {"ABCDEFGHIJ", "KLMNOPQRST"}, EclCharN));
    const std::string text = formattedText(keywords);
    const std::string path = folder.file("CASE.FUNRST");
    writeBytes(path, text);
    int result = -1;
    ASSERT_EQ(readKeywordFile(path, true, result).size(), keywords.size());
    ASSERT_EQ(result, 0);
    const auto load = [&] {
        int code = -1;
        const std::size_t read = readKeywordFile(path, true, code).size();
        return code != 0 ? code : (read == keywords.size() ? 0 : 2);
    };
    const Outcome outcome = runDamagedCopies(text, lineStarts(text), path, load);
    EXPECT_LT(outcome.largest, 5 * text.size() + 4096);
    EXPECT_GT(outcome.failed, 100);
    EXPECT_GT(outcome.valid, 0);
}

namespace {

// Every eighth byte of a file that has no records.
std::vector<std::int64_t> everyEighthByte(const std::string& bytes)
{
    std::vector<std::int64_t> cuts;
    for (std::int64_t at = 0; at <= static_cast<std::int64_t>(bytes.size()); at += 8)
        cuts.push_back(at);
    return cuts;
}

// The largest allocation of a load of the undamaged files.
std::size_t largestAllocation(const std::function<int()>& load)
{
    g_largest = 0;
    g_tracking = true;
    const int result = load();
    g_tracking = false;
    EXPECT_EQ(result, 0);
    return g_largest.load();
}

} // namespace

TEST(EclipseCorruption, IndexFilesEndInAnErrorOrAValidLoad)
{
    TempFolder folder;
    RunSpec run;
    run.localGrid = true;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    for (const char* source : {"CASE.UNRST", "CASE.INIT"}) {
        const bool init = std::string(source) == "CASE.INIT";
        FileEclipseRST reader;
        int order = 0;
        ASSERT_EQ(init ? reader.openInit(folder.file(source), order) : reader.openRestart(folder.file(source), order), 0);
        FileRSTIndex built;
        ASSERT_EQ(built.indexRestartSeries(reader), 0);
        const std::string indexPath = FileRSTIndex::indexPathFor(folder.file(source), init);
        const std::string bytes = readBytes(indexPath);
        const std::string damaged = folder.file("DAMAGED.zqrst");
        FileRSTIndex index;
        const Outcome outcome = runDamagedCopies(bytes, everyEighthByte(bytes), damaged,
                                                 [&] { return index.readIndex(damaged) ? 0 : 2; });
        expectDamageHandled(outcome, bytes.size(), 2);
    }
}

TEST(EclipseCorruption, EclipseGridsOpenFromDamagedRunFilesOrFail)
{
    // The reads that fail are reported; the reports are not looked at here.
    struct QuietMessages {
        FileMessageHandler previous = setFileMessageHandler([](int, const std::string&) {});
        ~QuietMessages() { setFileMessageHandler(std::move(previous)); }
    } quiet;
    TempFolder folder;
    RunSpec run;
    run.localGrid = true;
    run.steps = 2;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    for (const char* name : {"CASE.EGRID", "CASE.INIT", "CASE.UNRST"}) {
        const std::string bytes = readBytes(folder.file(name));
        auto load = [&] {
            int result = -1;
            auto grid = openRun(folder, "CASE.EGRID", {"CASE.INIT", "CASE.UNRST"}, result);
            std::vector<float> values(12);
            for (int step = 0; step < grid->getTimeStepCount(); ++step) {
                grid->readDynamicValues(step, 0, 0, 1, values);
                grid->loadWellStates(step, WellStates::create());
                grid->getCellValue(step, 0, 1, 1, 1, 0, 1);
            }
            grid->readStaticValues(0, 1, 1, values);
            // A truncated restart run keeps the steps before the damage.
            return result != 0 ? result : (grid->getTimeStepCount() == run.steps ? 0 : 2);
        };
        const std::size_t undamaged = largestAllocation(load);
        // Each load writes its caches: fewer flips than the readers get.
        const Outcome outcome =
            runDamagedCopies(bytes, recordBoundaries(bytes, true), folder.file(name), load, loaderFlipCases);
        writeBytes(folder.file(name), bytes);
        EXPECT_LT(outcome.largest, 4 * undamaged + 2 * bytes.size() + 65536) << name;
        EXPECT_GT(outcome.failed, 50) << name;
        // Truncated INIT and restart runs keep what came before the damage
        // (runs still being written); the readers' own tests refuse every
        // truncated record.
        EXPECT_GT(outcome.valid, 0) << name;
        std::filesystem::remove(folder.file("CASE.zqrst"));
        std::filesystem::remove(folder.file("CASE.zqinit"));
    }
}

TEST(EclipseCorruption, DifferenceFilesOfDamagedRunsAreCompleteOrNotWritten)
{
    TempFolder folder;
    RunSpec run;
    run.steps = 2;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    ASSERT_EQ(writeRun(folder, "COMP", run), 0);
    const std::string bytes = readBytes(folder.file("COMP.UNRST"));
    const std::string output = folder.file("DELTA.unrst");
    auto load = [&] {
        std::filesystem::remove(output);
        std::filesystem::remove(folder.file("COMP.zqrst"));
        int result = -1;
        auto grid = openRun(folder, "CASE.EGRID", {"CASE.INIT", "CASE.UNRST"}, result);
        GridLoadOptions comparison(folder.file("CASE.EGRID"), {folder.file("COMP.UNRST")});
        comparison.reload = true;
        comparison.deltaPass = true;
        result = grid->loadGrid(comparison);
        if (result == 0)
            result = grid->createPreprocessedGrid(output, 1, false);
        const bool written = std::filesystem::exists(output);
        EXPECT_EQ(written, result == 0);
        if (written) {
            int read = -1;
            readKeywordFile(output, false, read);
            EXPECT_EQ(read, 0) << "a difference file in place is complete";
        }
        return result;
    };
    const std::size_t undamaged = largestAllocation(load);
    const Outcome outcome =
        runDamagedCopies(bytes, recordBoundaries(bytes, true), folder.file("COMP.UNRST"), load, loaderFlipCases);
    EXPECT_LT(outcome.largest, 4 * undamaged + 2 * bytes.size() + 65536);
    EXPECT_GT(outcome.failed, 10);
    EXPECT_GT(outcome.valid, 0);
}
