#pragma once
// One well: its identity, name, type and open state, and its ordered nodes.
// Node 0 is the wellhead; nodes 1 and up are the path in the order the
// reader delivered them. Wells are shared (std::shared_ptr) by the well
// states that list them. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/WellNode.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQGRID_EXPORT WellNodes {
public:
    // A positive count starts the well with a default wellhead node; zero
    // or less starts it empty. Every well gets the next id of the process.
    explicit WellNodes(int withWellhead);
    virtual ~WellNodes();

    WellNodes(const WellNodes&) = delete;
    WellNodes& operator=(const WellNodes&) = delete;

    std::int64_t getId() const { return m_id; }

    // --- name -----------------------------------------------------------------

    // Stores the text without leading and trailing blanks, tabs, carriage
    // returns and line feeds; the first non-empty text ever given is kept,
    // untrimmed, as the initial name.
    void setName(const std::string& text);
    const std::string& getName() const { return m_name; }
    // False while there is no initial name; else whether the name differs
    // from it.
    bool isRenamed() const;
    // The current name becomes the initial name.
    void acceptName();
    const std::string& getInitialName() const { return m_initialName; }

    // --- type and flags -----------------------------------------------------------

    void setType(std::int32_t type) { m_type = type; }
    // The type when the well is open and its type is set, else 7 (shut-in).
    std::int32_t getType() const;
    std::int32_t getStoredType() const { return m_type; }
    void setOpen(std::int32_t open) { m_open = open; }
    bool isOpen() const { return m_open != 0; }
    void setVisible(bool on) { m_visible = on; }
    bool isVisible() const { return m_visible; }
    // The well was defined cell by cell in the program (raised by the
    // grid model's builder of such wells; clones keep it).
    void markDefinedByCells() { m_definedByCells = true; }
    bool isDefinedByCells() const { return m_definedByCells; }
    // Raised by the well dialogs when the user edited the well's display or
    // its name; tested after the survey-well list was replaced.
    void markDisplayEdited() { m_displayEdited = true; }
    bool isDisplayEdited() const { return m_displayEdited; }
    void markNameEdited() { m_nameEdited = true; }
    bool isNameEdited() const { return m_nameEdited; }

    // --- nodes -------------------------------------------------------------------

    int getNodeCount() const { return static_cast<int>(m_nodes.size()); }
    const WellNodeList& getNodes() const { return m_nodes; }
    // Nodes 1 .. end.
    WellNodeList getPathNodes() const;
    int getPathNodeCount() const { return getNodeCount() - 1; }
    // Throws std::out_of_range outside the list.
    std::shared_ptr<WellNode> getNode(int index) const;
    // Unchecked: 0 <= index < node count.
    const std::shared_ptr<WellNode>& nodeAt(int index) const { return m_nodes[static_cast<std::size_t>(index)]; }
    bool isValidNodeIndex(int index) const { return index >= 0 && index < getNodeCount(); }
    // Node 0; the setter replaces it (the well must not be empty).
    std::shared_ptr<WellNode> getWellhead() const;
    void setWellhead(std::shared_ptr<WellNode> node);
    void setWellheadCell(std::int32_t i, std::int32_t j, std::int32_t k, std::int16_t grid);
    bool getWellheadLocation(bool onFace, int face, double& x, double& y, double& z) const;

    // Appends; returns the new node's index.
    int addNode(std::shared_ptr<WellNode> node);
    void appendNode(std::shared_ptr<WellNode> node);
    // Appends a new default node and returns it.
    std::shared_ptr<WellNode> addNewNode();
    // Before index when it is inside the list, else appended; returns the
    // index used.
    int insertNode(std::shared_ptr<WellNode> node, int index);
    // At the end of its branch: before the first path node of a higher
    // branch number, else appended (at 1 while the well has fewer than two
    // nodes).
    int insertNodeInBranch(std::shared_ptr<WellNode> node, std::int32_t branch);
    // Removes and returns the node at a valid index.
    std::shared_ptr<WellNode> removeNode(int index);
    // The node at `from` ends at index `to` of the new order.
    void moveNode(int from, int to);
    // The first path node (never the wellhead) at the cell; empty when none.
    std::shared_ptr<WellNode> findNode(std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t grid) const;
    // The records of the path nodes, in order.
    std::vector<NodeCell> getNodeCells() const;
    // One new node per record, applied with fromNodeCell.
    void appendNodeCells(const std::vector<NodeCell>& records);
    // Every node, the wellhead included, carries its own position (true for
    // an empty well).
    bool allNodesHavePosition() const;

    // --- display -----------------------------------------------------------------

    // With at least two nodes: the well and every node visible.
    void showAllNodes();
    // Only for a visible well: hides the path nodes that do not connect to
    // the porosity (1, 2, or 3 both), with exclusive also those that carry
    // the other porosity; a well with no path node left, or (exclusive) with
    // a node of both porosities, becomes invisible.
    void applyPorosityFilter(int porosity, bool exclusive);
    // Visible path nodes; 0 with fewer than two nodes.
    int countVisibleNodes() const;

    // --- resolution against the grid -------------------------------------------------

    // Removes the path nodes with I = 0; returns the remaining path length
    // (-1 for an empty well).
    int removeNodesWithoutCell();
    // Removes the path nodes without a cell; a wellhead without a cell then
    // takes node 1's cell and its indices.
    void removeUnresolvedNodes();
    // The wellhead takes node 1's indices and grid unless it lies in the same
    // column of the same grid. Throws std::out_of_range with fewer than two
    // nodes.
    void alignWellheadWithFirstNode();
    // Numbers the branches of a multi-lateral well from its cell path, unless
    // the well has fewer than four nodes or its last node already carries a
    // branch of 2 or more.
    void computeBranchNumbers();

    // A new well (new id, no wellhead of its own) with copies of every node
    // and this well's flags, type, open state, visibility and name; its
    // initial name stays empty.
    std::shared_ptr<WellNodes> clone() const;

private:
    std::int64_t m_id;
    bool m_definedByCells = false;
    std::int32_t m_type = 1;
    std::int32_t m_open = 0;
    bool m_visible = true;
    WellNodeList m_nodes;
    std::string m_name;
    std::string m_initialName;
    bool m_displayEdited = false;
    bool m_nameEdited = false;
};

using WellNodesList = std::vector<std::shared_ptr<WellNodes>>;

} // namespace vantrexzq
