#pragma once
// The log of what a file holds over time: each row says that at a time step a
// time series, a spatial property or a grid was added.

#include <sr3access/core/GenericTable.h>

namespace SR3Core {

enum HistoryCategory : int32_t { CategoryTimeSeries = 0, CategorySpatProp = 1, CategoryGrid = 2 };
enum HistoryAction : int32_t { ActionAddData = 0, ActionAddSource = 1, ActionAddGrid = 2 };

struct SR3ACCESS_EXPORT HistoryStruct {
    uint32_t timestep = 0;
    HistoryCategory category = CategoryTimeSeries;
    HistoryAction action = ActionAddData;
    char context[50] = {};
    char gap[2] = {};

    std::string getContext() const;
};
static_assert(sizeof(HistoryStruct) == 64);

class SR3ACCESS_EXPORT HistoryTable : public GenericTable<HistoryStruct, 4> {
public:
    HistoryTable();
    // Reads once: nothing when the table was read before.
    void read(const GroupPtr& group) override;
    void describeColumns() override;

    int32_t currentTimestep() const { return currentTimestep_; }
    // Appends one row after the last.
    void append(const HistoryStruct& row) { setRow(rowCount() + 1, row); }

private:
    int32_t currentTimestep_ = -1;
};

// A time-series row: category TIMESERIES, the action, and the origin type
// name taken from the series' group path ("TimeSeries/WELLS/" -> "WELLS"),
// cut to 32 characters.
SR3ACCESS_EXPORT HistoryStruct makeHistoryRow(uint32_t timestep, const std::string& groupPath, HistoryAction action);

} // namespace SR3Core
