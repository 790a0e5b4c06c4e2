#include <zqgrid/LoadOnDemand.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace vantrexzq {

namespace {

LoadOnDemandClient* clientOf(const FieldData_s* fieldData)
{
    return reinterpret_cast<LoadOnDemandClient*>(VexUtilDataValueGetClientData(fieldData));
}

VexBoolean_t loadValues(FieldData_s* fieldData)
{
    try {
        ZQAppLock lock;
        const LoadOnDemandClient* client = clientOf(fieldData);
        return client && client->load(fieldData) ? TRUE : FALSE;
    } catch (...) {
        // A failed read leaves the values unloaded; nothing reaches the engine.
        return FALSE;
    }
}

// The values are read again on the next demand.
VexBoolean_t allowUnload(FieldData_s*)
{
    return TRUE;
}

void releaseClient(FieldData_s* fieldData)
{
    delete clientOf(fieldData);
}

} // namespace

bool LoadOnDemandClient::load(FieldData_s* fieldData) const
{
    if (zoneKind != 1 && zoneKind != 2)
        return true;
    OpGrid* live = OpGrid::findLiveGrid(gridSerial);
    if (!live || live != grid)
        return false;
    std::vector<float> values;
    const int read = grid->readValues35(gridIndex, arrayIndex, values);
    GridGeometry* geometry = grid->getGeometry(gridIndex);
    if (!geometry || read <= 0)
        return false;
    const std::vector<std::int16_t>& flags = geometry->getFaceFlags(zoneKind == 1);
    const std::size_t entries = std::min({values.size(), static_cast<std::size_t>(read), flags.size()});
    const LgIndex_t count = VexUtilDataValueGetCountByRef(fieldData);
    LgIndex_t position = 1;
    for (std::size_t n = 0; n < entries && position <= count; ++n)
        if (flags[n] & GridGeometry::kFaceDrawn)
            VexUtilDataValueSetByRef(fieldData, position++, static_cast<double>(values[n]));
    return true;
}

void registerCustomLoadOnDemand(int zone, int variable, int zoneKind, OpGrid& grid, int gridIndex, int arrayIndex)
{
    auto client = std::make_unique<LoadOnDemandClient>();
    client->zoneKind = zoneKind;
    client->grid = &grid;
    client->gridSerial = grid.getSerial();
    client->gridIndex = gridIndex;
    client->arrayIndex = arrayIndex;
    if (VexUtilDataValueCustomLOD(static_cast<VexEntIndex_t>(zone), static_cast<VexEntIndex_t>(variable), &loadValues,
                                  &allowUnload, &releaseClient, nullptr, nullptr,
                                  reinterpret_cast<VexArbParam_t>(client.get()))
        != TRUE)
        throw std::bad_alloc();
    client.release();
}

} // namespace vantrexzq
