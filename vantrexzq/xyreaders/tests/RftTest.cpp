// RFT and PLT files: small files written here, the real RFT file and its
// formatted twin against OPM's reader (ERft), and damaged copies.
#include "CorruptionSupport.h"
#include "OpmOracle.h"
#include "ReaderTestSupport.h"

#include <zqxyreaders/FileRFT.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

std::vector<std::string> wellEtc(const std::string& well)
{
    return {"DAYS", well, "", "FEET", "PSIA", "R", "STANDARD", "STB/DAY", "MSCF/DAY", "RB/DAY", "FT/SEC", "", "CP"};
}

// Two surveys of P1 (1 and 2 Feb 2000), one of P2 on 1 Feb, and P1 again on
// 1 Feb with an array of its own.
std::vector<Keyword> rftKeywords()
{
    return {
        realKeyword("TIME", {31.0f}),
        intKeyword("DATE", {1, 2, 2000}),
        charKeyword("WELLETC", wellEtc("P1")),
        intKeyword("CONKPOS", {1, 16777217}),
        realKeyword("DEPTH", {1000.0f, 1010.0f}),
        realKeyword("PRESSURE", {200.0f, 201.0f}),
        realKeyword("WELLPLT", {1.0f}),
        realKeyword("MFTAG", {1.0f, 2.0f}),

        realKeyword("TIME", {32.0f}),
        intKeyword("DATE", {2, 2, 2000}),
        charKeyword("WELLETC", wellEtc("P1")),
        realKeyword("DEPTH", {1000.0f}),
        charKeyword("HOSTGRID", {""}),

        realKeyword("TIME", {31.0f}),
        intKeyword("DATE", {1, 2, 2000}),
        charKeyword("WELLETC", wellEtc("P2")),
        realKeyword("DEPTH", {900.0f}),
        realKeyword("PRESSURE", {150.0f}),

        realKeyword("TIME", {31.0f}),
        intKeyword("DATE", {1, 2, 2000}),
        charKeyword("WELLETC", wellEtc("P1")),
        realKeyword("SWAT", {0.5f, 0.6f}),
    };
}

class RftTest : public ReaderTest {
protected:
    int load(const std::string& file, bool append = false) { return loadFile<FileRFT>(file, append).code; }
};

} // namespace

TEST_F(RftTest, SurveysByWellAndDate)
{
    writeKeywords(path("CASE.RFT"), rftKeywords());
    ASSERT_EQ(load(path("CASE.RFT")), 0);
    EXPECT_EQ(variables(OriginRft), (std::vector<std::string>{"CONKPOS", "DEPTH", "PRESSURE", "MFTAG", "SWAT"}));
    Collection* rft = collection(OriginRft);
    EXPECT_EQ(rft->getUnitsAt(1), "FEET");
    EXPECT_EQ(rft->getUnitsAt(2), "PSIA");
    EXPECT_EQ(rft->getUnitsAt(0), "");
    XYEntity* p1 = entity(OriginRft, "P1");
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->chainLength(), 2);
    EXPECT_EQ(p1->getDate(), julianDayFromDate(1, 2, 2000));
    EXPECT_EQ(p1->getTime(), 31.0);
    EXPECT_EQ(value(p1, 1, "CONKPOS"), 16777217.0) << "integers are stored exactly";
    EXPECT_EQ(value(p1, 1, "PRESSURE"), 201.0);
    EXPECT_EQ(value(p1, 1, "SWAT"), static_cast<double>(0.6f)) << "a later survey of the same well and date joins it";
    EXPECT_EQ(p1->rowMarkers(), (std::vector<float>{1.0f, 2.0f}));
    XYEntity* second = p1->getChainMemberAt(2);
    EXPECT_EQ(second->getDate(), julianDayFromDate(2, 2, 2000));
    EXPECT_EQ(value(second, 0, "PRESSURE"), 0.0) << "an array the survey does not write stays 0";
    EXPECT_EQ(value(entity(OriginRft, "P2"), 0, "DEPTH"), 900.0);
    EXPECT_TRUE(rft->isVariableFlagged(1)) << "DEPTH is an axis";
    EXPECT_TRUE(rft->isVariableFlagged(0)) << "CONKPOS is an axis";
    EXPECT_TRUE(store->hasRftEntities());
}

