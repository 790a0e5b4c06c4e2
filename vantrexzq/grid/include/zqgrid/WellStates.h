#pragma once
// The wells of one grid at one time step, in insertion order. The readers
// fill it through findOrCreateWell, which keeps names unique ignoring case
// and surrounding blanks; the grid model resolves the wells against its
// geometry and adds its survey wells; the displays filter and count them.
// Main thread.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/WellNodes.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace vantrexzq {

class ZQGRID_EXPORT WellStates {
public:
    WellStates() = default;
    virtual ~WellStates();

    WellStates(const WellStates&) = delete;
    WellStates& operator=(const WellStates&) = delete;

    // A new, empty, shared list.
    static std::shared_ptr<WellStates> create();

    void addWell(std::shared_ptr<WellNodes> well);
    // A valid 0-based index.
    void removeWell(int index);
    // A copy of the list.
    WellNodesList getWells() const { return m_wells; }
    const WellNodesList& wells() const { return m_wells; }
    std::int64_t getNumberOfWells() const { return static_cast<std::int64_t>(m_wells.size()); }
    bool isEmpty() const { return m_wells.empty(); }
    void clear() { m_wells.clear(); }
    // Throws std::out_of_range outside the list.
    std::shared_ptr<WellNodes> getWellAt(int index) const;
    // Unchecked, 1-based.
    const std::shared_ptr<WellNodes>& getWellByNumber(int number) const
    {
        return m_wells[static_cast<std::size_t>(number - 1)];
    }
    const std::string& getWellName(int number) const { return getWellByNumber(number)->getName(); }

    // --- names (compared upper-cased, lengths equal) ------------------------------

    // The first well whose name equals the text ignoring case (no trimming);
    // -1 when none.
    int indexOf(const std::string& name) const;
    // False for an empty text; the text is trimmed of white space.
    bool hasWell(const std::string& name) const;
    // The text up to its first zero byte, without trailing blanks, carriage
    // returns and line feeds and without leading blanks; empty when no well
    // bears the name.
    std::shared_ptr<WellNodes> findWell(const std::string& name) const;
    // The well of the trimmed name, or a new well (a wellhead when
    // withWellhead is positive) appended under that name.
    std::shared_ptr<WellNodes> findOrCreateWell(const std::string& name, int withWellhead);
    // All names, sorted, duplicates merged.
    std::set<std::string> getWellNames() const;
    std::string makeUniqueWellName(const std::string& base) const;

    // --- display and counts -----------------------------------------------------------

    void removeNodesWithoutCell();
    void showAll();
    // Clears counts[0..8] and counts, over the visible wells, each visible
    // path node by its state for the porosity (1 matrix, 2 fracture) and
    // then the well by its type (a well without path nodes adds to no
    // counter); returns the number of visible wells.
    int countByState(int counts[9], int porosity) const;
    // Over the visible wells with a visible path node: the visible path
    // nodes (plus one per well with withWellheads) and, with withWellheads,
    // one segment per visible path node.
    void countVisibleNodes(bool withWellheads, int& points, int& segments) const;

    // A new list of clones of every well, in order.
    std::shared_ptr<WellStates> clone() const;

private:
    WellNodesList m_wells;
};

} // namespace vantrexzq
