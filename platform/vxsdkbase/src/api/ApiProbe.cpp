// The state of the last probe (render/Probe.h).
#include "core/Api.h"
#include "core/Messages.h"
#include "model/DataSet.h"
#include "render/Probe.h"
#include "render/RenderState.h"

using namespace vx;

VexEntIndex_t VexUtilProbeFieldGetZone(void)
{
    VX_GUARD_BEGIN
    VexEntIndex_t number = 0;
    return probedZone(&number) ? number : 0;
    VX_GUARD_END(0)
}

LgIndex_t VexUtilProbeFieldGetCell(void)
{
    VX_GUARD_BEGIN
    return probedZone() ? renderState().probe.last.cellIndex : 0;
    VX_GUARD_END(0)
}

LgIndex_t VexUtilProbeGetPointIndex(void)
{
    VX_GUARD_BEGIN
    return probedZone() ? renderState().probe.last.pointIndex : 0;
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilProbeFieldIsVarValid(VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    double value = 0.0;
    return toBoolean(probedValue(var, value));
    VX_GUARD_END(FALSE)
}

double VexUtilProbeFieldGetValue(VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    double value = 0.0;
    if (!probedValue(var, value)) {
        setLastError("VexUtilProbeFieldGetValue: variable " + std::to_string(var) + " has no value at the probed point.");
        return 0.0;
    }
    return value;
    VX_GUARD_END(0.0)
}

FieldData_s *VexUtilProbeFieldGetNativeRef(VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    Zone *zone = probedZone();
    if (!zone)
        return nullptr;
    FieldSlot *slot = zone->slot(var);
    return slot ? slot->ref(FieldData_s::Kind::Readable) : nullptr;
    VX_GUARD_END(nullptr)
}

VexBoolean_t VexUtilProbeRepeatLastEvent(void)
{
    VX_GUARD_BEGIN
    return toBoolean(repeatLastProbe());
    VX_GUARD_END(FALSE)
}
