#pragma once
// What a results data set holds and where its arrays lie: the grids (main
// grid "GLOBAL" and the local grids), the variables with their value
// ranges, the wells, the NNC variables, the time steps, and per step, grid
// and variable the file position of the array. The index classes of the
// readers derive from the three step-table kinds below and decide their
// own file names, headers and build procedure.
//
// Records keep their insertion index; names compare exactly. Counts are
// the lengths of the lists. Index files store each list as a block (the
// counts come from the index file's header): names as int32 length and
// bytes, reals as 8-byte doubles, every number in the file's byte order.
// Block reads empty their lists first, bound their counts by what is left
// of the file and fail on a short read or a name length outside its range
// (1 to 63 for variables, NNC variables and wells, 0 to 99 for grids).

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/SolutionRecordMaps.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;

// The empty range of a variable whose array had no values.
constexpr double kEmptyRangeMinimum = 9.99e99;
constexpr double kEmptyRangeMaximum = -9.99e99;

class ZQGRID_EXPORT SolutionFileData {
public:
    SolutionFileData();
    virtual ~SolutionFileData();

    SolutionFileData(const SolutionFileData&) = delete;
    SolutionFileData& operator=(const SolutionFileData&) = delete;

    // Time steps: none here.
    virtual int stepCount() const;
    // The step's time and Julian day; nothing here.
    virtual void stepTime(int step, double& time, double& julianDay) const;
    // The steps a grid takes from the map: all of them to add (match
    // false), or those to match onto its own steps for a second solution
    // source (match true); stepCount unless a reader decides otherwise.
    virtual int timeStepCount(bool match) const;

    // The grid records, or the count set for a map whose grids are those of
    // the grid object (setGridCount) while it records none.
    int gridCount() const { return gridNames.empty() ? unnamedGridCount : static_cast<int>(gridNames.size()); }
    void setGridCount(int count) { unnamedGridCount = count < 0 ? 0 : count; }
    int variableCount() const { return static_cast<int>(variableNames_.size()); }
    int wellCount() const { return static_cast<int>(wellNames.size()); }
    int nncVariableCount() const { return static_cast<int>(nncNames.size()); }

    bool isRadial() const { return radial; }
    void setRadial(bool on) { radial = on; }
    bool isDualPorosity() const { return dualPorosity; }
    void setDualPorosity(bool on) { dualPorosity = on; }
    // The map indexes the static data of a run, not its time series.
    void markInitial() { initial = true; }
    bool isInitial() const { return initial; }

    // NX, NY, NZ of every grid in turn.
    const std::vector<std::int32_t>& gridDimensions() const { return dimensions; }
    const std::string& gridName(int index) const;
    const std::vector<std::string>& variableNames() const { return variableNames_; }
    // std::out_of_range ("invalid vector subscript") outside the records.
    const std::string& variableName(int index) const;
    const std::string& wellName(int index) const;
    const std::string& nncVariableName(int index) const;
    // The first record of exactly that name; -1 when none.
    int findGrid(const std::string& name) const;
    int findVariable(const std::string& name) const;
    int findWell(const std::string& name) const;
    // While building: the grid's index with its active and total cell counts
    // (outputs untouched and -1 when there is no such grid; a grid read from
    // an index file has counts 0).
    int findGridCells(const std::string& name, std::int32_t& active, std::int32_t& cells) const;
    void wellSummary(int& count, int& largestConnectionCount) const;
    // The well's head cell and grid index; std::out_of_range outside.
    void wellData(int index, std::int32_t& i, std::int32_t& j, std::int32_t& k, std::int32_t& grid) const;
    void variableRange(int index, double& minimum, double& maximum, double& lowerExcursion,
                       double& upperExcursion) const;
    void nncVariableRange(int index, double& minimum, double& maximum) const;

    // The grid's index; a known name keeps its record unchanged.
    int addGrid(const std::string& name, std::int32_t nx, std::int32_t ny, std::int32_t nz, std::int32_t active);
    // Adds or widens the range of a variable from one array's smallest and
    // largest value (kEmptyRange... for an array without values) and keeps
    // how far later arrays reached beyond the range known before them.
    int addVariableRange(const std::string& name, double minimum, double maximum);
    int addNncVariableRange(const std::string& name, double minimum, double maximum);
    // The well's index; a known name keeps its record.
    int addWell(const std::string& name, std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t grid);
    // Replaces the head cell and grid index of a listed well;
    // std::out_of_range outside the wells.
    void setWellData(int index, std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t grid);
    // Raises the largest number of connections of a well met so far.
    void noteWellConnections(int count);

