// The binary keyword layer: headers, byte order, file kinds, skips, strings,
// copies, the writers and the range and dump helpers.
#include "KeywordFileSupport.h"
#include "RawRecords.h"

#include <zqgridreaders/EclipseFileBase.h>

#include <zqcorebase/FileAbstract.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

std::vector<Keyword> sampleKeywords()
{
    std::vector<std::int32_t> many(2503);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<std::int32_t>(i * 7) - 900;
    std::vector<float> reals(1001);
    for (std::size_t i = 0; i < reals.size(); ++i)
        reals[i] = static_cast<float>(i) * 0.25f - 3.0f;
    std::vector<std::string> names;
    for (int i = 0; i < 230; ++i)
        names.push_back("W" + std::to_string(i));
    return {
        intKeyword("INTEHEAD", {1, 2, 3, -4}),
        intKeyword("LOGIHEAD", {0, 1, 0}, EclLogi),
        realKeyword("PORO", reals),
        doubleKeyword("DOUBHEAD", {1.5, -2.25e300, 3.0}),
        charKeyword("ZWEL", names),
        charKeyword("NAMES", {"A LONG WELL NAME", "SHORT"}, EclCharN),
        messKeyword("STARTSOL"),
        intKeyword("ACTNUM", many),
        intKeyword("EMPTY", {}),
    };
}

void expectSameKeywords(const std::vector<Keyword>& read, const std::vector<Keyword>& written)
{
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t n = 0; n < read.size(); ++n) {
        const Keyword& r = read[n];
        const Keyword& w = written[n];
        std::string name = w.name;
        name.resize(8, ' ');
        EXPECT_EQ(r.name, name);
        EXPECT_EQ(r.type, w.type) << name;
        EXPECT_EQ(r.count, w.count) << name;
        EXPECT_EQ(r.ints, w.ints) << name;
        EXPECT_EQ(r.reals, w.reals) << name;
        EXPECT_EQ(r.doubles, w.doubles) << name;
        ASSERT_EQ(r.strings.size(), w.strings.size()) << name;
        for (std::size_t i = 0; i < r.strings.size(); ++i) {
            std::string padded = w.strings[i];
            padded.resize(static_cast<std::size_t>(r.width), ' ');
            EXPECT_EQ(r.strings[i], padded) << name;
        }
    }
}

} // namespace

TEST(EclipseFileBase, KeywordsRoundTripInBothByteOrders)
{
    TempFolder folder;
    const std::vector<Keyword> keywords = sampleKeywords();
    for (const int order : {ByteOrderBigEndian, ByteOrderLittleEndian}) {
        const std::string path = folder.file(order == ByteOrderBigEndian ? "big.INIT" : "little.INIT");
        ASSERT_EQ(writeKeywordFile(path, keywords, order), 0);
        int result = -1;
        expectSameKeywords(readKeywordFile(path, false, result), keywords);
        EXPECT_EQ(result, 0);
        const std::string bytes = readBytes(path);
        EXPECT_EQ(bytes.substr(0, 4), int32Bytes(16, order == ByteOrderBigEndian));
        // The C0nn strings take the longest one's width.
        EXPECT_NE(bytes.find("C016"), std::string::npos);
        EXPECT_TRUE(EclipseFileBase::isBinaryKeywordFile(path));
    }
    // Character data go 105 elements to a record.
    const std::string bytes = readBytes(folder.file("big.INIT"));
    EXPECT_NE(bytes.find(int32Bytes(105 * 8, true) + "W0      "), std::string::npos);
}

