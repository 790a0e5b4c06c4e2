#pragma once
// The single gate through which the reader touches HDF5. Every HDF5 operation
// is a task: in the synchronous mode it runs at once on the posting thread; in
// the asynchronous mode it runs on one worker thread per data file, started
// when the first file opens and stopped (and joined) when the last one closes.

#include <sr3access/core/FileRegistry.h>
#include <sr3access/core/QueryTasks.h>

#include <boost/lockfree/spsc_queue.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace SR3Core {

class SR3ACCESS_EXPORT SR3DataFile {
public:
    enum class Mode : int32_t { Asynchronous = 0, Synchronous = 1 };
    static constexpr size_t queueCapacity = 10240;

    explicit SR3DataFile(Mode mode);
    // Stops and joins the worker before anything else goes.
    virtual ~SR3DataFile();
    SR3DataFile(const SR3DataFile&) = delete;
    SR3DataFile& operator=(const SR3DataFile&) = delete;

    // Registers and opens an HDF5 file (read-only, taking the readers' or the
    // writer's side of the lock files); a path already open shares its
    // identifier. HDF5 failures become "Unable to open %s [%s]".
    uint32_t openFile(const std::string& path, int64_t timeoutSeconds,
                      FileRegistry::Access access = FileRegistry::Access::Read);
    // Closes the HDF5 file when its last user closes it, then releases the
    // registration. Nothing for an identifier that is not open.
    void closeFile(uint32_t fileId);
    // Queues a flush of a file that is not in reading mode; does not wait.
    void flushFile(uint32_t fileId);

    // Runs or queues one task. Always true. A failure of a task run at once
    // reaches the task's waiter, or the poster when the task has no result.
    bool postTask(std::shared_ptr<Tasks::Task> task);

    std::string readFileProperty(uint32_t fileId, const std::string& attributeName);
    bool hasGroup(uint32_t fileId, const std::string& groupPath);
    bool hasDataSet(uint32_t fileId, const std::string& dataSetPath);
    std::vector<std::string> getGroupContents(uint32_t fileId, const std::string& groupPath);
    std::string readGroupProperty(uint32_t fileId, const std::string& groupPath, const std::string& attributeName);
    std::string readDataSetProperty(uint32_t fileId, const std::string& dataSetPath,
                                    const std::string& attributeName);
    // The data set's "crc" attribute as an unsigned decimal (0 when absent).
    uint32_t readDataSetCrc(uint32_t fileId, const std::string& dataSetPath);
    uint64_t readOneDimDataSetSize(uint32_t fileId, const std::string& dataSetPath);

    template <class T>
    std::vector<T> readOneDimDataSet(uint32_t fileId, const std::string& dataSetPath)
    {
        auto task = std::make_shared<Tasks::ReadOneDimDataSet<T>>(fileId, dataSetPath);
        auto result = task->future();
        postTask(task);
        return result.get();
    }
    // Fills the first min(capacity, length) elements of `buffer` and returns
    // the data set's element count.
    template <class T>
    uint64_t readOneDimDataSet(uint32_t fileId, const std::string& dataSetPath, T* buffer, uint64_t capacity)
    {
        auto task = std::make_shared<Tasks::ReadOneDimDataSet<T>>(fileId, dataSetPath, buffer, capacity);
        auto result = task->future();
        postTask(task);
        result.get();
        return task->length();
    }

    Mode mode() const { return mode_; }
    const std::shared_ptr<FileRegistry>& files() const { return files_; }
    bool isWorkerRunning() const { return workerRunning_; }
    uint64_t postedCount() const { return postedCount_; }
    uint64_t executedCount() const { return executedCount_; }

private:
    void onOpenFileCountChanged();
    void startWorker();
    void stopWorker();
    void workerLoop();
    void runTask(const std::shared_ptr<Tasks::Task>& task, bool onWorker);
    void pushLocked(std::unique_lock<std::mutex>& lock, std::shared_ptr<Tasks::Task> task);
    void requireOpenForReading(uint32_t fileId) const;

    std::atomic<uint64_t> postedCount_{0};
    std::atomic<uint64_t> executedCount_{0};
    std::atomic<bool> workerRunning_{false};
    const Mode mode_;
    std::shared_ptr<FileRegistry> files_;
    boost::signals2::scoped_connection countConnection_;

    boost::lockfree::spsc_queue<std::shared_ptr<Tasks::Task>, boost::lockfree::capacity<queueCapacity>> taskQueue_;
    std::mutex queueMutex_;
    std::condition_variable queueCondition_;
    std::condition_variable spaceCondition_;
    bool acceptingQueue_ = false;
    std::thread workerThread_;
    std::recursive_mutex ioMutex_;
    std::mutex workerMutex_;
};

} // namespace SR3Core
