#include "model/Picks.h"

#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Messages.h"
#include "core/StateBus.h"
#include "model/Blanking.h"
#include "model/DataLinks.h"
#include "model/FrameStyle.h"
#include "model/Maps.h"
#include "model/ModelState.h"
#include "model/View.h"
#include "style/StyleState.h"
#include "style/StyleStore.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

void announce(StateChange_e kind)
{
    Frame *f = model().currentFrame();
    emitStateChange(kind, f ? f->id : 0);
}

CursorStyle_e cursorOf(MouseMode_e mode)
{
    switch (mode) {
    case MouseMode_Adjust:
        return CursorStyle_AdjusterArrow;
    case MouseMode_Zoom:
        return CursorStyle_Zoom;
    case MouseMode_Translate:
        return CursorStyle_AllDirections;
    case MouseMode_Probe:
        return CursorStyle_Locate;
    case MouseMode_Text:
        return CursorStyle_Text;
    case MouseMode_GeomPolyline:
    case MouseMode_GeomSquare:
    case MouseMode_GeomCircle:
    case MouseMode_GeomRectangle:
    case MouseMode_GeomEllipse:
    case MouseMode_CreateFrame:
    case MouseMode_AddStreamtrace:
        return CursorStyle_Plus;
    case MouseMode_RotateRollerBall:
    case MouseMode_RotateAboutZ:
        return CursorStyle_Rotate;
    case MouseMode_LightSource:
        return static_cast<CursorStyle_e>(18);
    default:
        return CursorStyle_StandardArrow;
    }
}

void showCursor(MouseMode_e mode)
{
    const auto reg = coreState().host.baseCursorStyle;
    Page *page = model().currentPage();
    if (!reg || !page)
        return;
    try {
        reg.fn(cursorOf(mode), page->handle, reg.client);
    } catch (...) {
        reportCurrentException("cursor-style callback");
    }
}

} // namespace

// ---- mouse modes -------------------------------------------------------------

bool isKnownMouseMode(LgIndex_t mode)
{
    switch (mode) {
    case MouseMode_Select:
    case MouseMode_Adjust:
    case MouseMode_Zoom:
    case MouseMode_Translate:
    case MouseMode_Probe:
    case MouseMode_Text:
    case MouseMode_GeomPolyline:
    case MouseMode_GeomSquare:
    case MouseMode_GeomCircle:
    case MouseMode_GeomRectangle:
    case MouseMode_GeomEllipse:
    case MouseMode_CreateFrame:
    case MouseMode_RotateRollerBall:
    case MouseMode_RotateAboutZ:
    case MouseMode_AddStreamtrace:
    case MouseMode_LightSource:
        return true;
    default:
        return false;
    }
}

bool mouseModeValidNow(LgIndex_t mode)
{
    if (!isKnownMouseMode(mode))
        return false;
    Frame *f = model().currentFrame();
    if (!f)
        return mode == MouseMode_Select || mode == MouseMode_CreateFrame;
    const PlotType_e t = framePlotType(*f);
    switch (mode) {
    case MouseMode_RotateRollerBall:
    case MouseMode_RotateAboutZ:
    case MouseMode_LightSource:
    case MouseMode_AddStreamtrace:
        return t == PlotType_Cartesian3D || (mode == MouseMode_AddStreamtrace && t == PlotType_Cartesian2D);
    case MouseMode_Probe:
        return t != PlotType_Sketch;
    case MouseMode_Zoom:
    case MouseMode_Translate:
        return t != PlotType_Sketch;
    default:
        return true;
    }
}

SetValueReturnCode_e setMouseMode(LgIndex_t mode)
{
    StyleState &style = styleState();
    style.lastError.clear();
    if (!isKnownMouseMode(mode)) {
        style.lastError = std::to_string(mode) + " is not a mouse mode.";
        setLastError(style.lastError);
        return SetValueReturnCode_InvalidValue;
    }
    InputState &in = modelState().input;
    if (in.mode == mode)
        return SetValueReturnCode_DuplicateValue;
    in.mode = static_cast<MouseMode_e>(mode);
    in.gesture = Gesture::None;
    in.drawnGeom = 0;
    showCursor(in.mode);
    Frame *f = model().currentFrame();
    StateEvent event = makeEvent(StateChange_MouseMode, f ? f->id : 0);
    event.hasIntegerArgument = true;
    event.integerArgument = mode;
    emitStateChange(event);
    return SetValueReturnCode_Ok;
}

