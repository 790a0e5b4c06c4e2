#pragma once
// The tasks through which a time series reads and writes the values of its
// "Data" data set ([time slice][variable][origin] doubles).

#include <sr3access/core/Task.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SR3Core {

// One (origin, variable) to read; ordered by variable, then origin, the order
// in which HDF5 walks a selection within one row of "Data".
struct TimeSeriesRequest {
    uint32_t origin = 0;
    uint32_t variable = 0;
    bool operator<(const TimeSeriesRequest& other) const
    {
        return variable != other.variable ? variable < other.variable : origin < other.origin;
    }
    bool operator==(const TimeSeriesRequest& other) const
    {
        return origin == other.origin && variable == other.variable;
    }
};

// One time slice of a writer: variableCount x originCount values, row-major.
struct SR3ACCESS_EXPORT TimeSlice {
    uint64_t variableCount = 0;
    uint64_t originCount = 0;
    std::shared_ptr<std::vector<double>> values;
    // The values of one variable for every origin.
    std::vector<double> variableColumn(size_t variable) const;
};

// Rows read x requested columns, held column by column.
class SR3ACCESS_EXPORT TimeSeriesReadBuffer {
public:
    TimeSeriesReadBuffer(uint64_t rows, uint64_t columns);
    void addColumn(uint32_t origin, uint32_t variable, uint32_t request);
    // "invalid map<K, T> key" for a pair that was never added.
    uint64_t columnOf(uint32_t origin, uint32_t variable) const;
    bool hasColumn(uint32_t origin, uint32_t variable) const;
    std::vector<double> columnValues(uint32_t origin, uint32_t variable) const;
    double* column(uint64_t column) { return values.data() + column * rowCount; }

    std::vector<double> values;
    uint64_t columnCount = 0;
    uint64_t originCount = 0;
    uint64_t rowCount = 0;

private:
    uint64_t key(uint32_t origin, uint32_t variable) const { return uint64_t(variable) * originCount + origin; }
    std::map<uint64_t, uint32_t> requestOfKey_;
    std::map<uint64_t, uint64_t> columnOfKey_;
};

namespace Tasks {

class SR3ACCESS_EXPORT WriteTimeSlice : public Task {
public:
    WriteTimeSlice(uint32_t fileId, const TimeSlice& slice, const std::string& groupPath, int32_t compressionLevel);
    void execute(FilePtr file) override;
    std::string name() const override;

private:
    uint64_t variableCount_;
    uint64_t originCount_;
    std::shared_ptr<std::vector<double>> values_;
    std::string groupPath_;
};

// Reads chosen (origin, variable) columns of "Data" over rows firstRow,
// firstRow + rowStep, ... in one read. No group or no "Data" gives no buffer.
// Requests outside the data set's extent get no column.
class SR3ACCESS_EXPORT ReadRawTimeSeriesData : public ResultTask<std::unique_ptr<TimeSeriesReadBuffer>> {
public:
    ReadRawTimeSeriesData(uint32_t fileId, const std::string& groupPath);
    void execute(FilePtr file) override;
    std::string name() const override { return "ReadRawTimeSeriesData"; }

    std::set<TimeSeriesRequest> requests;
    uint32_t firstRow = 0;
    uint32_t rowStep = 1;
    uint32_t originCount = 0;

private:
    std::string groupPath_;
};

// One variable for every origin at one row of "Data".
class SR3ACCESS_EXPORT ReadRawValuesForTimestep : public ResultTask<std::vector<double>> {
public:
    ReadRawValuesForTimestep(uint32_t fileId, const std::string& groupPath, int32_t variable, int32_t row);
    void execute(FilePtr file) override;
    std::string name() const override { return "ReadRawValuesForTimestep"; }

private:
    std::string groupPath_;
    int32_t variable_;
    int32_t row_;
};

} // namespace Tasks
} // namespace SR3Core
