#pragma once
// Loader status codes and their user messages, with the extra texts readers
// leave behind, and the few file utilities loaders share. Code 0 is success,
// 6 is not an error either; every other code is an error. Nothing here
// throws.

#include <zqcorebase/zqcorebase_export.h>

#include <string>

namespace vantrexzq {

// The message for a loader status code (empty for 0), followed by the pending
// error detail and unwritable file name, which are then cleared.
ZQCOREBASE_EXPORT std::string loaderErrorMessage(int code);
// True unless the code is 0 or 6.
ZQCOREBASE_EXPORT bool isLoadError(int code);

// The reader's own message, the text of code 24 ("Empty file", ...).
ZQCOREBASE_EXPORT void setLoaderReaderMessage(const std::string& text);
ZQCOREBASE_EXPORT std::string loaderReaderMessage();
// A detail line added to the next error message.
ZQCOREBASE_EXPORT void setLoadErrorDetail(const std::string& text);
// A file that could not be opened for writing, named in the next error message.
ZQCOREBASE_EXPORT void setUnwritableFileName(const std::string& name);
// Appends "\n<detail>\n" when a detail is pending, and clears it.
ZQCOREBASE_EXPORT void appendLoadErrorDetail(std::string& message);
// Appends "\n\n\"<name>\" could not be opened for writing." when a name is
// pending, and clears it.
ZQCOREBASE_EXPORT void appendUnwritableFileName(std::string& message);

// The system's temporary folder; empty when it cannot be found.
ZQCOREBASE_EXPORT std::string tempDirectoryPath();
// Creates and removes the probe file folder + ".t.temp-file" (no separator is
// added: pass the folder with its trailing separator). True when it could be
// created.
ZQCOREBASE_EXPORT bool canWriteToFolder(const std::string& folder);
// Removes the file; false only when the removal fails (a missing file counts
// as removed).
ZQCOREBASE_EXPORT bool removeFile(const std::string& name);
// True when the path names something that exists and is not a folder.
ZQCOREBASE_EXPORT bool fileExists(const std::string& path);

// Byte-order codes of file headers: 2 little-endian, 3 big-endian.
enum ByteOrderCode { ByteOrderLittleEndian = 2, ByteOrderBigEndian = 3 };
// The code of the machine this runs on.
ZQCOREBASE_EXPORT int nativeByteOrderCode();
// The process-wide code that file readers compare a file's byte-order field
// with (0 until the start-up records it).
ZQCOREBASE_EXPORT int machineByteOrder();
ZQCOREBASE_EXPORT void setMachineByteOrder(int code);

} // namespace vantrexzq
