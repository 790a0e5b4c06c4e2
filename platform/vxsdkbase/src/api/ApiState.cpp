// State-change callbacks, listeners, program-announced changes and the
// on-idle queue.
#include "core/Api.h"
#include "core/Enums.h"
#include "core/ArgList.h"
#include "core/CoreState.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Values.h"
#include "io/IoState.h"
#include "model/ModelState.h"

using namespace vx;

void VexUtilOnIdleQueueAddCallback(VexIdleCallback_pf callback, VexArbParam_t clientData)
{
    VX_GUARD_BEGIN
    if (!callback) {
        setLastError("VexUtilOnIdleQueueAddCallback: the callback is null.");
        return;
    }
    coreState().idleQueue.add(callback, clientData);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilOnIdleQueueRemoveCallback(VexIdleCallback_pf callback, VexArbParam_t clientData)
{
    VX_GUARD_BEGIN
    return toBoolean(coreState().idleQueue.remove(callback, clientData));
    VX_GUARD_END(FALSE)
}

void VexUtilQuitAddQueryCallback(VexQuitQueryCallback_pf callback)
{
    VX_GUARD_BEGIN
    coreState().stateBus.addQuitQuery(callback);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilStateChangeAddCallback(VexStateChangeCallback_pf callback)
{
    VX_GUARD_BEGIN
    if (!coreState().stateBus.addCallback(callback)) {
        setLastError("VexUtilStateChangeAddCallback: the callback is null.");
        return FALSE;
    }
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilStateChangeAddCallbackX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    if (!checkArgList(argList, __func__))
        return FALSE;
    ArgReader args(argList, __func__);
    const auto fn = args.pointer("CallbackFunction");
    const LgIndex_t api = args.integer("StateChangeCallbackAPI").value_or(StateChangeCallbackAPI_Classic);
    const VexArbParam_t client = args.integer("ClientData").value_or(0);
    if (!fn || !*fn) {
        setLastError("VexUtilStateChangeAddCallbackX: \"CallbackFunction\" is missing.");
        return FALSE;
    }
    StateBus &bus = coreState().stateBus;
    if (api == StateChangeCallbackAPI_ClientData)
        return toBoolean(bus.addCallbackV2(reinterpret_cast<VexStateChangeCallbackV2_pf>(*fn), client));
    if (api == StateChangeCallbackAPI_Classic)
        return toBoolean(bus.addCallback(reinterpret_cast<VexStateChangeCallback_pf>(*fn)));
    setLastError("VexUtilStateChangeAddCallbackX: unknown \"StateChangeCallbackAPI\" " + std::to_string(api) + ".");
    return FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilStateChangeSetMode(VexStateChangeCallback_pf callback, StateChangeMode_e mode)
{
    VX_GUARD_BEGIN
    if (!enumWithin(mode, StateChangeMode_v75, StateChangeMode_v100)) {
        setLastError("VexUtilStateChangeSetMode: unknown mode " + std::to_string(enumInteger(mode)) + ".");
        return FALSE;
    }
    if (!coreState().stateBus.setMode(callback, mode)) {
        setLastError("VexUtilStateChangeSetMode: the callback is not registered.");
        return FALSE;
    }
    return TRUE;
    VX_GUARD_END(FALSE)
}

namespace {

bool isVariableKind(StateChange_e kind)
{
    return kind == StateChange_VarsAltered || kind == StateChange_VarsAdded || kind == StateChange_VarsChanged;
}

const Set_s *liveSetOrNull(const void *p)
{
    return p && liveSets().contains(p) ? static_cast<const Set_s *>(p) : nullptr;
}

} // namespace

void VexUtilStateChanged(StateChange_e stateChange, VexArbParam_t callData)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    StateEvent event = makeEvent(stateChange);
    const Set_s *set = liveSetOrNull(reinterpret_cast<const void *>(static_cast<intptr_t>(callData)));
    if (set) {
        if (isVariableKind(stateChange))
            event.varList = set;
        else
            event.zoneList = set;
    }
    if (stateChange == StateChange_AuxDataFrame) {
        if (Frame *f = model().currentFrame())
            event.uniqueID = f->id;
    }
    emitStateChange(event);
    VX_GUARD_END_VOID
}

void VexUtilStateChangedX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return;
    ArgReader args(argList, __func__);
    const auto kind = args.integer("StateChange");
    if (!kind) {
        setLastError("VexUtilStateChangedX: \"StateChange\" is missing.");
        return;
    }
    StateEvent event = makeEvent(static_cast<StateChange_e>(*kind));
    if (auto p = args.pointer("ZoneList"))
        event.zoneList = liveSetOrNull(*p);
    if (auto p = args.pointer("VarList"))
        event.varList = liveSetOrNull(*p);
    if (auto index = args.integer("Index")) {
        event.hasIntegerArgument = true;
        event.integerArgument = *index;
    }
    event.uniqueID = args.integer("UniqueID").value_or(0);
    emitStateChange(event);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilStateIsProcessingLayout(void)
{
    VX_GUARD_BEGIN
    return toBoolean(ioState().processingLayout);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilStateChangeAddListener(VexStateChangeListener_pf listener, VexArbParam_t clientData)
{
    VX_GUARD_BEGIN
    if (!coreState().stateBus.addListener(listener, clientData)) {
        setLastError("VexUtilStateChangeAddListener: the listener is null.");
        return FALSE;
    }
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilStateChangeRemoveListener(VexStateChangeListener_pf listener, VexArbParam_t clientData)
{
    VX_GUARD_BEGIN
    return toBoolean(coreState().stateBus.removeListener(listener, clientData));
    VX_GUARD_END(FALSE)
}