TEST(EclipseFileBase, HeaderRecordsAreReadAndChecked)
{
    TempFolder folder;
    const std::string path = folder.file("case.bin");
    const std::string zcorn = std::string("ZCORN") + std::string(3, '\0');
    const struct {
        const char* label;
        std::string bytes;
        int result;
        int code;
        std::int32_t count;
        int type;
        const char* name;
    } cases[] = {
        {"zero bytes in the name", header(zcorn, 20, "REAL", true), 0, EclZCORN, 20, EclReal, "ZCORN   "},
        {"lower case", header("zcorn", 20, "REAL", true), 0, EclUnknown, 20, EclReal, "zcorn   "},
        {"unknown name", header("PRESSURE", 300, "REAL", true), 0, EclUnknown, 300, EclReal, "PRESSURE"},
        {"section mark", header("STARTSOL", 0, "MESS", true), 0, EclUnknown, 0, EclMess, "STARTSOL"},
        {"wide strings", header("NAMES", 3, "C099", true), 0, EclNAMES, 3, EclCharN, "NAMES   "},
        {"bad type", header("ZCORN", 20, "C0AB", true), 2, EclZCORN, 20, EclNoType, "ZCORN   "},
        {"header of 15 bytes", record(std::string(15, 'A'), true), 2, EclNoHeader, 0, EclNoType, ""},
        {"trailing length", record("ZCORN   " + int32Bytes(20, true) + "REAL", true, 16, 17), 2, EclZCORN, 20,
         EclReal, "ZCORN   "},
        {"cut inside the header", header("ZCORN", 20, "REAL", true).substr(0, 10), 2, EclNoHeader, 0, EclNoType, ""},
        {"only a length", int32Bytes(16, true), 0, EclNoHeader, 0, EclNoType, ""},
        {"length 0", int32Bytes(0, true) + int32Bytes(0, true), 0, EclNoHeader, 0, EclNoType, ""},
        {"negative length", int32Bytes(-16, true) + std::string(20, 'x'), 0, EclNoHeader, 0, EclNoType, ""},
        {"empty file", std::string(), 0, EclNoHeader, 0, EclNoType, ""},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        EclipseFileBase in;
        ASSERT_EQ(in.openWithByteOrder(path, ByteOrderBigEndian, false), 0);
        int code = 99;
        std::int32_t count = 99;
        int type = 99;
        std::string name;
        EXPECT_EQ(in.readRecordHeader(code, count, type, &name), c.result) << c.label;
        EXPECT_EQ(code, c.code) << c.label;
        EXPECT_EQ(count, c.count) << c.label;
        EXPECT_EQ(type, c.type) << c.label;
        if (c.result == 0 && c.code != EclNoHeader) {
            EXPECT_EQ(name, c.name) << c.label;
        }
    }
    writeBytes(path, header("NAMES", 3, "CO12", true));
    EclipseFileBase in;
    ASSERT_EQ(in.openWithByteOrder(path, ByteOrderBigEndian, false), 0);
    int code = 0;
    std::int32_t count = 0;
    int type = 0;
    ASSERT_EQ(in.readRecordHeader(code, count, type), 0);
    EXPECT_EQ(in.characterWidth(), 12);
}

TEST(EclipseFileBase, ByteOrderAndKindOfAFile)
{
    TempFolder folder;
    const std::string path = folder.file("case.bin");
    const struct {
        const char* label;
        std::string bytes;
        int kind;
        bool accepted;
    } cases[] = {
        {"FILEHEAD 100", header("FILEHEAD", 100, "INTE", true), EclKindEGrid, true},
        {"FILEHEAD 101", header("FILEHEAD", 101, "INTE", true), EclKindEGrid, false},
        {"little-endian FILEHEAD", header("FILEHEAD", 100, "INTE", false), EclKindEGrid, true},
        {"FILEHEAD as INIT", header("FILEHEAD", 100, "INTE", true), EclKindInit, false},
        {"NEWTON as EGRID", header("NEWTON", 1, "REAL", true), EclKindEGrid, true},
        {"STEP... as restart", header("STEPTYPE", 1, "INTE", true), EclKindRestart, true},
        {"SEQNUM as restart", header("SEQNUM", 1, "INTE", true), EclKindRestart, true},
        {"empty", std::string(), EclKindRestart, false},
        {"broken header", record("FILEHEAD", true), EclKindEGrid, false},
        {"text", std::string(" 'FILEHEAD'         100 'INTE'\n"), EclKindEGrid, false},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        EclipseFileBase in;
        EXPECT_EQ(in.openForReading(path, c.kind, false), c.accepted ? 0 : 34) << c.label;
        EXPECT_EQ(in.isOpen(), c.accepted) << c.label;
        if (c.accepted) {
            EXPECT_EQ(in.tell(), 0) << c.label;
            EXPECT_EQ(in.getFileName(), path);
        } else {
            EXPECT_TRUE(in.getFileName().empty()) << c.label;
        }
    }
    writeBytes(path, header("FILEHEAD", 100, "INTE", false));
    EclipseFileBase in;
    ASSERT_EQ(in.openForReading(path, EclKindEGrid, false), 0);
    EXPECT_EQ(in.getByteOrder(), ByteOrderLittleEndian);
    EXPECT_EQ(in.openForReading(folder.file("missing"), EclKindEGrid, false), 1);
    EXPECT_FALSE(EclipseFileBase::isBinaryKeywordFile(folder.file("missing")));
}