    void clearGrids();
    void clearWells();
    // The variables and the NNC variables.
    void clearVariables();

    // Opens an index file for reading ("rb"), finds its magic big-endian,
    // else little-endian, and hands it back at byte 0 with its byte order
    // set; empty when it cannot be opened or has the magic in neither order.
    static std::shared_ptr<FileAbstract> openIndexFile(const std::string& path, std::int32_t magic);

    // The blocks; writers answer false when a write failed.
    bool writeGrids(FileAbstract& file) const;
    bool writeVariables(FileAbstract& file) const;
    bool writeNncVariables(FileAbstract& file) const;
    bool writeWells(FileAbstract& file) const;
    // Read count records; a grid block of 0 grids fails, the others succeed
    // at once with 0.
    bool readGrids(FileAbstract& file, int count);
    bool readVariables(FileAbstract& file, int count);
    bool readNncVariables(FileAbstract& file, int count);
    bool readWells(FileAbstract& file, int count);

private:
    struct VariableRecord {
        double minimum;
        double maximum;
        double lowerExcursion;
        double upperExcursion;
    };
    struct WellRecord {
        std::int32_t i, j, k, grid;
    };

    std::vector<std::string> gridNames;
    int unnamedGridCount = 0;
    std::vector<std::int32_t> dimensions;
    std::vector<std::int32_t> gridCells;
    std::vector<std::int32_t> gridActiveCells;
    std::vector<std::string> variableNames_;
    std::vector<VariableRecord> variables;
    std::vector<std::string> wellNames;
    std::vector<WellRecord> wells;
    int largestConnections = 0;
    std::vector<std::string> nncNames;
    std::vector<double> nncRanges;
    bool radial = false;
    bool dualPorosity = false;
    bool initial = false;
};

// A dense step list: one MapGrids per time step, in order. A step's source
// number is the number of the file that holds it.
class ZQGRID_EXPORT SolutionFileMap : public SolutionFileData {
public:
    SolutionFileMap();
    ~SolutionFileMap() override;

    int stepCount() const override;
    // std::out_of_range ("invalid vector subscript") outside the steps.
    void stepTime(int step, double& time, double& julianDay) const override;

    MapGrids& addStep();
    MapGrids& step(int index);
    void clearSteps();
    // Steps, variables, NNC variables and wells; the grids stay.
    void clearStepData();
    void clearAll();

    // The step's source number and the array's position (0 when none); true
    // for a non-zero position. std::out_of_range for a missing step.
    bool arrayPosition(int step, int grid, int variable, int& source, std::uint64_t& position) const;
    // The NNC variable's position stored with the first step.
    bool nncArrayPosition(int grid, int nncVariable, std::uint64_t& position) const;
    // 0 with the step's file position and source number; -1 (outputs 0) for
    // a missing step.
    int stepPosition(int step, std::uint64_t& position, int& source) const;
    // The step's source number and the grid's well-section position.
    bool wellPosition(int step, int grid, int& source, std::uint64_t& position) const;
    // Bit g of the words (word g / 32) set unless grid g has a negative
    // code at the step, for the first gridCount grids.
    void gridPresenceMask(int step, int gridCount, std::uint32_t* bits);

    bool writeSteps(FileAbstract& file) const;
    // Appends count steps read from the file; false for a count below 1,
    // more steps than the file can hold, or a short read.
    bool readSteps(FileAbstract& file, int count);

private:
    std::vector<std::unique_ptr<MapGrids>> steps;
};

// A variable-by-step table (MapVexZqGrids): each (variable, step) cell names
// the file that holds the variable at the step and its position per grid;
// a variable missing at a step takes the cell of the nearest earlier step.
class ZQGRID_EXPORT SolutionFileMapSparse : public SolutionFileData {
public:
    SolutionFileMapSparse();
    ~SolutionFileMapSparse() override;

