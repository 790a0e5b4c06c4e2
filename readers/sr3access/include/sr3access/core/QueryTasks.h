#pragma once
// The task kinds the data file itself uses: group and data-set queries,
// attribute reads, one-dimensional data-set reads and the housekeeping tasks.

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/Task.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace SR3Core {

// Text of an attribute read with its own type up to the first zero byte; empty
// when the attribute is missing.
SR3ACCESS_EXPORT std::string readAttributeText(const H5::H5Object& object, const std::string& name);

// The HDF5 memory type of a C++ element type.
template <class T>
const H5::PredType& nativeType()
{
    if constexpr (std::is_same_v<T, int32_t>)
        return H5::PredType::NATIVE_INT32;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return H5::PredType::NATIVE_UINT32;
    else if constexpr (std::is_same_v<T, float>)
        return H5::PredType::NATIVE_FLOAT;
    else if constexpr (std::is_same_v<T, double>)
        return H5::PredType::NATIVE_DOUBLE;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return H5::PredType::NATIVE_UINT8;
    else
        static_assert(std::is_same_v<T, void>, "unsupported element type");
}

// "Datafile must be open", stored by tasks that are run without an open file.
SR3ACCESS_EXPORT SR3Exception fileNotOpen();

namespace Tasks {

class SR3ACCESS_EXPORT HasGroup : public ResultTask<bool> {
public:
    HasGroup(uint32_t fileId, std::string groupPath);
    void execute(FilePtr file) override;
    std::string name() const override { return "HasGroup"; }

private:
    std::string groupPath_;
};

class SR3ACCESS_EXPORT HasDataSet : public ResultTask<bool> {
public:
    HasDataSet(uint32_t fileId, std::string dataSetPath);
    void execute(FilePtr file) override;
    std::string name() const override { return "HasDataSet"; }

private:
    std::string dataSetPath_;
};

class SR3ACCESS_EXPORT GetGroupContents : public ResultTask<std::vector<std::string>> {
public:
    GetGroupContents(uint32_t fileId, std::string groupPath);
    void execute(FilePtr file) override;
    std::string name() const override { return "GetGroupContents"; }

private:
    std::string groupPath_;
};

class SR3ACCESS_EXPORT ReadGroupProperty : public ResultTask<std::string> {
public:
    ReadGroupProperty(uint32_t fileId, std::string groupPath, std::string attributeName);
    void execute(FilePtr file) override;
    std::string name() const override { return "ReadGroupProperty"; }

private:
    std::string groupPath_;
    std::string attributeName_;
};

class SR3ACCESS_EXPORT ReadDataSetProperty : public ResultTask<std::string> {
public:
    ReadDataSetProperty(uint32_t fileId, std::string dataSetPath, std::string attributeName);
    void execute(FilePtr file) override;
    std::string name() const override { return "ReadDataSetProperty"; }

private:
    std::string dataSetPath_;
    std::string attributeName_;
};

class SR3ACCESS_EXPORT ReadFileProperty : public ResultTask<std::string> {
public:
    ReadFileProperty(uint32_t fileId, std::string attributeName);
    void execute(FilePtr file) override;
    std::string name() const override { return "ReadFileProperty"; }

private:
    std::string attributeName_;
};

// Reads a one-dimensional data set as T. Without a buffer the whole data set
// comes back as a list; with one, the first min(capacity, length) elements go
// straight into it and the list stays empty. `length()` is the data set's
// element count either way.
template <class T>
class ReadOneDimDataSet : public ResultTask<std::vector<T>> {
public:
    ReadOneDimDataSet(uint32_t fileId, std::string dataSetPath, T* buffer = nullptr, uint64_t capacity = 0)
        : ResultTask<std::vector<T>>(fileId)
        , dataSetPath_(std::move(dataSetPath))
        , capacity_(buffer ? capacity : 0)
        , buffer_(buffer)
    {
    }

    void execute(FilePtr file) override
    {
        if (!file) {
            this->setException(std::make_exception_ptr(fileNotOpen()));
            return;
        }
        GroupPtr group;
        try {
            group = openGroupPath(*file, dataSetPath_, false);
        } catch (const SR3Exception&) {
        }
        if (!group) {
            this->setException(std::make_exception_ptr(
                SR3Exception("Group [" + dataSetPath_ + "] not found")));
            return;
        }
        try {
            std::vector<T> list;
            {
                ErrorPrintingOff quiet;
                const H5::DataSet dataSet = group->openDataSet(splitPath(dataSetPath_).back());
                H5::DataSpace fileSpace = dataSet.getSpace();
                if (fileSpace.getSimpleExtentNdims() != 1)
                    throw SR3Exception("Data set [" + dataSetPath_ + "] is not one-dimensional");
                length_ = checkedExtent(dataSet, dataSetPath_);
                if (capacity_ != 0) {
                    const hsize_t count = std::min<hsize_t>(capacity_, length_);
                    if (count != 0) {
                        const hsize_t start = 0;
                        fileSpace.selectHyperslab(H5S_SELECT_SET, &count, &start);
                        const H5::DataSpace memorySpace(1, &count);
                        dataSet.read(buffer_, nativeType<T>(), memorySpace, fileSpace);
                    }
                } else {
                    list.resize(length_);
                    if (length_ != 0)
                        dataSet.read(list.data(), nativeType<T>());
                }
            }
            this->setValue(std::move(list));
        } catch (const H5::Exception& e) {
            this->setException(std::make_exception_ptr(SR3Exception(e)));
        } catch (const SR3Exception&) {
            this->setException(std::current_exception());
        }
    }

    std::string name() const override { return "ReadOneDimDataSet"; }
    uint64_t length() const { return length_; }

private:
    std::string dataSetPath_;
    uint64_t capacity_ = 0;
    uint64_t length_ = 0;
    T* buffer_ = nullptr;
};

class SR3ACCESS_EXPORT ReadOneDimDataSetSize : public ResultTask<uint64_t> {
public:
    ReadOneDimDataSetSize(uint32_t fileId, std::string dataSetPath);
    void execute(FilePtr file) override;
    std::string name() const override { return "ReadOneDimDataSetSize"; }

private:
    std::string dataSetPath_;
};

class SR3ACCESS_EXPORT CloseFile : public ResultTask<bool> {
public:
    explicit CloseFile(uint32_t fileId);
    void execute(FilePtr file) override;
    std::string name() const override { return "CloseFile"; }

    bool flushBeforeClose = true;
};

class SR3ACCESS_EXPORT FlushData : public Task {
public:
    explicit FlushData(uint32_t fileId);
    void execute(FilePtr file) override;
    std::string name() const override { return "FlushData"; }
};

class SR3ACCESS_EXPORT Shutdown : public Task {
public:
    Shutdown();
    void execute(FilePtr) override {}
    std::string name() const override { return "Shutdown"; }
};

} // namespace Tasks
} // namespace SR3Core
