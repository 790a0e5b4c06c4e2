#include <sr3access/core/SR3DataFile.h>

#include "Format.h"

#include <cstdio>
#include <cstdlib>

namespace SR3Core {

namespace {

// The data file whose task the calling thread is running, if any: a task that
// posts a task runs it at once instead of queueing it behind itself.
thread_local const SR3DataFile* runningTaskOf = nullptr;

class RunningTaskMark {
public:
    explicit RunningTaskMark(const SR3DataFile* dataFile)
        : previous_(runningTaskOf)
    {
        runningTaskOf = dataFile;
    }
    ~RunningTaskMark() { runningTaskOf = previous_; }

private:
    const SR3DataFile* previous_;
};

} // namespace

SR3DataFile::SR3DataFile(Mode mode)
    : mode_(mode)
    , files_(std::make_shared<FileRegistry>())
{
    switchOffErrorPrinting();
    countConnection_ = files_->openCountChanged.connect([this](std::size_t) { onOpenFileCountChanged(); });
}

SR3DataFile::~SR3DataFile()
{
    countConnection_.disconnect();
    stopWorker();
}

void SR3DataFile::onOpenFileCountChanged()
{
    // The count is taken from the registry now rather than from the signal, so
    // that emissions racing on two threads cannot leave the worker in the wrong
    // state.
    if (files_->count() != 0)
        startWorker();
    else
        stopWorker();
}

void SR3DataFile::startWorker()
{
    std::lock_guard<std::mutex> guard(workerMutex_);
    if (mode_ != Mode::Asynchronous || workerRunning_)
        return;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        acceptingQueue_ = true;
    }
    workerRunning_ = true;
    workerThread_ = std::thread(&SR3DataFile::workerLoop, this);
}

void SR3DataFile::stopWorker()
{
    std::lock_guard<std::mutex> guard(workerMutex_);
    if (!workerRunning_)
        return;
    {
        std::unique_lock<std::mutex> lock(queueMutex_);
        acceptingQueue_ = false;
        ++postedCount_;
        pushLocked(lock, std::make_shared<Tasks::Shutdown>());
    }
    if (workerThread_.joinable()) {
        if (workerThread_.get_id() == std::this_thread::get_id())
            workerThread_.detach();
        else
            workerThread_.join();
    }
    // Tasks that were queued but never ran (none are expected once the queue
    // stops accepting) still run, so that nobody waits on them forever.
    if (postedCount_ != executedCount_) {
        std::unique_lock<std::mutex> lock(queueMutex_);
        std::shared_ptr<Tasks::Task> task;
        while (taskQueue_.pop(task)) {
            runTask(task, true);
            task.reset();
        }
    }
    workerRunning_ = false;
}

void SR3DataFile::pushLocked(std::unique_lock<std::mutex>& lock, std::shared_ptr<Tasks::Task> task)
{
    // A full queue waits for the worker to take a task; the wait releases the
    // queue mutex, which is all the worker needs to take one.
    spaceCondition_.wait(lock, [this] { return taskQueue_.write_available() > 0; });
    taskQueue_.push(std::move(task));
    queueCondition_.notify_one();
}

bool SR3DataFile::postTask(std::shared_ptr<Tasks::Task> task)
{
    ++postedCount_;
    if (mode_ == Mode::Asynchronous && runningTaskOf != this) {
        std::unique_lock<std::mutex> lock(queueMutex_);
        if (acceptingQueue_) {
            pushLocked(lock, std::move(task));
            return true;
        }
    }
    runTask(task, false);
    return true;
}

void SR3DataFile::runTask(const std::shared_ptr<Tasks::Task>& task, bool onWorker)
{
    const uint32_t id = task->fileId;
    std::unique_lock<std::recursive_mutex> io(ioMutex_, std::defer_lock);
    try {
        if (files_->isRegistered(id))
            files_->acquire(id);
        if (mode_ == Mode::Asynchronous)
            io.lock();
        switchOffErrorPrinting();
        {
            RunningTaskMark mark(this);
            task->execute(files_->file(id));
        }
        if (io.owns_lock())
            io.unlock();
        ++executedCount_;
    } catch (...) {
        if (io.owns_lock())
            io.unlock();
        std::exception_ptr error = std::current_exception();
        try {
            std::rethrow_exception(error);
        } catch (const H5::Exception& e) {
            error = std::make_exception_ptr(SR3Exception(e));
        } catch (...) {
        }
        if (onWorker) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                std::printf("Exception caught while executing task\n   [%s]\n   %s\n", task->name().c_str(), e.what());
            } catch (...) {
                std::printf("Exception caught while executing task\n   [%s]\n   %s\n", task->name().c_str(), "unknown");
            }
            std::fflush(stdout);
            task->fail(error);
        } else if (!task->fail(error)) {
            std::rethrow_exception(error);
        }
        return;
    }
    if (dynamic_cast<const Tasks::FlushData*>(task.get()) && id != 0 && files_->holdsAccess(id))
        files_->release(id);
}

