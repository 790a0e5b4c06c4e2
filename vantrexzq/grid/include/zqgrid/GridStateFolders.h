#pragma once
// Where grid state files live: the folders searched in order are the one
// named by "ZQ_USER" (when set), the current project's folder (when a
// project is open), the current working directory and the user's private
// folder of the program (the shared temporary folder is never used). A
// state file is named after its grid's source with the extension "zqgsx".

#include <zqgrid/zqgrid_export.h>

#include <string>
#include <vector>

namespace vantrexzq {

// The state file name of a grid's source name ("CASE.EGRID" gives
// "CASE.zqgsx").
ZQGRID_EXPORT std::string gridStateFileName(const std::string& sourceName);
// The folders in search order (empty entries left out).
ZQGRID_EXPORT std::vector<std::string> gridStateFolders();
// The first existing regular file of that name in the folders; empty when
// none.
ZQGRID_EXPORT std::string findGridStateFile(const std::string& fileName);
// The first folder in which a file can be created; empty when none.
ZQGRID_EXPORT std::string findWritableGridStateFolder();
// "$XDG_DATA_HOME/Vantrex/VantrexZQ" ("$HOME/.local/share/..." without
// XDG_DATA_HOME), made when missing and kept private to the user; empty
// when it cannot be made.
ZQGRID_EXPORT std::string userPrivateFolder();

} // namespace vantrexzq
