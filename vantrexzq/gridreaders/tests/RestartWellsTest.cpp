// The well, connection, segment and group arrays of a report step, and the
// well nodes made from them.
#include "RawRecords.h"
#include "RestartFixture.h"

#include <zqgridreaders/FileEclipseRST.h>

#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

struct Counts {
    std::int32_t wells = 2;
    std::int32_t itemsPerWell = 80;
    std::int32_t wordsPerWell = 3;
    std::int32_t connectionsPerWell = 3;
    std::int32_t itemsPerConnection = 25;
    std::int32_t groups = 2;
    std::int32_t itemsPerGroup = 5;
    std::int32_t wordsPerGroup = 1;
    std::int32_t segmentedWells = 1;
    std::int32_t segmentsPerWell = 4;
    std::int32_t itemsPerSegment = 18;
    std::int32_t simulator = 100;
    std::int32_t nz = 5;
};

Keyword countsHead(const Counts& c)
{
    return intKeyword("INTEHEAD", inteHead({{9, 3}, {10, 3}, {11, c.nz}, {17, c.wells}, {18, c.connectionsPerWell},
                                            {21, c.groups}, {25, c.itemsPerWell}, {28, c.wordsPerWell},
                                            {33, c.itemsPerConnection}, {37, c.itemsPerGroup}, {40, c.wordsPerGroup},
                                            {95, c.simulator}, {176, c.segmentedWells}, {177, c.segmentsPerWell},
                                            {179, c.itemsPerSegment}}));
}

// A file of the keywords opened with the INTEHEAD (the first keyword) read.
class StepFile {
public:
    explicit StepFile(const std::vector<Keyword>& keywords)
    {
        writeKeywordFile(m_folder.file("CASE.UNRST"), keywords);
        int order = 0;
        m_file.openRestart(m_folder.file("CASE.UNRST"), order);
        next();
        m_file.readIntehead(count);
    }
    // The next header; false at the end.
    bool next()
    {
        int code = 0;
        return m_file.readRecordHeader(code, count, type) == 0 && code != EclNoHeader;
    }
    FileEclipseRST* operator->() { return &m_file; }
    const std::string& folder() const { return m_folder.path(); }

    std::int32_t count = 0;
    int type = 0;

private:
    TempFolder m_folder;
    FileEclipseRST m_file;
};

std::vector<std::int32_t> wellItems(const Counts& c, std::initializer_list<std::initializer_list<std::pair<int, std::int32_t>>> wells)
{
    std::vector<std::int32_t> items(static_cast<std::size_t>(c.wells * c.itemsPerWell), 0);
    std::size_t w = 0;
    for (const auto& well : wells) {
        for (const auto& item : well)
            items[w * static_cast<std::size_t>(c.itemsPerWell) + static_cast<std::size_t>(item.first - 1)] = item.second;
        ++w;
    }
    return items;
}

// ICON of the wells: per well its connections as {index, i, j, k, status, segment}.
std::vector<std::int32_t> connectionItems(const Counts& c, const std::vector<std::vector<std::array<std::int32_t, 6>>>& wells)
{
    std::vector<std::int32_t> items(static_cast<std::size_t>(c.wells * c.connectionsPerWell * c.itemsPerConnection), 0);
    for (std::size_t w = 0; w < wells.size(); ++w) {
        for (std::size_t n = 0; n < wells[w].size(); ++n) {
            const std::size_t at = (w * static_cast<std::size_t>(c.connectionsPerWell) + n) * static_cast<std::size_t>(c.itemsPerConnection);
            const auto& con = wells[w][n];
            items[at] = con[0];
            items[at + 1] = con[1];
            items[at + 2] = con[2];
            items[at + 3] = con[3];
            items[at + 5] = con[4];
            if (c.itemsPerConnection >= 15)
                items[at + 14] = con[5];
        }
    }
    return items;
}

} // namespace

