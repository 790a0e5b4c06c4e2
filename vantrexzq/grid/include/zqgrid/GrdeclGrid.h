#pragma once
// The grid type of GRDECL keyword files: corner-point grids given by
// SPECGRID or DIMENS, COORD, ZCORN and ACTNUM or PORV, spread over one or
// more files, with local refinements (CARFIN ... ENDFIN) and any number of
// cell properties. Loading builds the grid cache beside the first file
// (refinements added to it, with their parent-cell maps) and an init file
// ("vexinit") of every property with one value per cell of the main grid
// (refinements inheriting their parent cells' values, replaced by values
// given inside their sections); both are reused while no GRDECL file is
// newer. The properties become the grid's static variables. No time steps,
// no wells.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/OpGrid.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;
class FileAscii;
class FileGenericIndex;
class FileGrdEcl;
struct LgrDefinition;

class ZQGRID_EXPORT GrdeclGrid : public OpGrid {
public:
    GrdeclGrid();
    ~GrdeclGrid() override;

    // path (added to files when missing) and the further GRDECL files of
    // the grid in reading order. 0; 7 for a reload; 1 a missing file; 2
    // incomplete grid keywords or an unreadable init index; 13 cancelled or
    // a refused cache check; 18 a cache or init file that cannot be
    // written; 15 a grid too large for memory; 24 a bad refinement (its
    // text for the message); 25 no property files; 30 a dual-porosity grid.
    int loadGrid(const GridLoadOptions& options) override;
    int createPreprocessedGrid(const std::string& deltaName, int multiFileRule, bool magnitude) override;
    int readStaticValues(int geometry, int fileVariable, int porosity, std::vector<float>& values) override;
    int readDynamicValues(int step, int geometry, int fileVariable, int porosity, std::vector<float>& values) override;
    int readValues35(int geometry, int entry, std::vector<float>& values) override;
    bool loadWellStates(int step, const std::shared_ptr<WellStates>& states) override;
    float getCellValue(int step, int geometry, int i, int j, int k, int fileVariable, int porosity) override;
    float getCellValue2(int geometry, int i, int j, int k, int fileVariable) override;
    void loadTimeStep(int index) override;

    int loadGeometry(const std::string& path, const std::vector<std::string>& files, int mergeMode, bool& rebuilt);
    int checkGeometryCache(const std::string& path, const std::vector<std::string>& files, int& mergeMode,
                           bool& rebuild);
    // The grid keywords of every file (stopping after one that marks dual
    // porosity) and the completed activity; the files holding refinement
    // sections go to refinementFiles. True when the dimensions, COORD and
    // ZCORN were all read.
    bool readGeometryKeywords(FileGrdEcl& reader, const std::vector<std::string>& files,
                              std::vector<std::string>& refinementFiles);
    int buildGeometryCache(const std::string& path, const std::vector<std::string>& files, int mergeMode);
    int loadProperties(const std::string& path, const std::vector<std::string>& files, bool rebuilt);
    int buildInitFile(const std::string& path, const std::vector<std::string>& files);
    int writeInitFile(const std::string& initName, const std::vector<std::string>& files);

    // Refinements (GrdeclRefinements.cpp): every CARFIN block of the files
    // built onto the loaded cache, which is then rewritten with all grids
    // and their parent maps. 0, 1, 14, 18 or 24.
    int addRefinements(const std::string& cacheName, const std::vector<std::string>& files, int mergeMode);
    // One refinement as the next grid: 0 or 24 (the reason for the message).
    int buildRefinement(const LgrDefinition& definition);
    // Every refinement's init records take their parent cells' values.
    bool inheritRefinementValues();
    // Values given inside REFINE/CARFIN sections replace inherited ones.
    void readRefinementValues(const std::vector<std::string>& files);

    // The init file of a GRDECL path.
    std::string initFileName(const std::string& path) const;

private:
    int loadKeywordGrid(const GridLoadOptions& options);
    bool appendProperties(FileAbstract& out, const std::string& path, std::int64_t mainCells,
                          const std::vector<float>& zeros, std::vector<std::string>& names);
    void readRefinementProperties(FileAbstract& init, FileAscii& reader);

    std::shared_ptr<FileGenericIndex> initIndex;
};

} // namespace vantrexzq
