// The formatted form of keyword files: header lines, numbers, logicals,
// quoted strings and words, and passing over a keyword's data.
#include "KeywordFileSupport.h"

#include <zqgridreaders/EclipseFileBase.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

// A formatted file of the text, opened for reading.
class FormattedFile {
public:
    explicit FormattedFile(const std::string& text)
    {
        writeBytes(m_folder.file("case.FINIT"), text);
        m_file.open(m_folder.file("case.FINIT"), "r", false);
    }
    EclipseFileBase& operator*() { return m_file; }
    EclipseFileBase* operator->() { return &m_file; }

private:
    TempFolder m_folder;
    EclipseFileBase m_file;
};

} // namespace

TEST(EclipseFormatted, HeaderLines)
{
    const struct {
        const char* line;
        int result;
        int code;
        std::int32_t count;
        int type;
        const char* name;
    } cases[] = {
        {" 'ZCORN   '          20 'REAL'\n", 0, EclZCORN, 20, EclReal, "ZCORN   "},
        {" 'INTEHEAD'         411 'INTE'\n", 0, EclINTEHEAD, 411, EclInte, "INTEHEAD"},
        {"'STARTSOL'  0 'MESS'\r\n", 0, EclUnknown, 0, EclMess, "STARTSOL"},
        {" 'NAMES   '           3 'C012'\n", 0, EclNAMES, 3, EclCharN, "NAMES   "},
        {" 'ZCORN'          20 'REAL'\n", 0, EclUnknown, 20, EclReal, "ZCORN'  "},
        {" 'ZCORN   ',20,'REAL'\n", 0, EclZCORN, 20, EclReal, "ZCORN   "},
        {" 'ZCORN   '          20 'REAL' 'X'\n", 2, EclZCORN, 20, EclReal, "ZCORN   "},
        {" 'ZCORN   '          20 'RAEL'\n", 2, EclZCORN, 20, EclNoType, "ZCORN   "},
        {" 'ZCORN   '          20\n", 2, EclZCORN, 20, EclNoType, "ZCORN   "},
        {"\n", 0, EclNoHeader, 0, EclNoType, "        "},
        {"", 0, EclNoHeader, 0, EclNoType, "        "},
    };
    for (const auto& c : cases) {
        FormattedFile file(c.line);
        int code = 99;
        std::int32_t count = 99;
        int type = 99;
        std::string name;
        EXPECT_EQ(file->readFormattedHeader(code, count, type, &name), c.result) << c.line;
        EXPECT_EQ(code, c.code) << c.line;
        EXPECT_EQ(count, c.count) << c.line;
        EXPECT_EQ(type, c.type) << c.line;
        EXPECT_EQ(name, c.name) << c.line;
    }
    FormattedFile file(" 'NAMES   '           3 'C012'\n");
    int code = 0;
    std::int32_t count = 0;
    int type = 0;
    ASSERT_EQ(file->readFormattedHeader(code, count, type), 0);
    EXPECT_EQ(file->characterWidth(), 12);
}

TEST(EclipseFormatted, NumbersOverSeveralLines)
{
    const std::string ints = "           1           2           3\n           4          -5           6\n 7 8\n";
    {
        FormattedFile file(ints);
        std::vector<std::int32_t> values;
        EXPECT_EQ(file->readFormattedInts(8, values), 0);
        EXPECT_EQ(values, (std::vector<std::int32_t>{1, 2, 3, 4, -5, 6, 7, 8}));
    }
    {
        FormattedFile file(ints);
        std::vector<std::int32_t> values;
        EXPECT_EQ(file->readFormattedInts(7, values), 2);
        EXPECT_EQ(values.size(), 7u);
    }
    {
        FormattedFile file("   0.30000001E+00  -0.12500000E-02   0.60907793E+04\n   0.1E+40 junk 5\n");
        std::vector<float> values;
        EXPECT_EQ(file->readFormattedFloats(6, values), 0);
        ASSERT_EQ(values.size(), 6u);
        EXPECT_EQ(values[0], 0.30000001f);
        EXPECT_EQ(values[1], -0.00125f);
        EXPECT_EQ(values[2], 6090.7793f);
        EXPECT_TRUE(std::isinf(values[3]));
        EXPECT_EQ(values[4], 0.0f);
        EXPECT_EQ(values[5], 5.0f);
    }
    {
        FormattedFile file("   0.18100000000000D+03   0.86298501744095D+02  -0.1d-2\n");
        std::vector<double> values;
        EXPECT_EQ(file->readFormattedDoubles(3, values), 0);
        EXPECT_EQ(values, (std::vector<double>{181.0, 86.298501744095, -0.001}));
    }
    {
        FormattedFile file("  T  F  F  T\n  F\n");
        std::vector<std::int32_t> values;
        EXPECT_EQ(file->readFormattedLogicals(5, values), 0);
        EXPECT_EQ(values, (std::vector<std::int32_t>{1, 0, 0, 1, 0}));
    }
    {
        FormattedFile file("   1.0 2.0 3.0\n 4.0 5.0\n");
        std::vector<float> values;
        EXPECT_EQ(file->readFormattedFloats(6, values), 2);
        EXPECT_EQ(values.size(), 5u);
    }
}

