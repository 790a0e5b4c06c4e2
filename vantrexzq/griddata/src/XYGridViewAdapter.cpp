#include <zqgriddata/XYGridViewAdapter.h>

#include <zqgriddata/GridData.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/HexCell.h>
#include <zqgrid/OpGrid.h>
#include <zqgrid/WellNode.h>
#include <zqgrid/WellNodes.h>
#include <zqgrid/WellStates.h>

#include <memory>
#include <vector>

namespace vantrexzq {

namespace {

// The named well at the active grid's current step; null without one.
std::shared_ptr<WellNodes> currentWell(OpGrid* grid, const std::string& name)
{
    if (!grid)
        return nullptr;
    const std::shared_ptr<WellStates> states = grid->getWellStatesAtCurrentStep();
    if (!states || !states->hasWell(name))
        return nullptr;
    return states->findWell(name);
}

WellPathConnection connectionOf(OpGrid& grid, const WellNode& node, bool dualPorosity)
{
    WellPathConnection connection;
    connection.partFlags = node.getKind();
    GridGeometry* geometry = grid.getGeometry(node.getGrid());
    if (!geometry)
        return connection;
    const std::int32_t i = node.getI();
    const std::int32_t j = node.getJ();
    const std::int32_t k = node.getK();
    connection.matrixZone = static_cast<VexEntIndex_t>(geometry->getZoneNumber(1));
    connection.matrixCell = geometry->getCellNumber(i, j, k, 1);
    if (dualPorosity) {
        connection.fractureZone = static_cast<VexEntIndex_t>(geometry->getZoneNumber(2));
        connection.fractureCell = geometry->getCellNumber(i, j, k, 2);
    }
    HexCell cell = node.getCellHandle();
    if (!cell && i >= 1 && j >= 1 && k >= 1)
        cell = geometry->getCell(i, j, k);
    if (cell)
        cell.getCentroid(connection.centroidX, connection.centroidY, connection.centroidZ);
    return connection;
}

} // namespace

bool XYGridViewAdapter::hasCurrentGrid() const
{
    return m_data.hasActiveGrid();
}

int XYGridViewAdapter::currentGridFirstElementCount() const
{
    const OpGrid* grid = m_data.getActiveGrid();
    const GridGeometry* geometry = grid ? grid->getGeometry(0) : nullptr;
    return geometry ? geometry->getCellCount() : 0;
}

bool XYGridViewAdapter::currentGridDisplayFlag() const
{
    const OpGrid* grid = m_data.getActiveGrid();
    return grid && grid->isDualPorosity();
}

void XYGridViewAdapter::currentStepTimeAndDate(double& time, double& date) const
{
    const OpGrid* grid = m_data.getActiveGrid();
    // The grid answers 0 and the default date for a step outside its steps.
    time = grid ? grid->getTime(m_data.currentTimeStep) : 0.0;
    date = grid ? grid->getDate(m_data.currentTimeStep) : 2415021.0;
}

std::optional<int> XYGridViewAdapter::wellStateType(const std::string& well) const
{
    const std::shared_ptr<WellNodes> found = currentWell(m_data.getActiveGrid(), well);
    if (!found)
        return std::nullopt;
    return found->getType();
}

std::array<int, 5> XYGridViewAdapter::quickCellId() const
{
    const std::vector<int> cell = m_data.getProbedCell();
    return {cell[0], cell[1], cell[2], cell[3], cell[4]};
}

void XYGridViewAdapter::setQuickCellId(const std::array<int, 5>& id)
{
    m_data.setProbedCell(std::vector<int>(id.begin(), id.end()));
}

bool XYGridViewAdapter::showsStampPlots() const
{
    return m_data.showStamps;
}

void XYGridViewAdapter::setShowBubbles(bool on, bool redraw)
{
    m_data.setShowBubbles(on, redraw);
}

void XYGridViewAdapter::setShowStamps(bool on, bool redraw)
{
    m_data.setShowStamps(on, redraw);
}

bool XYGridViewAdapter::wellPathData(const std::string& well, WellPathGridData& data)
{
    OpGrid* grid = m_data.getActiveGrid();
    const std::shared_ptr<WellNodes> found = currentWell(grid, well);
    if (!found)
        return false;
    data = WellPathGridData();
    data.dualPorosity = grid->isDualPorosity();
    data.shownPart = data.dualPorosity ? grid->getPorosityMask() : 1;
    for (const std::shared_ptr<WellNode>& node : found->getNodes())
        if (node)
            data.connections.push_back(connectionOf(*grid, *node, data.dualPorosity));
    grid->getQuickRange(&data.storedMin, &data.storedMax);
    return true;
}

} // namespace vantrexzq
