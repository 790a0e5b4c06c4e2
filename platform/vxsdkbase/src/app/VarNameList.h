// Variable-name lists: one entry per variable, in variable order; an entry
// holds the names of its variable separated by line feeds (an empty entry
// names nothing). Offsets count from 0. Names compare byte for byte.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>
#include <vector>

namespace vx {

using VarNameList = std::vector<std::string>;

// The names of one entry (empty parts left out).
std::vector<std::string> entryNames(const std::string &entry);

// The offset of the first entry holding one of the names of text (a single
// name, or several separated by line feeds); -1 when none does.
LgIndex_t varNameOffset(const VarNameList &list, const std::string &text);

// Adds name to the names of the entry at offset (an entry that holds it
// already stays as it is). False with the reason in error for an offset
// outside the list, an empty name or a name with a line break.
bool addVarName(VarNameList &list, LgIndex_t offset, const std::string &name, std::string &error);

// The list for loading further files into a data set: the existing entries
// first, unchanged; then, with appendNewNames, every entry of the incoming
// lists (in file order) that names no variable of the list so far, as a new
// variable. Empty incoming entries are passed over.
VarNameList defaultVarNameList(const VarNameList &existing, const std::vector<const VarNameList *> &incoming,
                               bool appendNewNames);

} // namespace vx