void SR3DataFile::workerLoop()
{
    switchOffErrorPrinting();
    for (;;) {
        std::unique_lock<std::mutex> lock(queueMutex_);
        queueCondition_.wait(lock, [this] { return taskQueue_.read_available() > 0; });
        std::shared_ptr<Tasks::Task> task;
        taskQueue_.consume_one([&task](std::shared_ptr<Tasks::Task>& slot) { task = slot; });
        spaceCondition_.notify_all();
        // The queue stays open to posters while the task runs; HDF5 itself is
        // serialised by the I/O mutex that runTask takes.
        lock.unlock();
        const bool stops = task->stopsWorker;
        runTask(task, true);
        task.reset();
        if (stops)
            return;
    }
}

uint32_t SR3DataFile::openFile(const std::string& path, int64_t timeoutSeconds, FileRegistry::Access access)
{
    std::lock_guard<std::recursive_mutex> io(ioMutex_);
    try {
        return files_->open(path, access, timeoutSeconds);
    } catch (const H5::Exception& e) {
        throw SR3Exception(format("Unable to open %s [%s]", path.c_str(), e.getDetailMsg().c_str()));
    }
}

void SR3DataFile::closeFile(uint32_t fileId)
{
    if (!files_->isRegistered(fileId))
        return;
    if (files_->useCount(fileId) <= 1) {
        auto task = std::make_shared<Tasks::CloseFile>(fileId);
        if (files_->isReading(fileId))
            task->flushBeforeClose = false;
        auto closed = task->future();
        postTask(task);
        closed.get();
    }
    files_->close(fileId);
}

void SR3DataFile::flushFile(uint32_t fileId)
{
    if (files_->isRegistered(fileId) && !files_->isReading(fileId))
        postTask(std::make_shared<Tasks::FlushData>(fileId));
}

void SR3DataFile::requireOpenForReading(uint32_t fileId) const
{
    if (!files_->isRegistered(fileId))
        throw SR3Exception("Datafile must be open");
    if (!files_->isReading(fileId))
        throw SR3Exception("Datafile must be in reading mode");
}

std::string SR3DataFile::readFileProperty(uint32_t fileId, const std::string& attributeName)
{
    requireOpenForReading(fileId);
    auto task = std::make_shared<Tasks::ReadFileProperty>(fileId, attributeName);
    auto result = task->future();
    postTask(task);
    return result.get();
}

bool SR3DataFile::hasGroup(uint32_t fileId, const std::string& groupPath)
{
    requireOpenForReading(fileId);
    auto task = std::make_shared<Tasks::HasGroup>(fileId, groupPath);
    auto result = task->future();
    postTask(task);
    return result.get();
}

bool SR3DataFile::hasDataSet(uint32_t fileId, const std::string& dataSetPath)
{
    auto task = std::make_shared<Tasks::HasDataSet>(fileId, dataSetPath);
    auto result = task->future();
    postTask(task);
    return result.get();
}

std::vector<std::string> SR3DataFile::getGroupContents(uint32_t fileId, const std::string& groupPath)
{
    auto task = std::make_shared<Tasks::GetGroupContents>(fileId, groupPath);
    auto result = task->future();
    postTask(task);
    return result.get();
}

std::string SR3DataFile::readGroupProperty(uint32_t fileId, const std::string& groupPath,
                                           const std::string& attributeName)
{
    auto task = std::make_shared<Tasks::ReadGroupProperty>(fileId, groupPath, attributeName);
    auto result = task->future();
    postTask(task);
    return result.get();
}

std::string SR3DataFile::readDataSetProperty(uint32_t fileId, const std::string& dataSetPath,
                                             const std::string& attributeName)
{
    auto task = std::make_shared<Tasks::ReadDataSetProperty>(fileId, dataSetPath, attributeName);
    auto result = task->future();
    postTask(task);
    return result.get();
}

uint32_t SR3DataFile::readDataSetCrc(uint32_t fileId, const std::string& dataSetPath)
{
    const std::string text = readDataSetProperty(fileId, dataSetPath, "crc");
    uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10u + static_cast<uint32_t>(c - '0');
    }
    return value;
}

uint64_t SR3DataFile::readOneDimDataSetSize(uint32_t fileId, const std::string& dataSetPath)
{
    auto task = std::make_shared<Tasks::ReadOneDimDataSetSize>(fileId, dataSetPath);
    auto result = task->future();
    postTask(task);
    return result.get();
}

} // namespace SR3Core
