#pragma once
// FileUtChemInput: turns the reservoir description of a UTCHEM input file
// (a text file named "INPUT") into the generic grid file ("vexgrid") and
// the static-property file ("vexinit") of the generic grid type.
//
// The input file is positional: each data line follows three comment lines,
// which are skipped by count. Reading n numbers reads whole lines until at
// least n values were collected and succeeds only when exactly n were. The
// grid is Cartesian (ICOORD 1: DX, DY, DZ per column, row and layer) or
// corner point (ICOORD 4: the nodes of the X-Z cross-section and DY per
// row); the properties are porosity, PERMX, PERMY and PERMZ.
//
// Both files are written to a new file beside their destination that takes
// its place only when complete. On failure the error text names the section
// that failed. One conversion per object; no message is shown here.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqcorebase/FileAscii.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;

class ZQGRIDREADERS_EXPORT FileUtChemInput : public FileAscii {
public:
    FileUtChemInput();
    // The INPUT file and the path the output names are made from
    // (its extension replaced by "vexgrid" and "vexinit").
    FileUtChemInput(const std::string& inputPath, const std::string& outputBase);
    ~FileUtChemInput() override;

    // Reads the file from its start and writes both output files; false
    // with the error text set when a section could not be read or a file
    // written.
    bool convert();
    const std::string& errorText() const { return m_errorText; }
    // The error text becomes the loader's own message (load code 24).
    void publishError() const;

    int componentCount() const { return m_componentCount; }
    const std::vector<std::string>& componentNames() const { return m_componentNames; }
    const std::vector<float>& xValues() const { return m_x; }
    const std::vector<float>& yValues() const { return m_y; }
    const std::vector<float>& zValues() const { return m_z; }
    std::int32_t nx() const { return m_nx; }
    std::int32_t ny() const { return m_ny; }
    std::int32_t nz() const { return m_nz; }

    // The output file of the extension ("vexgrid", "vexinit") for the
    // output base, where derived files go.
    static std::string outputFileName(const std::string& outputBase, const std::string& extension);

private:
    bool readHeader();
    bool readCartesianSpacing();
    bool readCrossSectionNodes();
    // Values per index of a list of c entries: range lines "from to value"
    // or a value list with repeat tokens.
    bool readRangeValues(std::vector<float>& list, std::int64_t count);
    bool readListValues(std::vector<float>& list, std::int64_t count);
    bool readSpacing(int option, std::vector<float>& list, std::int64_t count);
    bool writeGenericGrid(bool blockCentred);
    bool readComponents();
    bool readRunControls();
    bool writeStaticProperties();
    // The cell values of a property by its option (0 one value, 1 one per
    // layer, 2 one per cell, 3 PERMX times a factor, 4 a file of its own).
    bool readProperty(int option, const std::string& fileWord, const std::vector<float>* permX,
                      std::vector<float>& values);

    std::string m_outputBase;
    std::string m_errorText;
    // Values 5, 6, 8 (ICOORD), 9 and 11 of the IMODE line.
    std::int32_t m_header[5] = {0, 0, 0, 0, 0};
    std::int32_t m_spacingOption = 0;
    std::int32_t m_nx = 0;
    std::int32_t m_ny = 0;
    std::int32_t m_nz = 0;
    std::int64_t m_layerSize = 0;
    std::int64_t m_cellCount = 0;
    int m_componentCount = 0;
    std::vector<std::string> m_componentNames;
    std::vector<int> m_componentFlags;
    std::vector<float> m_x;
    std::vector<float> m_y;
    std::vector<float> m_z;
};

// Converts a text by stream extraction in the "C" locale; false when it
// does not begin with a number.
ZQGRIDREADERS_EXPORT bool parseFloat(const std::string& text, float& value);

} // namespace vantrexzq
