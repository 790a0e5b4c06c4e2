#include <strtools/CommandLineArgsWrapper.h>

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using vantrex::CommandLineArgsWrapper;

namespace {

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::vector<std::string> valuesOf(const CommandLineArgsWrapper& args)
{
    std::vector<std::string> values;
    for (int i = 0; i < args.count(); ++i)
        values.emplace_back(args.values()[i]);
    return values;
}

} // namespace

TEST(CommandLineArgsWrapper, TakesTheProcessCommandLineAsUtf8)
{
    const std::vector<std::string> given = {"plain", "caf\xC3\xA9", "", "two words", "\xE6\xB2\xB9"};
    QStringList arguments;
    for (const std::string& a : given)
        arguments << QString::fromStdString(a);
    QProcess probe;
    probe.start(QStringLiteral(STRTOOLS_ARGS_PROBE), arguments);
    ASSERT_TRUE(probe.waitForFinished(10000));
    ASSERT_EQ(0, probe.exitCode());
    const QStringList lines = QString::fromLatin1(probe.readAllStandardOutput()).split('\n');

    // The count is limited to the arguments that exist; the fake array is ignored.
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(QString::number(given.size() + 1), lines[0]);
    EXPECT_TRUE(lines[1].endsWith(QString::fromStdString(hex("strtools_args_probe"))));
    for (size_t i = 0; i < given.size(); ++i)
        EXPECT_EQ(hex(given[i]), lines[int(i) + 2].toStdString()) << given[i];
    EXPECT_EQ("end", lines[int(given.size()) + 2]);
}

TEST(CommandLineArgsWrapper, CountIsBounded)
{
    const CommandLineArgsWrapper one(1, nullptr);
    ASSERT_EQ(1, one.count());
    EXPECT_NE(std::string::npos, std::string(one.values()[0]).find("strtools_tests"));
    EXPECT_EQ(nullptr, one.values()[1]);

    const CommandLineArgsWrapper many(100000, nullptr);
    EXPECT_GE(many.count(), 1);
    EXPECT_LT(many.count(), 100000);
    EXPECT_EQ(nullptr, many.values()[many.count()]);

    for (int count : {0, -3}) {
        const CommandLineArgsWrapper none(count, nullptr);
        EXPECT_EQ(0, none.count());
        EXPECT_EQ(nullptr, none.values()[0]);
    }
}

TEST(CommandLineArgsWrapper, CopiesOwnTheirStrings)
{
    auto original = std::make_unique<CommandLineArgsWrapper>(100000, nullptr);
    const std::vector<std::string> expected = valuesOf(*original);

    CommandLineArgsWrapper copy(*original);
    CommandLineArgsWrapper assigned(0, nullptr);
    assigned = *original;
    assigned = assigned;
    EXPECT_NE(original->values(), copy.values());
    EXPECT_NE(original->values()[0], copy.values()[0]);
    original.reset();

    EXPECT_EQ(expected, valuesOf(copy));
    EXPECT_EQ(expected, valuesOf(assigned));
}

TEST(CommandLineArgsWrapper, ReorderedArrayIsReleasedSafely)
{
    // QApplication moves the entries of the array it is given.
    auto args = std::make_unique<CommandLineArgsWrapper>(100000, nullptr);
    char** values = args->values();
    std::reverse(values, values + args->count());
    values[0] = values[args->count() - 1];
    args.reset();
    SUCCEED();
}
