#pragma once
// Engine texts: copied into std::string at once and freed with
// VexUtilStringDealloc; engine-backed text helpers (macro variables, dates,
// the XY time axis). The caller holds the engine lock.

#include <zqcore/zqcore_export.h>

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vantrexzq {

// An engine-allocated text, freed when the holder goes.
class ZQCORE_EXPORT EngineString {
public:
    EngineString() = default;
    ~EngineString();
    EngineString(const EngineString&) = delete;
    EngineString& operator=(const EngineString&) = delete;

    // The address the engine writes the text to (an earlier text is freed).
    char** out();
    const char* get() const { return m_text; }
    bool isNull() const { return m_text == nullptr; }
    // The text, empty for null.
    std::string str() const { return m_text ? std::string(m_text) : std::string(); }

private:
    char* m_text = nullptr;
};

// The engine text as std::string (empty for null); the text is freed.
ZQCORE_EXPORT std::string takeEngineString(char* text);

// A text with a vertical bar goes through the engine's macro-variable
// expansion; the text is kept as it is when there is no bar or the engine
// fails.
ZQCORE_EXPORT std::string expandMacroVariables(const std::string& text);

// A serial day count (fraction: time of day) in an engine time/date format;
// "#ERROR" when the engine cannot format it.
ZQCORE_EXPORT std::string formatTimeDate(double serialDays, const std::string& format);

// Whether the XY plot's horizontal axis shows dates: 1 when the first active
// line map that decides has a "DATE" horizontal variable, 0 for "TIME", 2
// when none decides, there is no data set or the frame is no XY line plot.
ZQCORE_EXPORT int xAxisDateTimeKind();

} // namespace vantrexzq
