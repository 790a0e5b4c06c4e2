#pragma once
// The block boundaries of a grid laid out from its block sizes and depths:
// X and Y lines and the top and bottom depth of every block; and the corners
// they give each block.

#include <sr3access/core/GridDefinition.h>

#include <array>
#include <vector>

namespace SR3Core {

class NodeTable;

struct GridLines {
    std::vector<double> x;      // ni + 1 values
    std::vector<double> y;      // nj + 1 values
    std::vector<double> top;    // per block of the grid, in its own order
    std::vector<double> bottom; // per block
};

// X and Y from the block sizes of the first row of the first layer, starting
// at `origin`; depths from each block's centre depth and thickness.
GridLines cartesianLines(const GridInfo& info, const double* sizes, const double* depths,
                         const std::array<double, 2>& origin);
// X as ring radii from the well radius, Y as angles from the outermost
// blocks' widths; depths as in the Cartesian rule.
GridLines radialLines(const GridInfo& info, const double* sizes, const double* depths);

// x and y of node 0 of the refined parent block; (0, 0) for the fundamental
// grid or when that node is not known yet.
std::array<double, 2> parentOrigin(const GridInfo& info, const NodeTable& table, const uint32_t* octets);

// The eight corners of every block of the grid added to the table, their
// indexes stored in the block's octet.
void addCartesianCorners(const GridInfo& info, const GridLines& lines, NodeTable& table, uint32_t* octets);

// The block sizes and depths hold the blocks of the grid.
void requireBlockData(const GridInfo& info, size_t sizes, size_t depths);

// Inserts `value` into an ascending list unless it is there already.
void insertSortedUnique(std::vector<double>& list, double value);

} // namespace SR3Core
