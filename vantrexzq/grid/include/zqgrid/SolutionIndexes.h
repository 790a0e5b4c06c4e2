#pragma once
// Indexes of the program's own solution files: the static-property file of
// a run ("RUN.vexinit") and its restart series, one file per step
// ("RUN_000001.vexrst", ...; records of SolutionFileRecords.h).
//
// FileGenericIndex (a dense SolutionFileMap) indexes the static-property
// file (initial: one step, source number 0) or the restart series (one
// step per step file, gaps allowed, each step's source number the file's
// step number). FileVexIndex (a SolutionFileMapSparse) indexes the series
// into a variable-by-step table: the files must be numbered 1, 2, 3 ...,
// share the first file's byte order and variables, and a variable missing
// from a step is read from the nearest earlier step that has it.
//
// Each index lives in a file beside the data ("RUN.zqinit" initial,
// "RUN.zqrst" series; magic 9001 dense, 9101 sparse; written through a new
// file renamed into place) and is rebuilt when missing, older than its
// reference file (the source, or the series' first step file), or
// unreadable. Equal modification times keep the index.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/SolutionFileMaps.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;

// What an index checks value blocks against: per grid of the grid object
// its cell count and its active cell count (matrix and fracture cells). A
// block of n values is accepted when n is the cell count (times two on a
// dual-porosity grid) or the active count.
struct SolutionGridShape {
    bool dualPorosity = false;
    std::vector<std::int32_t> cellCounts;
    std::vector<std::int32_t> activeCounts;

    int gridCount() const { return static_cast<int>(cellCounts.size()); }
    bool accepts(int grid, std::int64_t count) const;
    // The largest block a grid may hold.
    std::int64_t largestBlock() const;
};

// Paths and byte order shared by both index kinds.
class ZQGRID_EXPORT SolutionIndexFiles {
public:
    // Splits the path into folder and base name (up to the first "."),
    // without the step suffix unless initial.
    SolutionIndexFiles(const std::string& sourcePath, bool initial);

    const std::string& sourcePath() const { return m_source; }
    const std::string& baseName() const { return m_base; }
    const std::string& folder() const { return m_folder; }
    // folder + base + ".zqinit" (initial) or ".zqrst".
    std::string indexPath() const;
    // folder + base + "_" + six-digit step + ".vexrst".
    std::string stepFilePath(int step) const;
    // The index file exists and is not older than the reference file.
    bool indexIsFresh(const std::string& reference) const;
    // The data files' byte order (2 or 3), 255 until one was read.
    int dataByteOrder() const { return m_byteOrder; }

protected:
    std::string m_source;
    std::string m_base;
    std::string m_folder;
    bool m_initial;
    int m_byteOrder = 255;
};

class ZQGRID_EXPORT FileGenericIndex : public SolutionFileMap, public SolutionIndexFiles {
public:
    static constexpr std::int32_t kMagic = 9001;

    FileGenericIndex(const std::string& sourcePath, bool initial);
    ~FileGenericIndex() override;

    // The index of the static-property file: read from the index file when
    // current (unless forced), else built by scanning the file and written.
    // A source that cannot be opened gives true with an empty map.
    bool buildInitial(const SolutionGridShape& shape, bool force);
    // The index of the restart series: every "vexrst" file of the folder
    // whose name begins with the base name and carries a step above 0, in
    // name order.
    bool buildSeries(const SolutionGridShape& shape);
    // The index file is current and was read.
    bool isCurrent();
    bool readIndex();
    // False when the index file cannot be written.
    bool writeIndex();
    // One solution file into a new step with the source number; false for
    // a missing magic, another grid count, a block of the wrong size or a
    // short read.
    bool scanFile(const SolutionGridShape& shape, FileAbstract& file, int sourceNumber);

    // The source (initial) or the step file of the number, opened "rb" in
    // the data byte order; empty when it cannot be opened.
    std::shared_ptr<FileAbstract> openStepFile(int step) const;
    std::shared_ptr<FileAbstract> createStepFile(int step) const;
    // The source (initial) or step file 0 opened "r+b".
    std::shared_ptr<FileAbstract> openForUpdate() const;
};

class ZQGRID_EXPORT FileVexIndex : public SolutionFileMapSparse, public SolutionIndexFiles {
public:
    static constexpr std::int32_t kMagic = 9101;

    explicit FileVexIndex(const std::string& sourcePath);
    ~FileVexIndex() override;

    bool buildSeries(const SolutionGridShape& shape);
    bool isCurrent();
    bool readIndex();
    bool writeIndex();
    // The series' files, walked from the last to the first, dropping names
    // that do not begin with the base name or carry no step above 0; the
    // count left.
    int listSeriesFiles(const std::string& word, std::vector<std::string>& names) const;
    bool registerVariables(const SolutionGridShape& shape, FileAbstract& file);
    bool scanStep(const SolutionGridShape& shape, FileAbstract& file, int step);
    std::shared_ptr<FileAbstract> openStepFile(int step) const;
};

} // namespace vantrexzq
