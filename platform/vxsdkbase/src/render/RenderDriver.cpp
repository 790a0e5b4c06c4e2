#include "render/RenderDriver.h"

#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Messages.h"
#include "core/Status.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "render/GlLoader.h"
#include "render/PageDraw.h"

#include <vector>

namespace vx {
namespace {

bool &drawingNow()
{
    static bool now = false;
    return now;
}

class DrawingScope {
public:
    DrawingScope() { drawingNow() = true; }
    ~DrawingScope() { drawingNow() = false; }
    DrawingScope(const DrawingScope &) = delete;
    DrawingScope &operator=(const DrawingScope &) = delete;
};

} // namespace

bool drawingHeldBack()
{
    const Status &s = coreState().status;
    return s.drawGraphicsOff > 0 || s.workAreaSuspend > 0 || s.interfaceSuspend > 0 || coreState().lockOnCount > 0 ||
           drawingNow();
}

PageDrawResult drawPageNow(Page &pageIn)
{
    CoreState &core = coreState();
    if (drawingHeldBack())
        return PageDrawResult::HeldBack;
    const VexUniqueID_t pageID = pageIn.id;
    const VexPageHandle_t handle = pageIn.handle;
    // The registrations as they stand now: callbacks may register others.
    struct {
        Registration<VexRenderQueryCallback_pf> renderQuery;
        Registration<VexRenderDestCallback_pf> renderDest;
        Registration<VexSwapBuffersCallback_pf> swapBuffers;
    } host{core.host.renderQuery, core.host.renderDest, core.host.swapBuffers};
    if (!host.renderQuery || !host.renderDest)
        return PageDrawResult::NotShown;
    DrawingScope drawing;
    VexBoolean_t shown = FALSE;
    try {
        shown = host.renderQuery.fn(handle, host.renderQuery.client);
    } catch (...) {
        reportCurrentException("render-query callback");
        return PageDrawResult::Failed;
    }
    if (shown != TRUE)
        return PageDrawResult::NotShown;
    // Callbacks may change the model: the page is looked up again after each.
    Page *page = model().findPage(pageID);
    if (!page)
        return PageDrawResult::NotShown;
    int32_t width = 0, height = 0;
    destinationSize(*page, width, height);
    page = model().findPage(pageID);
    if (!page)
        return PageDrawResult::NotShown;
    const PictureSpec spec = screenPicture(*page, width, height);

    VexBoolean_t current = FALSE;
    try {
        current = host.renderDest.fn(RenderDest_Page, handle, host.renderDest.client);
    } catch (...) {
        reportCurrentException("render-destination callback");
        current = FALSE;
    }
    if (current != TRUE) {
        setLastError("The drawing area of the page could not be made the render destination.");
        return PageDrawResult::Failed;
    }
    // Changes made while the page is drawn mark it damaged again.
    page->damaged = false;
    page->fullRedraw = false;
    bool complete = false;
    bool failed = false;
    {
        BusyScope busy;
        try {
            complete = drawPicture(gl(), spec);
        } catch (...) {
            reportCurrentException("drawing the page");
            failed = true;
        }
        if (host.swapBuffers) {
            try {
                host.swapBuffers.fn(handle, host.swapBuffers.client);
            } catch (...) {
                reportCurrentException("swap-buffers callback");
            }
        }
        try {
            host.renderDest.fn(RenderDest_Release, handle, host.renderDest.client);
        } catch (...) {
            reportCurrentException("render-destination callback");
        }
    }
    if (!complete)
        markDamaged(model().findPage(pageID));
    if (failed)
        return PageDrawResult::Failed;
    return complete ? PageDrawResult::Drawn : PageDrawResult::Interrupted;
}

void drawDamagedPages()
{
    if (drawingHeldBack())
        return;
    std::vector<VexUniqueID_t> damaged;
    for (const auto &p : model().pages)
        if (p->damaged)
            damaged.push_back(p->id);
    for (VexUniqueID_t id : damaged) {
        Page *page = model().findPage(id);
        if (!page || !page->damaged)
            continue;
        if (drawPageNow(*page) == PageDrawResult::Interrupted)
            break;
    }
}

} // namespace vx
