#pragma once
// The grid type of generic grid files (".vexgrid"): the grid cache is built
// from the generic grid file when missing or stale and then loaded; the
// companion files of the load attach static values (".vexinit"), the
// restart series (".vexrst", through a dense or a sparse index) and the
// wells of the numbered well files (".vexwell"). Values are read from the
// record positions the indexes keep.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/OpGrid.h>

#include <memory>
#include <string>

namespace vantrexzq {

class FileGenericIndex;
class FileVexIndex;
struct SolutionGridShape;

// The cell and active cell counts of a grid's geometries, which the
// solution indexes check value blocks against.
ZQGRID_EXPORT SolutionGridShape gridShapeOf(const OpGrid& grid);

class ZQGRID_EXPORT GenericGrid : public OpGrid {
public:
    GenericGrid();
    ~GenericGrid() override;

    // The cache, then each companion file in turn (the first failure ends
    // the list; those attached stay). 0, 1 no grid file, 13 a refused cache
    // check, 19 a companion of another kind, 2 an unreadable companion, or
    // the conversion's or cache load's code.
    int loadGrid(const GridLoadOptions& options) override;
    int createPreprocessedGrid(const std::string& deltaName, int multiFileRule, bool magnitude) override;
    int readStaticValues(int geometry, int fileVariable, int porosity, std::vector<float>& values) override;
    int readDynamicValues(int step, int geometry, int fileVariable, int porosity, std::vector<float>& values) override;
    int readValues35(int geometry, int entry, std::vector<float>& values) override;
    bool loadWellStates(int step, const std::shared_ptr<WellStates>& states) override;
    float getCellValue(int step, int geometry, int i, int j, int k, int fileVariable, int porosity) override;
    float getCellValue2(int geometry, int i, int j, int k, int fileVariable) override;
    void loadTimeStep(int index) override;

    // Checks, rebuilds and loads the cache of the generic grid file.
    int loadGenericGrid(const GridLoadOptions& options, int mergeMode);
    // By extension (any case): "vexinit", "vexrst", "vexwell"; else 19.
    int loadCompanionFile(const std::string& path);
    int loadInitIndex(const std::string& path);
    int loadRestartIndex(const std::string& path);
    int loadWellList(const std::string& path);
    // Writes the cache of the generic grid file of path (and its inactive
    // companion); the grid takes the file's radial and dual-porosity flags.
    int createGenericPreprocessedGrid(const std::string& path, int mergeMode);

    // Restart data through the sparse index (set before attaching).
    void setUseSparseRestartIndex(bool on) { useSparseRestartIndex = on; }
    const std::string& getWellFileBase() const { return wellFileBase; }

protected:
    // The values of the record at a position of a data file of an index.
    int readRecordValues(const std::shared_ptr<FileAbstract>& file, std::uint64_t position, int geometry, int porosity,
                         std::vector<float>& values) const;

    std::string wellFileBase;
    bool useSparseRestartIndex = false;
    std::shared_ptr<FileGenericIndex> initIndex;
    std::shared_ptr<FileGenericIndex> restartIndex;
    std::shared_ptr<FileVexIndex> sparseRestartIndex;

private:
    // The data file and position of a time-dependent record; false when
    // there is none.
    bool locateDynamic(int step, int geometry, int fileVariable, std::shared_ptr<FileAbstract>& file,
                       std::uint64_t& position) const;
};

} // namespace vantrexzq
