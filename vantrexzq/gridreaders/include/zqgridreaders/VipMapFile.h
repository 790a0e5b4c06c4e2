#pragma once
// FileVIPGrid: reads and writes VIP map files. A map file is a sequence of
// records (int32 length, payload, the length again; one byte order for the
// whole file) in which every item is a keyword text record followed by its
// value records:
//   file header     "MAP BIN", then CASE, TITLE, COMPS, UNITTYPE, ORIGIN,
//                   HANDED, CASPAR in any order, up to a CLASS record;
//   section header  CLASS ("INIT" or "RECURR"), DATE (month, day, year,
//                   two float32, the second the time), up to a GRID record;
//   array header    GRID, NAME, GRTYPE, GRDIMENS, STATUS, PARENT, PAREA,
//                   CHILDREN, ARRAY, DESCR, UNITS, TYPE, SIZE (it may start
//                   at ARRAY and keep the grid of the header before), then
//                   the data: "CORP" one 104-byte record of 24 reals per
//                   cell, "RCOR" records of equal length holding SIZE values,
//                   any other array one record of SIZE values;
//   well header     WELL, BLOCK, PERFORD, WLNAME, WLSTATUS;
//   STOP            the end of the data.
// An unknown keyword inside a header is not fatal: the reader looks for the
// next known keyword in windows of the following bytes and goes on there
// when it fits (recoverHeader).
//
// Codes: 0; 1 the file cannot be opened; 2 a broken record (a length that
// is not positive or differs at the end, too few values, a record reaching
// past the end of the file); 5 a formatted map file (open); 14 not a
// binary map file (open), or an unknown keyword the recovery could not get
// past; 38 a write that wrote less. Nothing throws. Files written go to a
// new file beside their destination that commit() renames into place.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqcorebase/FileAbstract.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class GridGeometry;

struct ZQGRIDREADERS_EXPORT VipFileHeader {
    std::vector<std::string> titleLines;
    // 0 English, 1 metric.
    int unitSystem = 0;
    // 255 not given, 1 right, 2 left.
    int handedness = 255;
};

struct ZQGRIDREADERS_EXPORT VipSectionHeader {
    // 1 initial ("INIT"), 0 recurrent ("RECURR").
    int initial = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t year = 0;
    float firstReal = 0.0f;
    float time = 0.0f;
};

struct ZQGRIDREADERS_EXPORT VipArrayHeader {
    std::int32_t gridNumber = 0;
    std::string gridName;
    bool active = false;
    std::int32_t parentGrid = 0;
    int radial = 0;
    std::int32_t nx = 0;
    std::int32_t ny = 0;
    std::int32_t nz = 0;
    std::int32_t parentArea[6] = {0, 0, 0, 0, 0, 0};
    std::string arrayName;
    std::string units;
    // 0 integer, 1 real.
    int realValued = 0;
    std::int32_t size = 0;

    std::int64_t cellCount() const { return std::int64_t(nx) * ny * nz; }
};

struct ZQGRIDREADERS_EXPORT VipWellHeader {
    std::int32_t wellNumber = 0;
    // The 1-based cell number of the perforated cell.
    std::int32_t block = 0;
    std::string name;
    // The program's well state: file 0 is 7, 1 is 4, 2 is 3, 3 is 2, 4 is 1.
    std::int32_t status = 0;
    std::int32_t perforationOrder = 0;
};

enum class VipRecordKind : int { MapHeader = 0, Section = 1, Array = 2, Grid = 3, Well = 4, Stop = 5, Unknown = 255 };

// The header tables: 0 file, 1 section, 2 and 3 data array, 4 well, 5 the
// value texts ("ENGLISH" ... "STOP").
enum VipKeywordTable : int { VipFileTable = 0, VipSectionTable = 1, VipArrayTable = 3, VipWellTable = 4, VipValueTable = 5 };

// The keyword of the value in the table; empty outside it.
ZQGRIDREADERS_EXPORT std::string vipKeyword(int table, int value);
// The value of the keyword in the table; -1 when absent.
ZQGRIDREADERS_EXPORT int vipKeywordValue(int table, const std::string& keyword);

class ZQGRIDREADERS_EXPORT FileVIPGrid {
public:
    static constexpr std::int64_t kCornerCellBytes = 104;

    FileVIPGrid();
    virtual ~FileVIPGrid();
    FileVIPGrid(const FileVIPGrid&) = delete;
    FileVIPGrid& operator=(const FileVIPGrid&) = delete;

    // ---- files -----------------------------------------------------------------

