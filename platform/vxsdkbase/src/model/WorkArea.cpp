// The work-area view of a page: where the paper lies in the drawing area,
// fitted to the paper or to frames, with its earlier views.
#include "model/ViewParts.h"

#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Messages.h"
#include "model/ModelState.h"

#include <algorithm>
#include <vector>

namespace vx {

using namespace views;

namespace {

void workAreaPixels(const Page *page, int32_t &w, int32_t &h)
{
    w = 1024;
    h = 768;
    const auto reg = coreState().host.renderDestSize;
    if (!reg || !page)
        return;
    int32_t rw = 0, rh = 0;
    try {
        reg.fn(page->handle, reg.client, &rw, &rh);
    } catch (...) {
        reportCurrentException("render-destination size callback");
        return;
    }
    if (rw > 0 && rh > 0) {
        w = rw;
        h = rh;
    }
}

// Shows the paper rectangle (x, y, w, h in inches) centred in a work area
// of pw x ph pixels with a small margin.
WorkViewState fittingIn(int32_t pw, int32_t ph, double x, double y, double w, double h)
{
    WorkViewState s;
    if (!(w > 0.0 && h > 0.0) || pw < 1 || ph < 1)
        return s;
    s.scale = 0.9 * std::min(pw / w, ph / h);
    s.originX = 0.5 * pw - (x + 0.5 * w) * s.scale;
    s.originY = 0.5 * ph - (y + 0.5 * h) * s.scale;
    return s;
}

WorkViewState fitting(const Page *page, double x, double y, double w, double h)
{
    int32_t pw = 0, ph = 0;
    workAreaPixels(page, pw, ph);
    return fittingIn(pw, ph, x, y, w, h);
}

WorkViewState paperFit(const Page *page)
{
    const PaperSize p = paperSizeOf(page);
    return fitting(page, 0.0, 0.0, p.width, p.height);
}

bool setWorkView(Page *page, const WorkViewState &s)
{
    if (!page) {
        setLastError("There is no page.");
        return false;
    }
    if (!(s.scale > 0.0)) {
        setLastError("There is nothing to fit the work area to.");
        return false;
    }
    if (page->workView.now.scale > 0.0) {
        page->workView.last.push_back(page->workView.now);
        if (page->workView.last.size() > kMaxLastViews)
            page->workView.last.erase(page->workView.last.begin());
    }
    page->workView.now = s;
    markDamaged(page);
    return true;
}

WorkViewState fitFrames(const Page *page, const std::vector<const Frame *> &frames)
{
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const Frame *f : frames) {
        const PaperRect r = frameRectOf(*f);
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    }
    if (frames.empty())
        return {};
    return fitting(page, x0, y0, x1 - x0, y1 - y0);
}

} // namespace

WorkViewState workViewOf(Page *page)
{
    if (!page)
        return {};
    if (!(page->workView.now.scale > 0.0))
        page->workView.now = paperFit(page);
    return page->workView.now;
}

WorkViewState workViewOf(Page *page, int32_t pixelWidth, int32_t pixelHeight)
{
    if (!page)
        return {};
    if (!(page->workView.now.scale > 0.0)) {
        const PaperSize p = paperSizeOf(page);
        page->workView.now = fittingIn(pixelWidth, pixelHeight, 0.0, 0.0, p.width, p.height);
    }
    return page->workView.now;
}

bool workViewFitPaper()
{
    Page *page = model().currentPage();
    if (!page) {
        setLastError("VexUtilWorkViewFitPaper: there is no page.");
        return false;
    }
    return setWorkView(page, paperFit(page));
}

bool workViewFitAllFrames()
{
    Page *page = model().currentPage();
    if (!page) {
        setLastError("VexUtilWorkViewFitAllFrames: there is no page.");
        return false;
    }
    std::vector<const Frame *> frames;
    for (const auto &f : page->frames)
        frames.push_back(f.get());
    return setWorkView(page, fitFrames(page, frames));
}

bool workViewFitSelectedFrames()
{
    Page *page = model().currentPage();
    if (!page) {
        setLastError("VexUtilWorkViewFitSelectFrames: there is no page.");
        return false;
    }
    std::vector<const Frame *> frames;
    for (const PickEntry &p : modelState().picks.entries)
        if (p.type == PickObject_Frame)
            if (const Frame *f = model().findFrame(p.object); f && f->page == page)
                frames.push_back(f);
    // Nothing picked: the current frame is the selection.
    if (frames.empty())
        if (const Frame *f = model().currentFrame())
            frames.push_back(f);
    return setWorkView(page, fitFrames(page, frames));
}

bool workViewLast()
{
    Page *page = model().currentPage();
    if (!page || page->workView.last.empty()) {
        setLastError("VexUtilWorkViewLastView: there is no earlier work-area view.");
        return false;
    }
    page->workView.now = page->workView.last.back();
    page->workView.last.pop_back();
    markDamaged(page);
    return true;
}

} // namespace vx
