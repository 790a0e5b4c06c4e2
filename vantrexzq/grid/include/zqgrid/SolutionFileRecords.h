#pragma once
// The records of the static-property and solution files (".vexinit",
// ".vexrst", magic 8001) and of the well file (".vexwell", magic 6001):
// the interchange files in which converters hand a run's values and wells
// to the generic grid type. Every word is in the file's byte order; readers
// find the order from the magic word (little-endian first).
//
// Solution file:
//   header      int32 8001, grid count, int32[6] year, month, day, hour,
//               minute, second, float32 time
//   name        64-byte name, 64-byte units
//   values      int32 grid index, int32 count n, float32[n]: one value per
//               cell (n = c), per cell and porosity (n = 2c: matrix values,
//               then fracture values) or per active cell (any other n)
// Well file:
//   header      int32 6001, well count
//   well        64-byte name, int32 type, int32[4] grid index, i, j, k of
//               the first cell, int32 completion count
//   completion  int32[8]: 1, 1, grid index, i, j, k, 3, completion index
//
// Counts read from a file are bounded by what is left of it.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;

constexpr std::int32_t kSolutionFileMagic = 8001;
constexpr std::int32_t kWellFileMagic = 6001;

// ---- solution files ----------------------------------------------------------

// Writers answer true when every byte was written.
ZQGRID_EXPORT bool writeSolutionHeader(FileAbstract& file, std::int32_t gridCount, const std::int32_t dateTime[6],
                                       double time);
// The header of a static-property file: 1900-01-01 00:00:00, time 0.
ZQGRID_EXPORT bool writeInitHeader(FileAbstract& file, std::int32_t gridCount);
// Rewinds and finds the magic little-endian, else big-endian (byteOrder 2
// or 3, the file's order set); false without it or when the header is
// short. Then the grid count, date and time.
ZQGRID_EXPORT bool readSolutionHeader(FileAbstract& file, std::int32_t& gridCount, std::int32_t dateTime[6],
                                      double& time, int& byteOrder);
ZQGRID_EXPORT bool probeSolutionFile(FileAbstract& file, std::int32_t& gridCount, int& byteOrder);

ZQGRID_EXPORT bool writeVariableName(FileAbstract& file, const std::string& name, const std::string& units);
// True when both 64-byte fields were read.
ZQGRID_EXPORT bool readVariableName(FileAbstract& file, std::string& name, std::string& units);

ZQGRID_EXPORT bool writeVariableValues(FileAbstract& file, std::int32_t gridIndex, std::int32_t count,
                                       const float* values);
ZQGRID_EXPORT bool writeDualVariableValues(FileAbstract& file, std::int32_t gridIndex, std::int32_t matrixCount,
                                           std::int32_t fractureCount, const float* matrixValues,
                                           const float* fractureValues);
// Reads one values record at the current position into the buffer:
// recordPosition its first word, then the grid index and count; the
// minimum is lowered and the maximum raised by every value. False (nothing
// read past the count) for a negative count, a count above the buffer's
// size or above what the file holds; false after a short read.
ZQGRID_EXPORT bool scanVariableValues(FileAbstract& file, std::int64_t& recordPosition, std::vector<float>& buffer,
                                      std::int32_t& gridIndex, std::int32_t& count, double& minimum,
                                      double& maximum);
// The values of the record at the position for the grid: part 2 the
// fracture values (from c on for a full dual record, else from a), any
// other part the matrix or only values (c of them for a record of c or 2c
// values, else a). The values replace out; their number, 0 for another
// grid, a count above 2c, a record that does not hold them, or a short
// read.
ZQGRID_EXPORT std::int64_t readVariableValuesAt(FileAbstract& file, std::int64_t position, std::int32_t gridIndex,
                                                std::int32_t cellCount, std::int32_t activeCount, int part,
                                                std::vector<float>& out);
// One cell's value of the record at the position (cell and active numbers
// 1-based): single porosity allows c values, dual 2c; part 2 takes the
// fracture value. 0 for another grid, a count above the allowed one or an
// index outside the record.
ZQGRID_EXPORT float readVariableValueAt(FileAbstract& file, bool singlePorosity, std::int64_t position,
                                        std::int32_t gridIndex, std::int32_t cellNumber, std::int32_t activeNumber,
                                        std::int32_t cellCount, std::int32_t activeMatrixCount, int part);
// Overwrites the first values of the record at the position when it is the
// grid's, holds at most 2c values and count equals its length for the
// values (c for a record of c or 2c values, else a). True when written.
ZQGRID_EXPORT bool overwriteVariableValues(FileAbstract& file, std::int64_t position, std::int32_t gridIndex,
                                           std::int32_t cellCount, std::int32_t activeCount, std::int32_t count,
                                           const float* values);

// ---- well files ------------------------------------------------------------------

ZQGRID_EXPORT bool writeWellFileHeader(FileAbstract& file, std::int32_t wellCount);
// Rewinds; the magic little-endian, else big-endian (setting the file's
// order). False, count 0, without it or when the count is negative or more
// wells than the file can hold.
ZQGRID_EXPORT bool readWellFileHeader(FileAbstract& file, std::int32_t& wellCount);
// fields: grid index, i, j, k of the first cell.
ZQGRID_EXPORT bool writeWellRecord(FileAbstract& file, const std::string& name, std::int32_t wellType,
                                   const std::int32_t fields[4], std::int32_t completionCount);
// fields: type, grid index, i, j, k, completion count.
ZQGRID_EXPORT bool writeWellRecordFields(FileAbstract& file, const std::string& name, const std::int32_t fields[6]);
ZQGRID_EXPORT bool readWellRecord(FileAbstract& file, std::string& name, std::int32_t fields[6]);
// 1, 1, the four cell fields (grid index, i, j, k), 3, the completion index.
ZQGRID_EXPORT bool writeCompletionRecord(FileAbstract& file, const std::int32_t cell[4],
                                         std::int32_t completionIndex);
ZQGRID_EXPORT bool writeCompletionFields(FileAbstract& file, const std::int32_t fields[8]);
ZQGRID_EXPORT bool readCompletionRecord(FileAbstract& file, std::int32_t fields[8]);

} // namespace vantrexzq
