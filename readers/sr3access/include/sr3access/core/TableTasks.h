#pragma once
// The three tasks that bind a table (or another stored object) to the HDF5
// group it lives in: read it, write it when it has unsaved changes, and the
// final write of a time series when its written file closes.
//
// An object takes part through these functions, found by argument-dependent
// lookup: readStored(object, group), writeStored(object, group),
// hasUnsavedChanges(object) and finalWriteStored(object, group). The defaults
// below call read, write and isModified.

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/Task.h>

#include <string>

namespace SR3Core {

// A readable name of an object's run-time type.
SR3ACCESS_EXPORT std::string readableTypeName(const std::type_info& type);

template <class T>
void readStored(T& object, const GroupPtr& group)
{
    object.read(group);
}
template <class T>
void writeStored(T& object, const GroupPtr& group)
{
    object.write(group);
}
template <class T>
bool hasUnsavedChanges(const T& object)
{
    return object.isModified();
}

namespace Tasks {

template <class T>
class GroupTask {
protected:
    GroupTask(T& object, const std::string& groupPath)
        : object_(object)
        , groupPath_(withTrailingSlash(groupPath))
    {
    }
    std::string describe(const Task& task) const
    {
        return readableTypeName(typeid(task)) + " [" + readableTypeName(typeid(object_)) + "] [" + groupPath_ + "]";
    }
    T& object_;
    std::string groupPath_;

public:
    const std::string& groupPath() const { return groupPath_; }
};

// Reads the object from its group; the poster waits on the completion.
template <class T>
class ReadMethodWithGroup : public ResultTask<bool>, public GroupTask<T> {
public:
    ReadMethodWithGroup(uint32_t fileId, T& object, const std::string& groupPath)
        : ResultTask<bool>(fileId)
        , GroupTask<T>(object, groupPath)
    {
    }
    void execute(FilePtr file) override
    {
        if (!file) {
            setException(std::make_exception_ptr(SR3Exception("Datafile must be open")));
            return;
        }
        try {
            if (GroupPtr group = openGroupPath(*file, this->groupPath_, true))
                readStored(this->object_, group);
            setValue(true);
        } catch (const SR3Exception&) {
            setException(std::current_exception());
        }
    }
    std::string name() const override { return this->describe(*this); }
};

// Writes the object into its group when it has unsaved changes.
template <class T>
class WriteMethodWithGroup : public Task, public GroupTask<T> {
public:
    WriteMethodWithGroup(uint32_t fileId, T& object, const std::string& groupPath)
        : Task(fileId)
        , GroupTask<T>(object, groupPath)
    {
    }
    void execute(FilePtr file) override
    {
        if (!hasUnsavedChanges(this->object_) || !file)
            return;
        if (GroupPtr group = openGroupPath(*file, this->groupPath_, true))
            writeStored(this->object_, group);
    }
    std::string name() const override { return this->describe(*this); }
};

// The last write of a time series when its written file is closed.
template <class T>
class FinalWriteWithGroup : public Task, public GroupTask<T> {
public:
    FinalWriteWithGroup(uint32_t fileId, T& object, const std::string& groupPath)
        : Task(fileId)
        , GroupTask<T>(object, groupPath)
    {
    }
    void execute(FilePtr file) override
    {
        if (!file)
            return;
        if (GroupPtr group = openGroupPath(*file, this->groupPath_, true))
            finalWriteStored(this->object_, group);
    }
    std::string name() const override { return this->describe(*this); }
};

} // namespace Tasks
} // namespace SR3Core
