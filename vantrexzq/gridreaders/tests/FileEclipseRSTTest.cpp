// Restart and INIT files: step file names, opening and moving between
// report steps, the header arrays and property values.
#include "RawRecords.h"
#include "RestartFixture.h"

#include <zqgridreaders/FileEclipseRST.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/PathUtils.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

// The position of each SEQNUM header of a restart file.
std::vector<std::int64_t> seqnumPositions(const std::string& path)
{
    std::vector<std::int64_t> positions;
    EclipseFileBase in;
    if (in.openForReading(path, EclKindRestart, false) != 0)
        return positions;
    while (true) {
        const std::int64_t at = in.tell();
        int code = 0;
        std::int32_t count = 0;
        int type = 0;
        if (in.readRecordHeader(code, count, type) != 0 || code == EclNoHeader)
            return positions;
        if (code == EclSEQNUM)
            positions.push_back(at);
        in.skipData(count, type);
    }
}

// Reads headers up to the keyword; false at the end or on an error.
bool findKeyword(FileEclipseRST& file, const std::string& wanted, std::int32_t& count, int& type)
{
    std::string padded = wanted;
    padded.resize(8, ' ');
    while (true) {
        int code = 0;
        std::string name;
        if (file.readRecordHeader(code, count, type, &name) != 0 || code == EclNoHeader)
            return false;
        if (name == padded)
            return true;
        if (file.skipData(count, type) != 0)
            return false;
    }
}

} // namespace

TEST(FileEclipseRST, StepFileNames)
{
    const struct {
        const char* path;
        int step;
        bool unified;
    } names[] = {
        {"run/CASE.X0012", 12, false}, {"CASE.UNRST", 0, true},   {"case.unrst", 0, true},
        {"CASE.X05", 5, false},        {"CASE.Y05", 105, false},  {"CASE.Z05", 205, false},
        {"CASE.x000012", 12, false},   {"CASE.X1", -1, false},    {"CASE", -1, false},
        {"a.b/CASE.F0003", 3, false},
    };
    for (const auto& n : names) {
        EXPECT_EQ(FileEclipseRST::stepFromFileName(n.path), n.step) << n.path;
        EXPECT_EQ(FileEclipseRST::detectUnified(n.path), n.unified) << n.path;
    }
    const struct {
        const char* path;
        int step;
        const char* expected;
    } steps[] = {
        {"CASE.X0012", 7, "CASE.x0007"},   {"CASE.X000012", 7, "CASE.x000007"}, {"CASE.X05", 7, "CASE.x07"},
        {"CASE.X05", 150, "CASE.y50"},     {"CASE.X05", 250, "CASE.z50"},       {"CASE.X05", 350, "CASE.000"},
        {"dir/CASE.X0001", 12345, "dir/CASE.x12345"},
    };
    for (const auto& s : steps)
        EXPECT_EQ(FileEclipseRST::stepFileName(s.path, s.step), s.expected) << s.path << " " << s.step;
}

