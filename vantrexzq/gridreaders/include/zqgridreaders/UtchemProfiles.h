#pragma once
// UtChemGridData: converts the profile outputs of a UTCHEM run (one text
// file per quantity: "SATP", "PRESP", "VISC", "RPERM", "TEMPP", "GFILEP",
// "ALKP", "SALT", "TRAP", "CONCP" in place of the output base's extension)
// into one solution file per time step ("<base>_NNNNNN.vexrst").
//
// A profile file has four lines, a header line "NX = n NY = n NZ = n", then
// time lines (seven values split at blanks and "=": "TIME", the time in
// days, ..., a number) each followed by the variables of that time, layer by
// layer: a line "<name> IN LAYER k" and NX x NY values. Profiles of the
// same times write their variables into the same step files. A step's date
// is 2000-01-01 plus the time in days.
//
// A conversion first deletes the step files of this run that an earlier
// conversion wrote (other runs' step files in the folder stay). A variable
// with fewer values than cells is written with -999999 (no value) for the
// cells it lacks.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqcorebase/FileAscii.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

// The profile words in the order they are converted.
ZQGRIDREADERS_EXPORT const std::vector<std::string>& utchemProfileWords();

class ZQGRIDREADERS_EXPORT UtChemGridData {
public:
    explicit UtChemGridData(const std::string& outputBase);
    virtual ~UtChemGridData();
    UtChemGridData(const UtChemGridData&) = delete;
    UtChemGridData& operator=(const UtChemGridData&) = delete;

    // Every profile of the run; true when all that exist were converted.
    bool convert();
    const std::string& errorText() const { return m_errorText; }

    // The step file of the run for a step, where derived files go.
    std::string stepFileName(int step) const;
    // Deletes this run's step files; false (error text set) when one stays.
    bool deleteOldSolutionFiles();
    // One profile: no file is success; false for a file that cannot be
    // read, a header that does not parse, fewer than two dimensions above 1
    // or values that cannot be read.
    bool convertProfile(const std::string& word);

private:
    struct Variable {
        std::string name;
        std::vector<float> values;
    };

    bool readProfileHeader();
    bool readProfileRecords();
    void writeStep(int step, double time, std::vector<Variable>& variables);

    std::string m_errorText;
    std::string m_outputBase;
    FileAscii m_reader;
    std::int32_t m_nx = 0;
    std::int32_t m_ny = 0;
    std::int32_t m_nz = 0;
    std::int64_t m_cellCount = 0;
    // Bit 0 NX above 1, bit 1 NY above 1, bit 2 NZ above 1.
    int m_dimensionMask = 0;
    bool m_stepWriteFailed = false;
};

// The file name is the stem, "_", six digits and the extension (any case):
// a step file of that run.
ZQGRIDREADERS_EXPORT bool isUtChemStepFileOf(const std::string& fileName, const std::string& stem,
                                            const std::string& extension);

// The parts of UTCHEM listing lines: a time line gives its time; a
// variable line ("<name> IN LAYER k") its name with runs of blanks made
// one. False for other lines.
ZQGRIDREADERS_EXPORT bool parseUtChemTimeLine(const std::string& line, double& time);
ZQGRIDREADERS_EXPORT bool parseUtChemVariableLine(const std::string& line, std::string& name);
// A header line "NX = n NY = n NZ = n": six values split at blanks and "=",
// every dimension above 0.
ZQGRIDREADERS_EXPORT bool parseUtChemDimensions(const std::string& line, std::int32_t& nx, std::int32_t& ny,
                                               std::int32_t& nz);

} // namespace vantrexzq