    // Opens the path with its extension replaced by "map" (or "MAP" when
    // only that exists): 0 with the byte order found (little-endian when the
    // first length is at most 1024, else big-endian) at byte 0; 1; 5 for
    // "FORM" in the first 32 bytes; 14 without "BIN" in the first 36.
    int open(const std::string& path, bool showProgress, int& byteOrder);
    // A new file beside path, big-endian until setByteOrder; 0 or 1.
    int openForWrite(const std::string& path);
    // Ends a file opened for writing: 0 when every write succeeded and it
    // took its destination's place, else 38 (the destination unchanged).
    int commit();
    // Closes; a written file that was not committed is dropped.
    void close();
    bool isOpen() const { return m_file != nullptr; }
    int reopen(std::int64_t position, bool showProgress);
    int reopenAt(std::int64_t position);
    int reopenAs(const std::string& path, std::int64_t position, int byteOrder);
    void rewind();
    // Little-endian, else big-endian; true only when neither fits.
    bool detectByteOrder();
    void setByteOrder(int byteOrder);
    int getByteOrder() const { return m_byteOrder; }
    // 0 when the first word is at most 1024, 1 when it is so swapped, else
    // -1.
    int testByteOrder();
    std::int64_t position() const;
    std::int64_t fileSize() const;
    // Origin 0 start, 1 current, 2 end; 0 on success.
    int seek(std::int64_t offset, int origin);
    const std::string& path() const { return m_path; }

    // ---- headers ------------------------------------------------------------------

    // The kind of the next record (Stop at the end of the file); the
    // position stays.
    VipRecordKind peekRecordKind();
    int readFileHeader(VipFileHeader& header);
    int writeFileHeader(const VipFileHeader& header);
    int readSectionHeader(VipSectionHeader& header);
    int writeSectionHeader(const VipSectionHeader& header);
    // Keywords not met keep the header's values (a header starting at ARRAY
    // keeps its grid).
    int readArrayHeader(VipArrayHeader& header);
    int writeArrayHeader(const VipArrayHeader& header);
    int readWellHeader(VipWellHeader& header);
    int writeWellHeader(const VipWellHeader& header);
    int writeStop();

    // ---- search ----------------------------------------------------------------

    // Walks the headers (from the start when asked) to the named array of
    // the grid; true with the file at its data and the header filled.
    bool findArray(std::int32_t gridNumber, const std::string& arrayName, bool rewindFirst, VipArrayHeader& header);
    // One "CORP" record: the eight corners (x, y, z each) of a cell; 0 or 2
    // (corners untouched).
    int readCornerCell(double corners[24]);
    // The next array header, then the real of the 1-based cell; NaN when the
    // header cannot be read, the index lies outside the grid or the value
    // cannot be read.
    float readArrayValue(std::int64_t cellIndex);
    // One record of reals: the smallest and largest value over the cells of
    // the geometry's layer map (value n with slot n, slots with a cell
    // number), leaving out -999999; 9.99e99 and -9.99e99 when none counts
    // or there is no geometry. 0 or 2.
    int readArrayRange(const GridGeometry* geometry, double& minimum, double& maximum);
    // After an unknown keyword at level 0 file, 1 section, 3 data array or 4
    // well: the kind of the header whose keyword was found (0, 1, 3, 4) with
    // the file at that record; 255 when none is found in whole windows.
    int recoverHeader(int level);
    // Each keyword of the table at the index of its value.
    static void fillKeywordList(int table, std::vector<std::string>& keywords);

    // ---- records ---------------------------------------------------------------

    // Trimmed of blanks, tabs, carriage returns and line feeds; a length
    // that is not positive leaves the text as it was (2).
    int readStringRecord(std::string& text);
    int readIntRecord(std::int32_t& value);
    int readIntArrayRecord(std::vector<std::int32_t>& values);
    int readFloatArrayRecord(std::vector<float>& values);
    // The number of values read (0 on failure); status 2 unless exactly
    // expected were read.
    std::int64_t readFloatArrayRecord(std::vector<float>& values, std::int64_t expected, int& status);
    int writeStringRecord(const std::string& text);
    int writeIntRecord(std::int32_t value);
    int writeFloatArrayRecord(std::int64_t count, const float* values);
    int skipRecord();
    // n "CORP" records; 2 when they reach past the end of the file.
    int skipCornerCells(std::int64_t count);
    // The records of an "RCOR" array of the value count, their length taken
    // from the first; 2 for a first length that is not positive or records
    // reaching past the end of the file.
    int skipArrayRecords(std::int64_t valueCount);

private:
    // The leading length of a record that lies within the file.
    bool readLength(std::int32_t& length);
    bool trailingMatches(std::int32_t length);
    // Recovery after an unknown keyword: the reader's next step by the
    // table of outcomes; see the .cpp.
    enum class Recovery { Fail, GoOn, End, EndAsWell };
    Recovery recoverFrom(int level, const std::string& text);
    int readTitleLines(std::vector<std::string>* lines);

    FileHandle m_file;
    bool m_showProgress = false;
    bool m_writing = false;
    std::string m_path;
    int m_byteOrder = 255;
    std::int64_t m_recoveryWindow = 1024;
};

} // namespace vantrexzq