TEST(FileEclipseRST, UnifiedFileMovesBetweenReportSteps)
{
    TempFolder folder;
    const std::string path = folder.file("CASE.UNRST");
    ASSERT_EQ(writeKeywordFile(path, unifiedRestart(3)), 0);
    const std::vector<std::int64_t> positions = seqnumPositions(path);
    ASSERT_EQ(positions.size(), 3u);

    FileEclipseRST file;
    int order = 0;
    ASSERT_EQ(file.openRestart(path, order), 0);
    EXPECT_EQ(order, ByteOrderBigEndian);
    EXPECT_TRUE(file.isUnified());
    EXPECT_FALSE(file.isInit());
    EXPECT_EQ(file.fileNumber(), 0);
    EXPECT_EQ(file.header().nx, 2);
    EXPECT_EQ(file.tell(), 0);
    for (const int step : {2, 0, 1}) {
        ASSERT_EQ(file.selectReportStep(positions[static_cast<std::size_t>(step)], step), 0);
        EXPECT_EQ(file.fileNumber(), step);
        std::int32_t count = 0;
        int type = 0;
        ASSERT_TRUE(findKeyword(file, "SEQNUM", count, type));
        std::int32_t seqnum = 0;
        ASSERT_EQ(file.readSeqnum(count, seqnum), 0);
        EXPECT_EQ(seqnum, step + 1);
        ASSERT_TRUE(findKeyword(file, "INTEHEAD", count, type));
        std::int64_t cells = 0;
        std::int32_t active = 0, nx = 0, ny = 0, nz = 0, connections = 0, phases = 0;
        double date = 0;
        ASSERT_EQ(file.readHeaderSummary(count, cells, active, nx, ny, nz, connections, date, phases), 0);
        EXPECT_EQ(cells, 4);
        EXPECT_EQ(active, 4);
        EXPECT_EQ(phases, 7);
        EXPECT_EQ(connections, 1);
        EXPECT_EQ(date, julianDayFromDate(step + 1, 1, 2015));
        ASSERT_TRUE(findKeyword(file, "DOUBHEAD", count, type));
        double time = 0;
        ASSERT_EQ(file.readDoubhead(count, time), 0);
        EXPECT_EQ(time, 10.0 * (step + 1));
        ASSERT_TRUE(findKeyword(file, "PRESSURE", count, type));
        std::vector<float> values;
        ASSERT_EQ(file.readValuesAsFloat(values, count, type), 4);
        const float base = 100.0f * static_cast<float>(step + 1);
        EXPECT_EQ(values, (std::vector<float>{base, base + 1, base + 2, base + 3}));
    }
    EXPECT_EQ(file.selectReportStep(readBytes(path).size() + 10, 1), 2);
    EXPECT_FALSE(file.moveTo(-1));
    file.closeFile();
    EXPECT_EQ(file.fileNumber(), -1);
    // The next selection opens the file again.
    ASSERT_EQ(file.selectReportStep(positions[1], 1), 0);
    std::int32_t count = 0;
    int type = 0;
    EXPECT_TRUE(findKeyword(file, "SWAT", count, type));
    EXPECT_EQ(file.readValueAt(3, count, type), 0.2f);
    EXPECT_EQ(file.readValueAt(5, count, type), 0.0f);
}

TEST(FileEclipseRST, SeparateFilesAreSwappedByStep)
{
    TempFolder folder;
    for (const int step : {1, 2, 4}) {
        StepSpec spec;
        spec.step = step;
        spec.pressureBase = 10.0f * static_cast<float>(step);
        char name[32];
        std::snprintf(name, sizeof name, "CASE.X%04d", step);
        ASSERT_EQ(writeKeywordFile(folder.file(name), restartStep(spec), ByteOrderLittleEndian), 0);
    }
    FileEclipseRST file;
    int order = 0;
    ASSERT_EQ(file.openRestart(folder.file("CASE.X0001"), order), 0);
    EXPECT_EQ(order, ByteOrderLittleEndian);
    EXPECT_FALSE(file.isUnified());
    EXPECT_EQ(file.fileNumber(), 1);
    std::vector<std::string> opened;
    while (file.openNextStepFile() == 0) {
        opened.push_back(fileNameOf(file.getFileName()));
        std::int32_t count = 0;
        int type = 0;
        ASSERT_TRUE(findKeyword(file, "PRESSURE", count, type));
        std::vector<float> values;
        ASSERT_EQ(file.readValuesAsFloat(values, count, type), 4);
        EXPECT_EQ(values[0], 10.0f * static_cast<float>(file.fileNumber()));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"CASE.X0002", "CASE.X0004"}));
    int step = 3;
    EXPECT_TRUE(file.findFirstStepFile(step));
    EXPECT_EQ(step, 4);
    EXPECT_EQ(file.openStepFile(3), 1);
    ASSERT_EQ(file.openStepFile(2), 0);
    EXPECT_EQ(file.fileNumber(), 2);
    file.setStepFileName(7);
    EXPECT_EQ(fileNameOf(file.getFileName()), "CASE.x0007");
    // Steps 3 to 102 missing after step 2: nothing more is opened.
    ASSERT_EQ(file.openStepFile(2), 0);
    ::unlink(folder.file("CASE.X0004").c_str());
    EXPECT_EQ(file.openNextStepFile(), 1);
    EXPECT_EQ(file.fileNumber(), 2);

    FileEclipseRST reopened;
    ASSERT_EQ(reopened.reopenAt(folder.file("CASE.X0001"), 0, ByteOrderLittleEndian, false, 2), 0);
    EXPECT_EQ(fileNameOf(reopened.getFileName()), "CASE.X0002");
    EXPECT_EQ(reopened.getByteOrder(), ByteOrderLittleEndian);
}

