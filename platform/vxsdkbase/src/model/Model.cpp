#include "model/Model.h"

#include "model/ModelState.h"

#include <algorithm>
#include <atomic>

namespace vx {

VexUniqueID_t newUniqueID()
{
    static std::atomic<VexUniqueID_t> next{1};
    return next++;
}

Frame::Frame(Page *owner, std::string frameName)
    : id(newUniqueID()), name(std::move(frameName)), page(owner),
      aux(newAuxData(AuxDataLocation_Frame, 0))
{
    aux->owner = id;
}

Frame::~Frame()
{
    deleteAuxData(aux);
}

Page::Page(VexPageHandle_t pageHandle) : id(newUniqueID()), handle(pageHandle)
{
}

Page *Model::currentPage() const
{
    if (walking()) {
        if (Frame *f = currentFrame())
            return f->page;
    }
    return current;
}

Frame *Model::activeFrame() const
{
    return current ? current->top() : nullptr;
}

Frame *Model::currentFrame() const
{
    if (walking() && walk_.index < walk_.frames.size()) {
        if (Frame *f = findFrame(walk_.frames[walk_.index]))
            return f;
    }
    return activeFrame();
}

Frame *Model::findFrame(VexUniqueID_t id) const
{
    for (const auto &p : pages)
        for (const auto &f : p->frames)
            if (f->id == id)
                return f.get();
    return nullptr;
}

bool GoneFrames::operator()(VexUniqueID_t frameID)
{
    auto it = gone_.find(frameID);
    if (it == gone_.end())
        it = gone_.emplace(frameID, model().findFrame(frameID) == nullptr).first;
    return it->second;
}

Page *Model::findPage(VexUniqueID_t id) const
{
    for (const auto &p : pages)
        if (p->id == id)
            return p.get();
    return nullptr;
}

size_t Model::indexOf(const Page *page) const
{
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].get() == page)
            return i;
    return pages.size();
}

void Model::startWalk(WalkKind kind)
{
    walk_ = Walk();
    if (!current)
        return;
    auto addPage = [this](const Page *p) {
        for (auto it = p->frames.rbegin(); it != p->frames.rend(); ++it)
            walk_.frames.push_back((*it)->id);
    };
    addPage(current);
    if (kind == WalkKind::AllPages) {
        const size_t start = indexOf(current);
        for (size_t k = 1; k < pages.size(); ++k)
            addPage(pages[(start + k) % pages.size()].get());
    }
    walk_.kind = kind;
}

bool Model::nextWalk()
{
    if (!walking())
        return false;
    while (walk_.index < walk_.frames.size()) {
        ++walk_.index;
        if (walk_.index < walk_.frames.size() && findFrame(walk_.frames[walk_.index]))
            return true;
    }
    return false;
}

void Model::endWalk()
{
    walk_ = Walk();
}

} // namespace vx
