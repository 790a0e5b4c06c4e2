#pragma once
// Where the records of a solution file lie, so that a reader seeks straight
// to one variable of one grid at one report step.
//
// MapGrids: one report step: its time, date, file position and number, and
// per grid (by grid index) a code (negative: no data at this step), the
// smallest record position stored for the grid, and the record positions by
// variable index in the reader's first and second variable lists.
//
// MapVexZqGrids: the sparse index of the program's own restart series: one
// VexMap per (variable, step) with the step number of the file that holds
// the variable there and one record position per grid, plus a date and a
// time per step. A variable missing at a step inherits the map of the
// nearest earlier step that has one.
//
// Both write and read themselves as blocks of an index file (the counts are
// the index file header's): every number in the file's byte order, 8-byte
// values swapped as a whole. Reads bound their counts by what is left of
// the file and report short reads. Negative grid or variable indices store
// nothing and read as 0.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vantrexzq {

class FileAbstract;

class ZQGRID_EXPORT MapGrids {
public:
    MapGrids();
    virtual ~MapGrids();

    void setStepInfo(double time, double date, std::uint64_t position, int number);
    void getStepInfo(double& time, double& date, std::uint64_t& position, int& number) const;
    double getStepTime() const { return stepTime; }
    double getStepDate() const { return stepDate; }
    std::uint64_t getStepPosition() const { return stepPosition; }
    int getStepNumber() const { return stepNumber; }

    void setGridCode(int grid, int code);
    // 0 for a grid not yet coded (the list grows to it).
    int getGridCode(int grid);
    // Keeps the smaller of a stored non-zero position and the new one; a
    // stored 0 is always replaced and storing 0 clears the entry.
    void setFirstPosition(int grid, std::uint64_t position);
    std::uint64_t getFirstPosition(int grid) const;
    void setPosition(int grid, int variable, std::uint64_t position);
    void setSecondPosition(int grid, int variable, std::uint64_t position);
    // False with position 0 when the grid or variable has no entry or it
    // holds 0.
    bool getPosition(int grid, int variable, std::uint64_t& position) const;
    bool getSecondPosition(int grid, int variable, std::uint64_t& position) const;

    // The block: time, date (doubles), step position (8 bytes), step number
    // (4 bytes); then per grid 0 .. gridCount - 1: its code (8 bytes,
    // sign-extended), first position, positionsPerGrid positions and
    // secondPositionsPerGrid second positions (8 bytes each; 0 where none).
    bool write(FileAbstract& file, int gridCount, int positionsPerGrid, int secondPositionsPerGrid) const;
    // Fills the step from a block (every position stored, zeros included);
    // false, nothing read past the fixed fields, when the block does not fit
    // in what is left of the file or a count is negative, and after a short
    // read.
    bool read(FileAbstract& file, int gridCount, int positionsPerGrid, int secondPositionsPerGrid);

private:
    static void store(std::vector<std::vector<std::uint64_t>>& lists, int grid, int variable,
                      std::uint64_t position);
    static bool fetch(const std::vector<std::vector<std::uint64_t>>& lists, int grid, int variable,
                      std::uint64_t& position);

    std::vector<std::vector<std::uint64_t>> positions;
    std::vector<std::vector<std::uint64_t>> secondPositions;
    std::vector<std::uint64_t> firstPositions;
    std::vector<std::int32_t> gridCodes;
    double stepDate = 1900.0;
    double stepTime = 0.0;
    int stepNumber = 0;
    std::uint64_t stepPosition = 0;
};

class ZQGRID_EXPORT VexMap {
public:
    explicit VexMap(std::uint64_t entryCount);
    VexMap(const VexMap&) = default;
    VexMap& operator=(const VexMap&) = default;
    virtual ~VexMap();

    std::uint64_t getEntryCount() const { return positions.size(); }
    void setStepNumber(int number) { stepNumber = number; }
    int getStepNumber() const { return stepNumber; }
    void setColumn(int value) { column = value; }
    int getColumn() const { return column; }
    void setRow(int value) { row = value; }
    int getRow() const { return row; }
    // std::out_of_range outside the entries.
    void setPosition(std::uint64_t entry, std::uint64_t value);
    std::uint64_t getPosition(std::uint64_t entry) const;

    // The step number (4 bytes), then every position (8 bytes).
    bool write(FileAbstract& file) const;
    bool read(FileAbstract& file);

private:
    int stepNumber = -1;
    int column = 0;
    int row = 0;
    std::vector<std::uint64_t> positions;
};

class ZQGRID_EXPORT MapVexZqGrids {
public:
    // columns variables, entriesPerMap grids, rows steps; std::length_error
    // for negative or overflowing sizes.
    MapVexZqGrids(int columns, int entriesPerMap, int rows);
    virtual ~MapVexZqGrids();

    MapVexZqGrids(const MapVexZqGrids&) = delete;
    MapVexZqGrids& operator=(const MapVexZqGrids&) = delete;

    int getColumnCount() const { return columns; }
    int getEntriesPerMap() const { return entriesPerMap; }
    int getRowCount() const { return rows; }

    // The map of the variable at the step, made (step number -1, positions
    // 0) when missing; std::out_of_range outside the table.
    VexMap* getMap(int column, int row);
    // The map at (column, row), else a copy of the nearest earlier step's
    // map of the variable stored there with its row; null when no earlier
    // step has one.
    VexMap* getOrInheritMap(int column, int row);
    // std::out_of_range for a row outside the table.
    void setStepValues(double time, double date, int row);
    void getStepValues(int row, double& date, double& time) const;
    void setEntry(int column, int row, std::uint64_t entry, int stepNumber, std::uint64_t position);
    // The map's step number and position of the entry (the map made when
    // missing); true when the step number is above 0.
    bool getEntry(int column, int row, std::uint64_t entry, int& stepNumber, std::uint64_t& position);

    // Per step: its date and time (doubles), then per variable the map of
    // getOrInheritMap (a variable no step has written so far is written as
    // an empty map: step number -1, positions 0).
    bool write(FileAbstract& file);
    // Reads every map in place; false, nothing read, when the block does not
    // fit in what is left of the file, and after a short read.
    bool read(FileAbstract& file);

private:
    std::size_t indexOf(int column, int row) const;

    std::vector<std::unique_ptr<VexMap>> maps;
    int columns = 0;
    int entriesPerMap = 0;
    int rows = 0;
    std::vector<double> stepDates;
    std::vector<double> stepTimes;
};

} // namespace vantrexzq
