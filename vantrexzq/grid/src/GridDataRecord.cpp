#include <zqgrid/GridDataRecord.h>

#include <zqgrid/OpGrid.h>

#include <atomic>

namespace vantrexzq {

namespace {

std::atomic<std::int64_t> nextSerial{1};

} // namespace

GridDataRecord::GridDataRecord(OpGrid& owner) : grid(owner), serial(nextSerial++), zoneLink(owner) {}

const std::vector<ZoneTag>& GridZoneLink::getZoneKinds() const
{
    return grid.getZoneKinds();
}

bool GridZoneLink::checkZoneCount(int engineZoneCount)
{
    if (engineZoneCount < 0 || static_cast<std::size_t>(engineZoneCount) == grid.getZoneKinds().size())
        return false;
    grid.rebuildZoneKinds();
    return true;
}

} // namespace vantrexzq
