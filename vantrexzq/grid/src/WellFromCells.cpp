#include <zqgrid/WellFromCells.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

namespace vantrexzq {

void buildWellFromCells(const std::string& name, WellNodes& well, OpGrid& grid, const WellDefinition& definition)
{
    well.setName(name);
    well.setType(WellStateSurveyWell);
    well.setOpen(1);
    well.setVisible(true);
    well.markDefinedByCells();
    for (const WellNodeDefinition& point : definition.nodes) {
        auto node = well.addNewNode();
        node->setIJK(point.i, point.j, point.k);
        node->setGrid(static_cast<std::int16_t>(point.geometry));
        node->addKind(3);
        node->setMatrixState(WellStateSurveyNode);
        node->setFractureState(WellStateSurveyNode);
        node->markPositionSet();
        GridGeometry* geometry = grid.getGeometry(point.geometry);
        if (geometry && point.i >= 1 && point.i <= geometry->getDimension(1) && point.j >= 1
            && point.j <= geometry->getDimension(2) && point.k >= 1 && point.k <= geometry->getDimension(3)) {
            const HexCell cell = geometry->getCell(point.i, point.j, point.k);
            node->setCellHandle(cell);
            if (cell) {
                const Point3d centre = cell.centroid();
                node->setPosition(centre.x, centre.y, centre.z);
            }
        }
    }
    if (well.getNodeCount() > 1)
        well.setWellhead(well.nodeAt(1)->copy());
}

} // namespace vantrexzq
