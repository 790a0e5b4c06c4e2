#include "FileTestSupport.h"

#include <zqcorebase/FileAscii.h>
#include <zqcorebase/FileSystem.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

using namespace vantrexzq;
using namespace vantrexzq::testing;
using Texts = std::vector<std::string>;

namespace {

const std::string bom = "\xEF\xBB\xBF";

// A FileAscii over a file holding the text.
class TextFile {
public:
    explicit TextFile(const std::string& text)
    {
        writeBytes(m_folder.file("text.txt"), text);
        m_file.open(m_folder.file("text.txt"));
    }
    FileAscii& operator*() { return m_file; }
    FileAscii* operator->() { return &m_file; }
    const TempFolder& folder() const { return m_folder; }

private:
    TempFolder m_folder;
    FileAscii m_file;
};

} // namespace

TEST(FileAscii, TokensOfALine)
{
    struct Case {
        std::string line;
        Texts tokens;
    };
    const std::vector<Case> cases = {
        {"  1.5, 2\t3  ", {"1.5", "2", "3"}},
        {",,,", {}},
        {"", {}},
        {bom + "SPECGRID 2", {"SPECGRID", "2"}},
        {"A B\r", {"A", "B"}},
        {"x" + bom, {"x" + bom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TextFile file(c.line + "\nnext\n");
        Texts tokens = {"stale"};
        EXPECT_EQ(static_cast<std::int64_t>(c.tokens.size()), file->readTokens(tokens));
        EXPECT_EQ(c.tokens, tokens);
        EXPECT_EQ(2, file->readTokens(tokens, "x"));
        EXPECT_EQ((Texts{"ne", "t"}), tokens) << "with delimiters of the call";
    }
}

TEST(FileAscii, KeywordNumbers)
{
    struct Case {
        std::string text;
        std::vector<float> values;
        float minimum;
        float maximum;
    };
    const std::vector<Case> cases = {
        {"3*1.5 2 /", {1.5f, 1.5f, 1.5f, 2.0f}, 1.5f, 2.0f},
        {"0*7 2 /", {2.0f}, 2.0f, 7.0f}, // a count of 0 appends nothing but still counts for the range
        {"3* 2 /", {2.0f}, 2.0f, 2.0f},
        {"*3 2 /", {2.0f}, 2.0f, 2.0f},
        {"1*2*3 5 /", {5.0f}, 5.0f, 5.0f},
        {"2**4 /", {4.0f, 4.0f}, 4.0f, 4.0f},
        {"1 2 -- 9 9\n 3 /", {1.0f, 2.0f, 3.0f}, 1.0f, 3.0f},
        {"--5 /", {0.0f}, 0.0f, 0.0f},
        {"1,2,3/\n4 / 8", {1.0f, 2.0f, 3.0f, 4.0f}, 1.0f, 4.0f}, // a glued slash is no terminator
        {"1 2\n3", {1.0f, 2.0f, 3.0f}, 1.0f, 3.0f},             // the end of the file ends the data
        {"/ 1 2", {}, 100.0f, -100.0f},
        {"1.5e3 -2.5E-2 .5 +4 1d2 abc /", {1500.0f, -0.025f, 0.5f, 4.0f, 1.0f, 0.0f}, -0.025f, 1500.0f},
        {bom + "1 2 /", {1.0f, 2.0f}, 1.0f, 2.0f},
        {"1 2\r\n 2*3 /\r\n", {1.0f, 2.0f, 3.0f, 3.0f}, 1.0f, 3.0f},
        {"\n\n 7 /", {7.0f}, 7.0f, 7.0f},
        {"0.1 /", {0.1f}, 0.1f, 0.1f}, // converted as strtof does, not through a double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextFile file(c.text);
        std::vector<float> values = {42.0f};
        float minimum = 100.0f;
        float maximum = -100.0f;
        EXPECT_EQ(static_cast<std::int64_t>(c.values.size()), file->readKeywordFloats(values, minimum, maximum));
        EXPECT_EQ(c.values, values);
        EXPECT_EQ(c.minimum, minimum);
        EXPECT_EQ(c.maximum, maximum);

        file->rewind();
        std::vector<int> ints;
        EXPECT_EQ(static_cast<std::int64_t>(c.values.size()), file->readKeywordInts(ints));
    }

    TextFile ints("1 2 -- word 3\n4 / 5\n6 /");
    std::vector<int> values;
    EXPECT_EQ(3, ints->readKeywordInts(values));
    EXPECT_EQ((std::vector<int>{1, 2, 4}), values);
    EXPECT_EQ(1, ints->readKeywordInts(values)) << "the rest of the terminator's line is dropped";
    EXPECT_EQ(std::vector<int>{6}, values);
    EXPECT_EQ(0, ints->readKeywordInts(values)) << "the end of the file was reached before";
    TextFile wide("2*2.9 -3 99999999999 /");
    EXPECT_EQ(4, wide->readKeywordInts(values));
    EXPECT_EQ((std::vector<int>{2, 2, -3, 2147483647}), values) << "atoi, saturated";
}

TEST(FileAscii, KeywordTextsQuotesAndIncludes)
{
    TextFile quoted("'WELL 1' 'G1' /\n");
    Texts texts;
    EXPECT_EQ(3, quoted->readKeywordQuotedStrings(texts));
    EXPECT_EQ((Texts{"WELL 1", "", "G1"}), texts);

    TextFile plain("A B -- c\n D, 'E' /");
    EXPECT_EQ(4, plain->readKeywordStrings(texts));
    EXPECT_EQ((Texts{"A", "B", "D", "'E'"}), texts);

    // An INCLUDE written on Windows names a file in another letter case.
    TextFile deck("-- deck\nGRID\nINCLUDE\n  'sub\\Props.INC' /\nPORO\n");
    std::filesystem::create_directories(deck.folder().file("sub"));
    writeBytes(deck.folder().file("sub/props.inc"), "PORO\n 1*0.2 /\n");
    ASSERT_TRUE(deck->findLineStartingWith("INCLUDE"));
    EXPECT_EQ(2, deck->readKeywordQuotedStrings(texts));
    ASSERT_EQ((Texts{"", "sub\\Props.INC"}), texts);
    const std::string included = locateNamedFile(deck.folder().path(), texts[1]);
    EXPECT_EQ(deck.folder().file("sub/props.inc"), included);
    FileAscii include;
    ASSERT_TRUE(include.open(included));
    ASSERT_TRUE(include.findLineStartingWith("PORO"));
    std::vector<float> values;
    EXPECT_EQ(1, include.readKeywordFloats(values));
    std::string line;
    EXPECT_TRUE(deck->readLine(line, " "));
    EXPECT_EQ("PORO", line);
}

TEST(FileAscii, CountedNumbers)
{
    TextFile doubles("1 2\n3 4\n5");
    std::vector<double> values;
    EXPECT_FALSE(doubles->readDoubles(values, 3)) << "the whole second line is taken";
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4}), values);
    EXPECT_TRUE(doubles->readDoubles(values, 1));
    EXPECT_FALSE(doubles->readDoubles(values, 1)) << "at the end of the file";

    TextFile floats("1.5 2.5\n3.5");
    std::vector<float> appended = {9.0f};
    EXPECT_TRUE(floats->readFloats(appended, 2, true));
    EXPECT_EQ((std::vector<float>{9.0f, 1.5f, 2.5f}), appended);
    EXPECT_TRUE(floats->readFloats(appended, 1, false));
    EXPECT_EQ(std::vector<float>{3.5f}, appended);

    TextFile ints("7 8 9");
    std::vector<int> intValues;
    EXPECT_TRUE(ints->readInts(intValues, 3));
    EXPECT_EQ((std::vector<int>{7, 8, 9}), intValues);

    struct Repeated {
        std::string text;
        std::int64_t n;
        bool complete;
        std::vector<float> values;
    };
    const std::vector<Repeated> cases = {
        {"2*1", 5, false, {1, 1}},
        {"2*1 3\n 9\n 10", 4, true, {1, 1, 3, 9}},
        {"2*1 3 4", 3, false, {1, 1, 3, 4}},
        {"", 0, true, {}},
    };
    for (const Repeated& c : cases) {
        SCOPED_TRACE(c.text);
        TextFile file(c.text);
        std::vector<float> read = {5.0f};
        EXPECT_EQ(c.complete, file->readRepeatedFloats(read, c.n));
        EXPECT_EQ(c.values, read);
    }
}