TEST(EclipseFileBase, SkipsStringsWordsAndBytes)
{
    TempFolder folder;
    const std::string path = folder.file("case.bin");
    // ACTNUM in two records, a 24-byte string record, a MESS mark, words.
    const std::string bytes = header("ACTNUM", 5, "INTE", true) + intRecord({1, 2, 3}, true) + intRecord({4, 5}, true)
        + header("ZWEL", 2, "CHAR", true) + record("PROD    INJ     OBS     ", true) + header("ENDSOL", 0, "MESS", true)
        + header("ZGRP", 2, "CHAR", true) + record("FIELD   G1      ", true);
    writeBytes(path, bytes);
    EclipseFileBase in;
    ASSERT_EQ(in.openWithByteOrder(path, ByteOrderBigEndian, false), 0);
    int code = 0;
    std::int32_t count = 0;
    int type = 0;
    ASSERT_EQ(in.readRecordHeader(code, count, type), 0);
    EXPECT_EQ(in.skipData(count, 99), 2);
    in.seek(24);
    EXPECT_EQ(in.skipData(count, type), 0);
    ASSERT_EQ(in.readRecordHeader(code, count, type), 0);
    std::vector<std::string> strings = {"old"};
    EXPECT_EQ(in.readStrings(count, 8, strings), 0);
    EXPECT_EQ(strings, (std::vector<std::string>{"PROD    ", "INJ     ", "OBS     "}));
    ASSERT_EQ(in.readRecordHeader(code, count, type), 0);
    EXPECT_EQ(type, EclMess);
    EXPECT_EQ(in.skipData(count, type), 0);
    EXPECT_EQ(in.skipData(1, type), 2);
    ASSERT_EQ(in.readRecordHeader(code, count, type), 0);
    char words[16];
    EXPECT_EQ(in.readWords(count, words), 0);
    EXPECT_EQ(std::string(words, 16), "FIELD   G1      ");

    // A string record that is no whole number of strings leaves the list.
    writeBytes(path, record("PROD    INJ", true));
    ASSERT_EQ(in.openWithByteOrder(path, ByteOrderBigEndian, false), 0);
    EXPECT_EQ(in.readStrings(2, 8, strings), 2);
    EXPECT_EQ(strings.size(), 3u);
    EXPECT_EQ(in.readStrings(0, 8, strings), 0);
    EXPECT_TRUE(strings.empty());

    // Words in a record larger than asked for, and a length past the end.
    writeBytes(path, record("ABCDEFGHIJKLMNOP", true));
    ASSERT_EQ(in.openWithByteOrder(path, ByteOrderBigEndian, false), 0);
    EXPECT_EQ(in.readWords(1, words), 2);
    writeBytes(path, int32Bytes(1 << 30, true) + "ABCDEFGH");
    ASSERT_EQ(in.openWithByteOrder(path, ByteOrderBigEndian, false), 0);
    EXPECT_EQ(in.readStrings(1, 8, strings), 2);
}

TEST(EclipseFileBase, LgrNames)
{
    TempFolder folder;
    const std::string path = folder.file("case.bin");
    writeBytes(path, record("LGR1    ", true) + record("LGR2    PARENT  ", true));
    EclipseFileBase in;
    ASSERT_EQ(in.openWithByteOrder(path, ByteOrderBigEndian, false), 0);
    std::string name;
    std::string parent;
    ASSERT_EQ(in.readLgrName(1, EclChar, name, parent), 0);
    EXPECT_EQ(name, "LGR1");
    EXPECT_EQ(parent, "GLOBAL");
    ASSERT_EQ(in.readLgrName(2, EclChar, name, parent), 0);
    EXPECT_EQ(name, "LGR2");
    EXPECT_EQ(parent, "PARENT");
}

