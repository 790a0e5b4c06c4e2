#include <zqgrid/ReadOnlyGridAbstract.h>

#include <zqgrid/DerivedFileLocation.h>

namespace vantrexzq {

ReadOnlyGridAbstract::ReadOnlyGridAbstract() = default;

ReadOnlyGridAbstract::~ReadOnlyGridAbstract() = default;

std::string ReadOnlyGridAbstract::getPreprocessedWellFileName(const std::string& path) const
{
    return derivedFileLocation(OpGrid::getPreprocessedWellFileName(path));
}

std::string ReadOnlyGridAbstract::getPreprocessedGridFileName(const std::string& path) const
{
    return derivedFileLocation(OpGrid::getPreprocessedGridFileName(path));
}

} // namespace vantrexzq
