#pragma once

#include <strtools/strtools_export.h>

#include <string>
#include <vector>

namespace vantrex {

// The name of file number `number` of a numbered sequence. The number is
// formatted with a boost.format string taking one argument ("%06d", "%1%").
// When the file name's extension equals one of `extensions` (with their dot,
// compared ignoring case), the number goes between stem and extension:
// "out/frame.PNG" -> "out/frame_000001.PNG". Otherwise the whole name is kept
// and the first entry appended: "frame.old" -> "frame.old_000001.png" (with no
// entries, nothing is appended). A bad format throws boost::io::format_error.
STRTOOLS_EXPORT std::string filenameSequencer(int number, const std::string& fileName,
                                              const std::string& numberFormat,
                                              const std::vector<std::string>& extensions);

} // namespace vantrex
