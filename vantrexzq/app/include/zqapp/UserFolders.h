#pragma once
// The program's private folder under the user's data folder
// ($XDG_DATA_HOME/<organisation>/<application>), for files that hold user
// or computer names and must not lie in a shared folder.

#include <string>

namespace vantrexzq {

// Made when missing (with its parents) and kept readable by its owner only
// (0700); the path is returned even when it could not be made.
std::string privateDataFolder();

} // namespace vantrexzq
