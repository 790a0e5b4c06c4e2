// Work-area events, mouse modes, the pick list and the probe callback.
#include "core/Api.h"
#include "core/ArgList.h"
#include "core/Enums.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Status.h"
#include "interact/Input.h"
#include "interact/Picking.h"
#include "model/ModelState.h"
#include "model/Picks.h"
#include "model/View.h"

using namespace vx;

namespace {

VexBoolean_t fail(const char *functionName, const std::string &what)
{
    setLastError(std::string(functionName) + ": " + what);
    return FALSE;
}

bool flag(ArgReader &args, const char *name)
{
    return args.integer(name).value_or(0) != 0;
}

} // namespace

VexBoolean_t VexUtilDispatchWorkAreaEvent(int32_t x, int32_t y, int32_t buttonOrKey, WorkAreaEvent_e event,
                                          VexBoolean_t isShifted, VexBoolean_t isAlted, VexBoolean_t isControlled)
{
    VX_GUARD_BEGIN
    if (!enumWithin(event, WorkAreaEvent_ButtonPress, WorkAreaEvent_KeyRelease)) {
        setLastError("VexUtilDispatchWorkAreaEvent: unknown event " + std::to_string(enumInteger(event)) + ".");
        return FALSE;
    }
    return toBoolean(dispatchWorkAreaEvent(x, y, buttonOrKey, event, isShifted != FALSE, isAlted != FALSE,
                                           isControlled != FALSE));
    VX_GUARD_END(FALSE)
}

void VexUtilStartInteractiveViewChange(void)
{
    VX_GUARD_BEGIN
    startInteractiveViewChange();
    VX_GUARD_END_VOID
}

void VexUtilFinishInteractiveViewChange(void)
{
    VX_GUARD_BEGIN
    finishInteractiveViewChange();
    VX_GUARD_END_VOID
}

MouseMode_e VexUtilMouseGetCurrentMode(void)
{
    VX_GUARD_BEGIN
    return modelState().input.mode;
    VX_GUARD_END(MouseMode_Select)
}

VexBoolean_t VexUtilMouseIsValidMode(MouseMode_e mouseMode)
{
    VX_GUARD_BEGIN
    return toBoolean(mouseModeValidNow(enumInteger(mouseMode)));
    VX_GUARD_END(FALSE)
}

SetValueReturnCode_e VexUtilMouseSetMode(MouseMode_e mouseMode)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    InputState &in = modelState().input;
    const LgIndex_t mode = enumInteger(mouseMode);
    if (mode != MouseMode_Probe && isKnownMouseMode(mode))
        in.probe = ProbeRegistration(); // leaving probe mode ends the probe
    return setMouseMode(mode);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

// ---- the pick list -------------------------------------------------------------------

VexBoolean_t VexUtilPickAddAllInRectX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    ArgReader args(argList, __func__);
    const auto x1 = args.real("X1"), x2 = args.real("X2"), y1 = args.real("Y1"), y2 = args.real("Y2");
    if (!x1 || !x2 || !y1 || !y2)
        return fail(__func__, "the rectangle needs \"X1\", \"X2\", \"Y1\" and \"Y2\".");
    RectSelection what;
    what.texts = flag(args, "SelectText");
    what.geoms = flag(args, "SelectGeoms");
    what.zones = flag(args, "SelectZones");
    args.integer("ConsiderStyle");
    if (!model().activeFrame())
        return fail(__func__, "there is no frame.");
    addAllInRect(*x1, *y1, *x2, *y2, what);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilPickAddAtPositionX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    ArgReader args(argList, __func__);
    const auto x = args.real("X"), y = args.real("Y");
    if (!x || !y)
        return fail(__func__, "the position needs \"X\" and \"Y\".");
    // Collecting modes (ours): 1 adds to the pick, 2 toggles, anything else
    // replaces the pick by what lies at the position.
    const LgIndex_t mode = args.integer("CollectingObjectsMode").value_or(3);
    const bool digging = flag(args, "DiggingForObjects");
    if (!model().activeFrame())
        return fail(__func__, "there is no frame.");
    const std::vector<PickEntry> found = objectsAt(*x, *y);
    const auto &entries = livePicks().entries;
    auto picked = [&](const PickEntry &e) {
        for (const PickEntry &p : entries)
            if (p.sameObject(e))
                return true;
        return false;
    };
    // Digging takes the first object below the ones already picked.
    size_t chosen = 0;
    if (digging) {
        while (chosen < found.size() && picked(found[chosen]))
            ++chosen;
        if (chosen == found.size())
            chosen = 0;
    }
    if (mode == 2) {
        if (found.empty())
            return TRUE;
        for (size_t k = 0; k < entries.size(); ++k)
            if (entries[k].sameObject(found[chosen])) {
                removePick(k);
                return TRUE;
            }
        addPick(found[chosen]);
        return TRUE;
    }
    if (mode != 1)
        deselectAll();
    if (!found.empty())
        addPick(found[chosen]);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilPickText(VexTextID_t text, VexBoolean_t collectingObjects)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Frame *owner = nullptr;
    if (!findText(text, __func__, &owner))
        return FALSE;
    if (!collectingObjects)
        deselectAll();
    addPick({PickObject_Text, owner->id, text, 0, 0});
    return TRUE;
    VX_GUARD_END(FALSE)
}