TEST(EclipseFileBase, WritingHeadersStringsWordsAndBytes)
{
    TempFolder folder;
    const std::string path = folder.file("out.bin");
    EclipseFileBase out;
    ASSERT_EQ(out.openForWriting(path), 0);
    EXPECT_TRUE(out.isWriting());
    EXPECT_EQ(out.writeRecordHeader(3, EclCharN, "NAMES", 99), 0);
    EXPECT_EQ(out.writeRecordHeader(3, EclCharN, "NAMES", 100), 37);
    EXPECT_EQ(out.writeRecordHeader(3, 42, "NAMES", 0), 37);
    EXPECT_EQ(out.writeStrings("ZWEL", 3, EclChar, {"A", "B"}), 37);
    const std::string bytes(2500, 'q');
    EXPECT_EQ(out.writeBytes(static_cast<std::int64_t>(bytes.size()), bytes.data()), 0);
    EXPECT_FALSE(FileAbstract::fileExists(path));
    ASSERT_EQ(out.finishWriting(), 0);
    EXPECT_FALSE(out.isWriting());
    EXPECT_EQ(out.finishWriting(), 37);
    const std::string written = readBytes(path);
    EXPECT_EQ(written.substr(0, 24), header("NAMES", 3, "C099", true));
    // Bytes go 1000 to a record.
    EXPECT_EQ(written.substr(24), record(bytes.substr(0, 1000), true) + record(bytes.substr(1000, 1000), true)
                                      + record(bytes.substr(2000), true));
    EclipseFileBase in;
    ASSERT_EQ(in.openWithByteOrder(path, ByteOrderBigEndian, false), 0);
    in.seek(24);
    std::string back(2500, '\0');
    EXPECT_EQ(in.readBytes(2500, back.data()), 0);
    EXPECT_EQ(back, bytes);

    // A file never finished leaves what was there.
    writeBytes(path, "old");
    {
        EclipseFileBase abandoned;
        ASSERT_EQ(abandoned.openForWriting(path), 0);
        abandoned.writeMessKeyword("STARTSOL");
    }
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(out.openForWriting(folder.file("no/such/folder/x")), 1);
}

TEST(EclipseFileBase, CopiesKeywordsIntoAnotherByteOrder)
{
    TempFolder folder;
    const std::vector<Keyword> keywords = {
        intKeyword("INTEHEAD", {1, 2, 3}), intKeyword("LOGIHEAD", {1, 0}, EclLogi), realKeyword("PORO", {0.5f, 0.25f}),
        doubleKeyword("DOUBHEAD", {2.5}), charKeyword("ZWEL", {"P1", "I1"}), messKeyword("ENDSOL"),
    };
    ASSERT_EQ(writeKeywordFile(folder.file("in.bin"), keywords, ByteOrderBigEndian), 0);
    EclipseFileBase in;
    ASSERT_EQ(in.openWithByteOrder(folder.file("in.bin"), ByteOrderBigEndian, false), 0);
    EclipseFileBase out;
    ASSERT_EQ(out.openForWriting(folder.file("out.bin"), ByteOrderLittleEndian), 0);
    while (true) {
        int code = 0;
        std::int32_t count = 0;
        int type = 0;
        std::string name;
        ASSERT_EQ(in.readRecordHeader(code, count, type, &name), 0);
        if (code == EclNoHeader)
            break;
        ASSERT_EQ(in.copyRecord(count, type, name, out), 0) << name;
    }
    ASSERT_EQ(out.finishWriting(), 0);
    int result = -1;
    const std::vector<Keyword> copied = readKeywordFile(folder.file("out.bin"), false, result);
    EXPECT_EQ(result, 0);
    expectSameKeywords(copied, keywords);
    EXPECT_EQ(readBytes(folder.file("out.bin")).substr(0, 4), int32Bytes(16, false));

    // C0nn keywords cannot be copied.
    ASSERT_EQ(writeKeywordFile(folder.file("wide.bin"), {charKeyword("NAMES", {"ABC"}, EclCharN)}), 0);
    ASSERT_EQ(in.openWithByteOrder(folder.file("wide.bin"), ByteOrderBigEndian, false), 0);
    ASSERT_EQ(out.openForWriting(folder.file("out2.bin")), 0);
    int code = 0;
    std::int32_t count = 0;
    int type = 0;
    ASSERT_EQ(in.readRecordHeader(code, count, type), 0);
    EXPECT_EQ(in.copyRecord(count, type, "NAMES", out), 37);
}