TEST(RestartWells, WellRecordsKeepTheirItems)
{
    Counts c;
    const std::vector<std::int32_t> iwel = wellItems(c, {{{1, 4}, {2, 5}, {3, 0}, {5, 8}, {6, 9}, {7, 0}, {11, 1}, {43, 17}, {71, 1}},
                                                         {{1, 1}, {2, 2}, {3, 3}, {7, 9}, {11, -1}, {71, 0}}});
    StepFile file({countsHead(c), intKeyword("IWEL", iwel), intKeyword("IWEL", {1, 2})});
    ASSERT_TRUE(file.next());
    ASSERT_EQ(file->readIwel(file.count), 0);
    EXPECT_EQ(file->wellData(), (std::vector<std::int32_t>{4, 5, 1, 8, 9, 1, 1, 17, 1, 1, 2, 3, 0, 0, 4, 0, 0, 0}));
    ASSERT_TRUE(file.next());
    EXPECT_EQ(file->readIwel(file.count), 2);
    EXPECT_TRUE(file->wellData().empty());
}

TEST(RestartWells, WellNamesFromTheirWords)
{
    const struct {
        const char* label;
        std::int32_t simulator;
        std::vector<std::string> words;
        std::vector<std::string> names;
    } cases[] = {
        {"first words", 100, {"PROD", "X", "Y", "INJ", "", ""}, {"PROD", "INJ"}},
        {"blank names", 300, {"", "", "", "   ", "", ""}, {"DUMMY-1", "DUMMY-2"}},
        {"same name twice", 500, {"P1", "", "", "P1", "", ""}, {"P1"}},
        {"joined words", 700, {"AB", "CD", "EF ", "G", "", ""}, {"AB      CD      EF", "G"}},
    };
    for (const auto& w : cases) {
        Counts c;
        c.simulator = w.simulator;
        StepFile file({countsHead(c), charKeyword("ZWEL", w.words)});
        ASSERT_TRUE(file.next());
        ASSERT_EQ(file->readZwel(file.count, file.type), 0) << w.label;
        EXPECT_EQ(file->wellNames(), w.names) << w.label;
        EXPECT_EQ(file->wellNameCount(), static_cast<int>(w.names.size()));
        EXPECT_EQ(file->wellName(0), w.names[0]);
        EXPECT_EQ(file->wellName(9), "");
    }
    // A count that does not fit, and words that cannot be read, are reported.
    Counts c;
    TempFolder folder;
    const std::string path = folder.file("CASE.UNRST");
    writeKeywordFile(path, {countsHead(c)});
    const std::string bytes = readBytes(path) + header("ZWEL", 6, "CHAR", true) + record("PROD    X       Y", true);
    writeBytes(path, bytes);
    FileEclipseRST file;
    int order = 0;
    ASSERT_EQ(file.openRestart(path, order), 0);
    int code = 0;
    std::int32_t count = 0;
    int type = 0;
    ASSERT_EQ(file.readRecordHeader(code, count, type), 0);
    ASSERT_EQ(file.readIntehead(count), 0);
    ASSERT_EQ(file.readRecordHeader(code, count, type), 0);
    EXPECT_EQ(file.readZwel(5, type), 2);
    EXPECT_EQ(file.readZwel(count, type), 2);
    EXPECT_EQ(file.wellNameCount(), 0);
    file.addWellName("A");
    file.clearWellNames();
    EXPECT_EQ(file.wellNameCount(), 0);
}

