// Damaged files end in a clear error or a valid load: never a crash, a hang
// or an allocation the file cannot justify. Each reader runs over its
// fixture truncated at every record boundary and with seeded random byte
// flips.
#include "FileTestSupport.h"

#include <zqcorebase/FileAscii.h>
#include <zqcorebase/FileFortran.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <unistd.h>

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
using namespace vantrexzq::testing;

namespace {

constexpr int flipCases = 3000;

// Tracks the allocations of one load.
template <typename Load>
int watchedLoad(Load&& load)
{
    g_tracking = true;
    const int code = load();
    g_tracking = false;
    return code;
}

// The record file a reader of ours would read: a header with the counts of
// what follows, a title, integer, float and double arrays and a trailer.
constexpr std::int32_t fixtureMagic = 7001;

std::string writeRecordFixture(const std::string& path, int byteOrder, std::vector<std::int64_t>& boundaries)
{
    std::vector<std::int32_t> ints(1500);
    std::vector<float> floats(1200);
    std::vector<double> doubles(300);
    for (std::size_t i = 0; i < ints.size(); ++i)
        ints[i] = static_cast<std::int32_t>(i * 3);
    for (std::size_t i = 0; i < floats.size(); ++i)
        floats[i] = i % 7 == 0 ? -999999.0f : static_cast<float>(i) * 0.5f;
    for (std::size_t i = 0; i < doubles.size(); ++i)
        doubles[i] = static_cast<double>(i) / 3.0;
    FileFortran file;
    if (file.open(path, "wb", false) != 0)
        return std::string();
    file.setByteOrder(byteOrder);
    const std::int32_t header[4] = {fixtureMagic, static_cast<std::int32_t>(ints.size()),
                                    static_cast<std::int32_t>(floats.size()),
                                    static_cast<std::int32_t>(doubles.size())};
    file.writeIntRecords(4, header);
    const std::string title = "FIXTURE TITLE";
    file.file()->writeInt32(static_cast<std::int32_t>(title.size()));
    file.file()->writeBytes(title.data(), title.size());
    file.file()->writeInt32(static_cast<std::int32_t>(title.size()));
    file.writeIntRecords(static_cast<std::int64_t>(ints.size()), ints.data());
    file.writeFloatRecords(static_cast<std::int64_t>(floats.size()), floats.data());
    file.writeDoubleRecords(static_cast<std::int64_t>(doubles.size()), doubles.data());
    file.writeIntRecords(1, header + 1);
    file.close();
    const std::string bytes = readBytes(path);
    // Record boundaries: walk the markers as written.
    boundaries.clear();
    FileFortran reader;
    reader.open(path, "rb", false);
    reader.setByteOrder(byteOrder);
    std::int64_t at = 0;
    while (at < static_cast<std::int64_t>(bytes.size())) {
        boundaries.push_back(at);
        reader.seek(at);
        at += 8 + reader.readRecordMarker();
    }
    boundaries.push_back(at);
    return bytes;
}

// Reads the record fixture the way a loader does: counts from the header
// are trusted only as far as the file can hold them.
int loadRecordFixture(const std::string& path, int byteOrder)
{
    FileFortran file;
    if (file.open(path, "rb", false) != 0)
        return 1;
    file.setByteOrder(byteOrder);
    std::vector<std::int32_t> header;
    if (const int code = file.readIntRecords(4, header))
        return code;
    if (header[0] != fixtureMagic)
        return 14;
    std::string title;
    if (const int code = file.readStringRecord(title))
        return code;
    std::vector<std::int32_t> ints;
    if (const int code = file.readIntRecords(header[1], ints))
        return code;
    double minimum = 0;
    double maximum = 0;
    const std::int64_t floatsAt = file.tell();
    if (const int code = file.readFloatRange(header[2], minimum, maximum))
        return code;
    file.seek(floatsAt);
    if (const int code = file.skipRecords(4, header[2]))
        return code;
    std::vector<double> firstDoubles(8);
    const std::int64_t doublesAt = file.tell();
    if (const int code = file.readDoubleRecordsAt(doublesAt, 2, 8, firstDoubles.data()))
        return code;
    file.seek(doublesAt);
    std::vector<double> doubles;
    if (const int code = file.readDoubleRecords(header[3], doubles))
        return code;
    std::vector<std::int32_t> trailer;
    return file.readIntRecords(1, trailer);
}

struct Outcome {
    int valid = 0;
    int failed = 0;
    // Truncated copies that still loaded.
    int truncatedValid = 0;
    // The largest single allocation made by the loads.
    std::size_t largest = 0;
};

// Loads the copies truncated around every cut and the copies with random
// byte flips.
template <typename Load>
Outcome runDamagedCopies(const std::string& bytes, const std::vector<std::int64_t>& cuts, const std::string& path,
                         Load&& load)
{
    Outcome outcome;
    g_largest = 0;
    auto run = [&](const std::string& copy, bool truncated) {
        writeBytes(path, copy);
        const bool valid = watchedLoad(load) == 0;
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
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
    std::uniform_int_distribution<int> flips(1, 4);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < flipCases; ++i) {
        std::string copy = bytes;
        for (int f = flips(random); f > 0; --f)
            copy[position(random)] = static_cast<char>(byte(random));
        run(copy, false);
    }
    outcome.largest = g_largest.load();
    return outcome;
}

} // namespace

