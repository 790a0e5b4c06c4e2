#pragma once
// FileEclipseRST: the reader of Eclipse restart files (one unified file with
// a SEQNUM record per report step, or one file per step numbered in its
// extension) and of INIT files. It opens a file, moves between report steps
// by file position (the positions an index recorded), reads the header
// arrays of a step into a header summary, reads property arrays as 32-bit
// reals (whole, one dual-porosity half, or one value) and reads the well and
// segment arrays of a step (FileEclipseRSTWells.cpp).
//
// Codes as EclipseFileBase; 19 for a group array that does not fit the
// header. Counts in the header arrays are bounded by the arrays they
// describe before anything is sized from them. One thread at a time.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqgridreaders/EclipseFileBase.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;

// What an INTEHEAD record says about its step (items are 1-based).
struct ZQGRIDREADERS_EXPORT RestartHeader {
    std::int32_t nx = 0;                 // 9
    std::int32_t ny = 0;                 // 10
    std::int32_t nz = 0;                 // 11 (halved for dual porosity by LOGIHEAD)
    std::int32_t activeCells = 0;        // 12
    std::int32_t phases = 0;             // 15
    std::int32_t wellCount = 0;          // 17 NWELL
    std::int32_t connectionsPerWell = 0; // 18 NCWMA
    std::int32_t wellsPerGroup = 0;      // 20
    std::int32_t groupCount = 0;         // 21
    std::int32_t itemsPerWell = 0;       // 25 NIWEL
    std::int32_t wordsPerWell = 0;       // 28
    std::int32_t itemsPerConnection = 0; // 33 NICON
    std::int32_t itemsPerGroup = 0;      // 37
    std::int32_t wordsPerGroup = 0;      // 40
    std::int32_t simulator = 100;        // 95
    std::int32_t segmentedWells = 0;     // 176 NSWLMX
    std::int32_t segmentsPerWell = 0;    // 177 NSEGMX
    std::int32_t itemsPerSegment = 0;    // 179 NISEGZ
    // Day number of items 67/66/65 (year, month, day) with hours (207) and
    // minutes (208); kept until a long enough INTEHEAD sets it again.
    double date = 0.0;
};

// One connection entry of a restart well (entry 0 is the well head).
struct ZQGRIDREADERS_EXPORT RestartWellEntry {
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t k = 0;
    std::int16_t grid = 0;
    // Bit 1 matrix, bit 2 fracture.
    std::int32_t flags = 0;
    // 5 open, 6 shut; 0 when the porosity has no connection here.
    std::int32_t matrixStatus = 0;
    std::int32_t fractureStatus = 0;
    std::int32_t segment = 0;
};

// One well at one report step, as fillWellNode gives it.
struct ZQGRIDREADERS_EXPORT RestartWellNode {
    std::int32_t type = 0;
    std::int32_t open = 0;
    std::vector<RestartWellEntry> entries;
};

// The simulator codes of INTEHEAD item 95.
ZQGRIDREADERS_EXPORT bool simulatorIs100(int code);
ZQGRIDREADERS_EXPORT bool simulatorIs300Or500(int code);
ZQGRIDREADERS_EXPORT bool simulatorIs100Or300Or500(int code);
ZQGRIDREADERS_EXPORT bool simulatorIs700(int code);
ZQGRIDREADERS_EXPORT bool simulatorIs5000(int code);

class ZQGRIDREADERS_EXPORT FileEclipseRST : public EclipseFileBase {
public:
    // Integers kept per well (IWEL), per connection slot (ICON) and per
    // segment (ISEG).
    static constexpr int wellRecordSize = 9;
    static constexpr int connectionRecordSize = 7;
    static constexpr int segmentRecordSize = 2;

    FileEclipseRST();
    ~FileEclipseRST() override;

    // ---- naming of separate restart files ------------------------------------------

