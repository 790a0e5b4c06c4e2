#pragma once
// The values of one (origin, variable) of a time series over time.

#include <sr3access/sr3access_export.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace SR3Core {

class TimeTable;

struct SR3ACCESS_EXPORT TimeValues {
    TimeValues() = default;
    TimeValues(std::shared_ptr<TimeTable> table, int32_t tag);
    TimeValues(std::shared_ptr<TimeTable> table, std::vector<double> values, std::vector<uint32_t> timesteps);

    // The entries whose time step is below `step`.
    TimeValues truncatedBefore(uint32_t step) const;
    // The entries whose time step lies in [first, last].
    TimeValues window(uint32_t first, uint32_t last) const;
    // Puts the parent run's earlier entries (below `step`) in front.
    void mergeParent(uint32_t step, const TimeValues& parent);
    // A leading 0 at the step before the first, when the table has that step.
    void prependZero();
    void reserve(size_t n);
    // The date (YYYYMMDD plus the day's fraction) and the time (in the output
    // time unit) of every time step, from the master time table ("One or more
    // timesteps were not found" when it lacks one).
    void datesAndTimes(std::vector<double>& dates, std::vector<double>& times) const;

    int32_t tag = 0;
    int32_t origin = -1;
    int32_t variable = -1;
    std::vector<double> values;
    std::vector<uint32_t> timesteps;
    std::shared_ptr<TimeTable> masterTimeTable;
};

} // namespace SR3Core
