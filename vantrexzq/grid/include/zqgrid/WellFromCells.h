#pragma once
// A well defined cell by cell (by a reader or in the program): one node per
// point at the centre of its cell.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/GridDataRecord.h>

#include <string>

namespace vantrexzq {

class OpGrid;

// Names the well, makes it a survey well defined by cells, and gives it one
// node per point of the definition: its cell indices and geometry, porosity
// bits or-ed with 3, survey-node states, and the centroid of its cell (looked
// up when the indices lie within the geometry) as its own position. The
// wellhead becomes a copy of the first node. A definition without points
// leaves the well without path nodes.
ZQGRID_EXPORT void buildWellFromCells(const std::string& name, WellNodes& well, OpGrid& grid,
                                      const WellDefinition& definition);

} // namespace vantrexzq
