#pragma once
// One point of a well path: normally one connection of the well to one grid
// cell. A node knows its cell indices (1-based; I = 0 means no cell), the
// grid geometry that holds it (0 the main grid, n refinement n), its state
// for the matrix and the fracture connection, its branch, its porosity bits
// and, once the grid model resolved it, the cell itself. Survey nodes also
// carry an explicit position. Nodes are shared (std::shared_ptr) by the
// wells that list them. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/HexCell.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vantrexzq {

// One code set for wells and nodes; the legends show them in this order.
enum WellStateCode : int {
    WellStateNone = 0,
    WellStateProducer = 1,
    WellStateInjector = 2,
    WellStateWaterInjector = 3,
    WellStateGasInjector = 4,
    WellStateOpenNode = 5,
    WellStateClosedNode = 6,
    WellStateShutIn = 7,
    WellStateSurveyWell = 8,
    WellStateSurveyNode = 9,
};

// The legend text of a code ("Producer" ... "Survey Node"); empty outside 1..9.
ZQGRID_EXPORT const char* wellStateText(int code);

// The value record of one node, to move node data without sharing objects.
struct NodeCell {
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t k = 0;
    // Only the low 16 bits are taken when the record is applied to a node.
    std::int32_t grid = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    std::int32_t branch = 0;
};

class ZQGRID_EXPORT WellNode {
public:
    // Porosity bits of kind.
    static constexpr int kMatrix = 1;
    static constexpr int kFracture = 2;

    WellNode() = default;
    virtual ~WellNode();

    WellNode(const WellNode&) = delete;
    WellNode& operator=(const WellNode&) = delete;

    // --- cell indices and grid ------------------------------------------------

    // True when any index changed.
    bool setIJK(std::int32_t i, std::int32_t j, std::int32_t k);
    bool setIJK(const CellIJK& ijk) { return setIJK(ijk.i, ijk.j, ijk.k); }
    // Axis 1 I, 2 J, 3 K; the setter answers whether the value changed, the
    // getter 0 for another axis.
    bool setIJKComponent(int axis, std::int32_t value);
    std::int32_t getIJKComponent(int axis) const;
    void setK(std::int16_t k) { m_k = k; }
    std::int32_t getI() const { return m_i; }
    std::int32_t getJ() const { return m_j; }
    std::int32_t getK() const { return m_k; }
    CellIJK getIJK() const { return CellIJK{m_i, m_j, m_k}; }
    // The grid number is 16 bits wide (sign-extended); true when it changed.
    bool setGrid(std::int16_t grid);
    std::int32_t getGrid() const { return m_grid; }
    // Copies the indices and grid; true when I, J, K are all at least 1.
    bool getCell(std::int32_t& i, std::int32_t& j, std::int32_t& k, std::int32_t& grid) const;
    bool getCell(CellIJK& ijk) const;
    bool isAt(std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t grid) const;
    bool matchesAxis(int axis, std::int32_t value, std::int32_t grid) const;
    bool hasNoCell() const { return m_i == 0; }

    // --- states, branch, porosity -------------------------------------------------

    void setMatrixState(std::int32_t state) { m_matrixState = state; }
    void setFractureState(std::int32_t state) { m_fractureState = state; }
    std::int32_t getMatrixState() const { return m_matrixState; }
    std::int32_t getFractureState() const { return m_fractureState; }
    // 1 the matrix state, 2 the fracture state, else 0.
    std::int32_t getState(int porosity) const;
    void setBranch(std::int32_t branch) { m_branch = branch; }
    std::int32_t getBranch() const { return m_branch; }
    // The node list index where this node's branch starts (0 the wellhead).
    void setParentNumber(std::int16_t number) { m_parentNumber = number; }
    std::int16_t getParentNumber() const { return m_parentNumber; }
    void setKind(std::int32_t kind) { m_kind = kind; }
    std::int32_t getKind() const { return m_kind; }
    // For 3: kind is exactly 3; otherwise kind and bits share a bit.
    bool hasKind(int bits) const;
    void addKind(int bits) { m_kind |= bits; }

    // --- cell, visibility, position ----------------------------------------------

    // The grid cell that holds the node; a null handle until resolved.
    void setCellHandle(HexCell cell) { m_cell = cell; }
    HexCell getCellHandle() const { return m_cell; }
    void setVisible(bool on) { m_visible = on; }
    bool isVisible() const { return m_visible; }
    // Stored in single precision.
    void setPosition(double x, double y, double z);
    void setPosition(const double xyz[3]) { setPosition(xyz[0], xyz[1], xyz[2]); }
    void getPosition(double& x, double& y, double& z) const;
    void getPosition(double xyz[3]) const { getPosition(xyz[0], xyz[1], xyz[2]); }
    void markPositionSet() { m_positionSet = true; }
    void setPositionSet(bool on) { m_positionSet = on; }
    bool isPositionSet() const { return m_positionSet; }
    // The explicit position when set; else the cell's centroid (onFace
    // false) or the centre of its low face across the axis (onFace true,
    // face 1 I, 2 J, 3 K; another face gives corner 0); false with (0, 0, 0)
    // when the node has neither.
    bool getLocation(bool onFace, int face, double& x, double& y, double& z) const;

    // --- records and copies -----------------------------------------------------------

    NodeCell toNodeCell() const;
    // Indices only when all three are at least 1; position, branch and grid
    // (its low 16 bits, sign-extended) always.
    void fromNodeCell(const NodeCell& record);
    // A new node with this one's position, indices, grid, states, branch,
    // kind, cell, visibility and position flag (parent number 1).
    std::shared_ptr<WellNode> copy() const;

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_z = 0.0f;
    std::int32_t m_i = 0;
    std::int32_t m_j = 0;
    std::int32_t m_k = 0;
    std::int32_t m_grid = 0;
    std::int32_t m_matrixState = 0;
    std::int32_t m_fractureState = 0;
    std::int32_t m_branch = 0;
    std::int16_t m_parentNumber = 1;
    std::int32_t m_kind = 0;
    HexCell m_cell;
    bool m_visible = true;
    bool m_positionSet = false;
};

using WellNodeList = std::vector<std::shared_ptr<WellNode>>;

// True when some node has kind exactly 3 (matrix and fracture).
ZQGRID_EXPORT bool hasDualNode(const WellNodeList& nodes);

} // namespace vantrexzq
