#pragma once
// Bounds on what a grid group's data sets must hold before they are used.

#include <cstdint>
#include <string>

namespace SR3Core {

// "Grid data set %s holds %llu entries where %llu were expected" when
// `held` is below `expected`.
void requireGridEntries(const std::string& name, uint64_t held, uint64_t expected);

} // namespace SR3Core
