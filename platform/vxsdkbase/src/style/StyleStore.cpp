#include "style/StyleStore.h"

#include "core/ArgList.h"
#include "core/Messages.h"
#include "core/Values.h"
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

bool debugWanted()
{
    const char *debug = std::getenv("VXSDKBASE_DEBUG");
    return debug && std::strcmp(debug, "1") == 0;
}

std::string keyOf(const std::string &path, const SchemaEntry *entry, LgIndex_t offset1, LgIndex_t offset2)
{
    if (entry)
        return entry->maxOffset > 0 ? path + "#" + std::to_string(offset1) : path;
    if (offset1 < 1 && offset2 < 1)
        return path;
    std::string key = path + "#" + std::to_string(offset1 < 1 ? 0 : offset1);
    if (offset2 >= 1)
        key += "#" + std::to_string(offset2);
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

std::string numberText(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

StyleConversion convertValue(const std::string &path, const SchemaEntry *entry, const StyleInput &in)
{
    StyleConversion c;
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

// The value a key holds, stored or default (no report: the caller knows the
// path).
std::optional<StyleDatum> valueAt(const StyleBag &bag, const std::string &key, const SchemaEntry *entry)
{
    auto it = bag.find(key);
    if (it != bag.end())
        return it->second;
    return defaultOf(entry);
}

} // namespace

std::string styleKey(const std::string &path, LgIndex_t offset1, LgIndex_t offset2)
{
    return keyOf(path, findSchemaEntry(path), offset1, offset2);
}

std::optional<StyleDatum> readStyle(const StyleBag &bag, const std::string &path, LgIndex_t offset1,
                                    LgIndex_t offset2)
{
    const SchemaEntry *entry = findSchemaEntry(path);
    std::optional<StyleDatum> value = valueAt(bag, keyOf(path, entry, offset1, offset2), entry);
    if (!value && !entry && styleState().unknownReadPaths.insert(path).second && debugWanted())
        std::fprintf(stderr, "vxsdkbase: style path read but not in the schema: %s\n", path.c_str());
    return value;
}

StyleConversion convertStyleValue(const std::string &path, const StyleInput &input)
{
    return convertValue(path, findSchemaEntry(path), input);
}

void noteUnknownStylePath(const std::string &path)
{
    if (styleState().unknownStylePaths.insert(path).second && debugWanted())
        std::fprintf(stderr, "vxsdkbase: style path not in the schema: %s\n", path.c_str());
}

SetValueReturnCode_e refuseStyleWrite(SetValueReturnCode_e code, const std::string &text)
{
    styleState().lastError = text;
    return code;
}

SetValueReturnCode_e writeStyle(StyleBag &bag, const StyleAddress &a, const StyleInput &input, StyleDatum &taken)
{
    const std::string path = joinStylePath(a.path);
    const SchemaEntry *entry = findSchemaEntry(path);
    if (entry && entry->maxOffset > 0 && (a.offset1 < 1 || a.offset1 > entry->maxOffset))
        return refuseStyleWrite(SetValueReturnCode_InvalidOffset, "\"" + path +
                                                                      "\" needs an object number from 1 to " +
                                                                      std::to_string(entry->maxOffset) + ".");
    StyleConversion c = convertValue(path, entry, input);
    if (c.code != SetValueReturnCode_Ok)
        return refuseStyleWrite(c.code, c.error);
    if (!entry)
        noteUnknownStylePath(path);

    const std::string key = keyOf(path, entry, a.offset1, a.offset2);
    const std::optional<StyleDatum> old = valueAt(bag, key, entry);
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
        const auto sibling =
            valueAt(bag, keyOf(siblingJoined, siblingEntry, a.offset1, a.offset2), siblingEntry);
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
    bag[key] = c.datum;
    taken = c.datum;
    return SetValueReturnCode_Ok;
}

bool takeStyle(StyleBag &bag, const std::string &path, const StyleDatum &value)
{
    const SchemaEntry *entry = findSchemaEntry(path);
    const std::string key = keyOf(path, entry, -1, -1);
    const std::optional<StyleDatum> old = valueAt(bag, key, entry);
    if (old && *old == value)
        return false;
    bag[key] = value;
    return true;
}

void putStyle(StyleBag &bag, const std::string &path, const StyleDatum &value, LgIndex_t offset1)
{
    bag[styleKey(path, offset1)] = value;
}

uint64_t styleGeneration()
{
    return g_styleGeneration;
}

void styleValueTaken()
{
    ++g_styleGeneration;
}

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

bool assignOpOf(LgIndex_t value, AssignOp_e &op)
{
    switch (value) {
    case AssignOp_Equals:
    case AssignOp_PlusEquals:
    case AssignOp_MinusEquals:
    case AssignOp_SetAll:
        op = static_cast<AssignOp_e>(value);
        return true;
    default:
        return false;
    }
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
    const LgIndex_t op = args.integer("AssignOp").value_or(AssignOp_SetAll);
    if (!assignOpOf(op, a.assignOp)) {
        setLastError(std::string(functionName) + ": " + std::to_string(op) + " is not an assignment operator.");
        return false;
    }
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