    // The extension (after the last dot) starts with U or u.
    static bool detectUnified(const std::string& path);
    // The step in the extension: the number after its first letter, +100 for
    // a 3-character extension starting with y, +200 with z; -1 for an
    // extension shorter than 3 characters.
    static int stepFromFileName(const std::string& path);
    // The path with the extension of the step: for a 3-character extension
    // x00-x99, y00-y99 (100-199), z00-z99 (200-299), 000 beyond; else x and
    // 6 digits for an extension longer than 5 characters, 4 digits otherwise.
    static std::string stepFileName(const std::string& path, int step);

    // ---- opening and positioning ----------------------------------------------------

    // A restart file: "rb" with progress, unified or numbered by its name,
    // byte order detected, kind 4 checked (34, closed), first INTEHEAD read.
    int openRestart(const std::string& path, int& byteOrder);
    // An INIT file: as above with kind 5; fileNumber 0.
    int openInit(const std::string& path, int& byteOrder);
    // Takes path, the INIT flag and the byte order, then selectReportStep.
    int reopenAt(const std::string& path, std::int64_t position, int byteOrder, bool init, int step);
    // Moves to a report step: a separate file is swapped for the step's file
    // (its name looked up ignoring case) when the step differs from the open
    // one, and the file is moved to position. 1 without a file, 2 for a
    // position outside it.
    int selectReportStep(std::int64_t position, int step);
    // Moves the open file; false without one or outside it.
    bool moveTo(std::int64_t position);
    void closeFile();
    // Separate files only: the stored name takes the step's extension.
    void setStepFileName(int step);
    // From step on, at most 100 step numbers: the first whose file exists
    // (ignoring case) becomes the stored name and step; false when none.
    bool findFirstStepFile(int& step);
    // The same from fileNumber + 1, opened at its start; 1 when none exists.
    int openNextStepFile();
    // The step's file opened at its start; 1 when it does not exist.
    int openStepFile(int step);

    // ---- header arrays ----------------------------------------------------------------

    // Empties the well names and clears the per-step counts, then reads
    // INTEHEAD into the header summary. 2 for fewer than 12 items.
    int readIntehead(std::int32_t count);
    // readIntehead, then its main figures.
    int readHeaderSummary(std::int32_t count, std::int64_t& cells, std::int32_t& active, std::int32_t& nx,
                          std::int32_t& ny, std::int32_t& nz, std::int32_t& connectionsPerWell, double& date,
                          std::int32_t& phases);
    // From the start: an optional SEQNUM, then INTEHEAD read; rewound after.
    bool readFirstIntehead();
    // LOGIHEAD (at least 15 items): dual porosity item 15, radial item 5
    // (simulator 100) or item 4; dual porosity halves nz unless the
    // simulator is 5000.
    int readLogihead(std::int32_t count, bool& radial, bool& dualPorosity);
    // DOUBHEAD: the first value. 2 for no items.
    int readDoubhead(std::int32_t count, double& first);
    // SEQNUM: one integer in a record of length 4.
    int readSeqnum(std::int32_t count, std::int32_t& value);
    // 1 for a matrix layer; 2 for a fracture layer, k made a matrix index.
    int fractureLayer(std::int32_t& k) const;

    const RestartHeader& header() const { return m_header; }
    bool isUnified() const { return m_unified; }
    bool isInit() const { return m_isInit; }
    int fileNumber() const { return m_fileNumber; }
    int byteOrderCode() const { return m_byteOrder; }

    // ---- property values ----------------------------------------------------------------

    // count values after a header, as 32-bit reals (REAL as they are, DOUB
    // narrowed, INTE and LOGI converted; other types give none), record by
    // record, stopping at a record that is broken or longer than the values
    // still wanted. The number of values read; values holds them (sized to
    // at most what the file can hold).
    std::int64_t readValuesAsFloat(std::vector<float>& values, std::int32_t count, int type);
    // The same into a buffer of count values.
    std::int64_t readValuesAsFloat(float* values, std::int32_t count, int type);
    // One half of a dual-porosity array: the split is matrixCells, or
    // splitWhenShort when count is less than twice matrixCells; part 1 keeps
    // positions [0, split), part 2 [split, count). Records outside the part
    // are passed without reading. The number of values stored.
    std::int64_t readPorositySlice(std::vector<float>& values, std::int64_t matrixCells, std::int64_t splitWhenShort,
                                   std::int32_t count, int type, int part);
    // The value at the 1-based position of an array of count values (records
    // before it passed); 0 for a position outside 1..count or a broken
    // record.
    float readValueAt(std::int64_t position, std::int32_t count, int type);
    // The same, telling a value that could not be read from a 0 that was:
    // false (value untouched) for a position outside 1..count, a type
    // without numbers or a broken record.
    bool readValueAt(std::int64_t position, std::int32_t count, int type, float& value);

