// Page and frame operations: the page protocol with the host and the state
// changes of the frame and page group. Every operation finishes its changes
// to the model first and announces them last, so that receivers that call
// back into the engine see a consistent model and cannot pull it away from
// under the operation.
#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Messages.h"
#include "core/StateBus.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "style/StyleStore.h"

#include <algorithm>

namespace vx {
namespace {

class Announcements {
public:
    void add(StateChange_e kind, VexUniqueID_t id) { events_.push_back(makeEvent(kind, id)); }
    // The page's top frame became active (kind) and is the new top frame.
    void addTop(const Page *page, StateChange_e activeKind)
    {
        const Frame *top = page ? page->top() : nullptr;
        if (!top)
            return;
        add(activeKind, top->id);
        add(StateChange_NewTopFrame, top->id);
    }
    void flush()
    {
        const auto events = std::move(events_);
        events_.clear();
        for (const auto &e : events)
            emitStateChange(e);
    }

private:
    std::vector<StateEvent> events_;
};

Frame *addFrame(Page &page)
{
    ++page.framesMade;
    page.frames.push_back(std::make_unique<Frame>(&page, "Frame " + std::to_string(page.framesMade)));
    return page.frames.back().get();
}

std::vector<std::unique_ptr<Frame>>::iterator positionOf(Page &page, const Frame *frame)
{
    return std::find_if(page.frames.begin(), page.frames.end(),
                        [&](const std::unique_ptr<Frame> &f) { return f.get() == frame; });
}

std::unique_ptr<Page> detachPage(Page *page)
{
    Model &m = model();
    auto it = std::find_if(m.pages.begin(), m.pages.end(),
                           [&](const std::unique_ptr<Page> &p) { return p.get() == page; });
    std::unique_ptr<Page> detached = std::move(*it);
    m.pages.erase(it);
    return detached;
}

Frame *requireFrame(VexUniqueID_t frameID)
{
    Frame *frame = model().findFrame(frameID);
    if (!frame)
        setLastError("There is no frame with unique id " + std::to_string(frameID) + ".");
    return frame;
}

} // namespace

void callNewCurrent(VexPageHandle_t handle)
{
    const auto reg = coreState().host.pageNewCurrent;
    if (!reg)
        return;
    try {
        reg.fn(handle, reg.client);
    } catch (...) {
        reportCurrentException("page new-current callback");
    }
}

void callPageDestroy(VexPageHandle_t handle)
{
    const auto reg = coreState().host.pageDestroy;
    if (!reg)
        return;
    try {
        reg.fn(handle, reg.client);
    } catch (...) {
        reportCurrentException("page-destroy callback");
    }
}

void markDamaged(Page *page, bool fullRedraw)
{
    if (!page)
        return;
    page->damaged = true;
    page->fullRedraw = page->fullRedraw || fullRedraw;
}

Page *createPage(VexPageHandle_t handle)
{
    model().endWalk();
    model().pages.push_back(std::make_unique<Page>(handle));
    Page *page = model().pages.back().get();
    const VexUniqueID_t id = page->id;
    model().current = page;
    model().dirty = true;
    markDamaged(page);
    callNewCurrent(handle);
    emitStateChange(StateChange_PageCreated, id);
    return model().findPage(id);
}

bool requestNewPage()
{
    const auto reg = coreState().host.pageCreate;
    if (!reg)
        return createPage(0) != nullptr;
    const size_t before = model().pages.size();
    VexBoolean_t answer = FALSE;
    try {
        answer = reg.fn(nullptr, reg.client);
    } catch (...) {
        reportCurrentException("page-create callback");
        answer = FALSE;
    }
    if (answer != TRUE) {
        setLastError("The host refused to create a new page.");
        return false;
    }
    if (model().pages.size() <= before) {
        setLastError("The host accepted the new page but did not create it.");
        return false;
    }
    return true;
}

bool deleteCurrentPage()
{
    Model &m = model();
    Page *page = m.current;
    if (!page) {
        setLastError("There is no page to delete.");
        return false;
    }
    m.endWalk();
    const size_t index = m.indexOf(page);
    std::unique_ptr<Page> doomed = detachPage(page);
    const VexUniqueID_t id = doomed->id;
    const VexPageHandle_t handle = doomed->handle;
    doomed.reset();
    m.current = m.pages.empty() ? nullptr : m.pages[index > 0 ? index - 1 : 0].get();
    m.dirty = true;
    markDamaged(m.current);
    const bool another = m.current != nullptr;
    const VexPageHandle_t nextHandle = another ? m.current->handle : 0;
    callPageDestroy(handle);
    if (another)
        callNewCurrent(nextHandle);
    emitStateChange(StateChange_PageStructure, id);
    return true;
}

bool setCurrentPage(VexUniqueID_t pageID)
{
    Model &m = model();
    Page *page = m.findPage(pageID);
    if (!page) {
        setLastError("There is no page with unique id " + std::to_string(pageID) + ".");
        return false;
    }
    if (page == m.current)
        return true;
    m.endWalk();
    m.current = page;
    markDamaged(page);
    Announcements out;
    out.add(StateChange_FrameOrPage, page->id);
    if (Frame *top = page->top())
        out.add(StateChange_NewActiveFrame, top->id);
    callNewCurrent(page->handle);
    out.flush();
    return true;
}

Frame *createFrame(bool useSuppliedSize, double x, double y, double width, double height)
{
    if (useSuppliedSize && !(width > 0.0 && height > 0.0)) {
        setLastError("A frame needs a positive width and height.");
        return nullptr;
    }
    if (!model().current && !requestNewPage())
        return nullptr;
    Model &m = model();
    if (!m.current) {
        setLastError("There is no page for the new frame.");
        return nullptr;
    }
    m.endWalk();
    Page *page = m.current;
    Frame *frame = addFrame(*page);
    const VexUniqueID_t id = frame->id;
    if (useSuppliedSize) {
        putStyle(frame->styles, "FrameLayout/XYPos/X", StyleDatum::ofDouble(x));
        putStyle(frame->styles, "FrameLayout/XYPos/Y", StyleDatum::ofDouble(y));
        putStyle(frame->styles, "FrameLayout/Width", StyleDatum::ofDouble(width));
        putStyle(frame->styles, "FrameLayout/Height", StyleDatum::ofDouble(height));
    }
    m.dirty = true;
    markDamaged(page);
    Announcements out;
    out.addTop(page, StateChange_NewCurrentFrame);
    out.flush();
    return model().findFrame(id);
}

bool deleteFrame(VexUniqueID_t frameID)
{
    Frame *frame = requireFrame(frameID);
    if (!frame)
        return false;
    Model &m = model();
    m.endWalk();
    Page *page = frame->page;
    const bool wasTop = page->top() == frame;
    page->frames.erase(positionOf(*page, frame));
    m.dirty = true;
    markDamaged(page);
    Announcements out;
    out.add(StateChange_FrameDeleted, frameID);
    // A page never stays without a frame.
    if (page->frames.empty()) {
        addFrame(*page);
        out.addTop(page, StateChange_NewCurrentFrame);
    } else if (wasTop) {
        out.addTop(page, StateChange_NewActiveFrame);
    }
    out.flush();
    return true;
}

bool popFrame(VexUniqueID_t frameID)
{
    Frame *frame = requireFrame(frameID);
    if (!frame)
        return false;
    Model &m = model();
    Page *page = frame->page;
    const bool pageChanges = page != m.current;
    if (!pageChanges && page->top() == frame)
        return true;
    m.endWalk();
    auto it = positionOf(*page, frame);
    std::rotate(it, it + 1, page->frames.end());
    m.current = page;
    m.dirty = true;
    markDamaged(page);
    Announcements out;
    out.addTop(page, StateChange_NewActiveFrame);
    if (pageChanges)
        callNewCurrent(page->handle);
    out.flush();
    return true;
}

bool pushFrame(VexUniqueID_t frameID)
{
    Frame *frame = requireFrame(frameID);
    if (!frame)
        return false;
    Model &m = model();
    Page *page = frame->page;
    if (page->frames.front().get() == frame)
        return true;
    m.endWalk();
    const bool wasTop = page->top() == frame;
    auto it = positionOf(*page, frame);
    std::rotate(page->frames.begin(), it, it + 1);
    m.dirty = true;
    markDamaged(page);
    Announcements out;
    if (wasTop)
        out.addTop(page, StateChange_NewActiveFrame);
    else
        out.add(StateChange_PageOrFrameMoved, frameID);
    out.flush();
    return true;
}

bool activateFrameAt(double paperX, double paperY)
{
    Page *page = model().current;
    if (!page)
        return false;
    for (auto it = page->frames.rbegin(); it != page->frames.rend(); ++it) {
        const Frame &f = **it;
        const double x = frameNumber(f, "FrameLayout/XYPos/X");
        const double y = frameNumber(f, "FrameLayout/XYPos/Y");
        const double w = frameNumber(f, "FrameLayout/Width");
        const double h = frameNumber(f, "FrameLayout/Height");
        if (paperX >= x && paperX <= x + w && paperY >= y && paperY <= y + h)
            return popFrame(f.id);
    }
    return false;
}

bool newLayout()
{
    Model &m = model();
    m.endWalk();
    if (!m.current && !requestNewPage())
        return false;
    Page *keep = m.current;
    if (!keep) {
        setLastError("There is no page for the new layout.");
        return false;
    }
    // Other pages go, each through the host's page-destroy callback.
    std::vector<VexPageHandle_t> destroyed;
    for (size_t k = m.pages.size(); k-- > 0;) {
        if (m.pages[k].get() == keep)
            continue;
        destroyed.insert(destroyed.begin(), m.pages[k]->handle);
        m.pages.erase(m.pages.begin() + static_cast<std::ptrdiff_t>(k));
    }
    keep->frames.clear();
    keep->framesMade = 0;
    const VexUniqueID_t frameID = addFrame(*keep)->id;
    markDamaged(keep);
    m.dirty = false;
    for (VexPageHandle_t handle : destroyed)
        callPageDestroy(handle);
    emitStateChange(StateChange_CompleteReset, frameID);
    return true;
}

void releaseLayout()
{
    Model &m = model();
    m.endWalk();
    std::vector<VexPageHandle_t> handles;
    for (const auto &p : m.pages)
        handles.push_back(p->handle);
    m.pages.clear();
    m.current = nullptr;
    for (auto it = handles.rbegin(); it != handles.rend(); ++it)
        callPageDestroy(*it);
}

} // namespace vx
