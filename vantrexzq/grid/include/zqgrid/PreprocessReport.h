#pragma once
// The report lines of grid preprocessing: the preprocessing steps of the
// grid types (OpGrid::preprocess) say what they wrote here. The program
// that preprocesses installs a sink (the console preprocessor prints each
// text followed by a line break); without one the texts go nowhere. Main
// thread.

#include <zqgrid/zqgrid_export.h>

#include <functional>
#include <string>

namespace vantrexzq {

using PreprocessReportSink = std::function<void(const std::string& text)>;

// Installs the sink (an empty one drops the texts) and returns the one it
// replaces.
ZQGRID_EXPORT PreprocessReportSink setPreprocessReportSink(PreprocessReportSink sink);

// Formats printf-style, whatever the length of the result, and hands the
// text to the sink. Texts from outside (file names) go in as arguments of
// the format, never as the format.
ZQGRID_EXPORT void preprocessReport(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace vantrexzq
