#include "model/StyleAccess.h"

#include "core/Messages.h"
#include "core/StateBus.h"
#include "model/FrameLinks.h"
#include "model/Maps.h"
#include "model/ModelState.h"
#include "style/StyleSchema.h"
#include "style/StyleState.h"

#include <algorithm>

namespace vx {
namespace {

struct Target {
    StyleBag *bag = nullptr;
    Page *page = nullptr; // damaged after a change
    VexUniqueID_t uniqueID = 0;
    std::string error;
};

Target resolveTarget(StyleScope scope, VexUniqueID_t uniqueID)
{
    Model &m = model();
    Target t;
    if (scope == StyleScope::Global) {
        t.bag = &styleState().globalStyles;
        t.page = m.current;
        return t;
    }
    Frame *frame = nullptr;
    Page *page = nullptr;
    if (uniqueID != 0) {
        frame = m.findFrame(uniqueID);
        page = frame ? frame->page : m.findPage(uniqueID);
        if (!page) {
            t.error = "There is no frame or page with unique id " + std::to_string(uniqueID) + ".";
            return t;
        }
    } else {
        frame = m.currentFrame();
        page = m.currentPage();
    }
    if (scope == StyleScope::Page) {
        if (!page) {
            t.error = "There is no page.";
            return t;
        }
        t.bag = &page->styles;
        t.page = page;
        t.uniqueID = page->id;
        return t;
    }
    if (!frame) {
        t.error = page ? "The page has no frame." : "There is no frame.";
        return t;
    }
    t.bag = &frame->styles;
    t.page = frame->page;
    t.uniqueID = frame->id;
    return t;
}

// Every listener hears of the write.
SetValueReturnCode_e tell(const StyleAddress &a, SetValueReturnCode_e code, const StyleDatum *taken = nullptr)
{
    // A copy: a listener may come or go while it is told.
    const auto listeners = modelState().styleWriteListeners;
    const StyleWrite write{a, code, taken};
    for (const auto &l : listeners)
        l.first(write, l.second);
    return code;
}

SetValueReturnCode_e refused(const StyleAddress &a, SetValueReturnCode_e code, const std::string &text)
{
    return tell(a, refuseStyleWrite(code, text));
}

void announce(Page *page, VexUniqueID_t uniqueID, const StyleAddress &a)
{
    model().dirty = true;
    markDamaged(page, true);
    StateEvent event = makeEvent(StateChange_Style, uniqueID);
    event.styleParameters = a.path;
    if (a.offset1 >= 1) {
        event.hasIntegerArgument = true;
        event.integerArgument = a.offset1;
    }
    emitStateChange(event);
}

// ---- the map scopes and the active map sets ----------------------------------

bool isActiveMapsGroup(const std::string &group)
{
    return group == "ActiveFieldMaps" || group == "ActiveLineMaps";
}

Frame *frameOfAddress(const StyleAddress &a, std::string &error)
{
    Model &m = model();
    Frame *f = a.uniqueID != 0 ? m.findFrame(a.uniqueID) : m.currentFrame();
    if (!f)
        error = a.uniqueID != 0 ? "There is no frame with unique id " + std::to_string(a.uniqueID) + "."
                                : "There is no frame.";
    return f;
}

SetValueReturnCode_e setOnMaps(const StyleAddress &a, const std::string &path, const StyleInput &input,
                               bool lineMaps)
{
    std::string error;
    Frame *f = frameOfAddress(a, error);
    if (!f)
        return refused(a, SetValueReturnCode_NoAttachedFrameError, error);
    const auto bags = mapStyleBags(*f, lineMaps, a.hasObjects, a.objects, a.offset1, error);
    if (bags.empty())
        return refused(a,
                       frameHasZones(*f) ? SetValueReturnCode_InvalidVarOrZone
                                         : SetValueReturnCode_NoAttachedDatasetError,
                       error);
    const StyleConversion c = convertStyleValue(path, input);
    if (c.code != SetValueReturnCode_Ok)
        return refused(a, c.code, c.error);
    std::string invalid;
    if (!checkMapValue(*f, lineMaps, path, c.datum, invalid))
        return refused(a, SetValueReturnCode_InvalidVarOrZone, invalid);
    if (!findSchemaEntry(path))
        noteUnknownStylePath(path);
    bool changed = false;
    for (StyleBag *bag : bags)
        changed = takeStyle(*bag, path, c.datum) || changed;
    if (!changed)
        return tell(a, SetValueReturnCode_DuplicateValue);
    styleValueTaken();
    tell(a, SetValueReturnCode_Ok);
    announce(f->page, f->id, a);
    if (lineMaps && a.path.size() > 1 && a.path[1] == "Assign")
        emitStateChange(StateChange_LineMapAssignment, f->id);
    return SetValueReturnCode_Ok;
}

SetValueReturnCode_e setActiveMaps(const StyleAddress &a, const StyleInput &input)
{
    std::string error;
    Frame *f = frameOfAddress(a, error);
    if (!f)
        return refused(a, SetValueReturnCode_NoAttachedFrameError, error);
    if (!input.set)
        return refused(a, SetValueReturnCode_TypeMismatch,
                       "\"" + a.path.front() + "\" takes a set of map numbers.");
    const bool lineMaps = a.path.front() == "ActiveLineMaps";
    const SetValueReturnCode_e code = lineMaps ? setActiveLineMaps(*f, *input.set, a.assignOp)
                                               : setActiveFieldMaps(*f, *input.set, a.assignOp);
    tell(a, code);
    if (code == SetValueReturnCode_Ok) {
        styleValueTaken();
        announce(f->page, f->id, a);
    }
    return code;
}

GetValueReturnCode_e getFromMaps(const StyleAddress &a, const std::string &path, bool lineMaps, StyleDatum &out)
{
    std::string error;
    Frame *f = frameOfAddress(a, error);
    if (!f) {
        setLastError(error);
        return GetValueReturnCode_ContextError;
    }
    if (isActiveMapsGroup(a.path.front())) {
        out = StyleDatum::ofSet(lineMaps ? activeLineMaps(*f) : activeFieldMaps(*f));
        return GetValueReturnCode_Ok;
    }
    const auto bags = mapStyleBags(*f, lineMaps, false, {}, a.offset1, error);
    if (bags.empty()) {
        setLastError(error);
        return GetValueReturnCode_ContextError;
    }
    const auto value = readStyle(*bags.front(), path);
    if (!value) {
        setLastError("The style path \"" + path + "\" names nothing.");
        return GetValueReturnCode_UnknownPath;
    }
    out = *value;
    return GetValueReturnCode_Ok;
}

// "Paper" "PaperSizeInfo" ... is another name of the engine-wide paper sizes
// "GlobalPaper" "PaperSizeInfo" ... (model/Paper.h).
bool namesPaperSizeInfo(const StyleAddress &a)
{
    return a.path.size() > 1 && a.path[0] == "Paper" && a.path[1] == "PaperSizeInfo";
}

StyleAddress asGlobalPaper(const StyleAddress &a)
{
    StyleAddress global = a;
    global.path[0] = "GlobalPaper";
    return global;
}

} // namespace

SetValueReturnCode_e styleSet(const StyleAddress &a, const StyleInput &input)
{
    if (namesPaperSizeInfo(a))
        return styleSet(asGlobalPaper(a), input);
    styleState().lastError.clear();
    if (a.path.empty())
        return refused(a, SetValueReturnCode_InvalidCommandOption, "The style path is empty.");
    const std::string path = joinStylePath(a.path);
    const StyleScope scope = scopeOfPath(a.path);
    if (scope == StyleScope::FieldMap || scope == StyleScope::LineMap)
        return setOnMaps(a, path, input, scope == StyleScope::LineMap);
    if (isActiveMapsGroup(a.path.front()))
        return setActiveMaps(a, input);
    Target t = resolveTarget(scope, a.uniqueID);
    if (!t.bag)
        return refused(a, SetValueReturnCode_NoAttachedFrameError, t.error);
    StyleDatum taken;
    const SetValueReturnCode_e code = writeStyle(*t.bag, a, input, taken);
    if (code != SetValueReturnCode_Ok)
        return tell(a, code);
    tell(a, code, &taken);
    styleValueTaken();
    announce(t.page, t.uniqueID, a);
    // A frame's own link values, or what its links share (the frame is
    // looked up again: telling may call out).
    if (scope == StyleScope::Frame)
        if (Frame *frame = model().findFrame(t.uniqueID)) {
            if (path.compare(0, 28, "GlobalLinking/BetweenFrames/") == 0)
                frameLinkingChanged(*frame, path);
            else
                shareLinkedValues(*frame, linksOfStylePath(path));
        }
    return SetValueReturnCode_Ok;
}

GetValueReturnCode_e styleGet(const StyleAddress &a, StyleDatum &out)
{
    if (namesPaperSizeInfo(a))
        return styleGet(asGlobalPaper(a), out);
    if (a.path.empty()) {
        setLastError("The style path is empty.");
        return GetValueReturnCode_SyntaxError;
    }
    const std::string path = joinStylePath(a.path);
    const StyleScope scope = scopeOfPath(a.path);
    if (scope == StyleScope::FieldMap || scope == StyleScope::LineMap || isActiveMapsGroup(a.path.front()))
        return getFromMaps(a, path, scope == StyleScope::LineMap || a.path.front() == "ActiveLineMaps", out);
    Target t = resolveTarget(scope, a.uniqueID);
    if (!t.bag) {
        setLastError(t.error);
        return GetValueReturnCode_ContextError;
    }
    const SchemaEntry *entry = findSchemaEntry(path);
    if (entry && entry->maxOffset > 0 && (a.offset1 < 1 || a.offset1 > entry->maxOffset)) {
        setLastError("\"" + path + "\" needs an object number from 1 to " + std::to_string(entry->maxOffset) + ".");
        return GetValueReturnCode_SyntaxError;
    }
    const auto value = readStyle(*t.bag, path, a.offset1, a.offset2);
    if (!value) {
        setLastError("The style path \"" + path + "\" names nothing.");
        return GetValueReturnCode_UnknownPath;
    }
    out = *value;
    return GetValueReturnCode_Ok;
}

SetValueReturnCode_e styleSetPath(const std::vector<std::string> &path, const StyleInput &input, LgIndex_t offset1)
{
    StyleAddress a;
    a.path = path;
    a.offset1 = offset1;
    return styleSet(a, input);
}

std::optional<StyleDatum> styleGetPath(const std::vector<std::string> &path, VexUniqueID_t uniqueID)
{
    StyleAddress a;
    a.path = path;
    a.uniqueID = uniqueID;
    StyleDatum d;
    if (styleGet(a, d) != GetValueReturnCode_Ok)
        return std::nullopt;
    return d;
}

void addStyleWriteListener(StyleWriteListener listener, void *client)
{
    modelState().styleWriteListeners.emplace_back(listener, client);
}

void removeStyleWriteListener(StyleWriteListener listener, void *client)
{
    auto &listeners = modelState().styleWriteListeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), std::make_pair(listener, client)),
                    listeners.end());
}

} // namespace vx
