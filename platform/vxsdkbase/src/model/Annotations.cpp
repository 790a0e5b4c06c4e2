#include "model/Annotations.h"

#include "core/Messages.h"
#include "model/ModelState.h"
#include "model/Picks.h"

#include <algorithm>

namespace vx {
namespace {

template <typename T>
T *findIn(std::vector<std::unique_ptr<T>> FrameAnnotations::*list, LgIndex_t id, Frame **owner)
{
    if (id == 0)
        return nullptr;
    for (const auto &page : model().pages)
        for (const auto &frame : page->frames)
            for (const auto &item : frame->annotations.*list)
                if (item->id == id) {
                    if (owner)
                        *owner = frame.get();
                    return item.get();
                }
    return nullptr;
}

template <typename T>
LgIndex_t nextIn(std::vector<std::unique_ptr<T>> FrameAnnotations::*list, LgIndex_t id)
{
    for (const auto &page : model().pages)
        for (const auto &frame : page->frames) {
            const auto &items = frame->annotations.*list;
            for (size_t k = 0; k < items.size(); ++k)
                if (items[k]->id == id)
                    return k + 1 < items.size() ? items[k + 1]->id : 0;
        }
    return 0;
}

template <typename T>
bool eraseFrom(std::vector<std::unique_ptr<T>> FrameAnnotations::*list, LgIndex_t id, Frame **owner)
{
    for (const auto &page : model().pages)
        for (const auto &frame : page->frames) {
            auto &items = frame.get()->annotations.*list;
            auto it = std::find_if(items.begin(), items.end(),
                                   [&](const std::unique_ptr<T> &item) { return item->id == id; });
            if (it != items.end()) {
                items.erase(it);
                *owner = frame.get();
                return true;
            }
        }
    return false;
}

Frame *currentFrameFor(const char *functionName)
{
    Frame *f = model().currentFrame();
    if (!f)
        setLastError(std::string(functionName) + ": there is no frame.");
    return f;
}

} // namespace

Text *findText(VexTextID_t id, const char *functionName, Frame **owner)
{
    Text *t = findIn(&FrameAnnotations::texts, id, owner);
    if (!t)
        setLastError(std::string(functionName) + ": " + std::to_string(id) + " names no text.");
    return t;
}

Geom *findGeom(VexGeomID_t id, const char *functionName, Frame **owner)
{
    Geom *g = findIn(&FrameAnnotations::geoms, id, owner);
    if (!g)
        setLastError(std::string(functionName) + ": " + std::to_string(id) + " names no geometry.");
    return g;
}

Text *addText(const char *functionName)
{
    Frame *f = currentFrameFor(functionName);
    if (!f)
        return nullptr;
    auto text = std::make_unique<Text>();
    text->id = newUniqueID();
    f->annotations.texts.push_back(std::move(text));
    annotationChanged(f);
    return f->annotations.texts.back().get();
}

Geom *addGeom(GeomType_e type, const char *functionName)
{
    Frame *f = currentFrameFor(functionName);
    if (!f)
        return nullptr;
    auto geom = std::make_unique<Geom>();
    geom->id = newUniqueID();
    geom->type = type;
    f->annotations.geoms.push_back(std::move(geom));
    annotationChanged(f);
    return f->annotations.geoms.back().get();
}

bool deleteText(VexTextID_t id, const char *functionName)
{
    Frame *owner = nullptr;
    if (!eraseFrom(&FrameAnnotations::texts, id, &owner)) {
        setLastError(std::string(functionName) + ": " + std::to_string(id) + " names no text.");
        return false;
    }
    annotationChanged(owner);
    forgetPickedObject(PickObject_Text, id);
    return true;
}

bool deleteGeom(VexGeomID_t id, const char *functionName)
{
    Frame *owner = nullptr;
    if (!eraseFrom(&FrameAnnotations::geoms, id, &owner)) {
        setLastError(std::string(functionName) + ": " + std::to_string(id) + " names no geometry.");
        return false;
    }
    annotationChanged(owner);
    forgetPickedObject(PickObject_Geom, id);
    return true;
}

VexTextID_t nextText(VexTextID_t id)
{
    return nextIn(&FrameAnnotations::texts, id);
}

VexGeomID_t nextGeom(VexGeomID_t id)
{
    return nextIn(&FrameAnnotations::geoms, id);
}

void annotationChanged(Frame *owner)
{
    if (!owner)
        return;
    model().dirty = true;
    markDamaged(owner->page);
}

} // namespace vx
