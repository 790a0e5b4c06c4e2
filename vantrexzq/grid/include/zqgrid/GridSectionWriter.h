#pragma once
// Writes one grid section of a grid cache file through a window of two
// layers of cells: a builder places the cells of a grid layer by layer (K
// ascending), the window merges coincident corner nodes of neighbouring
// cells into shared nodes, and each finished layer's new nodes and its
// cells go to two temporary files; writeGridFile then appends the section
// (names, counts, nodes, cells) to the cache file. Memory stays at two
// layers of cells and 32 nodes per column, whatever the number of layers.
//
// Cells: corner n has the offsets (di, dj, dk) 0 (0,0,0) 1 (1,0,0) 2 (1,1,0)
// 3 (0,1,0) 4 (0,0,1) 5 (1,0,1) 6 (1,1,1) 7 (0,1,1); corners 0-3 are the
// top (K-) face. A cell's type is 0 for an inactive cell, else bit 1 matrix,
// bit 2 fracture. Neighbour flags: 1 I-, 2 I+, 4 J-, 8 J+, 16 K-, 32 K+,
// set for a face whose nodes the cell shares with a neighbour of the same
// activity (both types zero or both not).
//
// Merge modes (the cache header's loadOption):
//   1  lateral and vertical neighbours share nodes that lie within the
//      tolerances (depth included);
//   2  lateral neighbours always share, vertical ones when x and y match;
//   3  as 2, a shared lateral node taking the mean depth of the two;
//   other: every cell keeps eight nodes of its own.
// Lateral sharing needs compatible cells (both active, both inactive, or of
// comparable thickness and depth) and stops at the fault flags of a column
// (bit 1 across its I+ face, bit 2 across its J+ face).
//
// The active pass writes the cells of non-zero type; the inactive pass (for
// the inactive-cells companion) the others: type 0 on a single-porosity
// grid, any type but 3 on a dual-porosity one, written as 1 - t or 3 - t.
// Section records are written in the byte order of the cache file. Main
// thread.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;

class ZQGRID_EXPORT GridSectionWriter {
public:
    static constexpr int kCellRecordWords = 13;

    GridSectionWriter();
    ~GridSectionWriter();
    GridSectionWriter(const GridSectionWriter&) = delete;
    GridSectionWriter& operator=(const GridSectionWriter&) = delete;

    // An empty window for a grid of ni x nj x nk cells; false (and no
    // window) when the dimensions are not positive or two layers of cells
    // with their nodes would not fit the 32-bit numbering.
    bool initialize(std::int32_t ni, std::int32_t nj, std::int32_t nk, double xyTolerance, double zTolerance,
                    bool dualPorosity, bool activePass);
    // Nodes hold radius, angle in degrees and depth (compared after turning
    // them Cartesian).
    void setRadial(bool radial) { m_radial = radial; }

    void setName(const std::string& name) { m_name = name; }
    void setParentName(const std::string& name) { m_parentName = name; }
    // i1, i2, j1, j2, k1, k2 of the parent cells a refinement replaces.
    void setParentBox(const std::int32_t box[6]);

    // Fault flags per column (i fastest): bit 1 no sharing across the I+
    // face, bit 2 across the J+ face.
    void resetFaultFlags();
    // ni x nj values, each taken as 16 bits.
    void setFaultFlags(const std::vector<std::int32_t>& flags);
    // ni x nj int32 values from the file; false on a short read.
    bool readFaultFlags(FileAbstract& file);
    // From connection face pairs (1-based slots, above the slot count the
    // fracture half): two cells of one porosity half in neighbouring columns
    // set the flag of the lower column.
    void markFaultColumns(const std::vector<std::int32_t>& firstCells, const std::vector<std::int32_t>& secondCells);

    // The window holds layers firstLayer (the first layer) and firstLayer +
    // 1 (the second layer, the one a builder fills).
    std::int32_t getFirstLayer() const { return m_firstLayer; }
    void setFirstLayer(std::int32_t layer) { m_firstLayer = layer; }
    // For builders that stream cells in ascending K: the first call sets the
    // window so that layer k is the second layer; later calls write layers
    // until it is. False when k lies below the window (cells out of order).
    bool advanceTo(std::int32_t k, int mergeMode, FileAbstract& nodes, FileAbstract& cells);