TEST(FileEclipseRST, HeaderArraysOfEveryLength)
{
    TempFolder folder;
    const std::string path = folder.file("CASE.UNRST");
    const std::vector<std::int32_t> full = inteHead({{9, 4}, {10, 5}, {11, 20}, {17, 3}, {65, 15}, {66, 3}, {67, 95},
                                                     {95, 300}, {176, 2}, {177, 8}, {179, 22}, {207, 12}, {208, 36}});
    std::vector<std::int32_t> of95(full.begin(), full.begin() + 95);
    std::vector<std::int32_t> of66(full.begin(), full.begin() + 66);
    of66[8] = 7;
    ASSERT_EQ(writeKeywordFile(path, {intKeyword("INTEHEAD", full), intKeyword("INTEHEAD", of95),
                                      intKeyword("INTEHEAD", of66), intKeyword("INTEHEAD", {1, 2, 3})}),
              0);
    FileEclipseRST file;
    int order = 0;
    ASSERT_EQ(file.openRestart(path, order), 0);
    std::int32_t count = 0;
    int type = 0;
    ASSERT_TRUE(findKeyword(file, "INTEHEAD", count, type));
    ASSERT_EQ(file.readIntehead(count), 0);
    EXPECT_EQ(file.header().simulator, 300);
    EXPECT_EQ(file.header().segmentsPerWell, 8);
    EXPECT_DOUBLE_EQ(file.header().date, julianDayFromDate(15, 3, 1995) + 0.5 + 0.025);
    ASSERT_TRUE(findKeyword(file, "INTEHEAD", count, type));
    ASSERT_EQ(file.readIntehead(count), 0);
    EXPECT_EQ(file.header().simulator, 300);
    EXPECT_EQ(file.header().segmentsPerWell, 0);
    EXPECT_EQ(file.header().wellCount, 3);
    const double date = file.header().date;
    ASSERT_TRUE(findKeyword(file, "INTEHEAD", count, type));
    ASSERT_EQ(file.readIntehead(count), 0);
    EXPECT_EQ(file.header().nx, 7);
    EXPECT_EQ(file.header().date, date);
    ASSERT_TRUE(findKeyword(file, "INTEHEAD", count, type));
    EXPECT_EQ(file.readIntehead(count), 2);
}

TEST(FileEclipseRST, LogicalHeaderHalvesDualPorosityLayers)
{
    TempFolder folder;
    const std::string path = folder.file("CASE.UNRST");
    const struct {
        std::int32_t simulator;
        bool dual;
        int radialItem;
        bool radial;
        std::int32_t nz;
    } cases[] = {
        {300, true, 4, true, 10}, {5000, true, 0, false, 20}, {100, false, 5, true, 20},
        {100, true, 4, false, 10}, {700, false, 5, false, 20},
    };
    for (const auto& c : cases) {
        std::vector<std::int32_t> logi(121, 0);
        logi[14] = c.dual ? 1 : 0;
        if (c.radialItem > 0)
            logi[static_cast<std::size_t>(c.radialItem - 1)] = 1;
        ASSERT_EQ(writeKeywordFile(path, {intKeyword("INTEHEAD", inteHead({{9, 1}, {10, 1}, {11, 20}, {95, c.simulator}})),
                                          intKeyword("LOGIHEAD", logi, EclLogi), intKeyword("LOGIHEAD", {1, 2})}),
                  0);
        FileEclipseRST file;
        int order = 0;
        ASSERT_EQ(file.openRestart(path, order), 0);
        std::int32_t count = 0;
        int type = 0;
        ASSERT_TRUE(findKeyword(file, "INTEHEAD", count, type));
        ASSERT_EQ(file.readIntehead(count), 0);
        ASSERT_TRUE(findKeyword(file, "LOGIHEAD", count, type));
        bool radial = !c.radial;
        bool dual = !c.dual;
        ASSERT_EQ(file.readLogihead(count, radial, dual), 0);
        EXPECT_EQ(radial, c.radial) << c.simulator;
        EXPECT_EQ(dual, c.dual) << c.simulator;
        EXPECT_EQ(file.header().nz, c.nz) << c.simulator;
        std::int32_t k = c.nz + 3;
        EXPECT_EQ(file.fractureLayer(k), 2);
        EXPECT_EQ(k, 3);
        EXPECT_EQ(file.fractureLayer(k), 1);
        ASSERT_TRUE(findKeyword(file, "LOGIHEAD", count, type));
        EXPECT_EQ(file.readLogihead(count, radial, dual), 2);
    }
}

