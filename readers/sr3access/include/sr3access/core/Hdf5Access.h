#pragma once
// Small services every HDF5 task relies on: group paths, the walk from a path
// to an open group, switching HDF5's automatic error printing off, and the
// bound on sizes read from a file.

#include <sr3access/sr3access_export.h>

#include <H5Cpp.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SR3Core {

using GroupPtr = std::shared_ptr<H5::Group>;
using FilePtr = std::shared_ptr<H5::H5File>;

// Switches HDF5's automatic error printing off for the calling thread while it
// lives and puts the earlier setting back afterwards.
class SR3ACCESS_EXPORT ErrorPrintingOff {
public:
    ErrorPrintingOff();
    ~ErrorPrintingOff();
    ErrorPrintingOff(const ErrorPrintingOff&) = delete;
    ErrorPrintingOff& operator=(const ErrorPrintingOff&) = delete;

private:
    H5E_auto2_t func_ = nullptr;
    void* data_ = nullptr;
};

// Switches HDF5's automatic error printing off for the calling thread (HDF5
// keeps the setting per thread in its thread-safe build).
SR3ACCESS_EXPORT void switchOffErrorPrinting();

// "General" -> "General/"; "" -> "/".
SR3ACCESS_EXPORT std::string withTrailingSlash(const std::string& path);

// Pieces of a path cut at every "/" and "\"; separators at the ends or in a row
// give empty pieces.
SR3ACCESS_EXPORT std::vector<std::string> splitPath(const std::string& path);

// Opens the group `name` below `parent`; when that fails and `create` is set,
// creates it ("Could not open or create group [%s]" when that fails too).
SR3ACCESS_EXPORT GroupPtr openOrCreateGroup(const H5::Group& parent, const std::string& name, bool create);

// The group a path leads to. The last piece (a data set's name, or the empty
// piece after the trailing "/" of a group path) is not opened. Empty when a
// piece cannot be opened and `create` is false.
SR3ACCESS_EXPORT GroupPtr openGroupPath(const H5::H5File& file, const std::string& path, bool create);

// The number of elements of a data set's first dimension, refused with an
// SR3Exception when the data set claims more bytes than its file could hold
// even at the best compression ratio (a damaged or hostile file).
SR3ACCESS_EXPORT uint64_t checkedExtent(const H5::DataSet& dataSet, const std::string& what);

// Refuses `bytes` when they exceed what a file of the location's size can hold.
SR3ACCESS_EXPORT void checkSizeAgainstFile(hid_t location, uint64_t bytes, const std::string& what);

} // namespace SR3Core
