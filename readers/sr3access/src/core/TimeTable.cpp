#include <sr3access/core/TimeTable.h>

#include <sr3access/core/UnitTable.h>

#include <algorithm>

namespace SR3Core {

TimeTable::TimeTable(std::shared_ptr<UnitTable> unitTable)
    : GenericTable(tableName)
    , unitTable_(std::move(unitTable))
{
    describeColumns();
    mustExist_ = true;
}

void TimeTable::describeColumns()
{
    describe(0, offsetof(TimeStepStruct, index), 4, H5T_STD_U32LE, "Index");
    describe(1, offsetof(TimeStepStruct, offsetInDays), 8, H5T_IEEE_F64LE, "Offset in days");
    describe(2, offsetof(TimeStepStruct, date), 8, H5T_IEEE_F64LE, "Date");
    markDescribed();
}

void TimeTable::read(const GroupPtr& group)
{
    try {
        GenericTable::read(group);
    } catch (const H5::GroupIException&) {
        throw SR3Exception("Error reading time table");
    }
    rowCount_ = static_cast<int32_t>(rows_.size());
    if (!rows_.empty()) {
        const TimeStepStruct& first = rows_.front();
        const CalendarDate base = first.date > 10000.0 ? CalendarDate::fromPacked(first.date)
                                                       : CalendarDate::referenceDay();
        simulationStartDate_ = base.minusDays(first.offsetInDays).packed();
    }
    if (rows_.empty())
        throw SR3Exception("Empty time table");
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].index == 0xFFFFFFFFu)
            throw SR3Exception("Invalid timestep index");
        if (i > 0 && rows_[i].index != rows_[i - 1].index + 1)
            throw SR3Exception("Inconsistent time table numbering");
    }
}

const std::vector<TimeStepStruct>& TimeTable::combinedRows()
{
    if (!combinedRowsCache_.empty() && !isModified())
        return combinedRowsCache_;
    combinedRowsCache_ = rows_;
    if (parentTimeTable_) {
        const std::vector<TimeStepStruct>& parentRows = parentTimeTable_->combinedRows();
        if (parentRows.empty())
            return combinedRowsCache_;
        const uint32_t a = rows_.empty() ? parentRows.back().index + 1 : rows_.front().index;
        auto cut = parentRows.end();
        if (parentRows.back().index >= a)
            cut = std::find_if(parentRows.begin(), parentRows.end(),
                               [a](const TimeStepStruct& r) { return r.index == a; });
        combinedRowsCache_.insert(combinedRowsCache_.begin(), parentRows.begin(), cut);
    }
    if (combinedRowsCache_.empty())
        return combinedRowsCache_;
    const TimeStepStruct first = combinedRowsCache_.front();
    const CalendarDate base = first.date != 0.0 ? CalendarDate::fromPacked(first.date) : CalendarDate::referenceDay();
    if (first.index == 0 && first.offsetInDays == 0.0) {
        simulationStartDate_ = base.packed();
        return combinedRowsCache_;
    }
    simulationStartDate_ = base.minusDays(first.offsetInDays).packed();
    if (first.index != 0) {
        TimeStepStruct synthetic;
        synthetic.index = 0;
        synthetic.offsetInDays = 0.0;
        synthetic.date = simulationStartDate_;
        combinedRowsCache_.insert(combinedRowsCache_.begin(), synthetic);
    }
    return combinedRowsCache_;
}

double TimeTable::getTimeUnitGain()
{
    if (!unitTable_)
        return timeUnitGainCache_;
    if (!unitTable_->isModified() && timeUnitGainCache_ != 0.0)
        return timeUnitGainCache_;
    const int8_t code = unitTable_->getDimensionalityIndex("Time");
    timeUnitGainCache_ = unitTable_->getConversion({code}).gain;
    return timeUnitGainCache_;
}

TimeStep TimeTable::makeTimestep(const TimeStepStruct& row, double gain) const
{
    TimeStep step;
    step.offsetInDays = row.offsetInDays;
    step.index = static_cast<int32_t>(row.index);
    step.tableDate = row.date;
    step.timeUnitGain = gain;
    step.date = CalendarDate::fromPacked(simulationStartDate_).plusDays(row.offsetInDays).packed();
    return step;
}

TimeStep TimeTable::getTimestep(uint32_t index)
{
    const double gain = getTimeUnitGain();
    for (const TimeStepStruct& row : combinedRows())
        if (row.index == index)
            return makeTimestep(row, gain);
    throw SR3Exception("Requested timestep out of range");
}

std::vector<TimeStep> TimeTable::getTimesteps(std::vector<uint32_t> indexes)
{
    std::sort(indexes.begin(), indexes.end());
    const double gain = getTimeUnitGain();
    const std::vector<TimeStepStruct>& rows = combinedRows();
    std::vector<TimeStep> result;
    size_t p = 0;
    for (uint32_t index : indexes) {
        while (p < rows.size() && rows[p].index != index)
            ++p;
        if (p == rows.size())
            break;
        result.push_back(makeTimestep(rows[p], gain));
        ++p;
    }
    if (result.size() < indexes.size())
        throw SR3Exception("One or more timesteps were not found");
    return result;
}

std::vector<TimeStep> TimeTable::getAllTimesteps()
{
    const double gain = getTimeUnitGain();
    std::vector<TimeStep> result;
    for (const TimeStepStruct& row : combinedRows())
        result.push_back(makeTimestep(row, gain));
    return result;
}

TimeStep TimeTable::getFirstTimestep()
{
    if (rows_.empty())
        return TimeStep();
    return makeTimestep(rows_.front(), getTimeUnitGain());
}

TimeStep TimeTable::getLastTimestep()
{
    if (rows_.empty())
        return TimeStep();
    return makeTimestep(rows_[static_cast<size_t>(rowCount_ > 0 ? rowCount_ - 1 : 0)], getTimeUnitGain());
}

bool TimeTable::appendTimestep(uint32_t index, double offsetInDays, double date)
{
    if (rowCount_ > 0) {
        const TimeStepStruct& last = rows_[static_cast<size_t>(rowCount_ - 1)];
        if (offsetInDays >= 0.0 && offsetInDays <= last.offsetInDays)
            return false;
    }
    if (simulationStartDate_ < 10000.0) {
        const CalendarDate calendar = CalendarDate::fromPacked(date);
        if (calendar.packed() == 0.0)
            simulationStartDate_ = 19010101.0;
        else if (calendar.month != 0 && calendar.day != 0)
            simulationStartDate_ = calendar.minusDays(offsetInDays).packed();
    }
    ++rowCount_;
    TimeStepStruct row;
    row.index = index;
    row.offsetInDays = offsetInDays;
    row.date = date;
    setRow(static_cast<size_t>(rowCount_), row);
    return true;
}

} // namespace SR3Core