TEST_F(RftTest, AppendingAndFailures)
{
    writeKeywords(path("CASE.RFT"), rftKeywords());
    bool added = false;
    Collection* wells = store->findOrAddCollection(OriginWells, added);
    wells->initialize(OriginWells, 1, 2, 2);
    ASSERT_EQ(load(path("CASE.RFT"), true), 0);
    EXPECT_EQ(store->getCollectionCount(), 2);
    EXPECT_TRUE(entity(OriginRft, "P1"));
    EXPECT_EQ(load(path("CASE.RFT"), true), 12);

    writeKeywords(path("BAD.RFT"), {intKeyword("SEQHDR", {1}), realKeyword("DEPTH", {1.0f})});
    writeKeywords(path("EMPTY.RFT"), {realKeyword("TIME", {1.0f}), intKeyword("DATE", {1, 1, 2000})});
    const std::vector<std::pair<std::string, int>> cases = {
        {path("BAD.RFT"), 14}, {path("EMPTY.RFT"), 14}, {path("NONE.RFT"), 1}};
    for (const auto& c : cases) {
        newStore();
        EXPECT_EQ(load(c.first), c.second) << c.first;
    }
}

TEST_F(RftTest, TheRealFileAndItsFormattedTwinEqualOpm)
{
    if (!std::filesystem::is_directory(sharedEclipseFolder()))
        GTEST_SKIP() << "no shared data";
    copyShared("spe1rft", {"SPE1RFT.RFT", "SPE1RFT.FRFT"});
    for (const char* name : {"SPE1RFT.RFT", "SPE1RFT.FRFT"}) {
        const auto reference = opmDump("rft", path(name), path("opm.txt"));
        ASSERT_FALSE(reference.empty()) << name;
        newStore();
        ASSERT_EQ(load(path(name)), 0) << name;
        int compared = 0;
        std::set<std::string> records;
        for (const auto& block : reference) {
            // record|well|year-month-day|time|array
            std::vector<std::string> parts;
            std::size_t at = 0;
            for (std::size_t bar; (bar = block.label.find('|', at)) != std::string::npos; at = bar + 1)
                parts.push_back(block.label.substr(at, bar - at));
            parts.push_back(block.label.substr(at));
            ASSERT_EQ(parts.size(), 5u) << block.label;
            if (parts[4] == "TIME" || parts[4] == "DATE")
                continue;
            int year = 0, month = 0, day = 0;
            std::sscanf(parts[2].c_str(), "%d-%d-%d", &year, &month, &day);
            XYEntity* well = entity(OriginRft, parts[1]);
            ASSERT_TRUE(well) << parts[1];
            XYEntity* survey = well->nearestByDate(julianDayFromDate(day, month, year));
            ASSERT_EQ(survey->getDate(), julianDayFromDate(day, month, year)) << block.label;
            ASSERT_EQ(survey->getTime(), std::stod(parts[3])) << block.label;
            const int variable = survey->findVariable(parts[4]);
            ASSERT_GE(variable, 0) << block.label;
            ASSERT_EQ(survey->rowCount(), static_cast<int>(block.numbers.size())) << block.label;
            for (std::size_t r = 0; r < block.numbers.size(); ++r)
                ASSERT_EQ(survey->valueAt(static_cast<int>(r), variable), block.numbers[r]) << block.label;
            records.insert(parts[0]);
            ++compared;
        }
        EXPECT_EQ(records.size(), 242u) << name;
        EXPECT_GT(compared, 242 * 5) << name;
    }
}

TEST_F(RftTest, DamagedFilesLoadOrAreRefused)
{
    const std::string file = path("CASE.RFT");
    writeKeywords(file, rftKeywords());
    const std::string good = readFile(file);
    const auto loadCopy = [&] {
        newStore();
        FileRFT reader;
        XYLoadOptions options;
        options.path = file;
        reader.load(options, store.get());
    };
    std::vector<std::size_t> cuts = recordBoundaries(good);
    for (std::size_t boundary : std::vector<std::size_t>(cuts))
        if (boundary + 10 < good.size())
            cuts.push_back(boundary + 10);
    EXPECT_GT(loadTruncatedCopies(file, good, cuts, loadCopy), 0);
    const long before = peakMemoryKilobytes();
    loadFlippedCopies(file, good, 77u, 400, loadCopy);
    EXPECT_LT(peakMemoryKilobytes() - before, 256 * 1024);
}
