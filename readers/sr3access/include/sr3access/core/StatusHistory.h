#pragma once
// For every origin of a time series, the changes of a status value over time:
// each entry packs the time step (upper 24 bits) and the value (low 8 bits).

#include <sr3access/core/Hdf5Access.h>
#include <sr3access/sr3access_export.h>

#include <string>
#include <vector>

namespace SR3Core {

class SR3ACCESS_EXPORT StatusHistory {
public:
    explicit StatusHistory(std::string name);

    static uint32_t entry(uint32_t timestep, uint32_t value) { return (timestep << 8) | (value & 0xFFu); }
    static uint32_t timestepOf(uint32_t entry) { return entry >> 8; }
    static uint32_t valueOf(uint32_t entry) { return entry & 0xFFu; }

    // Loads the histories; a missing data set or any HDF5 error leaves them
    // empty, another "version" than 2 leaves them untouched.
    void read(const GroupPtr& group);
    void write(const GroupPtr& group) const;
    // One time slice: one value per origin, NaN where an origin has none.
    void addValues(uint32_t timestep, const std::vector<double>& values);
    // Records a change: appended when later than the last entry and of another
    // value, inserted in time order when earlier, ignored otherwise.
    static void recordChange(std::vector<uint32_t>& entries, uint32_t timestep, uint32_t value);
    // Keeps the first entry of each run of equal values.
    static void dropRepeats(std::vector<uint32_t>& entries);

    const std::string& name() const { return name_; }
    size_t originCount() const { return histories_.size(); }
    void resize(size_t origins) { histories_.resize(origins); }
    std::vector<uint32_t> getChanges(size_t origin) const;
    std::vector<uint32_t>& changes(size_t origin) { return histories_[origin]; }
    const std::vector<uint32_t>* changesOf(size_t origin) const
    {
        return origin < histories_.size() ? &histories_[origin] : nullptr;
    }

private:
    std::string name_;
    std::vector<std::vector<uint32_t>> histories_;
};

} // namespace SR3Core
