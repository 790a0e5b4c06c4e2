#pragma once
// The engine's export and print options, export runs that tell the user
// when the engine fails, and the colours of plotted series. The caller holds
// the engine lock. Main thread.

#include <zqcore/zqcore_export.h>

#include <string>

namespace vantrexzq {

// One export or print attribute each; true when the engine took the value.
ZQCORE_EXPORT bool setExportOptionBool(const std::string& attribute, bool value);
ZQCORE_EXPORT bool setExportOptionText(const std::string& attribute, const std::string& text);
// An empty sub-attribute means none.
ZQCORE_EXPORT bool setExportOptionInt(const std::string& attribute, int value, const std::string& subAttribute);
ZQCORE_EXPORT bool setExportOptionDouble(const std::string& attribute, double value);
ZQCORE_EXPORT bool setPrintOptionInt(const std::string& attribute, int value);

// The engine's answer; a failure the engine has not reported itself is
// shown to the user.
ZQCORE_EXPORT bool exportImage();
ZQCORE_EXPORT bool exportAnimationStart();
ZQCORE_EXPORT bool exportAnimationNextFrame();
ZQCORE_EXPORT bool exportAnimationFinish();

ZQCORE_EXPORT extern const char* const kExportRenderFailureText;
ZQCORE_EXPORT extern const char* const kExportFinalizeFailureText;

// The colour index (1 to 7) of the n-th series: n < 0 restarts the automatic
// choice, n = 0 takes its next index, n > 0 follows fixed cycles.
ZQCORE_EXPORT int seriesColorIndex(int n);
// The engine colour number of that index.
ZQCORE_EXPORT int seriesColor(int n);

} // namespace vantrexzq
