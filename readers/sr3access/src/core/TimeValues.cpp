#include <sr3access/core/TimeValues.h>

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/TimeTable.h>

namespace SR3Core {

TimeValues::TimeValues(std::shared_ptr<TimeTable> table, int32_t tag)
    : tag(tag)
    , masterTimeTable(std::move(table))
{
}

TimeValues::TimeValues(std::shared_ptr<TimeTable> table, std::vector<double> values, std::vector<uint32_t> timesteps)
    : values(std::move(values))
    , timesteps(std::move(timesteps))
    , masterTimeTable(std::move(table))
{
}

TimeValues TimeValues::truncatedBefore(uint32_t step) const
{
    TimeValues copy(masterTimeTable, tag);
    copy.origin = origin;
    copy.variable = variable;
    for (size_t i = 0; i < timesteps.size() && i < values.size(); ++i) {
        if (timesteps[i] < step) {
            copy.timesteps.push_back(timesteps[i]);
            copy.values.push_back(values[i]);
        }
    }
    return copy;
}

TimeValues TimeValues::window(uint32_t first, uint32_t last) const
{
    TimeValues copy(masterTimeTable, tag);
    copy.origin = origin;
    copy.variable = variable;
    for (size_t i = 0; i < timesteps.size() && i < values.size(); ++i) {
        if (timesteps[i] >= first && timesteps[i] <= last) {
            copy.timesteps.push_back(timesteps[i]);
            copy.values.push_back(values[i]);
        }
    }
    return copy;
}

void TimeValues::mergeParent(uint32_t step, const TimeValues& parent)
{
    if (timesteps.empty()) {
        values = parent.values;
        timesteps = parent.timesteps;
        return;
    }
    if (!parent.masterTimeTable || !masterTimeTable || parent.timesteps.empty())
        return;
    const TimeStep parentFirst = parent.masterTimeTable->getFirstTimestep();
    const TimeStep ownFirst = masterTimeTable->getFirstTimestep();
    if (!(parentFirst.index < ownFirst.index) || !(parent.timesteps.front() < step))
        return;
    size_t n = 0;
    while (n < parent.timesteps.size() && n < parent.values.size() && parent.timesteps[n] < step)
        ++n;
    timesteps.insert(timesteps.begin(), parent.timesteps.begin(), parent.timesteps.begin() + static_cast<ptrdiff_t>(n));
    values.insert(values.begin(), parent.values.begin(), parent.values.begin() + static_cast<ptrdiff_t>(n));
}

void TimeValues::prependZero()
{
    if (!masterTimeTable || timesteps.empty() || timesteps.front() == 0)
        return;
    const uint32_t previous = timesteps.front() - 1;
    for (const TimeStepStruct& row : masterTimeTable->combinedRows()) {
        if (row.index == previous) {
            timesteps.insert(timesteps.begin(), previous);
            values.insert(values.begin(), 0.0);
            return;
        }
    }
}

void TimeValues::reserve(size_t n)
{
    values.reserve(n);
    timesteps.reserve(n);
}

void TimeValues::datesAndTimes(std::vector<double>& dates, std::vector<double>& times) const
{
    dates.clear();
    times.clear();
    if (timesteps.empty())
        return;
    if (!masterTimeTable)
        throw SR3Exception("Empty time table");
    const std::vector<TimeStep> steps = masterTimeTable->getTimesteps(timesteps);
    dates.reserve(steps.size());
    times.reserve(steps.size());
    for (const TimeStep& step : steps) {
        dates.push_back(step.date);
        times.push_back(step.time());
    }
}

} // namespace SR3Core