// ---- the pick list -----------------------------------------------------------

PickState &livePicks()
{
    auto &entries = modelState().picks.entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const PickEntry &p) { return !model().findFrame(p.frameID); }),
                  entries.end());
    return modelState().picks;
}

void deselectAll()
{
    PickState &p = livePicks();
    if (p.entries.empty())
        return;
    p.entries.clear();
    announce(StateChange_PickListCleared);
}

bool addPick(const PickEntry &entry)
{
    PickState &p = livePicks();
    for (const PickEntry &e : p.entries)
        if (e.sameObject(entry))
            return false;
    p.entries.push_back(entry);
    announce(StateChange_PickListGrew);
    return true;
}

void removePick(size_t index)
{
    PickState &p = modelState().picks;
    if (index >= p.entries.size())
        return;
    p.entries.erase(p.entries.begin() + static_cast<std::ptrdiff_t>(index));
    announce(p.entries.empty() ? StateChange_PickListCleared : StateChange_PickListShrank);
}

void forgetPickedObject(PickObject_e type, LgIndex_t object)
{
    PickState &p = modelState().picks;
    const size_t before = p.entries.size();
    p.entries.erase(std::remove_if(p.entries.begin(), p.entries.end(),
                                   [&](const PickEntry &e) { return e.type == type && e.object == object; }),
                    p.entries.end());
    if (p.entries.size() != before)
        announce(p.entries.empty() ? StateChange_PickListCleared : StateChange_PickListShrank);
}

const PickEntry *pickAt(int32_t index, const char *functionName)
{
    const auto &entries = livePicks().entries;
    if (index < 1 || static_cast<size_t>(index) > entries.size()) {
        setLastError(std::string(functionName) + ": there is no pick-list entry " + std::to_string(index) + ".");
        return nullptr;
    }
    return &entries[static_cast<size_t>(index) - 1];
}

// ---- clipboard ---------------------------------------------------------------

void copyPicked()
{
    PickState &p = livePicks();
    std::vector<Text> texts;
    std::vector<Geom> geoms;
    for (const PickEntry &e : p.entries) {
        if (e.type == PickObject_Text) {
            if (Text *t = findText(e.object, "VexUtilPickCopy"))
                texts.push_back(*t);
        } else if (e.type == PickObject_Geom) {
            if (Geom *g = findGeom(e.object, "VexUtilPickCopy"))
                geoms.push_back(*g);
        }
    }
    if (texts.empty() && geoms.empty())
        return;
    p.clipTexts = std::move(texts);
    p.clipGeoms = std::move(geoms);
}

void clearPicked()
{
    // Copy the list: deleting an annotation drops its entry.
    const std::vector<PickEntry> entries = livePicks().entries;
    for (const PickEntry &e : entries) {
        if (e.type == PickObject_Text)
            deleteText(e.object, "VexUtilPickClear");
        else if (e.type == PickObject_Geom)
            deleteGeom(e.object, "VexUtilPickClear");
    }
}

int pastePicked()
{
    Frame *f = model().currentFrame();
    if (!f) {
        setLastError("VexUtilPickPaste: there is no frame.");
        return 0;
    }
    const std::vector<Text> texts = modelState().picks.clipTexts;
    const std::vector<Geom> geoms = modelState().picks.clipGeoms;
    if (texts.empty() && geoms.empty())
        return 0;
    std::vector<PickEntry> pasted;
    for (const Geom &g : geoms) {
        auto copy = std::make_unique<Geom>(g);
        copy->id = newUniqueID();
        pasted.push_back({PickObject_Geom, f->id, copy->id, 0, 0});
        f->annotations.geoms.push_back(std::move(copy));
    }
    for (const Text &t : texts) {
        auto copy = std::make_unique<Text>(t);
        copy->id = newUniqueID();
        pasted.push_back({PickObject_Text, f->id, copy->id, 0, 0});
        f->annotations.texts.push_back(std::move(copy));
    }
    annotationChanged(f);
    deselectAll();
    for (const PickEntry &p : pasted)
        addPick(p);
    return static_cast<int>(pasted.size());
}

} // namespace vx
