#pragma once
// FileUtChemEcho: writes the wells that a UTCHEM run prints in its echo
// file (the output with the extension "ECHO") as the well file of the
// converted run ("<base>_000001.vexwell"), which the generic grid reads for
// every step.
//
// The echo file gives the well count on a line holding "NO. OF WELLS ="
// (the number in columns 21 to 23); each well starts at a line holding
// "WELL ID", whose next line has ten values: id, two fixed cell indices
// (a, b), the well type, two unused values, the direction (1 I, 2 J, 3 K,
// 4 deviated), the first and last index along it and a perforation flag.
// Then come optional lines of perforation flags (after "BLOCKS THAT ARE
// PERFORATED") or, for a deviated well, lines of cells (I, J, K in the
// third to fifth values), up to the line holding "WELL NAME IS".
//
// The well file holds the wells that were read: its count is that of the
// wells written, so a well that cannot be read leaves a file that still
// reads; convert() then answers false and errorText() says how many wells
// were left out.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqcorebase/FileAscii.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;

class ZQGRIDREADERS_EXPORT FileUtChemEcho : public FileAscii {
public:
    explicit FileUtChemEcho(const std::string& outputBase);
    ~FileUtChemEcho() override;

    // True when the echo file declares wells and every one of them was read
    // and written. False without an echo file (errorText empty: nothing to
    // convert), without a well count, or when wells were left out or the
    // well file could not be written (errorText says which).
    bool convert();
    const std::string& errorText() const { return m_errorText; }
    // The well file written by the last convert (empty before).
    const std::string& wellFileName() const { return m_wellFile; }

    // One well: its name and the values of its lines (see above).
    bool readWell(std::string& name, std::vector<std::int32_t>& values);
    // The declared well count; 0 without one.
    int readWellCount();
    // Writes the well record and its completion records; false for a well
    // whose cells cannot be told (no direction, a deviated well without
    // cells).
    static bool writeWell(FileAbstract& file, const std::string& name, const std::vector<std::int32_t>& values);

private:
    std::string m_errorText;
    std::string m_wellFile;
};

// The path's extension (as the file-system path class gives it) upper-cased
// without its leading dots: "case.input" gives "INPUT", "INPUT" gives "".
ZQGRIDREADERS_EXPORT std::string normalizePath(const std::string& path);
// The text up to its first "."; the whole text without one.
ZQGRIDREADERS_EXPORT std::string beforeFirstDot(const std::string& text);

} // namespace vantrexzq
