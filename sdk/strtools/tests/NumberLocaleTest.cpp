// Numbers are read in the "C" locale even when the process has adopted one
// with a decimal comma (as QCoreApplication does with the user's locale).
#include <strtools/LexicalCast.h>
#include <strtools/Scanner.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// A locale whose only definition is a decimal comma, compiled into a
// temporary folder and made current for LC_NUMERIC.
class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/strtools-locale-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(pattern));
        folder = pattern;
        {
            std::ofstream source(folder / "comma.src");
            source << "LC_NUMERIC\n"
                      "decimal_point \"<U002C>\"\n"
                      "thousands_sep \"<U002E>\"\n"
                      "grouping 3\n"
                      "END LC_NUMERIC\n";
        }
        const std::string command = "localedef -c -i '" + (folder / "comma.src").string() + "' '"
            + (folder / "comma").string() + "' >/dev/null 2>&1";
        (void)std::system(command.c_str()); // warns (and answers 1) for the categories left out
        if (const char* old = std::getenv("LOCPATH"))
            previousLocPath = old;
        ::setenv("LOCPATH", folder.c_str(), 1);
        previousNumeric = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, "comma") || std::strtod("2,5", nullptr) != 2.5)
            GTEST_SKIP() << "localedef could not build a decimal-comma locale";
    }

    void TearDown() override
    {
        std::setlocale(LC_NUMERIC, previousNumeric.c_str());
        if (previousLocPath)
            ::setenv("LOCPATH", previousLocPath->c_str(), 1);
        else
            ::unsetenv("LOCPATH");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    std::string previousNumeric = "C";
    std::optional<std::string> previousLocPath;
};

} // namespace

TEST_F(DecimalCommaLocale, ScannerReadsDecimalPoints)
{
    vantrex::Scanner s("1.5 2,5");
    EXPECT_TRUE(s.hasNextDoubleToken());
    EXPECT_EQ(1.5, s.nextDouble());
    EXPECT_FALSE(s.hasNextDoubleToken());
    EXPECT_EQ(2.0, s.nextDoubleToken());
}

TEST_F(DecimalCommaLocale, LexicalCastReadsDecimalPoints)
{
    EXPECT_EQ(1.5, vantrex::lexical_cast<double>("1.5"));
    EXPECT_EQ(0.25f, vantrex::lexical_cast<float>("0.25"));
    EXPECT_THROW(vantrex::lexical_cast<double>("2,5"), vantrex::bad_lexical_cast);
}
