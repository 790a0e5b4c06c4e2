#pragma once
// What the grid data controller asks of the grid factory: the grid file
// kind of a path and a new, empty grid of a kind. The factory knows every
// grid type, so it is put together where all grid libraries are linked.

#include <zqgrid/zqgrid_export.h>

#include <memory>
#include <string>

namespace vantrexzq {

class OpGrid;

class ZQGRID_EXPORT GridFactoryInterface {
public:
    virtual ~GridFactoryInterface();

    // The grid file kind of the path, -1 when unknown. eclipseRole (the
    // caller sets it to 255) receives the role of an Eclipse file: 0 grid,
    // 1 EGRID, 2 restart, 3 INIT, 4 faults.
    virtual int getGridFileType(const std::string& path, int& eclipseRole) const = 0;
    // A new grid of the kind in its initial state; null for a kind without a
    // grid type.
    virtual std::unique_ptr<OpGrid> createGrid(int kind) const = 0;
};

} // namespace vantrexzq