TEST(Corruption, RecordFilesEndInAnErrorOrAValidLoad)
{
    TempFolder folder;
    for (const int order : {ByteOrderBigEndian, ByteOrderLittleEndian}) {
        SCOPED_TRACE(order);
        const std::string fixture = folder.file("fixture.bin");
        std::vector<std::int64_t> boundaries;
        const std::string bytes = writeRecordFixture(fixture, order, boundaries);
        ASSERT_FALSE(bytes.empty());
        ASSERT_EQ(0, loadRecordFixture(fixture, order));
        ASSERT_EQ(9u, boundaries.size()) << "eight records";

        const std::string damaged = folder.file("damaged.bin");
        const Outcome outcome =
            runDamagedCopies(bytes, boundaries, damaged, [&] { return loadRecordFixture(damaged, order); });
        EXPECT_LT(outcome.largest, 2 * bytes.size()) << "nothing beyond what the file can hold is allocated";
        EXPECT_EQ(0, outcome.truncatedValid) << "every truncated copy is refused";
        EXPECT_GT(outcome.failed, 50);
        EXPECT_GT(outcome.valid, 0) << "flips inside the values still load";
    }
}

TEST(Corruption, KeywordTextEndsInAnErrorOrAValidLoad)
{
    TempFolder folder;
    std::string deck = "-- a small deck\nSPECGRID\n 4 3 2 1 F /\n\nCOORD\n";
    for (int i = 0; i < 20; ++i)
        deck += " 0.0 1.5 2.25 100.125 200.5 3000.75\n";
    deck += "/\nZCORN\n 96*2000.0 /\nACTNUM\n 10*1 2*0 12*1 /\nPORO\n 3*0.25 0.1, 0.2\n 19*0.3 /\n"
            "INCLUDE\n 'sub\\props.inc' /\n";
    const std::string path = folder.file("deck.grdecl");
    // The number of values and names read, -1 when a repeat passed the limit.
    const auto readDeck = [&]() -> std::int64_t {
        FileAscii file;
        if (!file.open(path))
            return -1;
        file.setValueLimit(1000);
        std::vector<std::string> tokens;
        std::vector<float> values;
        std::vector<int> ints;
        std::vector<std::string> names;
        std::int64_t total = 0;
        std::string line;
        while (file.readLine(line, "\r\n")) {
            if (line == "SPECGRID" || line == "ACTNUM")
                total += file.readKeywordInts(ints);
            else if (line == "INCLUDE")
                total += file.readKeywordQuotedStrings(names);
            else if (!line.empty() && line[0] >= 'A' && line[0] <= 'Z')
                total += file.readKeywordFloats(values);
            if (file.valueLimitReached())
                return -1;
        }
        return total;
    };
    writeBytes(path, deck);
    const std::int64_t expected = readDeck();
    ASSERT_EQ(5 + 120 + 96 + 24 + 24 + 2, expected);
    const auto load = [&] { return readDeck() == expected ? 0 : 2; };

    const Outcome outcome = runDamagedCopies(deck, lineStarts(deck), path, load);
    EXPECT_LT(outcome.largest, std::size_t(1) << 20);
    EXPECT_GT(outcome.failed, 0);
    EXPECT_GT(outcome.valid, 0);
}

TEST(Corruption, XmlFilesEndInAnErrorOrAValidLoad)
{
    TempFolder folder;
    const std::string path = folder.file("state.xml");
    {
        XMLFile file;
        ASSERT_TRUE(file.open(path, "w"));
        writeXMLHeader(file);
        writeXMLOpenTag(file, XmlGridState);
        for (int i = 0; i < 20; ++i) {
            writeXMLString(file, XmlName, "Well <" + std::to_string(i) + "> & 'co'");
            writeXMLInt(file, XmlTimeStep, i);
            writeXMLCData(file, XmlEquation, "A < B\nand C");
        }
        writeXMLCloseTag(file, XmlGridState);
    }
    const std::string bytes = readBytes(path);
    CapturedMessages quiet;
    const auto load = [&] {
        XMLFile file;
        if (!file.open(path, "r"))
            return 1;
        return readAllElements(file) ? 0 : 2;
    };
    ASSERT_EQ(0, load());
    const Outcome outcome = runDamagedCopies(bytes, lineStarts(bytes), path, load);
    EXPECT_LT(outcome.largest, std::size_t(1) << 20);
    EXPECT_GT(outcome.failed, 0);
    EXPECT_GT(outcome.valid, 0);
}
