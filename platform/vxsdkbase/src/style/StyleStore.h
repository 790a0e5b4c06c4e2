// The style store: values addressed by a style path of up to seven names,
// object offsets, an object set and a unique id, kept per engine, page and
// frame. Writes answer the set codes (0 taken, 1 unchanged, 2 and up refused
// with a text for VexUtilStyleGetLastErrorString, 15 accepted but not
// settled: a range minimum above its maximum, or a value outside the path's
// settle range) and announce state change 7; a failed read leaves the caller's
// value alone.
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

SetValueReturnCode_e styleSet(const StyleAddress &address, const StyleInput &input);
// Where styleSet notes every write asked of it; null when nobody listens.
std::vector<std::string> *&styleWriteLog();
GetValueReturnCode_e styleGet(const StyleAddress &address, StyleDatum &out);

// Convenience forms for the engine's own front ends.
SetValueReturnCode_e styleSetPath(const std::vector<std::string> &path, const StyleInput &input,
                                  LgIndex_t offset1 = -1);
std::optional<StyleDatum> styleGetPath(const std::vector<std::string> &path, VexUniqueID_t uniqueID = 0);

// The value pair of the low-level calls: the schema's type decides whether
// the double or the integer counts; texts travel as a pointer in the integer.
StyleInput lowLevelInput(const std::vector<std::string> &path, double dValue, VexArbParam_t iValue);

// Reads "P1".."P7" (names or name identifiers; a missing name or -1 ends the
// path), "Offset1", "Offset2", "ObjectSet", "AssignOp" and "UniqueID".
// False with the last error set when the path is empty or names an unknown
// identifier.
bool readStyleAddress(ArgReader &args, StyleAddress &address, const char *functionName);

// The key under which a bag keeps the value of a path at offset1.
std::string styleStorageKey(const std::vector<std::string> &path, LgIndex_t offset1 = -1);

std::string joinStylePath(const std::vector<std::string> &path);

// Grows by one with every value the store takes, so that readers may cache
// what they derive from style values.
uint64_t styleGeneration();
std::vector<std::string> splitStylePath(const std::string &path);

} // namespace vx