TEST(FileAscii, RepeatTokensAreBounded)
{
    TextFile file("1 2 5000*1 3 /\n4 /");
    file->setValueLimit(1000);
    std::vector<float> values;
    EXPECT_EQ(2, file->readKeywordFloats(values));
    EXPECT_TRUE(file->valueLimitReached());
    EXPECT_EQ((std::vector<float>{1, 2}), values);
    EXPECT_EQ(1, file->readKeywordFloats(values)) << "the next read starts after the line that stopped";
    EXPECT_FALSE(file->valueLimitReached());

    TextFile repeated("999*0 2 /");
    repeated->setValueLimit(1000);
    EXPECT_EQ(1000, repeated->readKeywordFloats(values));
    EXPECT_FALSE(repeated->valueLimitReached()) << "exactly the limit";

    TextFile counted("2000000000*1");
    EXPECT_EQ(FileAscii::defaultValueLimit, counted->getValueLimit());
    counted->setValueLimit(10);
    EXPECT_FALSE(counted->readRepeatedFloats(values, 5));
    EXPECT_TRUE(counted->valueLimitReached());
    EXPECT_TRUE(values.empty());
}

TEST(FileAscii, LinesAndSearches)
{
    TextFile lines("a\n b \n");
    Texts read;
    EXPECT_FALSE(lines->readLines(read, 5));
    EXPECT_EQ((Texts{"a", "b", ""}), read) << "a last line feed gives one more, empty, line";
    EXPECT_TRUE(lines->isEof());
    EXPECT_EQ(3, lines->getLineCount());

    TextFile search("MY RESULTS\n  RESULTS 3\r\nnext\n");
    EXPECT_TRUE(search->findLineStartingWith("RESULTS"));
    std::string line;
    EXPECT_TRUE(search->readLine(line, "\r"));
    EXPECT_EQ("next", line);
    EXPECT_FALSE(search->findLineStartingWith("MISSING"));
    search->rewind();
    EXPECT_EQ(0, search->getLineCount());
    EXPECT_TRUE(search->findLineStartingWith(""));
    EXPECT_EQ(1, search->getLineCount());

    TextFile positions("first\nsecond\r\nthird");
    EXPECT_EQ(0, positions->tell());
    positions->skipLines(1);
    const std::int64_t second = positions->tell();
    EXPECT_EQ(6, second);
    EXPECT_TRUE(positions->readLine(line, "\r\n"));
    EXPECT_EQ("second", line);
    EXPECT_TRUE(positions->readLine(line, ""));
    EXPECT_EQ("third", line);
    EXPECT_TRUE(positions->isEof());
    EXPECT_FALSE(positions->readLine(line, ""));
    positions->seek(second);
    EXPECT_FALSE(positions->isEof());
    EXPECT_TRUE(positions->readLine(line, "\r"));
    EXPECT_EQ("second", line);
    positions->skipLines(5);
    EXPECT_TRUE(positions->isEof());
    EXPECT_EQ(9, positions->getLineCount()) << "every skipped line counts, a read refused at the end not";
    EXPECT_TRUE(positions->reopen());
    EXPECT_EQ(0, positions->getLineCount());
    EXPECT_TRUE(positions->readLine(line, ""));
    EXPECT_EQ("first", line);
}

