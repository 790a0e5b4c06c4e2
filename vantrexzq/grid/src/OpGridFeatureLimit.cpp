// The full-feature limit: very large 3D plots go without the column
// statistics, relative differences and comparison blanking.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridDataRecord.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>

#include <vxsdkbase/VexUtil.h>

#include <cstdint>

namespace vantrexzq {

namespace {

constexpr int kPlotKind3D = 11;
constexpr std::int64_t kFeatureLimit = 15500000;

} // namespace

void OpGrid::checkFeatureLimit()
{
    if (!dataRecord->largeGridFeatures)
        return;
    std::int64_t zones = 0;
    std::int64_t variables = 0;
    {
        ZQAppLock lock;
        if (VexUtilDataSetIsAvailable() == TRUE) {
            zones = VexUtilDataSetGetNumZones();
            variables = VexUtilDataSetGetNumVars();
        }
    }
    if (exceedsFeatureLimit(zones, variables, gridVariableCount, dynamicVariableCount, derivedVariableCount))
        dataRecord->largeGridFeatures = false;
}

bool OpGrid::exceedsFeatureLimit(std::int64_t zones, std::int64_t variables, std::int64_t grid, std::int64_t dynamic,
                                 std::int64_t derived)
{
    const std::int64_t perZone = 3 * grid + dynamic + 4 * derived + variables;
    // The product is taken in 32 bits, as the limit was set with it.
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(zones * perZone));
    const auto estimate = static_cast<std::int64_t>(double(product) * 7.1 + double(zones));
    return estimate > kFeatureLimit;
}

void OpGrid::warnFeatureLimit()
{
    if (dataRecord->subgridWarningShown)
        return;
    showMessageBox(std::string("This grid contains an excessive number of Subgrids. The following features will be "
                               "disabled:\n\tKSum\n\tKAvg\n\tRMap\n\tGrid compare delta blanking on original values "
                               "in 3D views"),
                   MessageWarning);
    dataRecord->subgridWarningShown = true;
}

bool OpGrid::featuresAvailable()
{
    return getController().getCurrentPlotKind() != kPlotKind3D || dataRecord->largeGridFeatures;
}

} // namespace vantrexzq
