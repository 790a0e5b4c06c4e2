// Frames, pages and the layout.
#include "core/Api.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/StateBus.h"
#include "core/Values.h"
#include "model/FrameStyle.h"
#include "model/ModelState.h"
#include "model/StyleAccess.h"
#include "style/StyleState.h"
#include "style/StyleStore.h"

using namespace vx;

namespace {

Frame *currentFrameOrFail(const char *functionName)
{
    Frame *f = model().currentFrame();
    if (!f)
        setLastError(std::string(functionName) + ": there is no frame.");
    return f;
}

double frameNumber(const char *path, VexUniqueID_t frameID)
{
    const auto d = styleGetPath(splitStylePath(path), frameID);
    return d && d->isNumber() ? d->number() : 0.0;
}

} // namespace

VexBoolean_t VexUtilFrameActivateAtPosition(double x, double y)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(activateFrameAt(x, y));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFrameActivateTop(void)
{
    VX_GUARD_BEGIN
    return toBoolean(currentFrameOrFail(__func__) != nullptr);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFrameCreateNew(VexBoolean_t useSuppliedFrameSize, double x, double y, double width, double height)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(createFrame(useSuppliedFrameSize != FALSE, x, y, width, height) != nullptr);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFrameDeleteActive(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Frame *f = model().activeFrame();
    if (!f) {
        setLastError("VexUtilFrameDeleteActive: there is no frame.");
        return FALSE;
    }
    return toBoolean(deleteFrame(f->id));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFrameDeleteTop(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Frame *f = model().activeFrame();
    if (!f) {
        setLastError("VexUtilFrameDeleteTop: there is no frame.");
        return FALSE;
    }
    return toBoolean(deleteFrame(f->id));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFrameDeleteByUniqueID(VexUniqueID_t frameID)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(deleteFrame(frameID));
    VX_GUARD_END(FALSE)
}

VexUniqueID_t VexUtilFrameGetActiveID(void)
{
    VX_GUARD_BEGIN
    Frame *f = model().activeFrame();
    return f ? f->id : 0;
    VX_GUARD_END(0)
}

VexUniqueID_t VexUtilFrameGetUniqueID(void)
{
    VX_GUARD_BEGIN
    Frame *f = model().currentFrame();
    return f ? f->id : 0;
    VX_GUARD_END(0)
}

VexColorIndex_t VexUtilFrameGetBackgroundColor(void)
{
    VX_GUARD_BEGIN
    Frame *f = currentFrameOrFail(__func__);
    return f ? static_cast<VexColorIndex_t>(frameNumber("FrameLayout/BackgroundColor", f->id)) : 0;
    VX_GUARD_END(0)
}

SetValueReturnCode_e VexUtilFrameSetBackgroundColor(VexColorIndex_t color)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    StyleInput in;
    in.i = color;
    return styleSetPath({"FrameLayout", "BackgroundColor"}, in);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

int32_t VexUtilFrameGetCount(void)
{
    VX_GUARD_BEGIN
    Page *p = model().currentPage();
    return p ? static_cast<int32_t>(p->frames.size()) : 0;
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilFrameGetName(char **name)
{
    VX_GUARD_BEGIN
    if (!name) {
        setLastError("VexUtilFrameGetName: the address of the result is null.");
        return FALSE;
    }
    Frame *f = currentFrameOrFail(__func__);
    if (!f)
        return FALSE;
    *name = allocString(f->name);
    return TRUE;
    VX_GUARD_END(FALSE)
}

SetValueReturnCode_e VexUtilFrameSetName(const char *name)
{
    VX_GUARD_BEGIN
    StyleState &style = styleState();
    checkParentLock(__func__);
    style.lastError.clear();
    if (!name) {
        style.lastError = "The frame name is null.";
        return SetValueReturnCode_InvalidValue;
    }
    Frame *f = currentFrameOrFail(__func__);
    if (!f) {
        style.lastError = "There is no frame.";
        return SetValueReturnCode_NoAttachedFrameError;
    }
    if (f->name == name)
        return SetValueReturnCode_DuplicateValue;
    f->name = name;
    model().dirty = true;
    markDamaged(f->page);
    StateEvent event = makeEvent(StateChange_Style, f->id);
    event.styleParameters = {"FrameName"};
    emitStateChange(event);
    return SetValueReturnCode_Ok;
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

void VexUtilFrameGetPosAndSize(double *x, double *y, double *width, double *height)
{
    VX_GUARD_BEGIN
    Frame *f = currentFrameOrFail(__func__);
    if (!f)
        return;
    if (x)
        *x = frameNumber("FrameLayout/XYPos/X", f->id);
    if (y)
        *y = frameNumber("FrameLayout/XYPos/Y", f->id);
    if (width)
        *width = frameNumber("FrameLayout/Width", f->id);
    if (height)
        *height = frameNumber("FrameLayout/Height", f->id);
    VX_GUARD_END_VOID
}

void VexUtilFrameSetPosAndSize(double x, double y, double width, double height)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Frame *f = currentFrameOrFail(__func__);
    if (!f)
        return;
    if (!(width > 0.0 && height > 0.0)) {
        setLastError("VexUtilFrameSetPosAndSize: the width and height must be positive.");
        return;
    }
    putStyle(f->styles, "FrameLayout/XYPos/X", StyleDatum::ofDouble(x));
    putStyle(f->styles, "FrameLayout/XYPos/Y", StyleDatum::ofDouble(y));
    putStyle(f->styles, "FrameLayout/Width", StyleDatum::ofDouble(width));
    putStyle(f->styles, "FrameLayout/Height", StyleDatum::ofDouble(height));
    model().dirty = true;
    markDamaged(f->page);
    StateEvent event = makeEvent(StateChange_Style, f->id);
    event.styleParameters = {"FrameLayout"};
    emitStateChange(event);
    VX_GUARD_END_VOID
}

void VexUtilFrameLightweightPopStart(void)
{
    VX_GUARD_BEGIN
    model().startWalk(WalkKind::Pop);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilFrameLightweightPopNext(void)
{
    VX_GUARD_BEGIN
    return toBoolean(model().nextWalk());
    VX_GUARD_END(FALSE)
}

void VexUtilFrameLightweightPopEnd(void)
{
    VX_GUARD_BEGIN
    model().endWalk();
    VX_GUARD_END_VOID
}

void VexUtilFrameLightweightLoopStart(void)
{
    VX_GUARD_BEGIN
    model().startWalk(WalkKind::Loop);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilFrameLightweightLoopNext(void)
{
    VX_GUARD_BEGIN
    return toBoolean(model().nextWalk());
    VX_GUARD_END(FALSE)
}

void VexUtilFrameLightweightLoopEnd(void)
{
    VX_GUARD_BEGIN
    model().endWalk();
    VX_GUARD_END_VOID
}

void VexUtilFrameLightweightForAllPagesLoopStart(void)
{
    VX_GUARD_BEGIN
    model().startWalk(WalkKind::AllPages);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilFrameLightweightForAllPagesLoopNext(void)
{
    VX_GUARD_BEGIN
    return toBoolean(model().nextWalk());
    VX_GUARD_END(FALSE)
}

void VexUtilFrameLightweightForAllPagesLoopEnd(void)
{
    VX_GUARD_BEGIN
    model().endWalk();
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilFrameMoveToTopByUniqueID(VexUniqueID_t frameID)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(popFrame(frameID));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFramePopByUniqueID(VexUniqueID_t frameID)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(popFrame(frameID));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFramePushByUniqueID(VexUniqueID_t frameID)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(pushFrame(frameID));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilNewLayout(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(newLayout());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilPageCreateNew(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(requestNewPage());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilPageDelete(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(deleteCurrentPage());
    VX_GUARD_END(FALSE)
}

int32_t VexUtilPageGetCount(void)
{
    VX_GUARD_BEGIN
    return static_cast<int32_t>(model().pages.size());
    VX_GUARD_END(0)
}

VexUniqueID_t VexUtilPageGetUniqueID(void)
{
    VX_GUARD_BEGIN
    Page *p = model().currentPage();
    return p ? p->id : 0;
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilPageSetCurrentByUniqueID(VexUniqueID_t pageID)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(setCurrentPage(pageID));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilQueryIsLayoutDirty(void)
{
    VX_GUARD_BEGIN
    return toBoolean(model().dirty);
    VX_GUARD_END(FALSE)
}
