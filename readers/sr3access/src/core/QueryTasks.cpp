#include <sr3access/core/QueryTasks.h>

#include "Format.h"

namespace SR3Core {

SR3Exception fileNotOpen()
{
    return SR3Exception("Datafile must be open");
}

std::string readAttributeText(const H5::H5Object& object, const std::string& name)
{
    ErrorPrintingOff quiet;
    if (!object.attrExists(name))
        return {};
    const H5::Attribute attribute = object.openAttribute(name);
    const H5::DataType type = attribute.getDataType();
    if (type.getClass() == H5T_STRING && H5Tis_variable_str(type.getId()) > 0) {
        std::string text;
        attribute.read(attribute.getStrType(), text);
        return text.substr(0, text.find('\0'));
    }
    const size_t size = type.getSize();
    checkSizeAgainstFile(object.getId(), size, name);
    std::string buffer(size, '\0');
    if (size != 0)
        attribute.read(type, buffer.data());
    return buffer.substr(0, buffer.find('\0'));
}

namespace Tasks {

Task::~Task() = default;

HasGroup::HasGroup(uint32_t fileId, std::string groupPath)
    : ResultTask(fileId)
    , groupPath_(std::move(groupPath))
{
}

void HasGroup::execute(FilePtr file)
{
    bool result = false;
    if (file) {
        try {
            result = openGroupPath(*file, withTrailingSlash(groupPath_), false) != nullptr;
        } catch (const SR3Exception&) {
        }
    }
    setValue(result);
}

HasDataSet::HasDataSet(uint32_t fileId, std::string dataSetPath)
    : ResultTask(fileId)
    , dataSetPath_(std::move(dataSetPath))
{
}

void HasDataSet::execute(FilePtr file)
{
    bool result = false;
    if (file) {
        try {
            const std::string name = splitPath(dataSetPath_).back();
            if (GroupPtr group = openGroupPath(*file, dataSetPath_, false)) {
                ErrorPrintingOff quiet;
                result = H5Lexists(group->getId(), name.c_str(), H5P_DEFAULT) > 0;
            }
        } catch (const H5::Exception&) {
        } catch (const SR3Exception&) {
        }
    }
    setValue(result);
}

namespace {

herr_t appendLinkName(hid_t, const char* name, const H5L_info_t*, void* data)
{
    static_cast<std::vector<std::string>*>(data)->emplace_back(name);
    return 0;
}

} // namespace

GetGroupContents::GetGroupContents(uint32_t fileId, std::string groupPath)
    : ResultTask(fileId)
    , groupPath_(std::move(groupPath))
{
}

void GetGroupContents::execute(FilePtr file)
{
    if (!file) {
        setException(std::make_exception_ptr(fileNotOpen()));
        return;
    }
    try {
        std::vector<std::string> names;
        if (GroupPtr group = openGroupPath(*file, withTrailingSlash(groupPath_), false)) {
            ErrorPrintingOff quiet;
            if (H5Literate(group->getId(), H5_INDEX_NAME, H5_ITER_NATIVE, nullptr, appendLinkName, &names) != 0)
                throw SR3Exception("GetGroupContents");
        }
        setValue(std::move(names));
    } catch (const SR3Exception&) {
        setException(std::current_exception());
    }
}

ReadGroupProperty::ReadGroupProperty(uint32_t fileId, std::string groupPath, std::string attributeName)
    : ResultTask(fileId)
    , groupPath_(std::move(groupPath))
    , attributeName_(std::move(attributeName))
{
}

void ReadGroupProperty::execute(FilePtr file)
{
    if (!file) {
        setException(std::make_exception_ptr(fileNotOpen()));
        return;
    }
    GroupPtr group;
    try {
        group = openGroupPath(*file, withTrailingSlash(groupPath_), true);
    } catch (const SR3Exception&) {
        setException(std::current_exception());
        return;
    }
    std::string value;
    if (group)
        value = readAttributeText(*group, attributeName_);
    setValue(std::move(value));
}

ReadDataSetProperty::ReadDataSetProperty(uint32_t fileId, std::string dataSetPath, std::string attributeName)
    : ResultTask(fileId)
    , dataSetPath_(std::move(dataSetPath))
    , attributeName_(std::move(attributeName))
{
}

void ReadDataSetProperty::execute(FilePtr file)
{
    if (!file) {
        setException(std::make_exception_ptr(fileNotOpen()));
        return;
    }
    try {
        std::string value;
        if (GroupPtr group = openGroupPath(*file, dataSetPath_, false)) {
            H5::DataSet dataSet;
            {
                ErrorPrintingOff quiet;
                dataSet = group->openDataSet(splitPath(dataSetPath_).back());
            }
            value = readAttributeText(dataSet, attributeName_);
        }
        setValue(std::move(value));
    } catch (const H5::Exception& e) {
        setException(std::make_exception_ptr(SR3Exception(e)));
    } catch (const SR3Exception&) {
        setException(std::current_exception());
    }
}

ReadFileProperty::ReadFileProperty(uint32_t fileId, std::string attributeName)
    : ResultTask(fileId)
    , attributeName_(std::move(attributeName))
{
}

void ReadFileProperty::execute(FilePtr file)
{
    if (!file) {
        setException(std::make_exception_ptr(fileNotOpen()));
        return;
    }
    const H5::Group root = file->openGroup("/");
    std::string value = readAttributeText(root, attributeName_);
    if (!value.empty() && (value.front() == '\'' || value.front() == '"'))
        value.erase(0, 1);
    if (!value.empty() && (value.back() == '\'' || value.back() == '"'))
        value.pop_back();
    setValue(std::move(value));
}

ReadOneDimDataSetSize::ReadOneDimDataSetSize(uint32_t fileId, std::string dataSetPath)
    : ResultTask(fileId)
    , dataSetPath_(std::move(dataSetPath))
{
}

void ReadOneDimDataSetSize::execute(FilePtr file)
{
    if (!file) {
        setException(std::make_exception_ptr(fileNotOpen()));
        return;
    }
    GroupPtr group;
    try {
        group = openGroupPath(*file, dataSetPath_, false);
    } catch (const SR3Exception&) {
    }
    if (!group) {
        setException(std::make_exception_ptr(SR3Exception(format("Group [%s] not found", dataSetPath_.c_str()))));
        return;
    }
    uint64_t size = 0;
    try {
        ErrorPrintingOff quiet;
        const H5::DataSet dataSet = group->openDataSet(splitPath(dataSetPath_).back());
        const H5::DataSpace space = dataSet.getSpace();
        if (space.getSimpleExtentNdims() >= 1) {
            std::vector<hsize_t> dims(static_cast<size_t>(space.getSimpleExtentNdims()));
            space.getSimpleExtentDims(dims.data());
            size = dims.front();
        }
    } catch (const H5::Exception&) {
        size = 0;
    }
    setValue(size);
}

CloseFile::CloseFile(uint32_t fileId)
    : ResultTask(fileId)
{
}

void CloseFile::execute(FilePtr file)
{
    if (file) {
        if (flushBeforeClose)
            file->flush(H5F_SCOPE_GLOBAL);
        file->close();
    }
    setValue(true);
}

FlushData::FlushData(uint32_t fileId)
    : Task(fileId)
{
}

void FlushData::execute(FilePtr file)
{
    if (file)
        file->flush(H5F_SCOPE_GLOBAL);
}

Shutdown::Shutdown()
    : Task(0)
{
    stopsWorker = true;
}

} // namespace Tasks
} // namespace SR3Core
