#pragma once
// The base of grid types read straight from simulator files: their grid
// cache and well-cell files follow the derived files into the private
// temporary folder while derived files are relocated (DerivedFileLocation.h).

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/OpGrid.h>

namespace vantrexzq {

class ZQGRID_EXPORT ReadOnlyGridAbstract : public OpGrid {
public:
    ReadOnlyGridAbstract();
    ~ReadOnlyGridAbstract() override;

    std::string getPreprocessedWellFileName(const std::string& path) const override;
    std::string getPreprocessedGridFileName(const std::string& path) const override;
};

} // namespace vantrexzq
