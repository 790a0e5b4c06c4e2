#pragma once
// File access by UTF-8 path names: open, reopen, rename, remove, size, a few
// status tests, the user's home folder and whether a location can be
// written. Paths go to the POSIX calls as they are (UTF-8 bytes); failures
// are answered as the system call answers them, never thrown.

#include <zqcore/zqcore_export.h>

#include <boost/filesystem/path.hpp>
#include <boost/system/error_code.hpp>
#include <boost/filesystem/file_status.hpp>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace vantrexzq {

// fopen/freopen modes; null on failure.
ZQCORE_EXPORT std::FILE* openFileUtf8(const char* path, const char* mode);
ZQCORE_EXPORT std::FILE* reopenFileUtf8(const char* path, const char* mode, std::FILE* stream);
// 0 on success, else non-zero.
ZQCORE_EXPORT int renameFileUtf8(const char* oldPath, const char* newPath);
ZQCORE_EXPORT int removeFileUtf8(const char* path);
// True and the size when the path exists; the output is untouched otherwise.
ZQCORE_EXPORT bool fileSizeUtf8(const char* path, std::int64_t& size);
ZQCORE_EXPORT bool fileSizeUtf8(const std::string& path, std::int64_t& size);

// The status of the path with the error of the query.
ZQCORE_EXPORT std::pair<boost::filesystem::file_status, boost::system::error_code>
pathStatus(const boost::filesystem::path& path);
// An existing path that is not a directory.
ZQCORE_EXPORT bool isExistingFile(const boost::filesystem::path& path);
ZQCORE_EXPORT bool isExistingDirectory(const boost::filesystem::path& path);

// "HOME" when set and not empty, else the home folder of the user's account
// (getpwuid_r), else "".
ZQCORE_EXPORT std::string homeFolder();

// True when a file can be created in a folder, or the file created or
// appended to. A folder is probed with a new uniquely named file that is
// removed again; a missing file is probed by creating it exclusively
// (O_EXCL) and removing it; an existing file is opened for appending and
// left as it was. Only a file the probe itself created is ever removed.
ZQCORE_EXPORT bool isWritableLocation(const boost::filesystem::path& path);

// The model of the probe's unique file name, "%%%%-%%%%-%%%%-%%%%".
ZQCORE_EXPORT boost::filesystem::path uniqueNameModel();

} // namespace vantrexzq
