#pragma once
// The lock files beside a results file that a simulator may still be writing:
// "<path>.wt.lck" (the writer's) and "<path>.rd.lck" (the readers'), two
// little-endian 32-bit words each: word 0 = kind << 24 | counter, word 1 = state.

#include <cstdint>
#include <string>

namespace SR3Core::LockFiles {

inline constexpr uint32_t ourKind = 2;

struct LockWords {
    uint32_t word0 = 0;
    uint32_t word1 = 0;
    uint32_t kind() const { return word0 >> 24; }
    uint32_t counter() const { return word0 & 0xFFFFFFu; }
    uint32_t state() const { return word1; }
};

std::string writerLockPath(const std::string& path);
std::string readerLockPath(const std::string& path);

bool isPresent(const std::string& lockPath);
// Both words, or false when the file cannot be opened or is shorter than 8 bytes.
bool read(const std::string& lockPath, LockWords& words);
bool write(const std::string& lockPath, uint32_t kind, uint32_t counter, uint32_t state);
// Deletes the file, retrying a bounded number of times; reports on standard
// error and returns false when it stays.
bool remove(const std::string& lockPath);

// Deletes a writer's lock file that has not been touched for more than 600 s.
void dropStaleWriterLock(const std::string& path);

// Waits while a writer works on `path` (up to `timeoutSeconds`, 0 or less: no
// limit), leaving "<path>.rd.lck" in state 1 when a writer was met. `peerKind`
// receives the writer's kind byte. Raises SR3ReadException on time-out.
void readerAcquire(const std::string& path, int64_t timeoutSeconds, uint32_t& peerKind);
// Marks the reader done: state 0 for a writer of our kind, else the file goes.
void readerRelease(const std::string& path, uint32_t peerKind);

// Waits for readers of `path` to finish (a reader that waits is told to
// proceed once), deleting a reader's lock file left unchanged for more than
// `timeoutSeconds`; then marks the writer writing with its `counter`.
void writerAcquire(const std::string& path, int64_t timeoutSeconds, int32_t counter);
// Counts one release and marks the writer idle (state 2 when a reader waits).
void writerRelease(const std::string& path, int32_t& counter);

} // namespace SR3Core::LockFiles