void VexUtilPickDeselectAll(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    deselectAll();
    VX_GUARD_END_VOID
}

void VexUtilPickClear(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    clearPicked();
    VX_GUARD_END_VOID
}

void VexUtilPickCopy(void)
{
    VX_GUARD_BEGIN
    copyPicked();
    VX_GUARD_END_VOID
}

void VexUtilPickCut(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    copyPicked();
    clearPicked();
    VX_GUARD_END_VOID
}

void VexUtilPickPaste(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    pastePicked();
    VX_GUARD_END_VOID
}

int32_t VexUtilPickListGetCount(void)
{
    VX_GUARD_BEGIN
    return static_cast<int32_t>(livePicks().entries.size());
    VX_GUARD_END(0)
}

PickObject_e VexUtilPickListGetType(int32_t pickListIndex)
{
    VX_GUARD_BEGIN
    const PickEntry *e = pickAt(pickListIndex, __func__);
    return e ? e->type : PickObject_None;
    VX_GUARD_END(PickObject_None)
}

VexTextID_t VexUtilPickListGetText(int32_t pickListIndex)
{
    VX_GUARD_BEGIN
    const PickEntry *e = pickAt(pickListIndex, __func__);
    if (!e)
        return 0;
    if (e->type != PickObject_Text)
        return fail(__func__, "the entry is not a text.");
    return e->object;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilPickListGetGeom(int32_t pickListIndex)
{
    VX_GUARD_BEGIN
    const PickEntry *e = pickAt(pickListIndex, __func__);
    if (!e)
        return 0;
    if (e->type != PickObject_Geom)
        return fail(__func__, "the entry is not a geometry.");
    return e->object;
    VX_GUARD_END(0)
}

VexEntIndex_t VexUtilPickListGetZoneNumber(int32_t pickListIndex)
{
    VX_GUARD_BEGIN
    const PickEntry *e = pickAt(pickListIndex, __func__);
    return e && e->type == PickObject_Zone ? static_cast<VexEntIndex_t>(e->object) : 0;
    VX_GUARD_END(0)
}

VexEntIndex_t VexUtilPickListGetLineMapNumber(int32_t pickListIndex)
{
    VX_GUARD_BEGIN
    const PickEntry *e = pickAt(pickListIndex, __func__);
    return e && e->type == PickObject_LineMap ? static_cast<VexEntIndex_t>(e->object) : 0;
    VX_GUARD_END(0)
}

char VexUtilPickListGetAxisKind(int32_t pickListIndex)
{
    VX_GUARD_BEGIN
    const PickEntry *e = pickAt(pickListIndex, __func__);
    return e && e->type == PickObject_Axis ? e->axisKind : 0;
    VX_GUARD_END(0)
}

int32_t VexUtilPickListGetAxisNumber(int32_t pickListIndex)
{
    VX_GUARD_BEGIN
    const PickEntry *e = pickAt(pickListIndex, __func__);
    return e && e->type == PickObject_Axis ? e->axisNumber : 0;
    VX_GUARD_END(0)
}

// ---- the probe callback -----------------------------------------------------------------

VexBoolean_t VexUtilProbeInstallCallback(VexProbeCallback_pf callback, const char *statusLineText)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!callback)
        return fail(__func__, "the callback is null.");
    ProbeRegistration r;
    r.callback = callback;
    r.statusText = statusLineText ? statusLineText : "";
    setMouseMode(MouseMode_Probe);
    modelState().input.probe = r;
    setStatusText(r.statusText);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilProbeInstallCallbackX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    ArgReader args(argList, __func__);
    const auto fn = args.pointer("CallbackFunction");
    if (!fn || !*fn)
        return fail(__func__, "no callback (\"CallbackFunction\").");
    ProbeRegistration r;
    r.callbackX = reinterpret_cast<VexProbeCallbackX_pf>(*fn);
    r.statusText = args.text("StatusLineText").value_or("");
    r.client = args.integer("ClientData").value_or(0);
    r.forceNearestPoint = flag(args, "ForceNearestPoint");
    setMouseMode(MouseMode_Probe);
    modelState().input.probe = r;
    setStatusText(r.statusText);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilProbeIsCallbackInstalled(void)
{
    VX_GUARD_BEGIN
    return toBoolean(modelState().input.probe.installed());
    VX_GUARD_END(FALSE)
}

void VexUtilUninstallProbeCallback(void)
{
    VX_GUARD_BEGIN
    modelState().input.probe = ProbeRegistration();
    VX_GUARD_END_VOID
}

void VexAppSkipDefaultButtonActionOnNextEvent(void)
{
    VX_GUARD_BEGIN
    modelState().input.skipDefaultButtonAction = true;
    VX_GUARD_END_VOID
}
