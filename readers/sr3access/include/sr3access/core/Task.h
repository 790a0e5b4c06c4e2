#pragma once
// The base of every HDF5 operation of the reader: a task is built by the code
// that needs the operation, posted to its data file and run there once, with
// the open HDF5 file, on the posting thread or on the data file's worker.

#include <sr3access/core/Hdf5Access.h>
#include <sr3access/sr3access_export.h>

#include <cstdint>
#include <exception>
#include <future>
#include <string>

namespace SR3Core::Tasks {

class SR3ACCESS_EXPORT Task {
public:
    explicit Task(uint32_t fileId)
        : fileId(fileId)
    {
    }
    virtual ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // Performs the operation. `file` is empty when the task's file is not open;
    // the task does not hold on to it.
    virtual void execute(FilePtr file) = 0;
    virtual std::string name() const = 0;

    // Hands a failure that escaped `execute` to whoever waits on the task.
    // Returns false when the task has no result channel, so the failure has
    // nowhere to go but to the poster.
    virtual bool fail(std::exception_ptr) { return false; }

    int32_t compressionLevel = 1;
    bool stopsWorker = false;
    uint32_t fileId = 0;
};

// A task whose result reaches its poster through a promise. The poster takes
// the future before posting; the promise is fulfilled at most once.
template <class R>
class ResultTask : public Task {
public:
    using Task::Task;

    std::future<R> future() { return promise_.get_future(); }

    bool fail(std::exception_ptr error) override
    {
        setException(std::move(error));
        return true;
    }

protected:
    template <class V>
    void setValue(V&& value)
    {
        try {
            promise_.set_value(std::forward<V>(value));
        } catch (const std::future_error&) {
        }
    }
    void setException(std::exception_ptr error)
    {
        try {
            promise_.set_exception(std::move(error));
        } catch (const std::future_error&) {
        }
    }

private:
    std::promise<R> promise_;
};

} // namespace SR3Core::Tasks
