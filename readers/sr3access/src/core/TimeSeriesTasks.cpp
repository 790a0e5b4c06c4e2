#include <sr3access/core/TimeSeriesTasks.h>

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/TableTasks.h>

#include "Format.h"

#include <algorithm>
#include <cstdint>

namespace SR3Core {

std::vector<double> TimeSlice::variableColumn(size_t variable) const
{
    std::vector<double> column(originCount, 0.0);
    if (!values)
        return column;
    for (size_t o = 0; o < originCount; ++o) {
        const size_t i = variable * originCount + o;
        if (i < values->size())
            column[o] = (*values)[i];
    }
    return column;
}

TimeSeriesReadBuffer::TimeSeriesReadBuffer(uint64_t rows, uint64_t columns)
    : values(rows * columns, 0.0)
    , columnCount(columns)
    , rowCount(rows)
{
}

void TimeSeriesReadBuffer::addColumn(uint32_t origin, uint32_t variable, uint32_t request)
{
    const uint64_t k = key(origin, variable);
    const uint64_t column = requestOfKey_.size();
    if (requestOfKey_.emplace(k, request).second)
        columnOfKey_.emplace(k, column);
}

uint64_t TimeSeriesReadBuffer::columnOf(uint32_t origin, uint32_t variable) const
{
    auto it = columnOfKey_.find(key(origin, variable));
    if (it == columnOfKey_.end())
        throw std::out_of_range("invalid map<K, T> key");
    return it->second;
}

bool TimeSeriesReadBuffer::hasColumn(uint32_t origin, uint32_t variable) const
{
    return columnOfKey_.count(key(origin, variable)) != 0;
}

std::vector<double> TimeSeriesReadBuffer::columnValues(uint32_t origin, uint32_t variable) const
{
    const auto first = values.begin() + static_cast<ptrdiff_t>(columnOf(origin, variable) * rowCount);
    return std::vector<double>(first, first + static_cast<ptrdiff_t>(rowCount));
}

namespace Tasks {

namespace {

// Copies rows x columns values laid out row by row (row stride `rowStride`,
// column c at `offsets[c]`) into the buffer's columns, a tile of rows at a time.
void copyIntoColumns(TimeSeriesReadBuffer& buffer, const double* source, size_t rowStride,
                     const std::vector<size_t>& offsets)
{
    constexpr uint64_t tile = 32;
    const uint64_t rows = buffer.rowCount;
    for (uint64_t first = 0; first < rows; first += tile) {
        const uint64_t last = std::min(rows, first + tile);
        for (size_t c = 0; c < offsets.size(); ++c) {
            double* column = buffer.column(c);
            for (uint64_t r = first; r < last; ++r)
                column[r] = source[r * rowStride + offsets[c]];
        }
    }
}

// The series group and its "Data", or empty handles when either is missing.
bool openData(const FilePtr& file, const std::string& groupPath, GroupPtr& group, H5::DataSet& data)
{
    if (!file)
        return false;
    group = openGroupPath(*file, groupPath, false);
    if (!group)
        return false;
    ErrorPrintingOff quiet;
    try {
        data = group->openDataSet("Data");
    } catch (const H5::GroupIException&) {
        return false;
    }
    return true;
}

bool isFloatingRank3(const H5::DataSet& data)
{
    return data.getTypeClass() == H5T_FLOAT && data.getSpace().getSimpleExtentNdims() == 3;
}

} // namespace

WriteTimeSlice::WriteTimeSlice(uint32_t fileId, const TimeSlice& slice, const std::string& groupPath,
                               int32_t level)
    : Task(fileId)
    , variableCount_(slice.variableCount)
    , originCount_(slice.originCount)
    , values_(slice.values)
    , groupPath_(withTrailingSlash(groupPath))
{
    compressionLevel = level;
}

std::string WriteTimeSlice::name() const
{
    return readableTypeName(typeid(*this)) + " [" + groupPath_ + "]";
}

void WriteTimeSlice::execute(FilePtr file)
{
    if (!file)
        throw SR3Exception(format("Could not open group %s", groupPath_.c_str()));
    GroupPtr group = openGroupPath(*file, groupPath_, false);
    if (!group)
        throw SR3Exception(format("Could not open group %s", groupPath_.c_str()));
    H5::DataSet data;
    H5::DataSpace fileSpace;
    H5::DataSpace memorySpace;
    bool opened = false;
    try {
        ErrorPrintingOff quiet;
        data = group->openDataSet("Data");
        opened = true;
    } catch (const H5::GroupIException&) {
    }
    try {
        if (opened) {
            hsize_t dims[3] = {0, 0, 0};
            data.getSpace().getSimpleExtentDims(dims);
            // Every slice of a series has the counts of the first one.
            if (dims[1] != variableCount_ || dims[2] != originCount_)
                throw SR3Exception(format("TimeSlice has %llu variables and %llu origins where %llu and %llu were expected",
                                          static_cast<unsigned long long>(variableCount_),
                                          static_cast<unsigned long long>(originCount_),
                                          static_cast<unsigned long long>(dims[1]),
                                          static_cast<unsigned long long>(dims[2])));
            const hsize_t extended[3] = {dims[0] + 1, dims[1], dims[2]};
            data.extend(extended);
            fileSpace = data.getSpace();
            const hsize_t start[3] = {dims[0], 0, 0};
            const hsize_t count[3] = {1, dims[1], dims[2]};
            fileSpace.selectHyperslab(H5S_SELECT_SET, count, start);
            memorySpace = H5::DataSpace(3, count);
        } else {
            const hsize_t v = variableCount_;
            const hsize_t o = originCount_;
            const hsize_t dims[3] = {1, v, o};
            const hsize_t maxDims[3] = {H5S_UNLIMITED, v, o};
            H5::DSetCreatPropList props;
            const hsize_t c = v * o < 20000 ? v : (20000 + o - 1) / o;
            const hsize_t chunk[3] = {1, std::max<hsize_t>(1, std::min(c, v)), std::max<hsize_t>(1, o)};
            props.setChunk(3, chunk);
            if (compressionLevel > 0) {
                props.setShuffle();
                props.setDeflate(static_cast<unsigned>(compressionLevel));
            }
            data = group->createDataSet("Data", H5::PredType::NATIVE_DOUBLE, H5::DataSpace(3, dims, maxDims), props);
            fileSpace = data.getSpace();
            memorySpace = data.getSpace();
        }
        if (!values_ || values_->size() < variableCount_ * originCount_)
            throw SR3Exception("TimeSlice holds fewer values than its counts");
        data.write(values_->data(), H5::PredType::NATIVE_DOUBLE, memorySpace, fileSpace);
        data.close();
        file->flush(H5F_SCOPE_GLOBAL);
    } catch (const H5::DataSetIException& e) {
        throw SR3Exception(e, "sr3core\\include\\timeseriestasks", 75);
    }
}

ReadRawTimeSeriesData::ReadRawTimeSeriesData(uint32_t fileId, const std::string& groupPath)
    : ResultTask(fileId)
    , groupPath_(withTrailingSlash(groupPath))
{
}

void ReadRawTimeSeriesData::execute(FilePtr file)
{
    try {
        GroupPtr group;
        H5::DataSet data;
        if (!openData(file, groupPath_, group, data)) {
            setValue(nullptr);
            return;
        }
        if (!isFloatingRank3(data)) {
            setException(std::make_exception_ptr(SR3Exception("Dataset is not of right type or dimensions")));
            return;
        }
        checkedExtent(data, groupPath_ + "Data");
        hsize_t dims[3] = {0, 0, 0};
        H5::DataSpace fileSpace = data.getSpace();
        fileSpace.getSimpleExtentDims(dims);
        const uint32_t step = std::max<uint32_t>(1, rowStep);
        const hsize_t rows = dims[0] > firstRow ? (dims[0] - firstRow + step - 1) / step : 0;
        std::vector<TimeSeriesRequest> selected;
        for (const TimeSeriesRequest& r : requests)
            if (r.variable < dims[1] && r.origin < dims[2])
                selected.push_back(r);
        auto buffer = std::make_unique<TimeSeriesReadBuffer>(rows, selected.size());
        buffer->originCount = originCount;
        for (size_t i = 0; i < selected.size(); ++i)
            buffer->addColumn(selected[i].origin, selected[i].variable, static_cast<uint32_t>(i));
        if (rows == 0 || selected.empty()) {
            setValue(std::move(buffer));
            return;
        }
        // Requests that fill most of their bounding box are read as that box in
        // one strided block and picked from memory; sparse ones as a union of
        // strided columns. Either way "Data" is read once.
        uint32_t v0 = UINT32_MAX, v1 = 0, o0 = UINT32_MAX, o1 = 0;
        for (const TimeSeriesRequest& r : selected) {
            v0 = std::min(v0, r.variable);
            v1 = std::max(v1, r.variable);
            o0 = std::min(o0, r.origin);
            o1 = std::max(o1, r.origin);
        }
        const hsize_t boxVariables = v1 - v0 + 1;
        const hsize_t boxOrigins = o1 - o0 + 1;
        const hsize_t stride[3] = {step, 1, 1};
        std::vector<size_t> offsets(selected.size());
        if (selected.size() * 4 >= boxVariables * boxOrigins) {
            const hsize_t start[3] = {firstRow, v0, o0};
            const hsize_t count[3] = {rows, boxVariables, boxOrigins};
            fileSpace.selectHyperslab(H5S_SELECT_SET, count, start, stride);
            std::vector<double> box(rows * boxVariables * boxOrigins);
            data.read(box.data(), H5::PredType::NATIVE_DOUBLE, H5::DataSpace(3, count), fileSpace);
            for (size_t i = 0; i < selected.size(); ++i)
                offsets[i] = (selected[i].variable - v0) * boxOrigins + (selected[i].origin - o0);
            copyIntoColumns(*buffer, box.data(), boxVariables * boxOrigins, offsets);
        } else {
            for (size_t i = 0; i < selected.size(); ++i) {
                const hsize_t start[3] = {firstRow, selected[i].variable, selected[i].origin};
                const hsize_t count[3] = {rows, 1, 1};
                fileSpace.selectHyperslab(i == 0 ? H5S_SELECT_SET : H5S_SELECT_OR, count, start, stride);
                offsets[i] = i;
            }
            const hsize_t memoryDims[2] = {rows, selected.size()};
            std::vector<double> read(rows * selected.size());
            data.read(read.data(), H5::PredType::NATIVE_DOUBLE, H5::DataSpace(2, memoryDims), fileSpace);
            copyIntoColumns(*buffer, read.data(), selected.size(), offsets);
        }
        setValue(std::move(buffer));
    } catch (const H5::Exception&) {
        setException(std::make_exception_ptr(
            SR3Exception(format("[LoadRawDataFromDataSet] Cannot read data from %s", groupPath_.c_str()))));
    }
}

ReadRawValuesForTimestep::ReadRawValuesForTimestep(uint32_t fileId, const std::string& groupPath, int32_t variable,
                                                   int32_t row)
    : ResultTask(fileId)
    , groupPath_(withTrailingSlash(groupPath))
    , variable_(variable)
    , row_(row)
{
}

void ReadRawValuesForTimestep::execute(FilePtr file)
{
    try {
        GroupPtr group;
        H5::DataSet data;
        if (!openData(file, groupPath_, group, data)) {
            setValue(std::vector<double>());
            return;
        }
        if (!isFloatingRank3(data)) {
            setException(std::make_exception_ptr(SR3Exception("Dataset is not of right type or dimensions")));
            return;
        }
        hsize_t dims[3] = {0, 0, 0};
        H5::DataSpace fileSpace = data.getSpace();
        fileSpace.getSimpleExtentDims(dims);
        if (row_ < 0 || variable_ < 0 || static_cast<hsize_t>(row_) >= dims[0]
            || static_cast<hsize_t>(variable_) >= dims[1])
            throw H5::DataSpaceIException("ReadRawValuesForTimestep", "selection outside the data set");
        checkedExtent(data, groupPath_ + "Data");
        std::vector<double> values(dims[2]);
        const hsize_t start[3] = {static_cast<hsize_t>(row_), static_cast<hsize_t>(variable_), 0};
        const hsize_t count[3] = {1, 1, dims[2]};
        if (dims[2] != 0) {
            fileSpace.selectHyperslab(H5S_SELECT_SET, count, start);
            const H5::DataSpace memorySpace(1, &dims[2]);
            data.read(values.data(), H5::PredType::NATIVE_DOUBLE, memorySpace, fileSpace);
        }
        setValue(std::move(values));
    } catch (const H5::Exception&) {
        setException(std::make_exception_ptr(
            SR3Exception(format("[GetRawValuesForTimestep] Cannot read data from %s", groupPath_.c_str()))));
    }
}

} // namespace Tasks
} // namespace SR3Core
