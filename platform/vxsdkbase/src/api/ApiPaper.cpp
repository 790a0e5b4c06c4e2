// The paper of the current page and the frames on it (model/Paper.h).
#include "core/Api.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "model/Paper.h"

using namespace vx;

void VexUtilPaperGetDimensions(double *width, double *height)
{
    VX_GUARD_BEGIN
    const PaperSize p = paperSizeOf(model().currentPage());
    if (width)
        *width = p.width;
    if (height)
        *height = p.height;
    VX_GUARD_END_VOID
}

// (x1, y1) is the bottom left corner and (x2, y2) the top right corner of
// the frames, in inches from the paper's top left (y downwards): x2 - x1 is
// the width and y1 - y2 the height.
VexBoolean_t VexUtilGetBoundingBoxOfAllFrames(double *x1, double *y1, double *x2, double *y2)
{
    VX_GUARD_BEGIN
    const Page *page = model().currentPage();
    PaperRect box;
    if (!page || !framesBoundingBox(*page, box)) {
        setLastError("VexUtilGetBoundingBoxOfAllFrames: there are no frames.");
        return FALSE;
    }
    if (x1)
        *x1 = box.x;
    if (y1)
        *y1 = box.y + box.h;
    if (x2)
        *x2 = box.x + box.w;
    if (y2)
        *y2 = box.y;
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFrameFitAllToPaper(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Page *page = model().currentPage();
    if (!page) {
        setLastError("VexUtilFrameFitAllToPaper: there is no page.");
        return FALSE;
    }
    if (!fitFramesToPaper(*page)) {
        setLastError("VexUtilFrameFitAllToPaper: " + lastError());
        return FALSE;
    }
    return TRUE;
    VX_GUARD_END(FALSE)
}
