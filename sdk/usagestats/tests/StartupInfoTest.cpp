#include "StartupInfo.h"

#include <gtest/gtest.h>

TEST(StartupInfo, OpenGLDriverSummary)
{
    struct Case {
        const char* report;
        bool found;
        const char* summary;
    };
    const Case cases[] = {
        {"CPU: x86_64\nOpenGL driver:\n  Vendor: Mesa\n\tRenderer: llvmpipe \r\n  Version: 2.1\n  More\n", true,
         "Vendor: Mesa; Renderer: llvmpipe; Version: 2.1"},
        {"OpenGL driver:\n  one\n", true, "one; ; "},
        {"OpenGL driver:\n  one\n  two", true, "one; two; two"},
        {"OpenGL driver:\n", true, "; ; "},
        {"OpenGL driver: built in", true, "OpenGL driver: built in; OpenGL driver: built in; OpenGL driver: built in"},
        {"No graphics here\n", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string summary;
        EXPECT_EQ(c.found, usagestats::openGLDriverSummary(c.report, summary)) << c.report;
        if (c.found) {
            EXPECT_EQ(c.summary, summary) << c.report;
        }
    }
}
