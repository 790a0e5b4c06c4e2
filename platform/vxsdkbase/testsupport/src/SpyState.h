// State shared by the spy's log and the spied functions.
#pragma once

#include <vxsdkbase_testsupport/EngineSpy.h>

#include <map>
#include <string>
#include <vector>

namespace spy::detail {

// True while a Recording lives.
bool recording();

// Scripted failures, each for the next call only.
bool& failStringAlloc();
bool& failInfoQuery();
// Answers the flag and clears it.
bool takeFlag(bool& flag);

// The "<name>=<value>" arguments appended to each live argument list, and
// those of the list handed to the last rectangle pick.
std::map<const void*, std::vector<std::string>>& listArguments();
std::vector<std::string>& pickArguments();

} // namespace spy::detail
