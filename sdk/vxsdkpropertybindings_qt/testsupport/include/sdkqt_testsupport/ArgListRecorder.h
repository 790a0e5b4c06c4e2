// The named arguments appended to every engine argument list, recorded in
// the test program itself: the object library engine_arglist_recorder
// defines the engine's ArgList append functions in the test executable;
// each records "<name>=<value>" for its list and hands the call on to the
// engine's own definition (dlsym RTLD_NEXT). Integers print in decimal,
// doubles as "%g", texts as they are, addresses as "ptr". A test program
// links either this or the engine spy of vxsdkbase_testsupport, which
// defines some of the same functions.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>
#include <vector>

namespace arglists {

// The arguments appended so far to the list (empty for an unknown list).
std::vector<std::string> argumentsOf(const ArgList_s* list);
// Only the names.
std::vector<std::string> namesOf(const ArgList_s* list);
// The integer appended under the name, or fallback.
long long integerOf(const ArgList_s* list, const std::string& name, long long fallback = -1);

} // namespace arglists