    // Places the cell (i, j, k) of the window (k must be one of its two
    // layers) with its type and its corners (x, y, z of corners 0..7; a
    // value that is not finite becomes 9.99e10 with its sign). False when
    // the cell lies outside the grid or the window.
    bool placeCell(std::int32_t i, std::int32_t j, std::int32_t k, int type, const double corners[24]);
    bool placeCell(std::int32_t i, std::int32_t j, std::int32_t k, int type, const float corners[24]);

    // Merges the two layers, writes the first layer's new nodes and its
    // cells to the temporary files, then makes the second layer the first
    // and gives the new second layer fresh nodes. False when a write failed
    // (the failure stays with the file).
    bool writeLayer(int mergeMode, FileAbstract& nodes, FileAbstract& cells);
    // writeLayer twice: the last two layers.
    bool finishLayers(int mergeMode, FileAbstract& nodes, FileAbstract& cells);

    // The temporary files and merge mode of the section being built, for
    // the forms below (GridCacheBuilder attaches them).
    void attach(FileAbstract& nodes, FileAbstract& cells, int mergeMode);
    bool advanceTo(std::int32_t k);
    bool writeLayer();
    bool finishLayers();

    enum class SectionResult { Complete, MissingCells, WriteFailed };
    // Appends the section to the cache file: the names (length-prefixed),
    // ni, nj, nk, the cell count twice, the parent box and the node count,
    // then the nodes and the cells copied from the temporary files, which
    // are rewound for the next section. Complete when every position of the
    // grid was written as a cell.
    SectionResult writeGridFile(FileAbstract& nodes, FileAbstract& cells, FileAbstract& cache);

    std::int64_t getCellsWritten() const { return m_cellsWritten; }
    std::int64_t getNodesWritten() const { return m_nodesWritten; }

private:
    struct Cell {
        std::uint32_t corners[8];
        std::int32_t i, j, k;
        std::int16_t type;
        std::uint8_t flags;
    };

    Cell* windowCell(std::int32_t i, std::int32_t j, std::int32_t k);
    bool placed(const Cell* cell) const { return cell && cell->i > 0; }
    void cartesian(std::uint32_t node, double& x, double& y, double& z) const;
    bool nodesMatch(std::uint32_t a, std::uint32_t b, bool checkZ) const;
    bool cellsCompatible(const Cell& a, const Cell& b) const;
    bool selected(const Cell& cell) const;
    void mergeLateral(bool force, bool smooth, std::int32_t first, std::int32_t last);
    void mergeVertical(bool checkZ, std::int32_t first, std::int32_t last);
    bool writeFirstLayer(FileAbstract& nodes, FileAbstract& cells);
    void recycleLayers();

    std::int32_t m_ni = 0;
    std::int32_t m_nj = 0;
    std::int32_t m_nk = 0;
    std::int64_t m_layerSize = 0;
    std::int32_t m_firstLayer = 0;
    bool m_started = false;
    double m_xyTolerance = 0.005;
    double m_zTolerance = 0.005;
    bool m_dual = false;
    bool m_activePass = true;
    bool m_radial = false;
    std::string m_name;
    std::string m_parentName;
    std::int32_t m_parentBox[6] = {0, 0, 0, 0, 0, 0};
    std::int32_t m_nodeCapacityMark = 0;
    std::int64_t m_nodesWritten = 0;
    std::int64_t m_cellsWritten = 0;

    std::vector<Cell> m_cells;
    // Slot -> cell; slots 0 .. layerSize - 1 hold the first layer.
    std::vector<std::uint32_t> m_slots;
    std::vector<float> m_xyz;
    std::vector<std::int32_t> m_numbers;
    std::vector<std::int16_t> m_faultFlags;
    FileAbstract* m_nodesFile = nullptr;
    FileAbstract* m_cellsFile = nullptr;
    int m_mergeMode = 0;
    std::vector<std::int32_t> m_recordBuffer;
    std::vector<float> m_nodeBuffer;
};

} // namespace vantrexzq
