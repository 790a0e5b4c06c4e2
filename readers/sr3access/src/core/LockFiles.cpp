#include "LockFiles.h"

#include <sr3access/core/Exceptions.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>

namespace SR3Core::LockFiles {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int removeAttempts = 50;
constexpr auto removeRetryDelay = std::chrono::milliseconds(20);
constexpr auto readerPoll = std::chrono::milliseconds(20);
constexpr auto writerPoll = std::chrono::milliseconds(10);
constexpr int64_t staleSeconds = 600;
constexpr int64_t idleWithoutHistoryMs = 1500;

bool modificationTime(const std::string& path, int64_t& seconds)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    seconds = static_cast<int64_t>(info.st_mtime);
    return true;
}

int64_t millisecondsSince(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

} // namespace

std::string writerLockPath(const std::string& path)
{
    return path + ".wt.lck";
}

std::string readerLockPath(const std::string& path)
{
    return path + ".rd.lck";
}

bool isPresent(const std::string& lockPath)
{
    if (std::FILE* f = std::fopen(lockPath.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

bool read(const std::string& lockPath, LockWords& words)
{
    std::FILE* f = std::fopen(lockPath.c_str(), "rb");
    if (!f)
        return false;
    uint32_t buffer[2] = {0, 0};
    const size_t n = std::fread(buffer, sizeof(uint32_t), 2, f);
    std::fclose(f);
    if (n != 2)
        return false;
    words.word0 = buffer[0];
    words.word1 = buffer[1];
    return true;
}

bool write(const std::string& lockPath, uint32_t kind, uint32_t counter, uint32_t state)
{
    std::FILE* f = std::fopen(lockPath.c_str(), "wb");
    if (!f)
        return false;
    const uint32_t buffer[2] = {(kind << 24) | (counter & 0xFFFFFFu), state};
    const size_t n = std::fwrite(buffer, sizeof(uint32_t), 2, f);
    const bool closed = std::fclose(f) == 0;
    if (n != 2 || !closed) {
        std::remove(lockPath.c_str());
        return false;
    }
    return true;
}

bool remove(const std::string& lockPath)
{
    for (int attempt = 0; attempt < removeAttempts; ++attempt) {
        if (std::remove(lockPath.c_str()) == 0 || !isPresent(lockPath))
            return true;
        std::this_thread::sleep_for(removeRetryDelay);
    }
    std::fprintf(stderr, "sr3access: could not remove the lock file %s\n", lockPath.c_str());
    return false;
}

void dropStaleWriterLock(const std::string& path)
{
    const std::string lock = writerLockPath(path);
    int64_t fileTime = 0;
    int64_t lockTime = 0;
    if (!modificationTime(lock, lockTime))
        return;
    const bool haveFileTime = modificationTime(path, fileTime);
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    if ((haveFileTime && fileTime - lockTime > staleSeconds) || lockTime + staleSeconds < now)
        std::remove(lock.c_str());
}

void readerAcquire(const std::string& path, int64_t timeoutSeconds, uint32_t& peerKind)
{
    const std::string writerLock = writerLockPath(path);
    if (!isPresent(writerLock))
        return;
    dropStaleWriterLock(path);
    const std::string readerLock = readerLockPath(path);
    write(readerLock, ourKind, 0, 1);

    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + std::chrono::seconds(timeoutSeconds > 0 ? timeoutSeconds : 0);
    int64_t lastCounter = -1;
    int64_t lastState = -1;
    int64_t counter = 0;
    Clock::time_point lastChange = start;
    Clock::time_point lastIdle = start;
    bool seenIdle = false;
    uint64_t intervals = 0;
    double mean = 0.0;
    double sumSquares = 0.0;

    for (;;) {
        if (!isPresent(writerLock))
            return;
        LockWords words;
        int64_t state = 0;
        if (read(writerLock, words)) {
            state = words.state();
            counter = words.counter();
            peerKind = words.kind();
        }
        if (counter != lastCounter || state != lastState) {
            lastCounter = counter;
            lastState = state;
            lastChange = Clock::now();
            if (state == 0) {
                if (seenIdle) {
                    const double x = static_cast<double>(millisecondsSince(lastIdle));
                    ++intervals;
                    const double oldMean = mean;
                    mean += (x - mean) / static_cast<double>(intervals);
                    sumSquares += (x - mean) * (x - oldMean);
                }
                lastIdle = Clock::now();
                seenIdle = true;
            }
        }
        if (peerKind == ourKind) {
            if (state == 2)
                return;
        } else {
            const int64_t idle = millisecondsSince(lastChange);
            const double deviation = intervals > 1 ? std::sqrt(sumSquares / static_cast<double>(intervals - 1)) : 0.0;
            double limit = mean + 4.0 * deviation;
            if (deviation == 0.0)
                limit *= 2.0;
            if (state == 0
                && ((intervals > 0 && mean > 0.0 && static_cast<double>(idle) > limit) || idle > idleWithoutHistoryMs))
                return;
        }
        std::this_thread::sleep_for(readerPoll);
        if (timeoutSeconds > 0 && Clock::now() > deadline)
            throw SR3ReadException("Timeout expired while waiting on writer", 1);
    }
}

void readerRelease(const std::string& path, uint32_t peerKind)
{
    const std::string readerLock = readerLockPath(path);
    if (!isPresent(readerLock))
        return;
    if (peerKind == ourKind)
        write(readerLock, ourKind, 0, 0);
    else
        remove(readerLock);
}

void writerAcquire(const std::string& path, int64_t timeoutSeconds, int32_t counter)
{
    const std::string readerLock = readerLockPath(path);
    const std::string writerLock = writerLockPath(path);
    const uint32_t ownCounter = static_cast<uint32_t>(counter);
    bool toldToProceed = false;
    while (isPresent(readerLock)) {
        LockWords words;
        const bool readable = read(readerLock, words);
        const uint32_t kind = readable ? words.kind() : 0;
        const uint32_t state = readable ? words.state() : 0;
        if (kind == ourKind) {
            if (state == 0)
                break;
            if (state == 1 && !toldToProceed) {
                write(writerLock, ourKind, ownCounter, 2);
                toldToProceed = true;
            }
        }
        int64_t lockTime = 0;
        const int64_t age = modificationTime(readerLock, lockTime) ? static_cast<int64_t>(std::time(nullptr)) - lockTime : 0;
        if (age > timeoutSeconds)
            remove(readerLock); // left behind by a reader that went away
        std::this_thread::sleep_for(writerPoll);
    }
    write(writerLock, ourKind, ownCounter, 1);
}

void writerRelease(const std::string& path, int32_t& counter)
{
    counter = static_cast<int32_t>((static_cast<uint32_t>(counter) + 1) & 0xFFFFFFu);
    write(writerLockPath(path), ourKind, static_cast<uint32_t>(counter), isPresent(readerLockPath(path)) ? 2 : 0);
}

} // namespace SR3Core::LockFiles