    // ---- wells (FileEclipseRSTWells.cpp) -------------------------------------------------

    // IWEL: 9 integers per well into wellData (I, J, K with K 0 as 1; items
    // 5, 6; type 1-4; open flag; item 43; segmented well number). 2 unless
    // count is wellCount x itemsPerWell.
    int readIwel(std::int32_t count);
    // ZWEL: one name per well (the first word; the other words joined for
    // simulators other than 100, 300 and 500), trimmed; a blank name becomes
    // DUMMY-n. 2 unless count is wellCount x wordsPerWell, or when the words
    // cannot be read.
    int readZwel(std::int32_t count, int type);
    // ICON: 7 integers per connection slot into connectionData. 2 unless
    // count is wellCount x connectionsPerWell x itemsPerConnection.
    int readIcon(std::int32_t count);
    // ISEG: (item 4, item 2) per segment into segmentData. 2 unless count is
    // segmentedWells x segmentsPerWell x itemsPerSegment.
    int readIseg(std::int32_t count);
    // Reads and drops IGRP; 19 when count is not groupCount x itemsPerGroup
    // or force is set.
    int checkIgrp(std::int32_t count, bool force);
    // Reads and drops ZGRP; 19 when count is not groupCount x wordsPerGroup
    // or the type is not CHAR.
    int checkZgrp(std::int32_t count, int type);
    // At least two integers; the flag is the second one positive.
    int readTwoIntFlag(std::int32_t count, bool& flag);

    void addWellName(const std::string& name);
    const std::string& wellName(int index) const;
    int wellNameCount() const { return static_cast<int>(m_wellNames.size()); }
    const std::vector<std::string>& wellNames() const { return m_wellNames; }
    void clearWellNames();

    // Well w of the last IWEL/ICON/ISEG read, as connection entries of grid
    // g: the head (entry 0) with type and open flag, then one entry per cell
    // connected (a fracture connection, K above nz, on the matrix cell's
    // entry with flag 2). The node starts with a head entry when empty.
    void fillWellNode(int well, std::int16_t grid, RestartWellNode& node) const;
    void segmentDims(std::int32_t& segmentedWells, std::int32_t& segmentsPerWell) const;
    // Segments of a segmented well (0-based) with a positive first value,
    // and the largest of those values.
    void segmentsOfWell(int segmentedWell, std::int32_t& count, std::int32_t& largest) const;

    const std::vector<std::int32_t>& wellData() const { return m_wellData; }
    const std::vector<std::int32_t>& connectionData() const { return m_connectionData; }
    const std::vector<std::int32_t>& segmentData() const { return m_segmentData; }

    // Writes the well arrays of the report steps that follow, as text,
    // beside the file (extension "funrst"); the text keeps the last step
    // dumped (at most six steps are walked). A text file that cannot be
    // written is named for the next error message and nothing is read.
    void dumpWellData(const std::string& path);

private:
    bool openFile(const std::string& path, bool showProgress);
    int openFirst(const std::string& path, int kind, int& byteOrder);
    void clearStepCounts();

    RestartHeader m_header;
    std::vector<std::int32_t> m_wellData;
    std::vector<std::int32_t> m_connectionData;
    std::vector<std::int32_t> m_segmentData;
    int m_fileNumber = -1;
    bool m_unified = true;
    bool m_isInit = false;
    int m_byteOrder = ByteOrderLittleEndian;
    std::vector<std::string> m_wellNames;
};

} // namespace vantrexzq
