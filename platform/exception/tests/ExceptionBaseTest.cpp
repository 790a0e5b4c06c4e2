#include <exception/ExceptionBase.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using vantrex::ExceptionBase;
using vantrex::InvalidArgumentException;

namespace {

std::string printed(const ExceptionBase& e)
{
    std::FILE* f = std::tmpfile();
    e.printStackTrace(f);
    std::rewind(f);
    std::string text;
    char buf[256];
    while (std::fgets(buf, sizeof buf, f))
        text += buf;
    std::fclose(f);
    return text;
}

} // namespace

TEST(ExceptionBase, DefaultHasEmptyMessageAndNoCause)
{
    ExceptionBase e;
    EXPECT_STREQ("", e.what());
    EXPECT_EQ("", e.message());
    EXPECT_EQ(nullptr, e.cause());
}

TEST(ExceptionBase, MessageReadsBackThroughWhatAndMessage)
{
    for (bool trace : {false, true}) {
        ExceptionBase e("Failed to create a new page.", trace);
        EXPECT_STREQ("Failed to create a new page.", e.what());
        EXPECT_EQ("Failed to create a new page.", e.message());
    }
}

TEST(ExceptionBase, CopyKeepsMessageAndCause)
{
    ExceptionBase inner("disk full", false);
    ExceptionBase outer("write failed", false, inner);
    ExceptionBase copy(outer);
    ASSERT_NE(nullptr, copy.cause());
    EXPECT_EQ("disk full", copy.cause()->message());
    ExceptionBase assigned;
    assigned = copy;
    EXPECT_EQ("write failed", assigned.message());
}

TEST(ExceptionBase, CaughtAsStdException)
{
    try {
        throw InvalidArgumentException("bad index");
    } catch (const std::exception& e) {
        EXPECT_STREQ("bad index", e.what());
    }
}

TEST(ExceptionBase, PrintStackTraceShowsMessageTraceAndCause)
{
    ExceptionBase plain("no trace", false);
    EXPECT_EQ("no trace\n", printed(plain));

    ExceptionBase traced("with trace", true, ExceptionBase("root", false));
    const std::string text = printed(traced);
    EXPECT_EQ(0u, text.find("with trace\n"));
    EXPECT_NE(std::string::npos, text.find("    at "));
    EXPECT_NE(std::string::npos, text.find("Caused by: root\n"));
}

TEST(ExceptionBase, PrintStackTraceToNullStreamDoesNothing)
{
    ExceptionBase e("x", false);
    e.printStackTrace(nullptr);
}
