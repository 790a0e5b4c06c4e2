// Start-up files of the engine: small text files in the engine's home
// folder. Each starts with a one-line header naming its format and version:
//
//   #!<format tag> <version>          for example "#!VA 1"
//
// (an optional UTF-8 byte-order mark before it; the version a whole number
// from 0 to 999999999). The reader gets the C file positioned after that
// line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace vx {

// The path of the start-up file fileName in the home folder; empty when the
// engine has no home folder or the file is not there.
std::string startupFilePath(const std::string &fileName);

// The header line of a start-up file of the format tag.
std::string startupFileHeader(const std::string &formatTag, int32_t version);

// Opens the file and reads its header. Null with the reason in error when
// the file cannot be opened or its first line is not a header of the
// format tag; the file is closed then.
std::FILE *openStartupFile(const std::string &path, const std::string &formatTag, int32_t &version,
                           std::string &error);

} // namespace vx
