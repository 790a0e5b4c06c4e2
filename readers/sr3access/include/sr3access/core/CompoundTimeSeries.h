#pragma once
// The series that keep a table of their origins beside their values: wells
// (well table, status and operating-mode histories), groups (group table) and
// well layers (layer table, layer status).

#include <sr3access/core/ResultTables.h>
#include <sr3access/core/StatusHistory.h>
#include <sr3access/core/TimeSeries.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/WellTables.h>

namespace SR3Core {

template <class Table>
class CompoundTimeSeries : public TimeSeries {
public:
    void writeToGroup(const GroupPtr& group) override
    {
        TimeSeries::writeToGroup(group);
        table_.write(group);
    }

    // Reads the series, then its table, then takes the parent run's rows for
    // the time steps before the restart.
    void readFromGroup(const GroupPtr& group) override
    {
        if (loaded_)
            return;
        TimeSeries::readFromGroup(group);
        table_.read(group);
        auto parent = std::dynamic_pointer_cast<CompoundTimeSeries<Table>>(parent_);
        if (!parent)
            return;
        const uint32_t restart = static_cast<uint32_t>(firstOwnTimestep());
        parent->load();
        table_.mergeParentRows(parent->table(), restart);
    }

    // The names of the table rows defined before `timestep`.
    std::vector<std::string> getOriginsAtTimestep(int32_t timestep) override
    {
        std::vector<std::string> names;
        for (const auto& row : table_.rows())
            if (row.timestep < static_cast<uint32_t>(timestep))
                names.push_back(originNameOf(row));
        return names;
    }

    Table& table() { return table_; }
    const Table& table() const { return table_; }

protected:
    virtual std::string originNameOf(const typename Table::RowType& row) const { return row.getName(); }

    Table table_;
};

class SR3ACCESS_EXPORT GroupTimeSeries : public CompoundTimeSeries<GroupTable> {
};

class SR3ACCESS_EXPORT WellTimeSeries : public CompoundTimeSeries<WellTable> {
public:
    WellTimeSeries();
    void addTimeSlice(int32_t timestep, const TimeSlice& slice) override;
    void readFromGroup(const GroupPtr& group) override;
    void finalWriteToGroup(const GroupPtr& group) override;
    // Fills the status history from "WELLSTATE" when the file stores none;
    // whether it holds any origin.
    bool ensureStatusHistory();
    const StatusHistory& statusHistory() const { return statusHistory_; }
    const StatusHistory& operatingModeHistory() const { return operatingModeHistory_; }

private:
    void resolveVariables();

    int32_t statusVariableIndex_ = -1;
    int32_t operatingModeVariableIndex_ = -1;
    StatusHistory statusHistory_;
    StatusHistory operatingModeHistory_;
};

class SR3ACCESS_EXPORT LayerTimeSeries : public CompoundTimeSeries<LayerTable> {
public:
    LayerTimeSeries();
    void setMaxOrigins(uint32_t count) override;
    void addTimeSlice(int32_t timestep, const TimeSlice& slice) override;
    void writeToGroup(const GroupPtr& group) override;
    void readFromGroup(const GroupPtr& group) override;
    void finalWriteToGroup(const GroupPtr& group) override;
    // One status per layer: 1 open, 2 closed, 3 auto, 0 none.
    std::vector<uint32_t> getLayerStatusAtTimestep(uint32_t timestep);
    const StatusHistory& statusHistory() const { return statusHistory_; }

protected:
    std::string originNameOf(const LayerStruct& row) const override;

private:
    std::vector<int32_t> csIndices_;
    int32_t statusVariableIndex_ = -1;
    StatusHistory statusHistory_;
    std::map<uint32_t, std::vector<uint32_t>> statusCache_;
};

// The series of the origin type "SPECIAL HISTORY": its variable count grows
// without a preset maximum, and a variable is also found by a decorated name
// that embeds its long name.
class SR3ACCESS_EXPORT SpecialHistoryTimeSeries : public TimeSeries {
public:
    bool addVariable(const std::string& keyword) override;
    int32_t getVariableIndexByKeyword(const std::string& text) override;
};

} // namespace SR3Core
