#pragma once
// The master time table: every time step of the run with its Index, its time
// since the start in days and its calendar date, merged with the parent run's
// earlier steps for a restart.

#include <sr3access/core/CalendarDate.h>
#include <sr3access/core/GenericTable.h>

#include <memory>
#include <vector>

namespace SR3Core {

class UnitTable;

struct TimeStepStruct {
    uint32_t index = 0xFFFFFFFFu;
    uint32_t padding = 0;
    double offsetInDays = -1.0;
    double date = 0.0;
};
static_assert(sizeof(TimeStepStruct) == 24);

struct TimeStep {
    double offsetInDays = 0.0;
    double timeUnitGain = 0.0;
    double date = 0.0;      // simulation start plus the offset, YYYYMMDD.f
    double tableDate = 0.0; // the Date column as stored
    int32_t index = -1;
    // The time in the current output time unit.
    double time() const { return offsetInDays * timeUnitGain; }
};

class SR3ACCESS_EXPORT TimeTable : public GenericTable<TimeStepStruct, 3> {
public:
    static constexpr const char* tableName = "MasterTimeTable";

    explicit TimeTable(std::shared_ptr<UnitTable> unitTable);
    void read(const GroupPtr& group) override;
    void describeColumns() override;

    const std::vector<TimeStepStruct>& combinedRows();
    double getTimeUnitGain();
    TimeStep getTimestep(uint32_t index);
    std::vector<TimeStep> getTimesteps(std::vector<uint32_t> indexes);
    std::vector<TimeStep> getAllTimesteps();
    TimeStep getFirstTimestep();
    TimeStep getLastTimestep();
    bool appendTimestep(uint32_t index, double offsetInDays, double date);

    void setParentTimeTable(std::shared_ptr<TimeTable> parent) { parentTimeTable_ = std::move(parent); }
    const std::shared_ptr<TimeTable>& parentTimeTable() const { return parentTimeTable_; }
    double simulationStartDate() const { return simulationStartDate_; }
    int32_t ownRowCount() const { return rowCount_; }
    const std::shared_ptr<UnitTable>& unitTable() const { return unitTable_; }

private:
    TimeStep makeTimestep(const TimeStepStruct& row, double gain) const;

    std::vector<TimeStepStruct> combinedRowsCache_;
    double simulationStartDate_ = 0.0;
    double timeUnitGainCache_ = 0.0;
    int32_t rowCount_ = 0;
    std::shared_ptr<TimeTable> parentTimeTable_;
    std::shared_ptr<UnitTable> unitTable_;
};

} // namespace SR3Core
