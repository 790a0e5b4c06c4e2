// Plot types and layer switches (thin front ends over the style store).
#include "core/Api.h"
#include "core/Engine.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "style/StyleStore.h"

using namespace vx;

namespace {

PlotType_e plotTypeOf(VexUniqueID_t frameID)
{
    const auto d = styleGetPath({"PlotType"}, frameID);
    return d && d->kind == StyleDatum::Kind::Int ? static_cast<PlotType_e>(d->i) : PlotType_Invalid;
}

VexBoolean_t layerIsActive(const char *group, const char *layer, VexUniqueID_t frameID)
{
    if (!layer) {
        setLastError(std::string(group) + ": the layer name is null.");
        return FALSE;
    }
    const auto d = styleGetPath({group, layer}, frameID);
    return toBoolean(d && d->isNumber() && d->number() != 0.0);
}

SetValueReturnCode_e setLayer(const char *group, const char *layer, VexBoolean_t isActive)
{
    if (!layer) {
        engine().styleLastError = "The layer name is null.";
        return SetValueReturnCode_InvalidValue;
    }
    StyleInput in;
    in.i = isActive ? 1 : 0;
    return styleSetPath({group, layer}, in);
}

} // namespace

PlotType_e VexUtilFrameGetPlotType(void)
{
    VX_GUARD_BEGIN
    return plotTypeOf(0);
    VX_GUARD_END(PlotType_Invalid)
}

PlotType_e VexUtilFrameGetPlotTypeForFrame(VexUniqueID_t frameID)
{
    VX_GUARD_BEGIN
    if (!engine().model.findFrame(frameID)) {
        setLastError("There is no frame with unique id " + std::to_string(frameID) + ".");
        return PlotType_Invalid;
    }
    return plotTypeOf(frameID);
    VX_GUARD_END(PlotType_Invalid)
}

SetValueReturnCode_e VexUtilFrameSetPlotType(PlotType_e plotType)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    StyleInput in;
    in.i = plotType;
    return styleSetPath({"PlotType"}, in);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

VexBoolean_t VexUtilFieldLayerIsActive(const char *layerShowFlag)
{
    VX_GUARD_BEGIN
    return layerIsActive("FieldLayers", layerShowFlag, 0);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFieldLayerIsActiveForFrame(VexUniqueID_t frameID, const char *layerShowFlag)
{
    VX_GUARD_BEGIN
    if (!engine().model.findFrame(frameID))
        return FALSE;
    return layerIsActive("FieldLayers", layerShowFlag, frameID);
    VX_GUARD_END(FALSE)
}

SetValueReturnCode_e VexUtilFieldLayerSetIsActive(const char *layerShowFlag, VexBoolean_t isActive)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setLayer("FieldLayers", layerShowFlag, isActive);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

VexBoolean_t VexUtilLinePlotLayerIsActive(const char *layerShowFlag)
{
    VX_GUARD_BEGIN
    return layerIsActive("LinePlotLayers", layerShowFlag, 0);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilLinePlotLayerIsActiveForFrame(VexUniqueID_t frameID, const char *layerShowFlag)
{
    VX_GUARD_BEGIN
    if (!engine().model.findFrame(frameID))
        return FALSE;
    return layerIsActive("LinePlotLayers", layerShowFlag, frameID);
    VX_GUARD_END(FALSE)
}

SetValueReturnCode_e VexUtilLinePlotLayerSetIsActive(const char *layerShowFlag, VexBoolean_t isActive)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setLayer("LinePlotLayers", layerShowFlag, isActive);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}
