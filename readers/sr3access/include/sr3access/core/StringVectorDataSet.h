#pragma once
// A list of texts stored as a one-dimensional HDF5 data set of fixed-length
// strings; a write stores only the entries changed since the last read or write.

#include <sr3access/core/Hdf5Access.h>
#include <sr3access/sr3access_export.h>

#include <string>
#include <vector>

namespace SR3Core {

class SR3ACCESS_EXPORT StringVectorDataSet {
public:
    // `width`: the fixed string size in bytes, or fittedWidth: the longest
    // entry plus one, fixed at the first write.
    static constexpr int32_t fittedWidth = -2;

    StringVectorDataSet(std::string name, int32_t width);

    // Exactly `count` entries (new ones empty), all marked unchanged.
    void resize(size_t count);
    // Grows the list to index + 1 when needed; marks the entry changed.
    void set(size_t index, const std::string& text);
    // The list becomes `texts`, every entry changed.
    void setAll(const std::vector<std::string>& texts);
    const std::vector<std::string>& names() const { return entries_; }

    // Reads the data set of the name below `location`. A missing data set
    // raises the HDF5 library's exception; a data set that is not a list of
    // strings raises "Origin names dataset has incorrect dimensions or type".
    std::vector<std::string> read(const H5::Group& location);
    void write(const H5::Group& location);

private:
    H5::DataSet createDataSet(const H5::Group& location, const H5::StrType& type) const;

    std::string name_;
    std::vector<bool> unchanged_;
    std::vector<std::string> entries_;
    int32_t width_;
};

} // namespace SR3Core
