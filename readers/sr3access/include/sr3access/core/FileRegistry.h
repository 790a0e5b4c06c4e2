#pragma once
// The registry of the HDF5 files one data file has open: handles for paths, a
// use count per path, the lock-file handshake between readers and a simulator
// that is still writing a file (the reader's side, or the writer's for an
// entry registered for writing), and the open-file count signal.

#include <sr3access/core/Hdf5Access.h>
#include <sr3access/sr3access_export.h>

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace SR3Core {

class SR3ACCESS_EXPORT FileRegistry {
public:
    // The side of the lock-file handshake an entry takes.
    enum class Access : int32_t { Read = 0, Write = 1 };

    FileRegistry();
    // Gives up the lock-file side of every entry still registered.
    ~FileRegistry();
    FileRegistry(const FileRegistry&) = delete;
    FileRegistry& operator=(const FileRegistry&) = delete;

    // Registers `path` (or raises the use count of its registration), waits for
    // a writer up to `timeoutSeconds` (0 or less: no limit) and opens the HDF5
    // file read-only. A path already open keeps its HDF5 file. Raises
    // SR3ReadException "Timeout expired while waiting on writer", an
    // SR3Exception on a version mismatch, or the HDF5 library's exception; a
    // failed open leaves no registration behind.
    uint32_t open(const std::string& path, int64_t timeoutSeconds) { return open(path, Access::Read, timeoutSeconds); }
    // The same for either side; an entry registered for writing waits for the
    // readers instead. The HDF5 file is opened read-only either way. A path
    // keeps the side of its first registration.
    uint32_t open(const std::string& path, Access access, int64_t timeoutSeconds);
    // Releases the handle's lock-file side (a reader's) or deletes its lock
    // file (a writer's), lowers its use count and forgets it at 0. Nothing for
    // a handle that is not registered.
    void close(uint32_t handle);

    bool isRegistered(uint32_t handle) const;
    bool isReading(uint32_t handle) const;
    uint32_t useCount(uint32_t handle) const;
    FilePtr file(uint32_t handle) const;
    std::string path(uint32_t handle) const;
    size_t count() const;

    // The entry's side of the handshake when it does not hold it yet.
    void acquire(uint32_t handle);
    // Gives the entry's side of the handshake back.
    void release(uint32_t handle);
    // Deletes the entry's own lock file when it holds its side; the entry
    // still counts as holding it.
    void removeLock(uint32_t handle);
    // The writer's release count of an entry registered for writing.
    int32_t counter(uint32_t handle) const;
    bool holdsAccess(uint32_t handle) const;
    // Whether the writer's lock file "<path>.wt.lck" can be opened right now.
    bool isWriterActive(uint32_t handle) const;

    // The number of registered files after every open and close, emitted on
    // the calling thread with the registry's mutex released.
    boost::signals2::signal<void(std::size_t)> openCountChanged;

    struct Entry;

private:
    std::shared_ptr<Entry> entry(uint32_t handle) const;
    void acquireEntry(Entry& e);
    void releaseEntry(Entry& e);
    static std::string ownLockPath(const Entry& e);

    mutable std::mutex mutex_;
    uint32_t nextHandle_ = 1;
    std::map<uint32_t, std::shared_ptr<Entry>> entries_;
};

} // namespace SR3Core
