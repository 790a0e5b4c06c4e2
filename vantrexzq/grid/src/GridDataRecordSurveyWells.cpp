// The survey wells of a grid: adding wells by position or by cells,
// replacing the list after an edit, renaming.
#include <zqgrid/GridDataRecord.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>
#include <zqgrid/WellFromCells.h>

#include <zqcore/Messages.h>

#include <zqcorebase/Tokens.h>

namespace vantrexzq {

std::shared_ptr<WellNodes> GridDataRecord::createWellByCoordinates(const WellDefinition& definition)
{
    auto well = std::make_shared<WellNodes>(1);
    well->setName(definition.name);
    well->setType(WellStateSurveyWell);
    well->setOpen(1);
    std::size_t kept = 0;
    for (const WellNodeDefinition& point : definition.nodes) {
        auto node = std::make_shared<WellNode>();
        node->setMatrixState(WellStateSurveyNode);
        node->setFractureState(WellStateSurveyNode);
        node->markPositionSet();
        node->addKind(nodeOrigin);
        const double z = grid.zIsDepth ? point.z : -point.z;
        node->setPosition(point.x, point.y, z);
        double x = 0, y = 0, stored = 0;
        node->getPosition(x, y, stored);
        int geometry = -1;
        const HexCell cell = grid.findCellAt(x, y, stored, geometry);
        if (!cell)
            continue;
        node->setIJK(cell.getIJK());
        node->setGrid(static_cast<std::int16_t>(geometry));
        node->setCellHandle(cell);
        well->appendNode(node);
        ++kept;
        const CellIJK ijk = cell.getIJK();
        grid.addSurveyWell(well->getName(), ijk.i, ijk.j, ijk.k, geometry);
    }
    if (kept < definition.nodes.size() && surveyWarningPending) {
        showMessageBox("Some of the nodes for Survey Well \"%s\" specify XYZ values which are outside of the "
                       "grid.These nodes will not be imported. If all nodes are outside of the grid, this survey "
                       "well will not be imported.",
                       MessageWarning, well->getName());
        surveyWarningPending = false;
    }
    if (kept == 0)
        return nullptr;
    const WellNode& first = *well->nodeAt(1);
    auto head = first.copy();
    head->markPositionSet();
    well->setWellhead(head);
    surveyWells->addWell(well);
    savedWells[well->getName()] = well->clone();
    return well;
}

std::shared_ptr<WellNodes> GridDataRecord::createWellByCells(const WellDefinition& definition)
{
    if (definition.nodes.empty())
        return nullptr;
    std::vector<std::string> names = grid.simWellNames;
    for (const auto& existing : surveyWells->wells())
        names.push_back(existing->getName());
    auto well = std::make_shared<WellNodes>(1);
    buildWellFromCells(makeUniqueName(definition.name, names), *well, grid, definition);
    const WellNode& head = *well->getWellhead();
    grid.addSurveyWell(well->getName(), head.getI(), head.getJ(), head.getK(), head.getGrid());
    grid.wellSelected.push_back(false);
    grid.wellShown.push_back(true);
    return well;
}

bool GridDataRecord::addWells(const std::vector<WellDefinition>& definitions, bool byCells)
{
    surveyWarningPending = true;
    grid.buildCellSearchIndex();
    bool added = false;
    for (const WellDefinition& definition : definitions) {
        if (byCells) {
            if (auto well = createWellByCells(definition)) {
                surveyWells->addWell(well);
                added = true;
            }
        } else if (createWellByCoordinates(definition)) {
            added = true;
        }
    }
    grid.releaseCellSearchIndex();
    if (!added)
        return false;
    grid.flagWellCells(*surveyWells, grid.simWellCount + 1);
    grid.surveyWellCount = static_cast<std::int32_t>(surveyWells->getNumberOfWells());
    grid.wellCount = grid.simWellCount + grid.surveyWellCount;
    if (grid.wellCount > 0 && !byCells) {
        grid.wellShown.assign(static_cast<std::size_t>(grid.wellCount), true);
        grid.wellSelected.assign(static_cast<std::size_t>(grid.wellCount), true);
    }
    grid.emitWellNodesChanged(surveyWells->getWells());
    return true;
}

void GridDataRecord::replaceSurveyWells(const WellStates& edited)
{
    for (int g = 0; g < grid.getGeometryCount(); ++g)
        if (GridGeometry* geometry = grid.getGeometry(g))
            geometry->clearCellWells();

    // Display bits and the version to keep, by name.
    struct Kept {
        bool selected = false;
        bool shown = true;
        std::shared_ptr<WellNodes> well;
    };
    std::map<std::string, Kept> byName;
    const WellNodesList& current = surveyWells->wells();
    for (std::size_t n = 0; n < current.size(); ++n) {
        const std::size_t bit = static_cast<std::size_t>(grid.simWellCount) + n;
        Kept& kept = byName[current[n]->getName()];
        kept.selected = bit < grid.wellSelected.size() && grid.wellSelected[bit];
        kept.shown = bit < grid.wellShown.size() && grid.wellShown[bit];
        if (current[n]->isDefinedByCells())
            continue;
        if (current[n]->allNodesHavePosition()) {
            const auto saved = savedWells.find(current[n]->getName());
            if (saved != savedWells.end())
                kept.well = saved->second;
        } else {
            kept.well = current[n];
        }
    }
    const std::size_t oldCount = current.size();

    grid.surveyWellNames.clear();
    grid.surveyWellHeads.clear();
    const std::size_t simulated = static_cast<std::size_t>(std::max(grid.simWellCount, 0));
    if (grid.wellSelected.size() > simulated)
        grid.wellSelected.resize(simulated);
    if (grid.wellShown.size() > simulated)
        grid.wellShown.resize(simulated);
    surveyWells->clear();
    grid.buildCellSearchIndex();
    const double step = grid.getAverageCellSize();
    bool redraw = false;
    bool refillNames = false;
    const WellNodesList& wells = edited.wells();
    for (std::size_t k = 0; k < wells.size(); ++k) {
        const std::shared_ptr<WellNodes>& editedWell = wells[k];
        const auto found = byName.find(editedWell->getName());
        const std::shared_ptr<WellNodes> well =
            found != byName.end() && found->second.well ? found->second.well : editedWell;
        surveyWells->addWell(well);
        grid.wellSelected.push_back(found != byName.end() && found->second.selected);
        grid.wellShown.push_back(found == byName.end() || found->second.shown);
        const std::shared_ptr<WellNode> head = well->getWellhead();
        grid.addSurveyWell(well->getName(), head ? head->getI() : 0, head ? head->getJ() : 0,
                           head ? head->getK() : 0, head ? head->getGrid() : 0);
        grid.tagWellPathCells(well, grid.simWellCount + 1 + static_cast<int>(k), step);
        redraw = redraw || editedWell->isDisplayEdited() || editedWell->isNameEdited() || !editedWell->isDefinedByCells();
        refillNames = refillNames || editedWell->isNameEdited() || !editedWell->isDefinedByCells();
    }
    grid.releaseCellSearchIndex();
    grid.surveyWellCount = static_cast<std::int32_t>(wells.size());
    grid.wellCount = grid.simWellCount + grid.surveyWellCount;
    if (!surveyWells->isEmpty())
        grid.flagWellCells(*surveyWells, grid.simWellCount + 1);
    const bool countChanged = oldCount != wells.size();
    if (countChanged || redraw)
        grid.getController().redrawWells();
    if (countChanged || refillNames)
        surveyWellNamesChanged();
}

void GridDataRecord::renameSurveyWell(int index, const std::string& name)
{
    if (index < 0 || index >= surveyWells->getNumberOfWells())
        return;
    surveyWells->getWellAt(index)->setName(name);
    if (static_cast<std::size_t>(index) < grid.surveyWellNames.size())
        grid.surveyWellNames[static_cast<std::size_t>(index)] = surveyWells->getWellAt(index)->getName();
}

} // namespace vantrexzq
