#pragma once
// FileVIPIndex: where every array of every time step of a VIP map file
// starts. One walk over the map file notes per time step ("CLASS" section)
// the position of each grid's array headers and well section, and collects
// the grid, array and well names with a value range per array; the index is
// kept beside the map file ("zqinit" for a map file of initial data,
// "zqrst" for recurrent data) and used while it is not older than the map
// file (equal times keep it) and reads back completely.
//
// Index file (the machine's byte order; the reader takes the order of the
// magic): int32 8556; grid, variable, step and well counts and the largest
// perforation order; per grid int32 name length, the name, NX, NY, NZ; per
// variable the name, smallest and largest value and two zero doubles; per
// step the MapGrids block (no extra column); per well the name, its block
// and grid index. Names are 1 to 64 bytes long.

#include <zqgridreaders/zqgridreaders_export.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class FileVIPGrid;
class MapGrids;
class OpGrid;

class ZQGRIDREADERS_EXPORT FileVIPIndex {
public:
    static constexpr std::int32_t kMagic = 8556;

    FileVIPIndex();
    virtual ~FileVIPIndex();
    FileVIPIndex(const FileVIPIndex&) = delete;
    FileVIPIndex& operator=(const FileVIPIndex&) = delete;

    // Reads the index when current, else walks the map file (from its
    // start; the file layer's load-cancel flag cleared first) and writes the
    // index: 0, 2 when the map file cannot be indexed, else the write's code
    // (the index in memory is complete all the same).
    int update(FileVIPGrid& map, const OpGrid* grid, bool initialData);
    // The index file exists, is not older than the map file and was read.
    bool isCurrent(bool initialData, const FileVIPGrid& map);
    // 0; 1 no file or no magic in either order; 2 a name length outside 1 to
    // 64, a count the file cannot hold or a short read (the index empty).
    int read(const std::string& indexPath);
    // Walks the open map file from its start to the STOP record or the end
    // of the file; 0, or the code that stopped it (2 for a record that is
    // no header where one must start); what was indexed before stays.
    int build(FileVIPGrid& map, const OpGrid* grid);
    // 0, or 1 when the file cannot be written.
    int write(bool initialData, const FileVIPGrid& map) const;
    static bool hasMagic(const std::string& indexPath);
    // The index file of the map file's path.
    static std::string indexFileName(const std::string& mapPath, bool initialData);
    void clear();

    int gridCount() const { return static_cast<int>(m_gridNames.size()); }
    int variableCount() const { return static_cast<int>(m_variableNames.size()); }
    int wellCount() const { return static_cast<int>(m_wellNames.size()); }
    int stepCount() const { return static_cast<int>(m_steps.size()); }
    std::int32_t largestPerforationOrder() const { return m_largestPerforationOrder; }
    const std::string& gridName(int index) const { return m_gridNames.at(static_cast<std::size_t>(index)); }
    // NX, NY, NZ of the grid.
    void gridDimensions(int index, std::int32_t& nx, std::int32_t& ny, std::int32_t& nz) const;
    const std::string& variableName(int index) const { return m_variableNames.at(static_cast<std::size_t>(index)); }
    const std::string& wellName(int index) const { return m_wellNames.at(static_cast<std::size_t>(index)); }
    // Smallest, largest and the two zero columns.
    void variableRange(int index, double& minimum, double& maximum, double& third, double& fourth) const;
    void wellDetails(int index, std::int32_t& block, std::int32_t& gridIndex) const;
    void stepTime(int step, double& time, double& julianDay) const;
    // False for a step out of range.
    bool stepPosition(int step, std::uint64_t& position) const;
    // The data array header of the variable of the grid in the step; false
    // out of range or when the step has none.
    bool arrayPosition(int step, int grid, int variable, std::uint64_t& position) const;
    bool wellSectionPosition(int step, int grid, std::uint64_t& position) const;
    int findGrid(const std::string& name) const;
    int findVariable(const std::string& name) const;

private:
    std::vector<std::string> m_variableNames;
    std::vector<double> m_minimums;
    std::vector<double> m_maximums;
    std::vector<double> m_thirds;
    std::vector<double> m_fourths;
    std::vector<std::string> m_gridNames;
    std::vector<std::int32_t> m_gridDimensions;
    std::vector<std::unique_ptr<MapGrids>> m_steps;
    std::vector<std::string> m_wellNames;
    std::vector<std::int32_t> m_wellDetails;
    std::int32_t m_largestPerforationOrder = 0;
};

} // namespace vantrexzq
