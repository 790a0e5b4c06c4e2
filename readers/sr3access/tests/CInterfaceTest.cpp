// The exported interface seen from a plain C program linked against the
// shared library.

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

TEST(CInterfaceTest, APlainCProgramReadsAndMeetsEveryFailureText)
{
    sr3fixtures::TempFolder folder;
    sr3fixtures::writeStandardRun(folder.file("std.sr3"));
    sr3fixtures::writeStandardRun(folder.file("writing.sr3"));
    {
        std::ofstream lock(folder.file("writing.sr3.wt.lck"), std::ios::binary);
        const uint32_t words[2] = {0x02000005u, 1}; // a writer of our kind at work
        lock.write(reinterpret_cast<const char*>(words), sizeof words);
    }
    std::ofstream(folder.file("plain.txt")) << "not an SR3 file\n";
    H5::H5File(folder.file("nogeneral.sr3"), H5F_ACC_TRUNC).createGroup("Other");
    {
        sr3fixtures::FixtureWriter w(folder.file("notimetable.sr3"));
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
        w.nameRecords(sr3fixtures::FixtureWriter::standardNameRecords());
    }

    const std::string command = std::string(SR3ACCESS_C_TEST) + " '" + folder.path() + "' 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("all checks passed"), std::string::npos) << output;
}

} // namespace