TEST(FileAscii, LongLinesAndClosedFiles)
{
    const std::string longLine(700000, '7');
    TextFile file("1 " + longLine + " 2\nlast /");
    std::vector<float> values;
    EXPECT_EQ(4, file->readKeywordFloats(values));
    EXPECT_EQ(2.0f, values[2]);

    FileAscii closed;
    std::vector<double> doubles;
    EXPECT_FALSE(closed.readDoubles(doubles, 3));
    EXPECT_EQ(0, closed.readKeywordFloats(values));
    EXPECT_EQ(0, closed.tell());
    EXPECT_FALSE(closed.open(file.folder().file("missing.txt")));
    EXPECT_TRUE(closed.isEof());
    Texts tokens;
    EXPECT_EQ(0, closed.readTokens(tokens));
}

TEST(FileAscii, NumbersConvertAsTheCLibraryDoes)
{
    // Tokens of every shape, read as strtof, strtod and a saturating atoi
    // read them (the tests run in the "C" locale).
    std::vector<std::string> tokens = {"0x1A", "inf", "-nan", ".5", "5.", "-0", "1e", "1e+", "+.5e-3", "0.000000",
                                       "12345678901234567890123", "1e-50", "3.4028236e38", "1.17549435e-38",
                                       "16777217", "9007199254740993", "0.1", "-2.5E+2", "007.50", "1.0000001",
                                       "99999999999", "-99999999999", "4294967296", "1.5x", "1.5d3", "abc"};
    std::mt19937 random(11);
    std::uniform_int_distribution<int> digitCount(1, 12);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-40, 40);
    std::uniform_int_distribution<int> coin(0, 3);
    for (int i = 0; i < 20000; ++i) {
        std::string token = coin(random) == 0 ? "-" : "";
        const int digits = digitCount(random);
        const int point = std::uniform_int_distribution<int>(0, digits)(random);
        for (int d = 0; d < digits; ++d) {
            if (d == point && coin(random) != 0)
                token += '.';
            token += static_cast<char>('0' + digit(random));
        }
        if (coin(random) == 0)
            token += (coin(random) < 2 ? "e" : "E") + std::to_string(exponent(random));
        tokens.push_back(token);
    }
    std::string text;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        text += tokens[i] + (i % 7 == 6 ? "\n" : " ");
    text += "/\n";

    TextFile floats(text);
    std::vector<float> floatValues;
    ASSERT_EQ(static_cast<std::int64_t>(tokens.size()), floats->readKeywordFloats(floatValues));
    floats->rewind();
    std::vector<double> doubleValues;
    floats->readDoubles(doubleValues, static_cast<std::int64_t>(tokens.size()));
    ASSERT_EQ(tokens.size() + 1, doubleValues.size()) << "the slash reads as 0";
    floats->rewind();
    std::vector<int> intValues;
    ASSERT_EQ(static_cast<std::int64_t>(tokens.size()), floats->readKeywordInts(intValues));

    for (std::size_t i = 0; i < tokens.size(); ++i) {
        SCOPED_TRACE(tokens[i]);
        const float expectedFloat = std::strtof(tokens[i].c_str(), nullptr);
        const double expectedDouble = std::strtod(tokens[i].c_str(), nullptr);
        if (std::isnan(expectedFloat)) {
            EXPECT_TRUE(std::isnan(floatValues[i]));
            EXPECT_TRUE(std::isnan(doubleValues[i]));
        } else {
            EXPECT_EQ(0, std::memcmp(&expectedFloat, &floatValues[i], sizeof(float))) << floatValues[i];
            EXPECT_EQ(0, std::memcmp(&expectedDouble, &doubleValues[i], sizeof(double))) << doubleValues[i];
        }
        const long long wide = std::strtoll(tokens[i].c_str(), nullptr, 10);
        EXPECT_EQ(static_cast<int>(std::clamp<long long>(wide, INT_MIN, INT_MAX)), intValues[i]);
    }
}
