#pragma once
// Read progress of the file layer and the process-wide load-cancel flag.
//
// This library shows nothing itself: the application installs a factory that
// makes a progress display on its status line (and makes none in batch mode
// or when it has no status line). Without a factory files read without
// progress. A display's update answers whether the user asked to cancel; the
// file then raises loadCancelled, which readers clear when a load starts and
// test after their reads. Releasing a display ends it.

#include <zqcorebase/zqcorebase_export.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vantrexzq {

class ZQCOREBASE_EXPORT FileReadProgressInterface {
public:
    virtual ~FileReadProgressInterface();
    // Shows the byte position of the read; true when the user asked to
    // cancel (also when a cancel request is already pending).
    virtual bool update(std::int64_t position) = 0;
};

// (text, total bytes) -> a display, or null for none.
using FileReadProgressFactory =
    std::function<std::unique_ptr<FileReadProgressInterface>(const std::string& text, std::int64_t total)>;

// Installs the factory (empty: no progress) and returns the one it replaces.
ZQCOREBASE_EXPORT FileReadProgressFactory setFileReadProgressFactory(FileReadProgressFactory factory);
// A display from the installed factory; null without one.
ZQCOREBASE_EXPORT std::unique_ptr<FileReadProgressInterface> makeFileReadProgress(const std::string& text,
                                                                                  std::int64_t total);

// Raised by a file's progress update when the user cancels; never cleared by
// the file layer.
ZQCOREBASE_EXPORT bool isLoadCancelled();
ZQCOREBASE_EXPORT void setLoadCancelled(bool cancelled);

} // namespace vantrexzq
