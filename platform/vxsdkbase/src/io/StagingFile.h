// Files the engine writes are first written under a reserved name beside
// their destination and renamed into place only when they are whole.
#pragma once

#include <string>

namespace vx {

// Reserves a new, empty file in the folder of target (a hidden name made
// from target's); false with the reason when none can be made.
bool reserveStagingFile(const std::string &target, std::string &staging, std::string &error);

} // namespace vx
