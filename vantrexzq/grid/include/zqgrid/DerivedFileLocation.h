#pragma once
// Where the program's derived files (extensions beginning ".zq" or ".vex",
// case-sensitive: caches, indexes, interchange files) are read and written.
// Normally beside their source; in the run modes that ask for it, in the
// user's private temporary folder instead. A relocated file goes to a
// subfolder named after its own folder's absolute path, so files of the
// same name from different folders never share a relocated path.
// Process-wide state; main thread.

#include <zqgrid/zqgrid_export.h>

#include <string>

namespace vantrexzq {

// Switches relocation on or off; on, the private temporary folder takes
// the derived files (none when it cannot be made: paths then stay).
ZQGRID_EXPORT void setDerivedFilesInTemp(bool on);
ZQGRID_EXPORT bool derivedFilesInTemp();
// The extension with its dot begins with ".zq" or ".vex".
ZQGRID_EXPORT bool isDerivedFileName(const std::string& path);
// The path itself, or, while relocation is on and the path names a derived
// file, its relocated path (the folder is made when missing). The same
// path always gives the same result; a path in a relocation folder stays.
ZQGRID_EXPORT std::string derivedFileLocation(const std::string& path);
// Deletes every relocated file named so far (and the ".zqgridi" beside a
// relocated ".zqgrid"); failures are ignored. Called when the program ends.
ZQGRID_EXPORT void removeDerivedFilesInTemp();

} // namespace vantrexzq
