#pragma once
// UtChemGrid: the grid type of UTCHEM runs (a file named "INPUT"). Its load
// converts the run's text files once into the generic grid files (INPUT to
// "vexgrid" and "vexinit", the profile outputs to one "vexrst" per step,
// the echo file to the "vexwell" file) and then loads them as the generic
// grid does. The conversion runs when a converted file is missing or older
// than the INPUT file (equal times keep them). Converted files are named
// from the output base: the first further file of the load, else the
// INPUT file's folder and the stem of the run's outputs.
//
// Load codes: 0; 7 for a reload; 1 no INPUT file, or no generic grid file
// after the conversion; 24 an INPUT file that cannot be read (the reader's
// text is the loader's message); else the generic grid's codes. Profile
// or echo files that could not be converted do not fail the load: what was
// left out is shown as a warning.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqgrid/GenericGrid.h>

#include <string>

namespace vantrexzq {

class GridLoaderFactory;

class ZQGRIDREADERS_EXPORT UtChemGrid : public GenericGrid {
public:
    UtChemGrid();
    ~UtChemGrid() override;

    int loadGrid(const GridLoadOptions& options) override;
    // The INPUT file (file-name entry 1).
    std::string getFileName2() const override;
};

// The INPUT file of the path (itself when named "INPUT", else the "INPUT"
// of its folder) replaces it: 1 when there is none, else 0 with needed set
// when the converted files of the output base are missing or older.
ZQGRIDREADERS_EXPORT int checkUtChemConversion(std::string& inputPath, const std::string& outputBase, bool& needed);
// Converts the run when needed: 0; 1 no INPUT file; 24 an INPUT file that
// cannot be read.
ZQGRIDREADERS_EXPORT int convertUtChemRun(const std::string& inputPath, const std::string& outputBase);
// The stem of the run's output files in the INPUT file's folder: the one
// named on line 26 of the INPUT file when such a file exists, else that of
// the last output file listed; empty when there is none.
ZQGRIDREADERS_EXPORT std::string findUtChemOutputStem(const std::string& inputPath);

// Registers the UTCHEM grid (kind 8) with the factory.
ZQGRIDREADERS_EXPORT void registerUtChemGridType(GridLoaderFactory& factory);

} // namespace vantrexzq
