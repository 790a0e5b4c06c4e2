#pragma once
// EclipseGrid: an Eclipse run opened as a grid. The geometry file (GRID or
// EGRID, found beside the named file) is turned into the grid cache
// (".zqgrid", with ".zqgridi" for the inactive cells, ".zqnnc" for the
// non-neighbour connections and, for GRID files, ".zqcrs" for the cells
// of coarsening groups) when the cache is missing or stale, and the cache
// is loaded. The INIT file and the restart run (unified or one file per
// report step) are indexed (EclipseRestartIndex.h); values, cell values,
// NNC values and well states are read straight from the record positions
// of the indexes. A second run attached as a comparison set gives the
// difference solution file.
//
// Cell activity comes from the INIT file's pore volumes (ROCKV or PORV,
// with CORSNUM coarsening groups) when they fit every grid, else from
// ACTNUM (EGRID) or the COORDS records (GRID). Coarsened grids show, in
// every cell of a coarse block, the value of the block's first active cell.
//
// Load results: 0; 1 a missing file; 13 cancelled or a refused cache
// check; 19 a file of another kind or an INIT file of another grid; 20 the
// restart run could not be indexed; the codes of the readers, the indexes
// and the cache build. A value that cannot be read is missing (no values,
// NaN for one cell), never 0, and the failure is reported once per grid
// through the file messages. Main thread.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqgridreaders/EclipseGridAbstract.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vantrexzq {

class CoarseningMap;
class FileEclipseRST;
class GridLoaderFactory;

// True when the path (possibly replaced) names an existing geometry file:
// a path with the extension "grid", "egrid", "grd", "egr" or "epc" (any
// case) is kept; otherwise the first existing of those extensions (the file
// looked up ignoring letter case), in the order "grid", "grd", "egrid",
// "egr", "epc", replaces it, else the extension becomes "zqgrid" (the grid
// cache alone).
ZQGRIDREADERS_EXPORT bool resolveEclipseGridFile(std::string& path);
// The same search without the cache: false (path unchanged) when no
// geometry file exists.
ZQGRIDREADERS_EXPORT bool findEclipseGeometryFile(std::string& path);
// The extension is "egrid" or "egr", any case.
ZQGRIDREADERS_EXPORT bool isEGridFile(const std::string& path);

// Registers the Eclipse grid type for its file kind (1).
ZQGRIDREADERS_EXPORT void registerEclipseGridTypes(GridLoaderFactory& factory);

class ZQGRIDREADERS_EXPORT EclipseGrid : public EclipseGridAbstract {
public:
    EclipseGrid();
    ~EclipseGrid() override;

    // ---- loading (EclipseGrid.cpp) -------------------------------------------------

    int loadGrid(const GridLoadOptions& options) override;
    bool flag14() const override;
    int loadGridFile(const GridLoadOptions& options, int loadOption);
    // One INIT or restart file of the run (or of the comparison set).
    int loadSolutionFile(const std::string& path, bool comparison);
    int loadInitFile(const std::string& path, bool comparison);
    int loadRestartFile(const std::string& path, bool comparison);
    // Before the cache decision: whether the INIT file's pore volumes decide
    // activity (usePoreVolume), the dual-porosity grids, the NNC file
    // (written when a rebuild is due) and the coarsening maps.
    void scanInitFile(const std::string& gridPath, const std::string& initPath, bool& rebuild, bool& usePoreVolume,
                      bool& nncWritten);
    // Depth or elevation and the map axes from the geometry file's header
    // records.
    void readGridUnits(const std::string& gridPath);

    // ---- the cache (EclipseGridCache.cpp, EclipseGridCacheGrid.cpp) ----------------------

    // 0 without building when the path does not resolve to a geometry file.
    int createCache(const std::string& path, int loadOption, bool usePoreVolume);
    int buildCacheFromEGrid(const std::string& path, int loadOption, bool usePoreVolume);
    int buildCacheFromGrid(const std::string& path, int loadOption, bool usePoreVolume);
    // Per cell of the named grid (cellCount cells): bit 1 the matrix cell,
    // bit 2 the fracture cell has pore volume or (with coarsening) a coarse
    // group. False when the INIT file gives no usable pore volumes.
    bool activityFromPoreVolume(const std::string& gridName, std::int64_t cellCount,
                                std::vector<std::int32_t>& buffer);
    bool hasCoarsening() const { return hasCorsnum; }
    // The coarsening map of a grid; null when the grid is not coarsened.
    const CoarseningMap* coarseningOf(int grid) const;

    // ---- values (EclipseGridValues.cpp) ------------------------------------------------

    int readStaticValues(int geometry, int fileVariable, int porosity, std::vector<float>& values) override;
    int readDynamicValues(int step, int geometry, int fileVariable, int porosity, std::vector<float>& values) override;
    // NNC values of the INIT file (resized to the record).
    int readValues35(int geometry, int entry, std::vector<float>& values) override;
    float getCellValue(int step, int geometry, int i, int j, int k, int fileVariable, int porosity) override;
    float getCellValue2(int geometry, int i, int j, int k, int fileVariable) override;
    // The grids present at the step.
    void loadTimeStep(int index) override;
    bool isGridPresent(int geometry) const;
    // The 1-based position of cell (i, j, k) of a grid in a record of n
    // values for the porosity selector; 0 when the record does not cover it.
    std::int64_t cellPosition(int grid, std::int64_t n, int i, int j, int k, int porosity);

    // ---- wells (EclipseGridWells.cpp) -------------------------------------------------

    bool loadWellStates(int step, const std::shared_ptr<WellStates>& states) override;

    // ---- difference file (EclipseDeltaFile.cpp) ---------------------------------------

    int createPreprocessedGrid(const std::string& deltaName, int multiFileRule, bool magnitude) override;
    // The difference of the paired steps of the run and its comparison set
    // as an Eclipse file (extension "unrst" for restart runs, else "init"),
    // written beside and renamed into place once complete.
    int writeDeltaFile(const std::string& path, int kind, bool absolute);

    // ---- preprocessing (EclipseGridPreprocess.cpp) ------------------------------------

    int preprocess(const GridLoadOptions& options) override;
    // The restart (INIT) index of the run of the grid file name, built
    // again and written: 0, also when the run has no such file (found
    // false); else the reader's code, or 18 when the index cannot be
    // written (the file named for the message).
    int writeRestartCache(const std::string& path, bool& found);
    int writeInitCache(const std::string& path, bool& found);

protected:
    // Reports a read that failed (once per text and grid).
    void reportReadFailure(const std::string& file, const std::string& what);

private:
    int coarsenValues(bool check, int grid, int variable, int readCount, std::vector<float>& values) const;
    // Opens the record of a variable of the INIT index (init) or of the
    // restart index at a step; false when the index has no such record.
    bool locateRecord(bool init, int step, int grid, int variable, int& source, std::uint64_t& position) const;
    int readRecord(bool init, int step, int grid, int variable, int porosity, std::vector<float>& values);
    float readCellValue(bool init, int step, int grid, int i, int j, int k, int variable, int porosity);

    int corsnumIndex = -1;
    bool corsnumWarned = false;
    bool hasCorsnum = false;
    std::map<int, std::unique_ptr<CoarseningMap>> coarsening;
    std::vector<bool> gridPresence;
    std::set<std::string> reportedFailures;
    std::vector<std::uint8_t> dualGrids;
};

} // namespace vantrexzq
