#include <sr3access/core/FileRegistry.h>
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

// The writer's side, as a simulator registered for writing takes it.
TEST_F(LockFilesTest, AWriterWithoutReadersCountsItsReleases)
{
    uint32_t kind = 0, state = 0;
    {
        FileRegistry registry;
        const uint32_t h = registry.open(path_, FileRegistry::Access::Write, 1);
        EXPECT_FALSE(registry.isReading(h));
        ASSERT_TRUE(readLock(writer_, kind, state));
        EXPECT_EQ(kind, 2u);
        EXPECT_EQ(state, 1u);
        registry.release(h);
        ASSERT_TRUE(readLock(writer_, kind, state));
        EXPECT_EQ(state, 0u); // idle, no reader waiting
        EXPECT_EQ(getSynchronizationNumber(path_), 1u);
        registry.acquire(h);
        registry.release(h);
        EXPECT_EQ(registry.counter(h), 2);
        EXPECT_EQ(getSynchronizationNumber(path_), 2u);
        registry.acquire(h);
        EXPECT_TRUE(exists(writer_));
    }
    EXPECT_FALSE(exists(writer_)); // the registry took its lock file with it
    FileRegistry registry;
    const uint32_t h = registry.open(path_, FileRegistry::Access::Write, 1);
    registry.close(h);
    EXPECT_FALSE(exists(writer_));
    EXPECT_FALSE(registry.isRegistered(h));
}

TEST_F(LockFilesTest, AWriterTellsAWaitingReaderToProceedAndWaitsForIt)
{
    writeLock(reader_, 2, 0, 1);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The reader: waits to be told to proceed, reads a while, then is done.
        const Clock::time_point start = Clock::now();
        uint32_t kind = 0, state = 0;
        while (!(readLock(writer_, kind, state) && state == 2) && secondsSince(start) < 4)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const bool told = state == 2;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writeLock(reader_, 2, 0, 0);
        _exit(told ? 0 : 1);
    }
    const Clock::time_point start = Clock::now();
    FileRegistry registry;
    const uint32_t h = registry.open(path_, FileRegistry::Access::Write, 30);
    const double waited = secondsSince(start);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 4.0);
    uint32_t kind = 0, state = 0;
    ASSERT_TRUE(readLock(writer_, kind, state));
    EXPECT_EQ(state, 1u);
    registry.close(h);
}

TEST_F(LockFilesTest, AWriterDeletesAReaderLockLeftBehind)
{
    writeLock(reader_, 2, 0, 1);
    const time_t old = std::time(nullptr) - 10;
    const utimbuf times{old, old};
    ASSERT_EQ(utime(reader_.c_str(), &times), 0);
    const Clock::time_point start = Clock::now();
    FileRegistry registry;
    registry.open(path_, FileRegistry::Access::Write, 1);
    EXPECT_LT(secondsSince(start), 2.0);
    EXPECT_FALSE(exists(reader_));
}

// Both sides through the library: a writer process finishes a time step while
// this process waits to read, then waits for this reader to finish.
TEST_F(LockFilesTest, AReaderAndAWriterProcessTakeTurns)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        int code = 0;
        try {
            FileRegistry registry;
            const uint32_t h = registry.open(path_, FileRegistry::Access::Write, 5);
            if (write(ready[1], "w", 1) != 1)
                code = 2;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            registry.release(h); // the time step is written
            registry.acquire(h); // waits for the reader
            registry.close(h);
        } catch (...) {
            code = 3;
        }
        _exit(code);
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    const Clock::time_point start = Clock::now();
    SR3File file(path_);
    file.open(5);
    const double waited = secondsSince(start);
    EXPECT_TRUE(file.isSimulating());
    EXPECT_EQ(getSynchronizationNumber(path_), 1u);
    EXPECT_GE(waited, 0.2);
    EXPECT_LT(waited, 4.0);
    uint32_t kind = 0, state = 0;
    ASSERT_TRUE(readLock(reader_, kind, state));
    EXPECT_EQ(state, 1u);
    file.close(); // lets the writer go on
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(exists(writer_));
    ASSERT_TRUE(readLock(reader_, kind, state));
    EXPECT_EQ(state, 0u);
}

} // namespace
