#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/SR3File.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

using namespace SR3Core;
using Clock = std::chrono::steady_clock;

namespace {

void writeLock(const std::string& path, uint32_t kind, uint32_t counter, uint32_t state)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const uint32_t words[2] = {(kind << 24) | counter, state};
    out.write(reinterpret_cast<const char*>(words), sizeof words);
}

bool readLock(const std::string& path, uint32_t& kind, uint32_t& state)
{
    std::ifstream in(path, std::ios::binary);
    uint32_t words[2] = {0, 0};
    if (!in.read(reinterpret_cast<char*>(words), sizeof words))
        return false;
    kind = words[0] >> 24;
    state = words[1];
    return true;
}

bool exists(const std::string& path)
{
    return std::ifstream(path).good();
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class LockFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        path_ = folder_.file("run.sr3");
        sr3fixtures::writeStandardRun(path_);
        writer_ = path_ + ".wt.lck";
        reader_ = path_ + ".rd.lck";
    }
    sr3fixtures::TempFolder folder_;
    std::string path_, writer_, reader_;
};

TEST_F(LockFilesTest, WithoutAWriterNothingIsWritten)
{
    SR3File file(path_);
    file.open(1);
    EXPECT_FALSE(file.isSimulating());
    EXPECT_FALSE(exists(reader_));
}

TEST_F(LockFilesTest, AWriterThatKeepsWritingTimesOut)
{
    writeLock(writer_, 2, 5, 1);
    const Clock::time_point start = Clock::now();
    SR3File file(path_);
    try {
        file.open(1);
        FAIL();
    } catch (const SR3ReadException& e) {
        EXPECT_STREQ(e.what(), "Timeout expired while waiting on writer");
        EXPECT_EQ(e.kind(), 1);
    }
    EXPECT_GE(secondsSince(start), 1.0);
    EXPECT_LT(secondsSince(start), 5.0);
    EXPECT_FALSE(exists(reader_));
    EXPECT_EQ(file.dataFile()->files()->count(), 0u);
}

TEST_F(LockFilesTest, AWriterOfOurKindLetsTheReaderProceed)
{
    writeLock(writer_, 2, 5, 2);
    SR3File file(path_);
    file.open(1);
    EXPECT_TRUE(file.isSimulating());
    uint32_t kind = 0, state = 0;
    ASSERT_TRUE(readLock(reader_, kind, state));
    EXPECT_EQ(kind, 2u);
    EXPECT_EQ(state, 1u);
    file.close();
    ASSERT_TRUE(readLock(reader_, kind, state));
    EXPECT_EQ(state, 0u);
}

TEST_F(LockFilesTest, AnIdleWriterOfAnotherKindIsPassedAfterAWhile)
{
    writeLock(writer_, 0, 0, 0);
    const Clock::time_point start = Clock::now();
    SR3File file(path_);
    file.open(0);
    EXPECT_GT(secondsSince(start), 1.4);
    EXPECT_TRUE(exists(reader_));
    file.close();
    EXPECT_FALSE(exists(reader_));
}

TEST_F(LockFilesTest, AStaleWriterLockIsRemoved)
{
    writeLock(writer_, 2, 5, 1);
    const time_t old = std::time(nullptr) - 601;
    const utimbuf times{old, old};
    ASSERT_EQ(utime(writer_.c_str(), &times), 0);
    SR3File file(path_);
    file.open(1);
    EXPECT_FALSE(exists(writer_));
}

// A writer in another process finishes its time step while the reader waits.
TEST_F(LockFilesTest, TheReaderWaitsForAWriterProcess)
{
    writeLock(writer_, 2, 1, 1);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writeLock(writer_, 2, 2, 2);
        _exit(0);
    }
    const Clock::time_point start = Clock::now();
    SR3File file(path_);
    file.open(5);
    const double waited = secondsSince(start);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 4.0);
    EXPECT_EQ(getSynchronizationNumber(path_), 2u);
}

} // namespace
