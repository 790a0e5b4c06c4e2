#pragma once
// Taking paths apart and putting them together. Paths are 8-bit (UTF-8)
// strings; "/" alone separates folders, so "\" and ":" are ordinary name
// characters (a name written by a Windows program is first read with
// nativePathFromStored, FileSystem.h). Only fileModificationTime touches the
// file system.

#include <zqcorebase/zqcorebase_export.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrexzq {

// Splits at the last "/": the folder keeps that separator, the file name is
// the rest. Without a separator the folder is empty.
ZQCOREBASE_EXPORT void splitPath(std::string_view path, std::string& folder, std::string& fileName);
// splitPath, then the file name at its first ".": the base before it, the
// extension after it (without the dot; empty when there is no dot).
ZQCOREBASE_EXPORT void splitFilePathExtension(std::string_view path, std::string& folder, std::string& base,
                                              std::string& extension);

// The file name's extension (from its last "."; none for a name that only
// starts with "."), upper-cased, without the dot.
ZQCOREBASE_EXPORT std::string upperCaseExtension(std::string_view path);

// The bytes after the last "/"; the whole path without one.
ZQCOREBASE_EXPORT std::string fileNameOf(std::string_view path);
// The file name up to its last "." ("dir/.cfg" gives "", "/r/CASE.X0001.UNRST"
// gives "CASE.X0001"); the file title of a path.
ZQCOREBASE_EXPORT std::string baseNameOf(std::string_view path);
// The bytes before the last "/"; empty without one.
ZQCOREBASE_EXPORT std::string directoryOf(std::string_view path);

// Splits at the last ".vdb" (ignoring case): the database folder with its
// marker, and the inner path after the separator that follows it. True when
// the inner path is not empty.
ZQCOREBASE_EXPORT bool splitVdbPath(std::string_view path, std::string& database, std::string& innerPath);
// The path itself when its extension is "vdb"; the folder and the file name
// when the folder's extension is "vdb"; else the path and an empty name.
ZQCOREBASE_EXPORT void splitVdbDatabasePath(std::string_view path, std::string& database, std::string& fileName);

// The file name's extension replaced ("a/b.txt", "cpg" -> "a/b.cpg"); a name
// without one gets "." and the extension.
ZQCOREBASE_EXPORT std::string replaceExtension(std::string_view path, std::string_view extension);
// The bytes after the last "." anywhere in the text (with the dot when
// withDot); empty without a ".".
ZQCOREBASE_EXPORT std::string fileExtension(std::string_view path, bool withDot);
ZQCOREBASE_EXPORT std::string fileExtensionUpper(std::string_view path, bool withDot);
// The last "." of the text, or null.
ZQCOREBASE_EXPORT const char* lastDot(std::string_view text);
// The bytes before the last "."; the whole text without one.
ZQCOREBASE_EXPORT std::string pathWithoutExtension(std::string_view path);
// Cuts at the last ".".
ZQCOREBASE_EXPORT void stripExtension(std::string& path);
// Cuts at the last "." and returns its index; -1 (text unchanged) without one.
ZQCOREBASE_EXPORT std::int64_t stripExtensionInPlace(std::string& path);
// Every "/" becomes a backslash.
ZQCOREBASE_EXPORT void toBackslashes(std::string& path);

// A long path shortened for display with "/" separators: the first folder,
// "...", and as many trailing parts as fit (the result can be a few bytes
// longer than maximumLength).
ZQCOREBASE_EXPORT std::string elidePath(std::string_view path, std::size_t maximumLength);
// The local modification time in the form "Wed Jun 30 21:49:08 1993"; empty
// when the file or its time cannot be read.
ZQCOREBASE_EXPORT std::string fileModificationTime(const std::string& path);
// The extension is "EPC" ignoring case.
ZQCOREBASE_EXPORT bool isEpcFile(std::string_view path);

} // namespace vantrexzq
