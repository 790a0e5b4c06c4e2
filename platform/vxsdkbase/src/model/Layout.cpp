// Page and frame operations: the page protocol with the host and the state
// changes of the frame and page group.
#include "model/Model.h"

#include "core/Api.h"
#include "core/Engine.h"
#include "core/Messages.h"
#include "state/StateBus.h"

#include <algorithm>

namespace vx {
namespace {

void callNewCurrent(const Page *page)
{
    const auto reg = engine().host.pageNewCurrent;
    if (!reg || !page)
        return;
    try {
        reg.fn(page->handle, reg.client);
    } catch (...) {
        reportCurrentException("page new-current callback");
    }
}

void callPageDestroy(const Page *page)
{
    const auto reg = engine().host.pageDestroy;
    if (!reg)
        return;
    try {
        reg.fn(page->handle, reg.client);
    } catch (...) {
        reportCurrentException("page-destroy callback");
    }
}

void announceTop(const Page *page, StateChange_e activeKind)
{
    const Frame *top = page ? page->top() : nullptr;
    if (!top)
        return;
    emitStateChange(activeKind, top->id);
    emitStateChange(StateChange_NewTopFrame, top->id);
}

Frame *addFrame(Page &page)
{
    ++page.framesMade;
    page.frames.push_back(std::make_unique<Frame>(&page, "Frame " + std::to_string(page.framesMade)));
    return page.frames.back().get();
}

// Removes a frame from its page; a page left without frames gets a new
// default frame.
void removeFrame(Frame *frame)
{
    Engine &e = engine();
    Page *page = frame->page;
    const VexUniqueID_t id = frame->id;
    const bool wasTop = page->top() == frame;
    auto it = std::find_if(page->frames.begin(), page->frames.end(),
                           [&](const std::unique_ptr<Frame> &f) { return f.get() == frame; });
    std::unique_ptr<Frame> removed = std::move(*it);
    page->frames.erase(it);
    removed.reset();
    e.model.dirty = true;
    markDamaged(page);
    emitStateChange(StateChange_FrameDeleted, id);
    if (page->frames.empty()) {
        addFrame(*page);
        announceTop(page, StateChange_NewCurrentFrame);
    } else if (wasTop) {
        announceTop(page, StateChange_NewActiveFrame);
    }
}

std::unique_ptr<Page> detachPage(Page *page)
{
    Model &m = engine().model;
    auto it = std::find_if(m.pages.begin(), m.pages.end(),
                           [&](const std::unique_ptr<Page> &p) { return p.get() == page; });
    std::unique_ptr<Page> detached = std::move(*it);
    m.pages.erase(it);
    return detached;
}

} // namespace

void markDamaged(Page *page, bool fullRedraw)
{
    if (!page)
        return;
    page->damaged = true;
    page->fullRedraw = page->fullRedraw || fullRedraw;
}

Page *createPage(VexPageHandle_t handle)
{
    Engine &e = engine();
    e.model.endWalk();
    e.model.pages.push_back(std::make_unique<Page>(handle));
    Page *page = e.model.pages.back().get();
    e.model.current = page;
    e.model.dirty = true;
    markDamaged(page);
    callNewCurrent(page);
    emitStateChange(StateChange_PageCreated, page->id);
    return page;
}

bool requestNewPage()
{
    Engine &e = engine();
    const auto reg = e.host.pageCreate;
    if (!reg)
        return createPage(0) != nullptr;
    const size_t before = e.model.pages.size();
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
    if (e.model.pages.size() <= before) {
        setLastError("The host accepted the new page but did not create it.");
        return false;
    }
    return true;
}

bool deleteCurrentPage()
{
    Engine &e = engine();
    Model &m = e.model;
    Page *page = m.current;
    if (!page) {
        setLastError("There is no page to delete.");
        return false;
    }
    m.endWalk();
    const size_t index = m.indexOf(page);
    std::unique_ptr<Page> doomed = detachPage(page);
    m.current = m.pages.empty() ? nullptr : m.pages[std::min(index, m.pages.size()) - (index > 0 ? 1 : 0)].get();
    m.dirty = true;
    callPageDestroy(doomed.get());
    const VexUniqueID_t id = doomed->id;
    doomed.reset();
    if (m.current) {
        markDamaged(m.current);
        callNewCurrent(m.current);
    }
    emitStateChange(StateChange_PageStructure, id);
    return true;
}

bool setCurrentPage(VexUniqueID_t pageID)
{
    Model &m = engine().model;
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
    callNewCurrent(page);
    emitStateChange(StateChange_FrameOrPage, page->id);
    if (Frame *top = page->top())
        emitStateChange(StateChange_NewActiveFrame, top->id);
    return true;
}

Frame *createFrame(bool useSuppliedSize, double x, double y, double width, double height)
{
    Engine &e = engine();
    if (useSuppliedSize && !(width > 0.0 && height > 0.0)) {
        setLastError("A frame needs a positive width and height.");
        return nullptr;
    }
    if (!e.model.current && !requestNewPage())
        return nullptr;
    e.model.endWalk();
    Page *page = e.model.current;
    Frame *frame = addFrame(*page);
    if (useSuppliedSize) {
        frame->styles["FrameLayout/XYPos/X"] = StyleDatum::ofDouble(x);
        frame->styles["FrameLayout/XYPos/Y"] = StyleDatum::ofDouble(y);
        frame->styles["FrameLayout/Width"] = StyleDatum::ofDouble(width);
        frame->styles["FrameLayout/Height"] = StyleDatum::ofDouble(height);
    }
    e.model.dirty = true;
    markDamaged(page);
    announceTop(page, StateChange_NewCurrentFrame);
    return frame;
}

bool deleteFrame(VexUniqueID_t frameID)
{
    Frame *frame = engine().model.findFrame(frameID);
    if (!frame) {
        setLastError("There is no frame with unique id " + std::to_string(frameID) + ".");
        return false;
    }
    removeFrame(frame);
    return true;
}

bool popFrame(VexUniqueID_t frameID)
{
    Engine &e = engine();
    Frame *frame = e.model.findFrame(frameID);
    if (!frame) {
        setLastError("There is no frame with unique id " + std::to_string(frameID) + ".");
        return false;
    }
    Page *page = frame->page;
    const bool pageChanges = page != e.model.current;
    if (!pageChanges && page->top() == frame)
        return true;
    e.model.endWalk();
    auto it = std::find_if(page->frames.begin(), page->frames.end(),
                           [&](const std::unique_ptr<Frame> &f) { return f.get() == frame; });
    std::rotate(it, it + 1, page->frames.end());
    if (pageChanges) {
        e.model.current = page;
        callNewCurrent(page);
    }
    e.model.dirty = true;
    markDamaged(page);
    announceTop(page, StateChange_NewActiveFrame);
    return true;
}

bool pushFrame(VexUniqueID_t frameID)
{
    Engine &e = engine();
    Frame *frame = e.model.findFrame(frameID);
    if (!frame) {
        setLastError("There is no frame with unique id " + std::to_string(frameID) + ".");
        return false;
    }
    Page *page = frame->page;
    if (page->frames.front().get() == frame)
        return true;
    e.model.endWalk();
    const bool wasTop = page->top() == frame;
    auto it = std::find_if(page->frames.begin(), page->frames.end(),
                           [&](const std::unique_ptr<Frame> &f) { return f.get() == frame; });
    std::rotate(page->frames.begin(), it, it + 1);
    e.model.dirty = true;
    markDamaged(page);
    if (wasTop)
        announceTop(page, StateChange_NewActiveFrame);
    else
        emitStateChange(StateChange_PageOrFrameMoved, frame->id);
    return true;
}

namespace {

double frameNumber(const Frame &f, const char *key, double fallback)
{
    auto it = f.styles.find(key);
    return it != f.styles.end() && it->second.isNumber() ? it->second.number() : fallback;
}

} // namespace

bool activateFrameAt(double paperX, double paperY)
{
    Page *page = engine().model.current;
    if (!page)
        return false;
    for (auto it = page->frames.rbegin(); it != page->frames.rend(); ++it) {
        const Frame &f = **it;
        const double x = frameNumber(f, "FrameLayout/XYPos/X", 1.0);
        const double y = frameNumber(f, "FrameLayout/XYPos/Y", 0.25);
        const double w = frameNumber(f, "FrameLayout/Width", 9.0);
        const double h = frameNumber(f, "FrameLayout/Height", 8.0);
        if (paperX >= x && paperX <= x + w && paperY >= y && paperY <= y + h)
            return popFrame(f.id);
    }
    return false;
}

bool newLayout()
{
    Engine &e = engine();
    Model &m = e.model;
    m.endWalk();
    if (!m.current && !requestNewPage())
        return false;
    Page *keep = m.current;
    // Other pages go, each through the host's page-destroy callback.
    std::vector<Page *> others;
    for (const auto &p : m.pages)
        if (p.get() != keep)
            others.push_back(p.get());
    for (Page *p : others) {
        std::unique_ptr<Page> doomed = detachPage(p);
        callPageDestroy(doomed.get());
    }
    keep->frames.clear();
    keep->framesMade = 0;
    addFrame(*keep);
    markDamaged(keep);
    m.dirty = false;
    emitStateChange(StateChange_CompleteReset, keep->top()->id);
    return true;
}

void releaseLayout()
{
    Model &m = engine().model;
    m.endWalk();
    while (!m.pages.empty()) {
        std::unique_ptr<Page> doomed = std::move(m.pages.back());
        m.pages.pop_back();
        if (m.current == doomed.get())
            m.current = nullptr;
        callPageDestroy(doomed.get());
    }
    m.current = nullptr;
}

} // namespace vx