TEST(FileEclipseRST, DualPorosityHalvesAndSingleValues)
{
    TempFolder folder;
    const std::string path = folder.file("CASE.INIT");
    std::vector<float> values(2500);
    std::vector<std::int32_t> ints(200);
    for (std::size_t n = 0; n < values.size(); ++n)
        values[n] = static_cast<float>(n);
    for (std::size_t n = 0; n < ints.size(); ++n)
        ints[n] = static_cast<std::int32_t>(n) * 2;
    ASSERT_EQ(writeKeywordFile(path, {intKeyword("INTEHEAD", inteHead({{9, 1}}, 50)), realKeyword("PORO", values),
                                      intKeyword("SATNUM", ints), doubleKeyword("TRANX", {1.5, 2.5}),
                                      charKeyword("NAMES", {"A", "B"})}),
              0);
    FileEclipseRST file;
    int order = 0;
    ASSERT_EQ(file.openInit(path, order), 0);
    EXPECT_TRUE(file.isInit());
    EXPECT_TRUE(file.isUnified());
    EXPECT_EQ(file.fileNumber(), 0);
    std::int32_t count = 0;
    int type = 0;
    ASSERT_TRUE(findKeyword(file, "PORO", count, type));
    const std::int64_t at = file.tell();
    const struct {
        std::int64_t matrix;
        std::int64_t whenShort;
        int part;
        float first;
        std::int64_t stored;
    } slices[] = {
        {1250, 0, 1, 0.0f, 1250}, {1250, 0, 2, 1250.0f, 1250}, {2000, 600, 1, 0.0f, 600},
        {2000, 600, 2, 600.0f, 1900}, {1250, 0, 3, 1250.0f, 1250}, {5000, 9000, 2, 0.0f, 0},
    };
    for (const auto& s : slices) {
        file.seek(at);
        std::vector<float> half;
        EXPECT_EQ(file.readPorositySlice(half, s.matrix, s.whenShort, count, type, s.part), s.stored) << s.matrix;
        ASSERT_EQ(static_cast<std::int64_t>(half.size()), s.stored);
        if (!half.empty()) {
            EXPECT_EQ(half.front(), s.first);
            EXPECT_EQ(half.back(), s.first + static_cast<float>(s.stored - 1));
        }
    }
    for (const std::int64_t position : {1, 1000, 1001, 2500}) {
        file.seek(at);
        EXPECT_EQ(file.readValueAt(position, count, type), static_cast<float>(position - 1));
    }
    file.seek(at);
    EXPECT_EQ(file.readValueAt(0, count, type), 0.0f);
    file.seek(at);
    EXPECT_EQ(file.readValueAt(2501, count, type), 0.0f);
    file.seek(at);
    ASSERT_EQ(file.skipData(count, type), 0);
    ASSERT_TRUE(findKeyword(file, "SATNUM", count, type));
    std::vector<float> converted;
    ASSERT_EQ(file.readValuesAsFloat(converted, count, type), 200);
    EXPECT_EQ(converted[199], 398.0f);
    ASSERT_TRUE(findKeyword(file, "TRANX", count, type));
    ASSERT_EQ(file.readValuesAsFloat(converted, count, type), 2);
    EXPECT_EQ(converted, (std::vector<float>{1.5f, 2.5f}));
    ASSERT_TRUE(findKeyword(file, "NAMES", count, type));
    EXPECT_EQ(file.readValuesAsFloat(converted, count, type), 0);
    // An INIT header too short for a restart file.
    EXPECT_EQ(FileEclipseRST().openRestart(path, order), 34);
    EXPECT_EQ(FileEclipseRST().openInit(folder.file("MISSING.INIT"), order), 1);
}

TEST(FileEclipseRST, ValuesStopAtABrokenRecord)
{
    TempFolder folder;
    const std::string path = folder.file("CASE.INIT");
    // Three values in a good record, then a record whose trailing length
    // differs, then one that is longer than the values still wanted.
    const std::string bytes = header("PORO", 9, "REAL", true)
        + record(floatBytes(1, true) + floatBytes(2, true) + floatBytes(3, true), true)
        + record(floatBytes(4, true) + floatBytes(5, true), true, 8, 12) + record(std::string(40, '\0'), true);
    writeBytes(path, bytes);
    FileEclipseRST file;
    ASSERT_EQ(file.openWithByteOrder(path, ByteOrderBigEndian, false), 0);
    std::int32_t count = 0;
    int type = 0;
    ASSERT_TRUE(findKeyword(file, "PORO", count, type));
    std::vector<float> values;
    EXPECT_EQ(file.readValuesAsFloat(values, count, type), 5);
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 4, 5}));
    // A count far beyond the file allocates only what the file can hold.
    file.seek(24);
    EXPECT_EQ(file.readValuesAsFloat(values, 2000000000, type), 5);
}
