#pragma once
// FileGeneric: the program's generic XY text format ("txt", "prn"): time
// series of wells, completions, groups, regions, the field and other origins
// under section headers.
//
//   TYPE <section>            selects the origin kind (WELLS, LAYERS, GROUPS ...)
//   VARS <c1> <c2> ...        names the columns after the origin name (TIME and
//                             DATE mark the axes; DEPTH makes the section RFT data)
//   UNITS <u1> <u2> ...       their units
//   <name> <v1> <v2> ...      a row of the origin (completions: NAME:C<n> is layer n)
//
// Lines are split at commas when one stands outside quotes (runs of commas
// count as one), else at blanks and tabs with double- or single-quoted
// tokens; "#" starts a comment line. A file without TYPE holds wells.
// Format errors are thrown as FileIOError with the file's own texts.
//
// The same line handling serves two readers of the grid side: rows of a name
// and three numbers (survey well positions, readNamedRows) and fault
// definitions (FAULTS sections or FAULTDEF blocks, readFaults), both on a
// file opened by the caller (open or reopen).

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxyreaders/FileXYAscii.h>

#include <zqxy/XYLoaderInterface.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantrexzq {

class Collection;
class FaultData;

class ZQXYREADERS_EXPORT FileGeneric : public FileXYAscii, public XYLoaderInterface {
public:
    // Line roles of lineKeyword.
    enum LineKeyword { DataLine = 0, TypeLine = 1, VarsLine = 2, UnitsLine = 3 };
    // faceIndex of a name that is no face.
    static constexpr int kNoFace = 255;

    FileGeneric();
    ~FileGeneric() override;

    void load(const XYLoadOptions& options, Field* store) override;

    // The whole file as rows of a name and three numbers (lines of at least
    // four tokens that are no keyword line); the number of entities made.
    int readNamedRows(Collection& target);

    // The faults of a FAULTS or FAULTDEF file into the grid's faults (grid
    // 0). True when they were read without problems; otherwise false with
    // the message "No faults found." or the first problem and the count of
    // records skipped.
    bool readFaults(FaultData& faults, std::string& message);

    // ---- line and value steps --------------------------------------------------

    // The next line trimmed, empty lines and lines starting with the comment
    // character passed over; false at the end of the file.
    bool nextLine(std::string& line, char comment);
    // The same, passing over lines that start with "-".
    bool nextDeckLine(std::string& line);
    // The tokens of a line of this format (see the file comment).
    static std::vector<std::string> splitLine(std::string_view line);
    static int lineKeyword(const std::string& token);
    // The origin kind of a section name (trimmed, any case); -1 when none.
    static int sectionKind(const std::string& name);
    // 0 X+, 1 Y+, 2 Z+, 3 X-, 4 Y-, 5 Z- (any case); kNoFace otherwise.
    static int faceIndex(const std::string& name);
    // Cuts ":C<n>", ":c<n>" or ":<n>" off the name and returns n; 0 (the name
    // unchanged) when it ends in none.
    static int splitLayerSuffix(std::string& name);

private:
    struct Section;

    void readFile(Field& store);
    void readVarsLine(const std::vector<std::string>& tokens, Field& store, Section& state);
    void readUnitsLine(const std::vector<std::string>& tokens, Section& state);
    void readDataLine(std::vector<std::string>& tokens, Section& state);
    [[noreturn]] void fail(const std::string& message) const;

    bool readFaultsSection(FaultData& faults, int& skipped, std::string& message);
    bool readFaultDefBlocks(FaultData& faults, int& skipped, std::string& message);
    // The faces of the box (inclusive, 1-based, clamped to the grid).
    static void addFaultBox(FaultData& faults, const std::string& name, const int (&box)[6], int face);

    std::string m_path;
};

} // namespace vantrexzq
