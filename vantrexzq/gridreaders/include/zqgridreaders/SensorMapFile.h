#pragma once
// FileSensorGrid: the reader of SENSOR map files (".71", ".f71"). A map file
// is a sequence of Fortran records in one byte order (found from the first
// record's length): the header, the cell activity (N int32), the arrays
// DELX, DELY, H, DEPTH and PV (N 8-byte reals each), the fault section (a
// count record, then 8 int32 per fault), then sections to the end of the
// file, each a 34-byte header (10-byte label, 8-byte time, int32 step,
// day, month, year) and its payload: "WELL" a well count, then per well a
// 16-byte record (8-byte name, status, completion count) and three int32
// per completion; "SAT" two arrays (SW, SO); any other label one array of
// that name.
//
// Codes: 0 success, 1 the file cannot be opened, 2 a broken record, a
// count the file cannot hold or a short read. Reads stop at the first
// broken record; values stored before it stay. Counts read from the file
// are bounded by what is left of it before anything is read or allocated.
// Each use holds its own object; nothing is shared between uses.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqcorebase/FileFortran.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class FaultData;
class WellNodes;

// The first record of a map file.
struct ZQGRIDREADERS_EXPORT SensorMapHeader {
    std::int32_t ni = 0;
    std::int32_t nj = 0;
    // As stored: twice the layer count with dual porosity.
    std::int32_t nk = 0;
    // The length of every cell array.
    std::int32_t cellCount = 0;
    // Kept by the index as the grid's active cell count.
    std::int32_t activeCount = 0;
    bool dualPorosity = false;
    // The seventh word: a grid cache is not built from such a file.
    std::int32_t lastFlag = 0;
    // The record's length (20, 24 or 28); 0 for an invalid header.
    std::int32_t length = 0;

    bool isValid() const { return length != 0; }
    std::int32_t layerCount() const { return dualPorosity ? nk / 2 : nk; }
};

// Where a multi-record array is read on from (layer by layer): start it at
// the array's position.
struct SensorArrayCursor {
    explicit SensorArrayCursor(std::int64_t arrayPosition = 0) : recordPosition(arrayPosition) {}
    // The record holding the next value and the values of the records
    // before it.
    std::int64_t recordPosition = 0;
    std::int64_t valuesBefore = 0;
    // The array index of the next value.
    std::int64_t nextValue = 0;
};

class ZQGRIDREADERS_EXPORT FileSensorGrid : public FileFortran {
public:
    enum { NoFaultSection = 3 };

    FileSensorGrid();
    ~FileSensorGrid() override;

    // Opens the path for reading ("rb", with read progress when asked) and
    // finds its byte order: a first record length of 20, 24 or 28 read
    // little-endian, else big-endian. 0 at byte 0; 1; 2 (closed) when the
    // length fits neither order.
    int open(const std::string& path, bool showProgress);
    // Opens the path in the byte order (2 or 3) without progress and moves
    // to the position: 0, 1, or 2 for a position outside the file.
    int reopenAt(const std::string& path, std::int64_t position, int byteOrder);

    // The header at the current position. 0; 2 for a length other than
    // 20, 24 or 28 or a trailing length that differs (the header then reads
    // as all zeros, length 0), and for negative dimensions or a cell count
    // the file cannot hold (the fields as read).
    int readHeader(SensorMapHeader& header);
    // Passes the activity array and the five real arrays of the header.
    int skipCellArrays(const SensorMapHeader& header);

    // count reals of one array from the current position, stored as floats;
    // the number stored (fewer after a broken record, one holding more
    // values than are still wanted, or a short read).
    std::int64_t readValues(float* out, std::int64_t count);
    // One half of a dual-porosity array of 2 count reals: the first count
    // values for porosity 1, the second count for any other; the number
    // stored. Records outside the half are passed without reading.
    std::int64_t readPorosityValues(float* out, std::int64_t count, int porosity);
    // count reals of an array from the cursor on; the cursor moves past
    // them. 0 or 2.
    int readDoublesFrom(SensorArrayCursor& cursor, std::int64_t count, double* out);

    // One section header; 2 for a record length other than 34 before or
    // after, or a short read.
    int readSectionHeader(std::string& label, double& time, std::int32_t& step, std::int32_t& day,
                          std::int32_t& month, std::int32_t& year);

    // The fault count record at the current position: 0 with the count;
    // NoFaultSection (position back at the record) when the record is
    // absent, not of length 4 or ends differently.
    int readFaultCount(std::int32_t& count);
    // Passes the fault section: 0; NoFaultSection; 2 when the fault records
    // are broken or the file cannot hold them.
    int skipFaults();
    // Passes one "WELL" payload: 0 or 2.
    int skipWells();

    // One well header record of length 16: 0 or 2.
    int readWellHeader(std::string& name, std::int32_t& status, std::int32_t& completionCount);
    // One "WELL" payload into well records: a new name is appended with the
    // cell (0, 0, 0, grid 0); the first completion of each well read gives
    // its I, J, K. maxCompletions is raised to each well's completion
    // count. 0, or 1 when a header or completion cannot be read.
    int readWellList(std::vector<std::string>& names, std::vector<std::int32_t>& wellCells,
                     std::int32_t& maxCompletions);
    // count completion cells of the well as nodes (state 5, matrix or, for
    // K above the layer count, fracture with K less the layer count); the
    // first also gives the wellhead's cell (grid 0). A cell that cannot be
    // read is left out; 0, or 2 when any was left out or the file cannot
    // hold count cells (none read then).
    int readCompletions(WellNodes& well, std::int32_t count, std::int32_t layerCount);

    // Reads the fault section into the grid's named faults ("Fault" and the
    // fault number), adding the faces of the record's direction (a negative
    // I1, else J1, else K1 names I, J or K faces) in grid 0 (cells outside
    // its geometry add nothing). True when
    // every fault record was used; false when records were skipped (an
    // incomplete record, one without a direction, one that could not be
    // read), with the explanation of the first in message. A file without
    // a fault section gives true and leaves message untouched.
    bool readFaults(FaultData& faults, std::string& message);

    // Labels and well names: cut at their width or first zero byte, then
    // trailing blanks, carriage returns and line feeds removed (another
    // character below "!" stops), then leading blanks.
    static std::string trimmedField(const char* bytes, std::size_t width);

private:
    // One int32 over records; false when it cannot be read.
    bool readOneInt(std::int32_t& value);
};

// The SENSOR date of a section as a Julian day: 2415021 when day or month
// is 0, else the Gregorian day number (years below 1000 widened).
ZQGRIDREADERS_EXPORT std::int32_t sensorJulianDay(std::int32_t day, std::int32_t month, std::int32_t year);

} // namespace vantrexzq
