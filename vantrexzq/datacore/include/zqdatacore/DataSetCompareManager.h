#pragma once
// Which data sets of a controller take part in a comparison and in which
// order. One row per data set (row id = data-set index), each with an
// included flag and compatibility flags; one row may be the base (the active
// data set), and every other row stands once in the display order. No engine
// calls; main thread.

#include <zqdatacore/zqdatacore_export.h>

#include <vector>

namespace vantrexzq {

class ZQDATACORE_EXPORT DataSetCompareManager {
public:
    // Compatibility flags of a row with the base.
    enum Compatibility : int {
        SameCellDimensions = 1,
        SameExtents = 2,
        SameVariableNames = 4,
    };

    // Appends a row (id = the row count), not included, at the end of the
    // display order.
    void addRow();
    // Clears the base when it is that row, removes the row from the rows and
    // the display order and lowers every id above it by one. An unknown row
    // changes nothing.
    void removeRow(int row);
    // Empties the rows, the display order and the base.
    void clear();

    int getRowCount() const { return static_cast<int>(m_rows.size()); }
    // The base row, -1 when none.
    int getBase() const { return m_base; }
    // -1 clears the base. With no base the row becomes the base and leaves
    // the display order; with another base, the old base takes the new
    // base's place in the display order. The current base again, or an
    // unknown row, changes nothing.
    void setBase(int row);

    bool isIncluded(int row) const;
    // True when the flag changed.
    bool setIncluded(int row, bool on);
    int getCompatibility(int row) const;
    void setCompatibility(int row, int flags);

    // The rows of the display order whose included flag is set.
    int getIncludedCount() const;
    // The ids of the display order (the non-base rows).
    std::vector<int> getDataSetIds() const;
    // The id shown in comparison frame n (n >= 2): the (n - 1)-th included
    // row in display order; -1 when none.
    int getDataSetIdForFrame(int frame) const;

    // One entry per row: 1, 2, 3, ... for the included rows in display
    // order, 0 for every other row and the base.
    std::vector<int> getCompareRanks() const;
    // Only with one entry per row: each row's included flag becomes
    // (rank != 0) and the display order puts the ranked rows first by rank,
    // then the others by id. False (nothing changed) otherwise.
    bool setCompareRanks(const std::vector<int>& ranks);
    // The listed rows first, in the given order (a repeated id counts once),
    // then the other non-base rows by id. False (nothing changed) when an id
    // is not a row or is the base.
    bool setDisplayOrder(const std::vector<int>& ids);

private:
    struct Row {
        bool included = false;
        int compatibility = 0;
    };
    bool isRow(int row) const { return row >= 0 && row < getRowCount(); }
    void fillDisplayOrder(std::vector<int> first);

    std::vector<Row> m_rows;
    std::vector<int> m_displayOrder;
    int m_base = -1;
};

} // namespace vantrexzq