TEST(EclipseFormatted, QuotedStringsOfTheirWidth)
{
    {
        FormattedFile file(" 'ABC' 'DEFGHIJK'\n");
        std::vector<std::string> strings;
        EXPECT_EQ(file->readFormattedStrings(1, 8, strings), 0);
        EXPECT_EQ(strings, (std::vector<std::string>{"DEFGHIJK"}));
    }
    {
        FormattedFile file(" 'PROD    ' '        ' '        ' 'INJ     '\n '        ' '        '\n");
        std::vector<std::string> strings;
        EXPECT_EQ(file->readFormattedStrings(6, 8, strings), 0);
        EXPECT_EQ(strings, (std::vector<std::string>{"PROD    ", "        ", "        ", "INJ     ", "        ",
                                                     "        "}));
    }
    {
        FormattedFile file(" 'A LONG NAME ' 'SHORT       '\n");
        std::vector<std::string> strings = {"kept"};
        EXPECT_EQ(file->readFormattedStrings(3, 12, strings), 2);
        EXPECT_EQ(strings, (std::vector<std::string>{"kept"}));
    }
    {
        FormattedFile file(" 'AB' 'CDEFGH' 'I'\n 'JK'\n");
        char words[32];
        std::memset(words, 'x', sizeof words);
        EXPECT_EQ(file->readFormattedWords(4, words), 0);
        EXPECT_EQ(std::string(words, 32), std::string("AB\0\0\0\0\0\0CDEFGH\0\0I\0\0\0\0\0\0\0JK\0\0\0\0\0\0", 32));
    }
}

TEST(EclipseFormatted, LongLinesAreReadInPieces)
{
    // 300 characters of numbers on one line: the part beyond 254 characters
    // is read as a line of its own.
    std::string line;
    for (int i = 0; i < 60; ++i)
        line += "    1";
    FormattedFile file(line + "\n");
    std::vector<std::int32_t> values;
    EXPECT_EQ(file->readFormattedInts(60, values), 0);
    EXPECT_EQ(values, std::vector<std::int32_t>(60, 1));
}

TEST(EclipseFormatted, DiscardsTheDataOfEveryType)
{
    const std::string text = " 'INTEHEAD'           3 'INTE'\n 1 2 3\n"
                             " 'LOGIHEAD'           2 'LOGI'\n  T  F\n"
                             " 'DOUBHEAD'           2 'DOUB'\n   0.1D+01   0.2D+01\n"
                             " 'PORO    '           2 'REAL'\n   0.1E+00   0.2E+00\n"
                             " 'ZWEL    '           2 'CHAR'\n 'P1      ' 'I1      '\n"
                             " 'NAMES   '           1 'C010'\n 'ABCDEFGHIJ'\n"
                             " 'STARTSOL'           0 'MESS'\n"
                             " 'SWAT    '           1 'REAL'\n   0.5E+00\n";
    FormattedFile file(text);
    std::vector<std::string> names;
    while (true) {
        int code = 0;
        std::int32_t count = 0;
        int type = 0;
        std::string name;
        ASSERT_EQ(file->readFormattedHeader(code, count, type, &name), 0);
        if (code == EclNoHeader)
            break;
        names.push_back(name);
        ASSERT_EQ(file->discardFormattedData(count, type), 0) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"INTEHEAD", "LOGIHEAD", "DOUBHEAD", "PORO    ", "ZWEL    ", "NAMES   ",
                                               "STARTSOL", "SWAT    "}));
    FormattedFile other(" 1 2\n");
    EXPECT_EQ(other->discardFormattedData(2, 42), 2);
    EXPECT_EQ(other->discardFormattedData(0, 42), 0);
}

TEST(EclipseFormatted, WrittenKeywordsReadBackFromTheirTextForm)
{
    // The text form of a few keywords, as the simulators write it, read
    // through the same walk as the binary form gives the same keywords.
    const std::string text = " 'INTEHEAD'           4 'INTE'\n           1           2           3          -4\n"
                             " 'PORO    '           3 'REAL'\n   0.25000000E+00   0.50000000E+00  -0.10000000E+01\n"
                             " 'ZWEL    '           2 'CHAR'\n 'PROD    ' 'INJ     '\n";
    TempFolder folder;
    writeBytes(folder.file("case.FINIT"), text);
    ASSERT_EQ(writeKeywordFile(folder.file("case.INIT"), {intKeyword("INTEHEAD", {1, 2, 3, -4}),
                                                         realKeyword("PORO", {0.25f, 0.5f, -1.0f}),
                                                         charKeyword("ZWEL", {"PROD", "INJ"})}),
              0);
    int formattedResult = -1;
    int binaryResult = -1;
    const std::vector<Keyword> formatted = readKeywordFile(folder.file("case.FINIT"), true, formattedResult);
    const std::vector<Keyword> binary = readKeywordFile(folder.file("case.INIT"), false, binaryResult);
    EXPECT_EQ(formattedResult, 0);
    EXPECT_EQ(binaryResult, 0);
    ASSERT_EQ(formatted.size(), binary.size());
    for (std::size_t n = 0; n < binary.size(); ++n) {
        EXPECT_EQ(formatted[n].name, binary[n].name);
        EXPECT_EQ(formatted[n].ints, binary[n].ints);
        EXPECT_EQ(formatted[n].reals, binary[n].reals);
        EXPECT_EQ(formatted[n].strings, binary[n].strings);
    }
}
