#pragma once
// FileRSTIndex: the index of an Eclipse INIT file or restart run (one
// unified file, or one file per report step). One walk over the keyword
// records notes every grid (the main grid "GLOBAL" and each local grid),
// every INTE or REAL array of cell size with its value range, the NNC
// arrays, the wells, and per report step the file position of each array,
// so that any array of any step is read again straight from its position.
//
// The index lives beside the source with the extension "zqinit" (INIT
// file) or "zqrst" (restart run; CASE.UNRST and CASE.X0001 share
// CASE.zqrst), in the relocation folder while derived files are relocated.
// It is reused while it is no older than the source (for separate restart
// files: than every step file of the run), was written for the same kind of
// run and reads back completely; otherwise the source is scanned and the
// index written again (a new file renamed into place).
//
// Index file, every number in the writer's byte order (a reader takes the
// order from the magic): int32 8556; int32 kind (1 unified restart or INIT
// file, 0 separate restart files); int32 grid count, variable count, NNC
// variable count, step count, well count, largest well connection count,
// phase code; then the grids, variables, NNC variables, steps and wells
// blocks of SolutionFileMap.
//
// Codes: 0; 13 cancelled; 18 the index file cannot be written (named for
// the next error message); a reader code of a broken header array. A short
// or broken record ends a scan with 0: the index keeps the steps before it
// (a run still being written). Main thread.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqgrid/SolutionFileMaps.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class FileEclipseRST;

class ZQGRIDREADERS_EXPORT FileRSTIndex : public SolutionFileMap {
public:
    static constexpr std::int32_t kMagic = 8556;
    // Step files looked at past a missing one before a series ends.
    static constexpr int kStepGap = 100;

    FileRSTIndex();
    ~FileRSTIndex() override;

    // The phase code of an INTEHEAD phase indicator: 1 -> 0, 2 -> 1, 3 -> 3,
    // 4 -> 2, 5 -> 4, 6 -> 5, 7 -> 6, 1001 -> 7, anything else 6.
    static int phaseCodeOf(std::int32_t phases);
    // The index file of a source: the extension replaced by "zqinit" or
    // "zqrst", at its derived-file location.
    static std::string indexPathFor(const std::string& sourcePath, bool init);

    // The index of the file the reader has open (an INIT file or one
    // restart file): loaded when current, else scanned from the start and
    // written (a failed write leaves the map filled and usable). The scan's
    // code.
    int indexFile(FileEclipseRST& reader);
    // As indexFile, walking on through the numbered files of a separate
    // restart run (gaps of fewer than kStepGap numbers); ends with the write
    // of the index unless the map was loaded. The first non-zero code of the
    // scans, else the write's.
    int indexRestartSeries(FileEclipseRST& reader);
    // Scans the reader's file from its start and, for a separate restart
    // run, the step files that follow it, whatever index exists; nothing is
    // written. The first non-zero code of the scans.
    int scanRun(FileEclipseRST& reader);
    // The index file of the reader's source is current and was read.
    bool loadIndex(const FileEclipseRST& reader);
    // The file holds the magic in either byte order and its kind word fits.
    static bool matchesRestartKind(const std::string& indexPath, bool unified);
    // Reads an index file; the map is emptied first and again on failure.
    bool readIndex(const std::string& indexPath);
    // Writes the index of the reader's source: 0 or 18.
    int writeIndex(const FileEclipseRST& reader) const;
    // Records the keyword records from the reader's position to its end.
    int scanRestartFile(FileEclipseRST& reader);
    // Merges the wells of one well section: names beginning "DUMMY" are
    // left out; a new name is added with the head cell of its well record
    // (9 integers a well), a known one takes the new head when its I is
    // above 0.
    void addWellsFromRestart(const std::vector<std::string>& names, const std::vector<std::int32_t>& wellRecords,
                             int connectionsPerWell, int grid);
    int phaseCode() const { return m_phaseCode; }

    // The last indexFile or indexRestartSeries took the map from a current
    // index file (no scan).
    bool wasLoaded() const { return m_loaded; }

private:
    // The source's step files that follow the reader's file in its series
    // are all no newer than the index.
    static bool seriesIsOlderThan(const FileEclipseRST& reader, const std::string& indexPath);
    void clearForIndexing();

    int m_phaseCode = 6;
    bool m_loaded = false;
};

} // namespace vantrexzq
