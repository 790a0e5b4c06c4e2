#pragma once
// FileSensorIndex: where the arrays of a SENSOR map file lie. A map file
// has two indexes, each built by one pass over it and kept beside it:
//   initial ("RUN.zqmap71i"): one step (time 0) holding the geometry arrays
//     DELX, DELY, H, DEPTH, PV and the step-0 arrays that no later step
//     holds;
//   restart ("RUN.zqmap71r"): one step per step number above 0, in file
//     order, with the position of every array ("SAT" gives SW and SO) and
//     of the step's well section; the wells of all steps with the cell of
//     their latest first completion.
// Both hold the one grid "GLOBAL" (NI, NJ, the layer count, the header's
// active cell count).
//
// Index file (the machine's byte order; read in either): int32 3042, 1,
// grid count, variable count, step count, well count, largest completion
// count, then the grid, variable, step and well blocks of
// SolutionFileMaps.h. It is used while it reads back completely and is not
// older than the map file (equal times keep it); otherwise it is built
// again and written through a new file renamed into place.
//
// Codes: 0; 2 a broken map file or steps out of order; 13 cancelled (the
// file layer's load-cancel flag, cleared when a build starts); 18 an index
// file that cannot be written (its name kept for the error message).

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqgrid/SolutionFileMaps.h>

#include <cstdint>
#include <string>

namespace vantrexzq {

class FileSensorGrid;

class ZQGRIDREADERS_EXPORT FileSensorIndex : public SolutionFileMap {
public:
    static constexpr std::int32_t kMagic = 3042;

    // The initial index (initial true) or the restart index.
    explicit FileSensorIndex(bool initial);
    ~FileSensorIndex() override;

    // Scans the open map file from its start into this (empty) index. A map
    // header that is invalid or has no cells adds nothing (0); a map file
    // without a fault section gives no steps (0).
    int buildRestartIndex(FileSensorGrid& map);
    // The same for the initial index; the finished restart index tells
    // which step-0 arrays are time-dependent.
    int buildInitialIndex(FileSensorGrid& map, const FileSensorIndex& restart);

    // "zqmap71i" or "zqmap71r" in place of the map file's extension (where
    // derived files go).
    std::string indexFileName(const std::string& mapPath) const;
    // The index file is current and was read completely into this index.
    bool loadIfCurrent(const std::string& mapPath);
    bool readIndexFile(const std::string& path);
    int writeIndexFile(const std::string& mapPath) const;
    // The file opens and starts with 3042 in either byte order.
    static bool isIndexFile(const std::string& path);

    // Empties the index, then reads its file when current, else builds it
    // (restart is needed for the initial index) and writes the file.
    int loadOrBuild(FileSensorGrid& map, const FileSensorIndex* restart);
};

} // namespace vantrexzq
