#include "model/Paper.h"

#include "core/Messages.h"
#include "core/StateBus.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "model/StyleAccess.h"
#include "style/StyleStore.h"

#include <algorithm>
#include <utility>

namespace vx {
namespace {

const char *const kPaperNames[kPaperSizeCount] = {"Letter", "Double", "A4", "A3", "Custom1", "Custom2"};

// The number of a page's path; fallback without a page.
double pageValue(const Page *page, const std::string &path, double fallback)
{
    return page ? pageNumber(*page, path, fallback) : fallback;
}

} // namespace

const char *paperSizeName(int paperSize)
{
    return paperSize >= 0 && paperSize < kPaperSizeCount ? kPaperNames[paperSize] : nullptr;
}

PaperSize paperSizeInfo(int paperSize)
{
    const char *name = paperSizeName(paperSize);
    const std::string base = std::string("GlobalPaper/PaperSizeInfo/") + (name ? name : kPaperNames[0]) + "/";
    PaperSize p;
    p.width = globalNumber(base + "Width", 8.5);
    p.height = globalNumber(base + "Height", 11.0);
    return p;
}

PaperSize paperSizeOf(const Page *page)
{
    PaperSize p = paperSizeInfo(static_cast<int>(pageValue(page, "Paper/PaperSize", 0)));
    // The sizes are kept portrait; landscape turns them.
    if (p.width > p.height)
        std::swap(p.width, p.height);
    if (pageValue(page, "Paper/OrientPortrait", 0) == 0.0)
        std::swap(p.width, p.height);
    return p;
}

bool framesBoundingBox(const Page &page, PaperRect &box)
{
    if (page.frames.empty())
        return false;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    bool first = true;
    for (const auto &f : page.frames) {
        const PaperRect r = frameRectOf(*f);
        x0 = first ? r.x : std::min(x0, r.x);
        y0 = first ? r.y : std::min(y0, r.y);
        x1 = first ? r.x + r.w : std::max(x1, r.x + r.w);
        y1 = first ? r.y + r.h : std::max(y1, r.y + r.h);
        first = false;
    }
    box = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

bool fitFramesToPaper(Page &page)
{
    PaperRect box;
    if (!framesBoundingBox(page, box) || !(box.w > 0.0 && box.h > 0.0)) {
        setLastError("There are no frames to fit to the paper.");
        return false;
    }
    const PaperSize paper = paperSizeOf(&page);
    double margin = kPaperFitMargin;
    if (paper.width <= 2.0 * margin || paper.height <= 2.0 * margin)
        margin = 0.0;
    const double roomW = paper.width - 2.0 * margin;
    const double roomH = paper.height - 2.0 * margin;
    const double scale = std::min(roomW / box.w, roomH / box.h);
    const double left = margin + 0.5 * (roomW - scale * box.w);
    const double top = margin + 0.5 * (roomH - scale * box.h);

    std::vector<VexUniqueID_t> ids;
    for (const auto &f : page.frames) {
        const PaperRect r = frameRectOf(*f);
        putStyle(f->styles, "FrameLayout/XYPos/X", StyleDatum::ofDouble(left + (r.x - box.x) * scale));
        putStyle(f->styles, "FrameLayout/XYPos/Y", StyleDatum::ofDouble(top + (r.y - box.y) * scale));
        putStyle(f->styles, "FrameLayout/Width", StyleDatum::ofDouble(r.w * scale));
        putStyle(f->styles, "FrameLayout/Height", StyleDatum::ofDouble(r.h * scale));
        ids.push_back(f->id);
    }
    model().dirty = true;
    markDamaged(&page);
    for (VexUniqueID_t id : ids) {
        StateEvent event = makeEvent(StateChange_Style, id);
        event.styleParameters = {"FrameLayout"};
        emitStateChange(event);
    }
    return true;
}

} // namespace vx