TEST(EclipseFileBase, CopiesIntegersWithTheirCodeAndCount)
{
    TempFolder folder;
    ASSERT_EQ(writeKeywordFile(folder.file("in.bin"), {intKeyword("IWEL", {7, 8, 9})}), 0);
    EclipseFileBase in;
    ASSERT_EQ(in.openWithByteOrder(folder.file("in.bin"), ByteOrderBigEndian, false), 0);
    in.seek(24);
    FileAbstract target(ByteOrderLittleEndian, false);
    ASSERT_TRUE(target.open(folder.file("out.bin"), "wb"));
    EXPECT_EQ(in.copyIntRecord(EclIWEL, 3, target), 0);
    target.close();
    std::string expected;
    for (const std::int32_t v : {static_cast<std::int32_t>(EclIWEL), 3, 7, 8, 9})
        expected += int32Bytes(v, false);
    EXPECT_EQ(readBytes(folder.file("out.bin")), expected);
}

TEST(EclipseFileBase, RangesOfTheTwoHalves)
{
    TempFolder folder;
    const std::string path = folder.file("ranges.bin");
    // Six values: the first half holds positions 0-2.
    writeBytes(path, record(floatBytes(5.0f, true) + floatBytes(-999999.0f, true) + floatBytes(1.0f, true), true)
                         + record(floatBytes(10.0f, true) + floatBytes(-2.0f, true) + floatBytes(3.0f, true), true)
                         + intRecord({4, -999999, 9, 2}, true) + record(floatBytes(1.0f, true), true));
    EclipseFileBase in;
    ASSERT_EQ(in.openWithByteOrder(path, ByteOrderBigEndian, false), 0);
    double min1 = 0, max1 = 0, min2 = 0, max2 = 0;
    ASSERT_EQ(in.readFloatRanges(6, min1, max1, min2, max2), 0);
    EXPECT_EQ(min1, 1.0);
    EXPECT_EQ(max1, 5.0);
    EXPECT_EQ(min2, -2.0);
    EXPECT_EQ(max2, 10.0);
    ASSERT_EQ(in.readIntRanges(4, min1, max1, min2, max2), 0);
    EXPECT_EQ(min1, 4.0);
    EXPECT_EQ(max1, 4.0);
    EXPECT_EQ(min2, 2.0);
    EXPECT_EQ(max2, 9.0);
    // A record longer than the values still expected.
    EXPECT_EQ(in.readIntRanges(0, min1, max1, min2, max2), 0);
    EXPECT_EQ(min1, 9.99e99);
    EXPECT_EQ(max2, -9.99e99);
    in.seek(0);
    EXPECT_EQ(in.readFloatRanges(2, min1, max1, min2, max2), 2);
}

TEST(EclipseFileBase, DumpsIntegersAsText)
{
    TempFolder folder;
    ASSERT_EQ(writeKeywordFile(folder.file("in.bin"), {intKeyword("ABC", {1, 2, 3, 4, 5})}), 0);
    EclipseFileBase in;
    ASSERT_EQ(in.openWithByteOrder(folder.file("in.bin"), ByteOrderBigEndian, false), 0);
    in.seek(24);
    FileAbstract text;
    ASSERT_TRUE(text.open(folder.file("dump.txt"), "w"));
    in.dumpIntRecord(text, "ABC", 5, 2, 2);
    text.close();
    EXPECT_EQ(readBytes(folder.file("dump.txt")), "ABC, 5, INT\n1 , 2 \n3 , 4 \n\n5 , ");
}

TEST(EclipseFileBase, TimerCountsSeconds)
{
    EclipseFileBase file;
    file.resetTimer();
    EXPECT_GE(file.elapsedSeconds(), 0);
    EXPECT_LE(file.elapsedSeconds(), 5);
}
