#include "style/StyleStore.h"

#include "core/ArgList.h"
#include "core/Messages.h"
#include "core/StateBus.h"
#include "core/Values.h"
#include "macro/Recorder.h"
#include "model/Maps.h"
#include "model/ModelState.h"
#include "style/StyleNames.h"
#include "style/StyleSchema.h"
#include "style/StyleState.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vx {
namespace {

uint64_t g_styleGeneration = 0;

struct Target {
    StyleBag *bag = nullptr;
    Page *page = nullptr; // damaged after a change
    VexUniqueID_t uniqueID = 0;
    std::string error;
    bool noData = false;
};

Target resolveTarget(StyleScope scope, const std::string &, VexUniqueID_t uniqueID)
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

std::string storageKey(const std::string &path, const SchemaEntry *entry, const StyleAddress &a)
{
    if (entry)
        return entry->maxOffset > 0 ? path + "#" + std::to_string(a.offset1) : path;
    if (a.offset1 < 1 && a.offset2 < 1)
        return path;
    std::string key = path + "#" + std::to_string(a.offset1 < 1 ? 0 : a.offset1);
    if (a.offset2 >= 1)
        key += "#" + std::to_string(a.offset2);
    return key;
}

std::optional<StyleDatum> defaultOf(const SchemaEntry *entry)
{
    if (!entry)
        return std::nullopt;
    switch (entry->type) {
    case StyleType::Double:
        return StyleDatum::ofDouble(entry->defaultNumber);
    case StyleType::Text:
        return StyleDatum::ofText(entry->defaultText ? entry->defaultText : "");
    case StyleType::Set:
        return StyleDatum::ofSet({});
    default:
        return StyleDatum::ofInt(static_cast<LgIndex_t>(entry->defaultNumber));
    }
}

bool bounded(const SchemaEntry &e)
{
    return e.minValue <= e.maxValue;
}

std::optional<LgIndex_t> wholeValue(const StyleInput &in)
{
    if (in.i)
        return in.i;
    if (in.d && std::isfinite(*in.d) && std::floor(*in.d) == *in.d)
        return static_cast<LgIndex_t>(*in.d);
    return std::nullopt;
}

struct Conversion {
    SetValueReturnCode_e code = SetValueReturnCode_Ok;
    std::string error;
    StyleDatum datum;
};

std::string numberText(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

Conversion convert(const std::string &path, const SchemaEntry *entry, const StyleInput &in)
{
    Conversion c;
    auto refuse = [&](SetValueReturnCode_e code, const std::string &text) {
        c.code = code;
        c.error = text;
        return c;
    };
    if (!entry) {
        if (in.s)
            c.datum = StyleDatum::ofText(*in.s);
        else if (in.set)
            c.datum = StyleDatum::ofSet(*in.set);
        else if (in.i && (!in.d || *in.d == static_cast<double>(*in.i)))
            c.datum = StyleDatum::ofInt(*in.i);
        else if (in.d)
            c.datum = StyleDatum::ofDouble(*in.d);
        else
            return refuse(SetValueReturnCode_TypeMismatch, "No value given for \"" + path + "\".");
        return c;
    }
    switch (entry->type) {
    case StyleType::Boolean: {
        const auto v = wholeValue(in);
        if (!v)
            return refuse(SetValueReturnCode_TypeMismatch, "\"" + path + "\" takes TRUE or FALSE.");
        if (*v != 0 && *v != 1)
            return refuse(SetValueReturnCode_InvalidValue,
                          "\"" + path + "\" takes TRUE (1) or FALSE (0), not " + std::to_string(*v) + ".");
        c.datum = StyleDatum::ofInt(*v);
        return c;
    }
    case StyleType::Integer:
    case StyleType::Color: {
        const auto v = wholeValue(in);
        if (!v)
            return refuse(SetValueReturnCode_TypeMismatch, "\"" + path + "\" takes a whole number.");
        if (entry->type == StyleType::Integer && bounded(*entry) &&
            (static_cast<double>(*v) < entry->minValue || static_cast<double>(*v) > entry->maxValue))
            return refuse(SetValueReturnCode_ValueRangeError,
                          "\"" + path + "\" must be from " + numberText(entry->minValue) + " to " +
                              numberText(entry->maxValue) + ", not " + std::to_string(*v) + ".");
        c.datum = StyleDatum::ofInt(*v);
        return c;
    }
    case StyleType::Enum: {
        const auto v = wholeValue(in);
        if (!v)
            return refuse(SetValueReturnCode_TypeMismatch, "\"" + path + "\" takes an enumerated value.");
        if (!enumAllows(*entry, *v))
            return refuse(SetValueReturnCode_InvalidValue,
                          std::to_string(*v) + " is not a valid value of \"" + path + "\".");
        c.datum = StyleDatum::ofInt(*v);
        return c;
    }
    case StyleType::Double: {
        double v;
        if (in.d)
            v = *in.d;
        else if (in.i)
            v = static_cast<double>(*in.i);
        else
            return refuse(SetValueReturnCode_TypeMismatch, "\"" + path + "\" takes a number.");
        if (!std::isfinite(v))
            return refuse(SetValueReturnCode_InvalidValue, "\"" + path + "\" takes a finite number.");
        if (bounded(*entry) && (v < entry->minValue || v > entry->maxValue))
            return refuse(SetValueReturnCode_ValueRangeError,
                          "\"" + path + "\" must be from " + numberText(entry->minValue) + " to " +
                              numberText(entry->maxValue) + ", not " + numberText(v) + ".");
        c.datum = StyleDatum::ofDouble(v);
        return c;
    }
    case StyleType::Text:
        if (!in.s)
            return refuse(SetValueReturnCode_TypeMismatch, "\"" + path + "\" takes a text.");
        c.datum = StyleDatum::ofText(*in.s);
        return c;
    case StyleType::Set:
        if (!in.set)
            return refuse(SetValueReturnCode_TypeMismatch, "\"" + path + "\" takes a set.");
        c.datum = StyleDatum::ofSet(*in.set);
        return c;
    }
    return c;
}

// The value a (sibling) key holds, stored or default.
std::optional<StyleDatum> currentValue(const StyleBag &bag, const std::string &key, const SchemaEntry *entry)
{
    auto it = bag.find(key);
    if (it != bag.end())
        return it->second;
    return defaultOf(entry);
}

void noteUnknownPath(const std::string &path)
{
    if (!styleState().unknownStylePaths.insert(path).second)
        return;
    const char *debug = std::getenv("VXSDKBASE_DEBUG");
    if (debug && std::strcmp(debug, "1") == 0)
        std::fprintf(stderr, "vxsdkbase: style path not in the schema: %s\n", path.c_str());
}

SetValueReturnCode_e refuseSet(SetValueReturnCode_e code, const std::string &text)
{
    styleState().lastError = text;
    return code;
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

void announceStyle(Frame &f, const StyleAddress &a, bool lineMapAssignment)
{
    model().dirty = true;
    markDamaged(f.page, true);
    const VexUniqueID_t id = f.id;
    StateEvent event = makeEvent(StateChange_Style, id);
    event.styleParameters = a.path;
    if (a.offset1 >= 1) {
        event.hasIntegerArgument = true;
        event.integerArgument = a.offset1;
    }
    emitStateChange(event);
    if (lineMapAssignment)
        emitStateChange(StateChange_LineMapAssignment, id);
}

SetValueReturnCode_e setOnMaps(const StyleAddress &a, const std::string &path, const SchemaEntry *entry,
                               const StyleInput &input, bool lineMaps)
{
    std::string error;
    Frame *f = frameOfAddress(a, error);
    if (!f)
        return refuseSet(SetValueReturnCode_NoAttachedFrameError, error);
    const auto bags = mapStyleBags(*f, lineMaps, a.hasObjects, a.objects, a.offset1, error);
    if (bags.empty())
        return refuseSet(frameHasZones(*f) ? SetValueReturnCode_InvalidVarOrZone
                                           : SetValueReturnCode_NoAttachedDatasetError,
                         error);
    Conversion c = convert(path, entry, input);
    if (c.code != SetValueReturnCode_Ok)
        return refuseSet(c.code, c.error);
    std::string invalid;
    if (!checkMapValue(*f, lineMaps, path, c.datum, invalid))
        return refuseSet(SetValueReturnCode_InvalidVarOrZone, invalid);
    if (!entry)
        noteUnknownPath(path);
    bool changed = false;
    for (StyleBag *bag : bags) {
        const auto old = currentValue(*bag, path, entry);
        if (old && *old == c.datum)
            continue;
        (*bag)[path] = c.datum;
        changed = true;
    }
    if (!changed)
        return SetValueReturnCode_DuplicateValue;
    ++g_styleGeneration;
    announceStyle(*f, a, lineMaps && a.path.size() > 1 && a.path[1] == "Assign");
    return SetValueReturnCode_Ok;
}

SetValueReturnCode_e setActiveMaps(const StyleAddress &a, const StyleInput &input)
{
    std::string error;
    Frame *f = frameOfAddress(a, error);
    if (!f)
        return refuseSet(SetValueReturnCode_NoAttachedFrameError, error);
    if (!input.set)
        return refuseSet(SetValueReturnCode_TypeMismatch, "\"" + a.path.front() + "\" takes a set of map numbers.");
    const bool lineMaps = a.path.front() == "ActiveLineMaps";
    const SetValueReturnCode_e code = lineMaps ? setActiveLineMaps(*f, *input.set, a.assignOp)
                                               : setActiveFieldMaps(*f, *input.set, a.assignOp);
    if (code == SetValueReturnCode_Ok) {
        ++g_styleGeneration;
        announceStyle(*f, a, false);
    }
    return code;
}

GetValueReturnCode_e getFromMaps(const StyleAddress &a, const std::string &path, const SchemaEntry *entry,
                                 bool lineMaps, StyleDatum &out)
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
    const auto value = currentValue(*bags.front(), path, entry);
    if (!value) {
        setLastError("The style path \"" + path + "\" names nothing.");
        return GetValueReturnCode_UnknownPath;
    }
    out = *value;
    return GetValueReturnCode_Ok;
}

} // namespace

std::string joinStylePath(const std::vector<std::string> &path)
{
    std::string joined;
    for (const auto &name : path) {
        if (!joined.empty())
            joined += '/';
        joined += name;
    }
    return joined;
}

std::vector<std::string> splitStylePath(const std::string &path)
{
    std::vector<std::string> names;
    std::string part;
    for (char c : path) {
        if (c == '/') {
            names.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    names.push_back(part);
    return names;
}

std::string styleStorageKey(const std::vector<std::string> &path, LgIndex_t offset1)
{
    const std::string joined = joinStylePath(path);
    StyleAddress a;
    a.offset1 = offset1;
    return storageKey(joined, findSchemaEntry(joined), a);
}

namespace {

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

std::vector<std::string> *&styleWriteLog()
{
    static std::vector<std::string> *log = nullptr;
    return log;
}

SetValueReturnCode_e styleSet(const StyleAddress &a, const StyleInput &input)
{
    if (namesPaperSizeInfo(a))
        return styleSet(asGlobalPaper(a), input);
    if (std::vector<std::string> *log = styleWriteLog())
        log->push_back(joinStylePath(a.path) + (a.offset1 > 0 ? "#" + std::to_string(a.offset1) : std::string()));
    styleState().lastError.clear();
    if (a.path.empty())
        return refuseSet(SetValueReturnCode_InvalidCommandOption, "The style path is empty.");
    const std::string path = joinStylePath(a.path);
    const SchemaEntry *entry = findSchemaEntry(path);
    const StyleScope scope = scopeOfGroup(a.path.front());
    if (scope == StyleScope::FieldMap || scope == StyleScope::LineMap)
        return setOnMaps(a, path, entry, input, scope == StyleScope::LineMap);
    if (isActiveMapsGroup(a.path.front()))
        return setActiveMaps(a, input);
    Target t = resolveTarget(scope, a.path.front(), a.uniqueID);
    if (!t.bag)
        return refuseSet(t.noData ? SetValueReturnCode_NoAttachedDatasetError : SetValueReturnCode_NoAttachedFrameError,
                         t.error);
    if (entry && entry->maxOffset > 0 && (a.offset1 < 1 || a.offset1 > entry->maxOffset))
        return refuseSet(SetValueReturnCode_InvalidOffset, "\"" + path + "\" needs an object number from 1 to " +
                                                               std::to_string(entry->maxOffset) + ".");
    Conversion c = convert(path, entry, input);
    if (c.code != SetValueReturnCode_Ok)
        return refuseSet(c.code, c.error);
    if (!entry)
        noteUnknownPath(path);

    const std::string key = storageKey(path, entry, a);
    const std::optional<StyleDatum> old = currentValue(*t.bag, key, entry);
    if (c.datum.kind == StyleDatum::Kind::Set && old && old->kind == StyleDatum::Kind::Set) {
        if (a.assignOp == AssignOp_PlusEquals) {
            std::set<LgIndex_t> merged = old->set;
            merged.insert(c.datum.set.begin(), c.datum.set.end());
            c.datum.set = merged;
        } else if (a.assignOp == AssignOp_MinusEquals) {
            std::set<LgIndex_t> rest = old->set;
            for (auto m : c.datum.set)
                rest.erase(m);
            c.datum.set = rest;
        }
    }

    // A range minimum above its maximum (or the reverse) is not taken.
    const std::string &last = a.path.back();
    if ((last == "RangeMin" || last == "RangeMax") && c.datum.isNumber()) {
        std::vector<std::string> siblingPath = a.path;
        siblingPath.back() = last == "RangeMin" ? "RangeMax" : "RangeMin";
        const std::string siblingJoined = joinStylePath(siblingPath);
        const SchemaEntry *siblingEntry = findSchemaEntry(siblingJoined);
        const auto sibling = currentValue(*t.bag, storageKey(siblingJoined, siblingEntry, a), siblingEntry);
        if (sibling && sibling->isNumber()) {
            const bool unsettled = last == "RangeMin" ? c.datum.number() > sibling->number()
                                                      : c.datum.number() < sibling->number();
            if (unsettled)
                return SetValueReturnCode_ValueSetButNotSettled;
        }
    }

    // A value outside the path's settle range is accepted but not taken.
    if (const SettleRange *settle = findSettleRange(path); settle && c.datum.isNumber()) {
        const double v = c.datum.number();
        if (v < settle->minValue || v > settle->maxValue)
            return SetValueReturnCode_ValueSetButNotSettled;
    }

    if (old && *old == c.datum)
        return SetValueReturnCode_DuplicateValue;
    (*t.bag)[key] = c.datum;
    recordStyleWrite(a, c.datum);
    ++g_styleGeneration;

    model().dirty = true;
    markDamaged(t.page, true);
    StateEvent event = makeEvent(StateChange_Style, t.uniqueID);
    event.styleParameters = a.path;
    if (a.offset1 >= 1) {
        event.hasIntegerArgument = true;
        event.integerArgument = a.offset1;
    }
    emitStateChange(event);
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
    const SchemaEntry *entry = findSchemaEntry(path);
    const StyleScope scope = scopeOfGroup(a.path.front());
    if (scope == StyleScope::FieldMap || scope == StyleScope::LineMap || isActiveMapsGroup(a.path.front()))
        return getFromMaps(a, path, entry, scope == StyleScope::LineMap || a.path.front() == "ActiveLineMaps", out);
    Target t = resolveTarget(scope, a.path.front(), a.uniqueID);
    if (!t.bag) {
        setLastError(t.error);
        return GetValueReturnCode_ContextError;
    }
    if (entry && entry->maxOffset > 0 && (a.offset1 < 1 || a.offset1 > entry->maxOffset)) {
        setLastError("\"" + path + "\" needs an object number from 1 to " + std::to_string(entry->maxOffset) + ".");
        return GetValueReturnCode_SyntaxError;
    }
    const auto value = currentValue(*t.bag, storageKey(path, entry, a), entry);
    if (!value) {
        setLastError("The style path \"" + path + "\" names nothing.");
        return GetValueReturnCode_UnknownPath;
    }
    out = *value;
    return GetValueReturnCode_Ok;
}

uint64_t styleGeneration()
{
    return g_styleGeneration;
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

StyleInput lowLevelInput(const std::vector<std::string> &path, double dValue, VexArbParam_t iValue)
{
    StyleInput in;
    const SchemaEntry *entry = findSchemaEntry(joinStylePath(path));
    if (entry && entry->type == StyleType::Text) {
        const char *text = reinterpret_cast<const char *>(static_cast<intptr_t>(iValue));
        if (text)
            in.s = text;
        return in;
    }
    if (entry && entry->type == StyleType::Double) {
        in.d = dValue;
        return in;
    }
    if (entry) {
        in.i = iValue;
        return in;
    }
    in.i = iValue;
    in.d = dValue;
    return in;
}

bool readStyleAddress(ArgReader &args, StyleAddress &a, const char *functionName)
{
    static const char *const names[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7"};
    a.path.clear();
    for (const char *n : names) {
        if (auto text = args.text(n)) {
            a.path.push_back(*text);
            continue;
        }
        auto id = args.integer(n);
        if (!id || *id == -1)
            break;
        const char *name = styleNameOf(*id);
        if (!name) {
            setLastError(std::string(functionName) + ": " + n + " is not a style name identifier.");
            return false;
        }
        a.path.push_back(name);
    }
    if (a.path.empty()) {
        setLastError(std::string(functionName) + ": no style path (\"P1\").");
        return false;
    }
    a.offset1 = args.integer("Offset1").value_or(-1);
    a.offset2 = args.integer("Offset2").value_or(-1);
    a.assignOp = static_cast<AssignOp_e>(args.integer("AssignOp").value_or(AssignOp_SetAll));
    a.uniqueID = args.integer("UniqueID").value_or(0);
    if (auto p = args.pointer("ObjectSet")) {
        const Set_s *set = static_cast<const Set_s *>(*p);
        if (set) {
            if (!checkSet(set, functionName))
                return false;
            a.hasObjects = true;
            a.objects = set->members;
        }
    }
    return true;
}

} // namespace vx
