#include <sr3access/core/Hdf5Access.h>

#include <sr3access/core/Exceptions.h>

#include "Format.h"

namespace SR3Core {

namespace {

// Deflate cannot shrink data by more than about 1032:1; a data set that claims
// more than this many times its file's size cannot be real.
constexpr uint64_t maxCompressionRatio = 1100;

} // namespace

ErrorPrintingOff::ErrorPrintingOff()
{
    H5Eget_auto2(H5E_DEFAULT, &func_, &data_);
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
}

ErrorPrintingOff::~ErrorPrintingOff()
{
    H5Eset_auto2(H5E_DEFAULT, func_, data_);
}

void switchOffErrorPrinting()
{
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
}

std::string withTrailingSlash(const std::string& path)
{
    if (path.empty() || path.back() != '/')
        return path + "/";
    return path;
}

std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> pieces(1);
    for (char c : path) {
        if (c == '/' || c == '\\')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

GroupPtr openOrCreateGroup(const H5::Group& parent, const std::string& name, bool create)
{
    {
        ErrorPrintingOff quiet;
        try {
            return std::make_shared<H5::Group>(parent.openGroup(name));
        } catch (const H5::Exception&) {
            if (!create)
                return {};
        }
    }
    ErrorPrintingOff quiet;
    try {
        return std::make_shared<H5::Group>(parent.createGroup(name, 0));
    } catch (const H5::Exception&) {
        throw SR3Exception(format("Could not open or create group [%s]", name.c_str()));
    }
}

GroupPtr openGroupPath(const H5::H5File& file, const std::string& path, bool create)
{
    std::vector<std::string> pieces = splitPath(path);
    pieces.pop_back();
    if (pieces.empty())
        return std::make_shared<H5::Group>(file.openGroup("/"));
    GroupPtr group = openOrCreateGroup(file, pieces.front(), create);
    for (size_t i = 1; i < pieces.size() && group; ++i)
        group = openOrCreateGroup(*group, pieces[i], create);
    return group;
}

void checkSizeAgainstFile(hid_t location, uint64_t bytes, const std::string& what)
{
    const hid_t fileId = H5Iget_file_id(location);
    hsize_t fileSize = 0;
    if (fileId >= 0) {
        H5Fget_filesize(fileId, &fileSize);
        H5Fclose(fileId);
    }
    const uint64_t limit = (static_cast<uint64_t>(fileSize) + (1u << 20)) * maxCompressionRatio;
    if (bytes > limit)
        throw SR3Exception(format("Size of [%s] exceeds what its file can hold", what.c_str()));
}

uint64_t checkedExtent(const H5::DataSet& dataSet, const std::string& what)
{
    const H5::DataSpace space = dataSet.getSpace();
    const int rank = space.getSimpleExtentNdims();
    if (rank < 1)
        return rank == 0 ? 1 : 0;
    std::vector<hsize_t> dims(static_cast<size_t>(rank));
    space.getSimpleExtentDims(dims.data());
    uint64_t elements = 1;
    for (hsize_t d : dims) {
        if (d != 0 && elements > UINT64_MAX / d)
            throw SR3Exception(format("Size of [%s] exceeds what its file can hold", what.c_str()));
        elements *= d;
    }
    const uint64_t elementSize = dataSet.getDataType().getSize();
    if (elementSize != 0 && elements > UINT64_MAX / elementSize)
        throw SR3Exception(format("Size of [%s] exceeds what its file can hold", what.c_str()));
    checkSizeAgainstFile(dataSet.getId(), elements * elementSize, what);
    return dims.front();
}

} // namespace SR3Core
