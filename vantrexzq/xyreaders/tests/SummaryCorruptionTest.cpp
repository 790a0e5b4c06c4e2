// Damaged summary files: cut at every record boundary, and with bytes
// changed at random; each copy loads or is refused with a FileIOError.
#include "CorruptionSupport.h"
#include "SummaryFixtures.h"

#include <zqxyreaders/FileEclipseSummary.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

class SummaryCorruption : public ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        const std::vector<SummaryVector> vectors = {
            {"WOPR", "P1", 0, "STB/DAY"}, {"WBHP", "P2", 0, "PSIA"},    {"FOPT", ":+:+:+:+", 0, "STB"},
            {"BPR", ":+:+:+:+", 111, "PSIA"}, {"RPR", ":+:+:+:+", 2, "PSIA"}, {"COPR", "P1", 21, "STB/DAY"},
            {"SOFR", "P1", 3, "STB/DAY"},  {"GOPR", "G1", 0, "STB/DAY"}};
        SummaryCase c = summaryOf(vectors, {0.0f, 31.0f, 59.0f, 90.0f}, [](std::size_t v, float t) { return v + t; });
        dataPath = writeSummaryCase(path("RUN"), c);
        specPath = path("RUN.SMSPEC");
    }
    void load()
    {
        newStore();
        FileEclipseSummary reader;
        XYLoadOptions options;
        options.path = dataPath;
        reader.load(options, store.get());
    }
    std::string dataPath;
    std::string specPath;
};

} // namespace

TEST_F(SummaryCorruption, CutAtEveryRecordBoundary)
{
    for (const std::string& file : {specPath, dataPath}) {
        const std::string good = readFile(file);
        std::vector<std::size_t> cuts = recordBoundaries(good);
        // Inside the header and the data of a record too.
        for (std::size_t boundary : std::vector<std::size_t>(cuts))
            for (std::size_t inside : {boundary + 6, boundary + 26})
                if (inside < good.size())
                    cuts.push_back(inside);
        const int loaded = loadTruncatedCopies(file, good, cuts, [this] { load(); });
        EXPECT_GT(loaded, 0) << file;
        EXPECT_LT(loaded, static_cast<int>(cuts.size())) << file;
    }
}

TEST_F(SummaryCorruption, BytesChangedAtRandom)
{
    const long before = peakMemoryKilobytes();
    for (const std::string& file : {specPath, dataPath}) {
        const std::string good = readFile(file);
        loadFlippedCopies(file, good, 20240517u, 400, [this] { load(); });
    }
    EXPECT_LT(peakMemoryKilobytes() - before, 256 * 1024) << "no allocation far beyond the files";
}