    int stepCount() const override { return sparseStepCount; }
    void setStepCount(int count) { sparseStepCount = count; }
    // Outputs untouched without a table; std::out_of_range outside it.
    void stepTime(int step, double& time, double& julianDay) const override;

    // A new table for that many variables, grids and steps (replacing one
    // held).
    MapVexZqGrids& createStepTable(int variables, int grids, int stepsInTable);
    MapVexZqGrids* stepTable() { return table.get(); }

    // False without a table or when the cell belongs to another step or
    // variable; else the cell's position for the grid and its source number
    // (below 1: no data). std::out_of_range for a grid beyond the cell.
    bool arrayPosition(int step, int grid, int variable, int& source, std::uint64_t& position);
    bool nncArrayPosition(int grid, int nncVariable, std::uint64_t& position) const;
    // The table and the step count.
    void clearSteps();
    void clearStepData();
    void clearAll();

    bool writeSteps(FileAbstract& file);
    // False when no table was created first.
    bool readSteps(FileAbstract& file);

private:
    int sparseStepCount = 0;
    std::unique_ptr<MapVexZqGrids> table;
};

// A fixed table of entries, each a signed 32-bit tag (negative: empty) and
// an unsigned 64-bit value; for the GRDECL property maps, per grid the index
// of the file holding a variable's values and the byte offset at which they
// start. Image: the tags (4 bytes each), then the values (8 bytes each);
// the count is not stored.
class ZQGRID_EXPORT GrdEclMap {
public:
    explicit GrdEclMap(std::uint64_t entryCount);
    virtual ~GrdEclMap();

    std::uint64_t getEntryCount() const { return tags.size(); }
    // std::out_of_range outside the table.
    void set(std::uint64_t index, std::int32_t tag, std::uint64_t value);
    // False (outputs untouched) outside the table; else both outputs, true
    // when the tag is not negative.
    bool get(std::int64_t index, std::int32_t& tag, std::uint64_t& value) const;
    bool write(FileAbstract& file) const;
    // True when every tag and value was read.
    bool read(FileAbstract& file);

private:
    std::vector<std::int32_t> tags;
    std::vector<std::uint64_t> values;
};

class ZQGRID_EXPORT MapGrdEclGrids {
public:
    explicit MapGrdEclGrids(std::int64_t gridCount);
    virtual ~MapGrdEclGrids();

    // The map at the index, or one new map appended (whatever the index).
    GrdEclMap& getOrAppend(std::uint64_t index);
    GrdEclMap* get(int index);
    std::uint64_t count() const { return maps.size(); }
    std::int64_t getGridCount() const { return gridCount; }
    bool lookup(int mapIndex, std::int64_t grid, std::int32_t& fileIndex, std::uint64_t& offset) const;

private:
    std::int64_t gridCount;
    std::vector<std::unique_ptr<GrdEclMap>> maps;
};

// The static arrays of GRDECL property files: per variable and grid the
// file (into the file names) and offset of its values.
class ZQGRID_EXPORT SolutionFileMapGrdEcl : public SolutionFileData {
public:
    SolutionFileMapGrdEcl();
    ~SolutionFileMapGrdEcl() override;

    int stepCount() const override { return 1; }
    void stepTime(int, double&, double&) const override {}

    MapGrdEclGrids& createGridMaps(std::int64_t gridCount);
    MapGrdEclGrids* gridMaps() { return maps.get(); }
    std::vector<std::string>& fileNames() { return files; }
    void setFolderPrefix(const std::string& prefix) { folder = prefix; }
    // Path (folder prefix + file name) and offset of the variable's values
    // on the grid; false (path empty, offset 0) when there are none.
    bool locate(int grid, int variable, std::string& path, std::uint64_t& offset) const;
    void clearAll();
    // The variables, NNC variables and file names.
    void clearFiles();

    // int32 variable count, then per variable one int32 file index and one
    // 8-byte offset per grid.
    bool writeGridMaps(FileAbstract& file) const;
    bool readGridMaps(FileAbstract& file);

private:
    std::vector<std::string> files;
    std::string folder;
    std::unique_ptr<MapGrdEclGrids> maps;
};

} // namespace vantrexzq
