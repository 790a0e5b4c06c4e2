#include <helplaunch/SuspendAppPathAdditions.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(SuspendAppPathAdditions, LeavesTheEnvironmentAsItWas)
{
    const char* before = std::getenv("PATH");
    const std::string path = before ? before : "";
    {
        vantrex::SuspendAppPathAdditions outer;
        vantrex::SuspendAppPathAdditions inner;
        const char* during = std::getenv("PATH");
        EXPECT_EQ(path, during ? during : "");
    }
    const char* after = std::getenv("PATH");
    EXPECT_EQ(path, after ? after : "");
}
