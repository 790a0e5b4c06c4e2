// Style values in their bags: the storage key of a path at its object
// offsets, writes checked against the schema, and the one reader, which
// answers the stored value or the schema's default. Which bag a path lives in
// (the engine's, a page's, a frame's, a field or line map's) and who hears
// of a change is the model's business (model/StyleAccess.h).
//
// Writes answer the set codes (0 taken, 1 unchanged, 2 and up refused with a
// text for VexUtilStyleGetLastErrorString, 15 accepted but not settled: a
// range minimum above its maximum, or a value outside the path's settle
// range). A path the schema does not know is stored leniently with the type
// of the value written; a write or a read of one is reported once under
// VXSDKBASE_DEBUG=1 (unknownStylePaths of the style state).
#pragma once

#include "style/StyleDatum.h"

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vx {

class ArgReader;

struct StyleAddress {
    std::vector<std::string> path;
    LgIndex_t offset1 = -1;
    LgIndex_t offset2 = -1;
    bool hasObjects = false;
    std::set<LgIndex_t> objects;
    AssignOp_e assignOp = AssignOp_SetAll;
    VexUniqueID_t uniqueID = 0;
    bool record = true; // false: never recorded in a macro (the caller's record flag)
};

struct StyleInput {
    std::optional<LgIndex_t> i;
    std::optional<double> d;
    std::optional<std::string> s;
    std::optional<std::set<LgIndex_t>> set;
};

// The key under which a bag keeps the value of path (names joined by '/') at
// its object offsets: the path itself when the schema gives the path no
// object number, "path#offset1" when it does. Paths the schema does not know
// keep the offsets they come with: "path", "path#offset1" or
// "path#offset1#offset2" (offset1 0 when only offset2 is given).
std::string styleKey(const std::string &path, LgIndex_t offset1 = -1, LgIndex_t offset2 = -1);

// The value of path at its offsets in a bag: the stored one, else the
// schema's default; nothing for a path the schema does not know and the bag
// does not hold (reported as an unknown path).
std::optional<StyleDatum> readStyle(const StyleBag &bag, const std::string &path, LgIndex_t offset1 = -1,
                                    LgIndex_t offset2 = -1);

// A value checked against the schema entry of path (none: taken as given).
struct StyleConversion {
    SetValueReturnCode_e code = SetValueReturnCode_Ok;
    std::string error;
    StyleDatum datum;
};
StyleConversion convertStyleValue(const std::string &path, const StyleInput &input);

// Writes the value of an address into a bag: offsets checked against the
// schema, the value converted, set assignments merged, range and settle
// checks made. Ok when the bag took a new value (then in taken), else the
// code of what happened; a refusal sets the last style error.
SetValueReturnCode_e writeStyle(StyleBag &bag, const StyleAddress &address, const StyleInput &input,
                                StyleDatum &taken);

// Puts a checked value under the key of path (no offsets, as the maps keep
// their values) unless the bag holds it already, stored or by default; true
// when the bag changed.
bool takeStyle(StyleBag &bag, const std::string &path, const StyleDatum &value);

// Puts a value straight under its key, for the engine's own bookkeeping: no
// check, no announcement.
void putStyle(StyleBag &bag, const std::string &path, const StyleDatum &value, LgIndex_t offset1 = -1);

// A refused write: sets the last style error and answers code.
SetValueReturnCode_e refuseStyleWrite(SetValueReturnCode_e code, const std::string &text);
// Notes a path the schema does not know (reported once under
// VXSDKBASE_DEBUG=1).
void noteUnknownStylePath(const std::string &path);

// Grows by one with every value the store takes, so that readers may cache
// what they derive from style values.
uint64_t styleGeneration();
void styleValueTaken();

std::string joinStylePath(const std::vector<std::string> &path);
std::vector<std::string> splitStylePath(const std::string &path);

// The value pair of the low-level calls: the schema's type decides whether
// the double or the integer counts; texts travel as a pointer in the integer.
StyleInput lowLevelInput(const std::vector<std::string> &path, double dValue, VexArbParam_t iValue);

// The assignment operator an integer from outside names; false when it
// names none.
bool assignOpOf(LgIndex_t value, AssignOp_e &op);

// Reads "P1".."P7" (names or name identifiers; a missing name or -1 ends the
// path), "Offset1", "Offset2", "ObjectSet", "AssignOp" and "UniqueID".
// False with the last error set when the path is empty or names an unknown
// identifier.
bool readStyleAddress(ArgReader &args, StyleAddress &address, const char *functionName);

} // namespace vx