TEST(RestartWells, WellNodesFromConnections)
{
    Counts c;
    c.wells = 2;
    c.connectionsPerWell = 5;
    const std::vector<std::int32_t> iwel = wellItems(c, {{{1, 1}, {2, 1}, {3, 1}, {7, 2}, {11, 1}, {71, 1}},
                                                         {{1, 0}, {2, 3}, {3, 3}, {7, 4}, {11, 1}}});
    // Well 1: a matrix and the fracture connection of the same cell (K 2 and
    // 5 + 2), a shut connection, an unused slot. Well 2: index 5 on a node
    // of two entries.
    const std::vector<std::int32_t> icon = connectionItems(
        c, {{{1, 2, 2, 2, 1, 2}, {2, 2, 2, 7, 0, 3}, {3, 3, 1, 1, -1, 0}, {-1, 1, 1, 1, 1, 0}},
            {{5, 3, 3, 4, 1, 0}, {0, 3, 2, 4, 1, 0}, {0, 0, 3, 4, 1, 0}}});
    std::vector<std::int32_t> iseg(static_cast<std::size_t>(c.segmentedWells * c.segmentsPerWell * c.itemsPerSegment), 0);
    for (int s = 0; s < 3; ++s) {
        iseg[static_cast<std::size_t>(s * c.itemsPerSegment + 3)] = 10 * (s + 1);
        iseg[static_cast<std::size_t>(s * c.itemsPerSegment + 1)] = s;
    }
    StepFile file({countsHead(c), intKeyword("IWEL", iwel), intKeyword("ICON", icon), intKeyword("ISEG", iseg)});
    ASSERT_TRUE(file.next());
    ASSERT_EQ(file->readIwel(file.count), 0);
    ASSERT_TRUE(file.next());
    ASSERT_EQ(file->readIcon(file.count), 0);
    ASSERT_TRUE(file.next());
    ASSERT_EQ(file->readIseg(file.count), 0);
    std::int32_t segmented = 0, perWell = 0, count = 0, largest = 0;
    file->segmentDims(segmented, perWell);
    EXPECT_EQ(segmented, 1);
    EXPECT_EQ(perWell, 4);
    file->segmentsOfWell(0, count, largest);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(largest, 30);
    file->segmentsOfWell(3, count, largest);
    EXPECT_EQ(count, 0);

    RestartWellNode first;
    file->fillWellNode(0, 1, first);
    EXPECT_EQ(first.type, 2);
    EXPECT_EQ(first.open, 1);
    // Index 3 makes entry 3; entry 2 stays empty.
    ASSERT_EQ(first.entries.size(), 4u);
    EXPECT_EQ(first.entries[0].i, 1);
    EXPECT_EQ(first.entries[0].grid, 1);
    const RestartWellEntry& both = first.entries[1];
    EXPECT_EQ(both.k, 2);
    EXPECT_EQ(both.flags, 3);
    EXPECT_EQ(both.matrixStatus, 5);
    EXPECT_EQ(both.fractureStatus, 6);
    EXPECT_EQ(both.segment, 30);
    EXPECT_EQ(first.entries[2].i, 0);
    EXPECT_EQ(first.entries[3].i, 3);
    EXPECT_EQ(first.entries[3].matrixStatus, 6);
    EXPECT_EQ(first.entries[3].segment, 0);

    RestartWellNode second;
    second.entries.resize(2);
    file->fillWellNode(1, 0, second);
    // No head (I is 0), entries 2-4 empty, entry 5 from index 5, one more
    // appended for index 0.
    EXPECT_EQ(second.type, 0);
    EXPECT_EQ(second.entries[0].i, 0);
    ASSERT_EQ(second.entries.size(), 7u);
    EXPECT_EQ(second.entries[5].i, 3);
    EXPECT_EQ(second.entries[5].k, 4);
    EXPECT_EQ(second.entries[3].i, 0);
    EXPECT_EQ(second.entries[6].j, 2);
    RestartWellNode outside;
    file->fillWellNode(5, 0, outside);
    EXPECT_EQ(outside.entries.size(), 1u);
}

TEST(RestartWells, ConnectionIndicesBeyondTheSlotsOnlyAppend)
{
    // A damaged index would otherwise make that many empty entries.
    Counts c;
    c.wells = 1;
    c.connectionsPerWell = 2;
    const std::vector<std::int32_t> icon = connectionItems(c, {{{1000000, 2, 2, 2, 1, 0}, {2, 3, 3, 3, 1, 0}}});
    StepFile file({countsHead(c), intKeyword("IWEL", wellItems(c, {{{1, 1}, {2, 1}, {3, 1}}})), intKeyword("ICON", icon)});
    ASSERT_TRUE(file.next());
    ASSERT_EQ(file->readIwel(file.count), 0);
    ASSERT_TRUE(file.next());
    ASSERT_EQ(file->readIcon(file.count), 0);
    RestartWellNode node;
    file->fillWellNode(0, 0, node);
    ASSERT_EQ(node.entries.size(), 3u);
    EXPECT_EQ(node.entries[1].i, 2);
    EXPECT_EQ(node.entries[2].i, 3);
}

