#include <sr3access/core/FileRegistry.h>

#include <sr3access/core/Exceptions.h>

#include "Format.h"
#include "LockFiles.h"

namespace SR3Core {

namespace {

constexpr size_t rawDataChunkCacheBytes = 104857600;

// The HDF5 library loaded at run time must be the one this library was built
// against (major and minor version); HDF5's own check would end the process.
void checkLibraryVersion()
{
    unsigned major = 0;
    unsigned minor = 0;
    unsigned release = 0;
    H5get_libversion(&major, &minor, &release);
    if (major != H5_VERS_MAJOR || minor != H5_VERS_MINOR)
        throw SR3Exception(format("HDF5 library %u.%u.%u does not match the version %d.%d.%d this library was built against",
                                  major, minor, release, H5_VERS_MAJOR, H5_VERS_MINOR, H5_VERS_RELEASE));
}

FilePtr openReadOnly(const std::string& path)
{
    checkLibraryVersion();
    H5::FileAccPropList access;
    int metadataElements = 0;
    size_t slots = 0;
    size_t bytes = 0;
    double preemption = 0.0;
    access.getCache(metadataElements, slots, bytes, preemption);
    access.setCache(metadataElements, slots, rawDataChunkCacheBytes, preemption);
    ErrorPrintingOff quiet;
    return std::make_shared<H5::H5File>(path, H5F_ACC_RDONLY, H5::FileCreatPropList::DEFAULT, access);
}

} // namespace

struct FileRegistry::Entry {
    bool reading = true;
    bool locked = false;
    int32_t counter = 0;
    uint32_t peerKind = 0;
    int64_t timeoutSeconds = 0;
    std::string path;
    FilePtr file;
    uint32_t useCount = 0;
    std::mutex accessMutex; // serialises the handshake of one entry
};

FileRegistry::FileRegistry() = default;

FileRegistry::~FileRegistry()
{
    for (auto& [handle, e] : entries_) {
        std::lock_guard<std::mutex> access(e->accessMutex);
        if (!e->locked)
            continue;
        LockFiles::remove(ownLockPath(*e));
        if (e->reading)
            LockFiles::readerRelease(e->path, e->peerKind);
        e->locked = false;
    }
}

std::string FileRegistry::ownLockPath(const Entry& e)
{
    return e.reading ? LockFiles::readerLockPath(e.path) : LockFiles::writerLockPath(e.path);
}

std::shared_ptr<FileRegistry::Entry> FileRegistry::entry(uint32_t handle) const
{
    if (handle == 0)
        return {};
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(handle);
    return it == entries_.end() ? nullptr : it->second;
}

uint32_t FileRegistry::open(const std::string& path, Access mode, int64_t timeoutSeconds)
{
    uint32_t handle = 0;
    bool firstUse = false;
    std::shared_ptr<Entry> e;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [h, existing] : entries_) {
            if (existing->path == path) {
                handle = h;
                e = existing;
                break;
            }
        }
        if (e) {
            ++e->useCount;
        } else {
            handle = nextHandle_++;
            e = std::make_shared<Entry>();
            e->reading = mode == Access::Read;
            e->timeoutSeconds = timeoutSeconds;
            e->path = path;
            e->useCount = 1;
            entries_.emplace(handle, e);
            firstUse = true;
        }
    }
    auto undo = [&] {
        std::lock_guard<std::mutex> lock(mutex_);
        if (--e->useCount == 0)
            entries_.erase(handle);
    };
    try {
        acquireEntry(*e);
        FilePtr opened;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            opened = e->file;
        }
        if (!opened) {
            opened = openReadOnly(path);
            std::lock_guard<std::mutex> lock(mutex_);
            e->file = opened;
        }
    } catch (const SR3ReadException&) {
        LockFiles::remove(LockFiles::readerLockPath(path));
        undo();
        throw;
    } catch (...) {
        if (firstUse)
            releaseEntry(*e);
        undo();
        throw;
    }
    openCountChanged(count());
    return handle;
}

void FileRegistry::close(uint32_t handle)
{
    std::shared_ptr<Entry> e = entry(handle);
    if (!e)
        return;
    if (e->reading)
        releaseEntry(*e);
    else
        removeLock(handle);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (--e->useCount == 0)
            entries_.erase(handle);
    }
    openCountChanged(count());
}

bool FileRegistry::isRegistered(uint32_t handle) const
{
    return entry(handle) != nullptr;
}

bool FileRegistry::isReading(uint32_t handle) const
{
    std::shared_ptr<Entry> e = entry(handle);
    return e && e->reading;
}

uint32_t FileRegistry::useCount(uint32_t handle) const
{
    std::shared_ptr<Entry> e = entry(handle);
    if (!e)
        return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    return e->useCount;
}

FilePtr FileRegistry::file(uint32_t handle) const
{
    std::shared_ptr<Entry> e = entry(handle);
    if (!e)
        return {};
    std::lock_guard<std::mutex> lock(mutex_);
    return e->file;
}

std::string FileRegistry::path(uint32_t handle) const
{
    std::shared_ptr<Entry> e = entry(handle);
    return e ? e->path : std::string();
}

size_t FileRegistry::count() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.size();
}

void FileRegistry::acquireEntry(Entry& e)
{
    std::lock_guard<std::mutex> access(e.accessMutex);
    if (e.locked)
        return;
    if (e.reading)
        LockFiles::readerAcquire(e.path, e.timeoutSeconds, e.peerKind);
    else
        LockFiles::writerAcquire(e.path, e.timeoutSeconds, e.counter);
    e.locked = true;
}

void FileRegistry::releaseEntry(Entry& e)
{
    std::lock_guard<std::mutex> access(e.accessMutex);
    if (!e.locked)
        return;
    if (e.reading)
        LockFiles::readerRelease(e.path, e.peerKind);
    else
        LockFiles::writerRelease(e.path, e.counter);
    e.locked = false;
}

void FileRegistry::removeLock(uint32_t handle)
{
    std::shared_ptr<Entry> e = entry(handle);
    if (!e)
        return;
    std::lock_guard<std::mutex> access(e->accessMutex);
    if (e->locked)
        LockFiles::remove(ownLockPath(*e));
}

int32_t FileRegistry::counter(uint32_t handle) const
{
    std::shared_ptr<Entry> e = entry(handle);
    if (!e)
        return 0;
    std::lock_guard<std::mutex> access(e->accessMutex);
    return e->counter;
}

void FileRegistry::acquire(uint32_t handle)
{
    if (std::shared_ptr<Entry> e = entry(handle))
        acquireEntry(*e);
}

void FileRegistry::release(uint32_t handle)
{
    if (std::shared_ptr<Entry> e = entry(handle))
        releaseEntry(*e);
}

bool FileRegistry::holdsAccess(uint32_t handle) const
{
    std::shared_ptr<Entry> e = entry(handle);
    if (!e)
        return false;
    std::lock_guard<std::mutex> access(e->accessMutex);
    return e->locked;
}

bool FileRegistry::isWriterActive(uint32_t handle) const
{
    std::shared_ptr<Entry> e = entry(handle);
    return e && LockFiles::isPresent(LockFiles::writerLockPath(e->path));
}

} // namespace SR3Core
