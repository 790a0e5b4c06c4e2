// The wells of a time step as the well display gets them, their nodes
// resolved against the grid's cells, and the shown choice of each well.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/WellStates.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>

#include <zqcorebase/StringUtils.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

std::shared_ptr<WellStates> OpGrid::getWellStates(int step)
{
    auto states = WellStates::create();
    if (simWellCount > 0 && !loadWellStates(step, states))
        states->clear();
    for (const auto& well : dataRecord->getSurveyWells().wells())
        states->addWell(well->clone());
    states->removeNodesWithoutCell();
    return states;
}

void OpGrid::resolveWellNodeCells(const std::shared_ptr<WellStates>& states, bool postProcess)
{
    if (!states)
        return;
    const auto cellOf = [this](const WellNode& node) {
        std::int32_t i = node.getI();
        std::int32_t j = node.getJ();
        std::int32_t k = node.getK();
        GridGeometry* geometry = getGeometry(node.getGrid());
        if (!geometry || i < 1 || j < 1 || k < 1)
            return HexCell();
        std::int32_t ni = 0, nj = 0, nk = 0;
        geometry->getDimensions(ni, nj, nk);
        if (i > ni || j > nj)
            return HexCell();
        if (k > nk)
            k -= nk;
        return k <= nk ? geometry->getCell(i, j, k) : HexCell();
    };
    for (const auto& well : states->wells()) {
        if (well->removeNodesWithoutCell() < 1)
            continue;
        well->alignWellheadWithFirstNode();
        for (int n = 0; n < well->getNodeCount(); ++n) {
            WellNode& node = *well->nodeAt(n);
            node.setCellHandle(cellOf(node));
        }
        well->removeUnresolvedNodes();
        if (postProcess)
            well->computeBranchNumbers();
    }
    states->removeNodesWithoutCell();
}

bool OpGrid::getWells(int step, WellNodesList& wells)
{
    auto states = WellStates::create();
    const bool loaded = loadWellStates(step, states);
    if (loaded)
        wells = states->getWells();
    return loaded;
}

int OpGrid::applyWellDisplay(WellStates& states, int counts[9], int mode, bool strict)
{
    for (const auto& well : states.wells())
        if (well->getNodeCount() > 1)
            well->showAllNodes();
    for (int number = 1; number <= wellCount; ++number) {
        const std::size_t index = static_cast<std::size_t>(number - 1);
        const std::string name = getWellName(number);
        if (name.empty())
            continue;
        std::shared_ptr<WellNodes> well;
        for (const auto& candidate : states.wells())
            if (equalsIgnoreCase(candidate->getName(), name)) {
                well = states.findWell(candidate->getName());
                break;
            }
        if (!well)
            continue;
        if (index < wellShown.size() && wellShown[index])
            well->applyPorosityFilter(mode, strict);
        else
            well->setVisible(false);
    }
    return states.countByState(counts, mode);
}

std::unique_ptr<OpGrid::WellNameList> OpGrid::getShownWellNames() const
{
    auto list = std::make_unique<WellNameList>();
    for (int number = 1; number <= wellCount && static_cast<std::size_t>(number) <= wellShown.size(); ++number) {
        if (!wellShown[static_cast<std::size_t>(number - 1)])
            continue;
        list->names.push_back(getWellName(number));
    }
    if (list->names.empty())
        return nullptr;
    return list;
}

} // namespace vantrexzq

namespace vantrexzq {

void OpGrid::setWellsShown(const WellNameList& list, int mode)
{
    if (mode == 3)
        clearWellFlags();
    for (const std::string& name : list.names)
        if (findWell(name.c_str()) > 0)
            setWellFlag(name, mode != 2);
}

int OpGrid::setWellsShownFromPickList(int mode)
{
    ZQAppLock lock;
    const int picks = VexUtilPickListGetCount();
    if (picks < 1)
        return picks;
    if (mode == 3)
        clearWellFlags();
    for (int p = 1; p <= picks; ++p) {
        if (VexUtilPickListGetType(p) != PickObject_Text)
            continue;
        EngineString text;
        if (!VexUtilTextGetString(VexUtilPickListGetText(p), text.out()))
            continue;
        std::string name = text.str();
        if (!name.empty())
            name.pop_back();
        setWellFlag(name, mode != 2);
    }
    return picks;
}

} // namespace vantrexzq
