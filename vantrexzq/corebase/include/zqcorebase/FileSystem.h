#pragma once
// File-system queries and the file lookups every reader shares. Paths are
// UTF-8 and "/" separates folders ("\" and ":" are ordinary name characters
// here; names written by Windows programs go through nativePathFromStored).
// fileExists lives in LoaderErrors.h.

#include <zqcorebase/zqcorebase_export.h>

#include <string>
#include <string_view>

namespace vantrexzq {

// True when the status can be read and the entry is a folder.
ZQCOREBASE_EXPORT bool isDirectory(const std::string& path);
// True when both statuses can be read and the modification time of path is
// not earlier than that of reference (equal times count as up to date).
ZQCOREBASE_EXPORT bool isUpToDate(const std::string& path, const std::string& reference);
// True when a new file can be written as path: its folder takes a new file
// (a probe is created there and removed) and path is not a folder. A file
// already at path is neither truncated nor removed.
ZQCOREBASE_EXPORT bool canCreate(const std::string& path);
// The process's working folder; false when it cannot be read.
ZQCOREBASE_EXPORT bool getCurrentDirectory(std::string& folder);

// The user's private folder for temporary files: "vantrexzq-<uid>" in
// $TMPDIR (else /tmp), created with mode 0700. When that name is taken by
// anything but a folder of this user that no one else may enter, a fresh
// private folder is made there instead (once per process and base folder).
// Empty when no private folder can be made.
ZQCOREBASE_EXPORT std::string privateTemporaryFolder();

// A path written by a Windows program: every backslash becomes "/".
ZQCOREBASE_EXPORT std::string nativePathFromStored(std::string_view storedPath);
// The path itself when something that is not a folder exists there;
// otherwise the entry of the same folder whose name equals the path's file
// name ignoring ASCII case (the first in byte order when several do). Empty
// when there is none.
ZQCOREBASE_EXPORT std::string findFileIgnoringCase(const std::string& path);
// A file named inside another file (an INCLUDE line, a companion name): the
// name is read with nativePathFromStored, a relative name is taken relative
// to folder, and the file is looked up with findFileIgnoringCase. Empty when
// no such file exists.
ZQCOREBASE_EXPORT std::string locateNamedFile(const std::string& folder, std::string_view nameFromFile);

} // namespace vantrexzq