TEST(RestartWells, ShortConnectionRecordsLeaveStatusAndSegment)
{
    Counts c;
    c.wells = 1;
    c.connectionsPerWell = 1;
    c.itemsPerConnection = 5;
    std::vector<std::int32_t> icon = {1, 2, 3, 4, 1};
    StepFile file({countsHead(c), intKeyword("ICON", icon), intKeyword("ICON", {1, 2, 3})});
    ASSERT_TRUE(file.next());
    ASSERT_EQ(file->readIcon(file.count), 0);
    EXPECT_EQ(file->connectionData(), (std::vector<std::int32_t>{1, 2, 3, 4, 0, 0, 0}));
    ASSERT_TRUE(file.next());
    EXPECT_EQ(file->readIcon(file.count), 2);
    EXPECT_TRUE(file->connectionData().empty());
}

TEST(RestartWells, GroupArraysAndFlags)
{
    Counts c;
    StepFile file({countsHead(c), intKeyword("IGRP", std::vector<std::int32_t>(10, 1)),
                   charKeyword("ZGRP", {"FIELD", "G1"}), intKeyword("IGRP", {1, 2, 3}), intKeyword("ZGRP", {1, 2}),
                   intKeyword("FLAGS", {0, 4}), intKeyword("ISEG", {1})});
    ASSERT_TRUE(file.next());
    EXPECT_EQ(file->checkIgrp(file.count, true), 19);
    file->seek(file->tell() - 40 - 8);
    ASSERT_EQ(file->checkIgrp(file.count, false), 0);
    ASSERT_TRUE(file.next());
    EXPECT_EQ(file->checkZgrp(file.count, file.type), 0);
    ASSERT_TRUE(file.next());
    EXPECT_EQ(file->checkIgrp(file.count, false), 19);
    ASSERT_TRUE(file.next());
    EXPECT_EQ(file->checkZgrp(file.count, file.type), 19);
    ASSERT_EQ(file->skipData(file.count, file.type), 0);
    ASSERT_TRUE(file.next());
    bool flag = false;
    EXPECT_EQ(file->readTwoIntFlag(1, flag), 2);
    ASSERT_EQ(file->readTwoIntFlag(file.count, flag), 0);
    EXPECT_TRUE(flag);
    ASSERT_TRUE(file.next());
    EXPECT_EQ(file->readIseg(file.count), 2);
}

TEST(RestartWells, CountsThatWouldOverflowAreRefused)
{
    Counts c;
    c.wells = 1 << 30;
    c.connectionsPerWell = 1 << 30;
    c.itemsPerConnection = 1 << 30;
    StepFile file({countsHead(c), intKeyword("ICON", {1, 2, 3})});
    ASSERT_TRUE(file.next());
    EXPECT_EQ(file->readIcon(0), 2);
    EXPECT_EQ(file->readIcon(file.count), 2);
}

TEST(RestartWells, DumpOfTheWellArrays)
{
    TempFolder folder;
    const std::string path = folder.file("CASE.UNRST");
    ASSERT_EQ(writeKeywordFile(path, unifiedRestart(2)), 0);
    FileEclipseRST file;
    int order = 0;
    ASSERT_EQ(file.openRestart(path, order), 0);
    file.dumpWellData(path);
    const std::string text = readBytes(folder.file("CASE.funrst"));
    // The text holds the last step dumped.
    EXPECT_EQ(text.find("SEQNUM 1*"), std::string::npos);
    EXPECT_EQ(text.rfind("\n************SEQNUM 2**************\nNWELL = 1 \nNIWEL = 155 \n", 0), 0u) << text;
    EXPECT_NE(text.find("IWEL, 155, INT\n1 , 1 , 1 , 0 , "), std::string::npos) << text;
    EXPECT_NE(text.find("ICON, 25, INT\n1 , 2 , 2 , 1 , "), std::string::npos) << text;

    // A text file that cannot be written is named for the next message.
    loaderErrorMessage(0);
    file.rewind();
    file.dumpWellData(folder.file("missing/CASE.UNRST"));
    const std::string message = loaderErrorMessage(2);
    EXPECT_NE(message.find("missing/CASE.funrst"), std::string::npos) << message;
}
