#pragma once
// Whether a file may be written where a save dialog was told to write it.

#include <string>

namespace uicore_qt_detail {

struct WriteCheck {
    enum class Verdict {
        Free,        // nothing there, and the folder takes new files
        Exists,      // a file is there and may be replaced
        NotWritable, // the file or its folder refuses writing
        AccessError  // the place cannot be reached; reason in errorText
    };
    Verdict verdict = Verdict::Free;
    std::string errorText;
};

// Probes with the process's own rights (as the file system sees them)
// without changing anything on disk.
WriteCheck checkWritable(const std::string& path);

} // namespace uicore_qt_detail
