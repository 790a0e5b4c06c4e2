#pragma once
// One user equation of a data-set controller's equation list, with the
// outcome of its last application.

#include <zqdatacore/zqdatacore_export.h>

#include <vxsdkbase/VexTypes.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace vantrexzq {

struct ZQDATACORE_EXPORT EquationRecord {
    // The XY entity kinds an XY equation applies to by default: every kind
    // bit from 1 to 0x80000 except 2 and 1024.
    static constexpr int kAllEntityKinds = 0xFFBFD;

    // Entity kinds of one data file where an XY equation failed, succeeded,
    // and a third group the XY application keeps.
    struct FileResults {
        std::set<int> failed;
        std::set<int> succeeded;
        std::set<int> other;
    };

    EquationRecord() = default;
    explicit EquationRecord(std::string equationText) : text(std::move(equationText)) {}

    // Every field but the text and userFlag back to its default.
    void reset();

    // The return code alterData reports when it sent nothing to the engine
    // (no "=", or a grid-name prefix it could not resolve).
    static constexpr int kNotSent = -1;

    // The engine's data alteration of the current data set with the text
    // (the caller holds the engine lock). Without verbatim a grid-name
    // prefix ("<NAME, ...>:") is resolved through the EquationGridLookup
    // service to the zones of those grids, which then replace zones, and
    // every white-space character is removed; a refused prefix is shown in
    // an error message box unless mode is 1. Mode 0 alters, mode 1 only
    // checks and has the engine write its return code (0 when correct) and
    // the 1-based character position of the error. An empty or null zone
    // set lets the engine alter every zone. True when the engine accepted
    // the call. returnCode and errorPosition, when given, start at 0;
    // returnCode is kNotSent when nothing was sent. Never throws.
    bool alterData(const Set_s* zones, bool ignoreDivideByZero, bool verbatim, int mode, int* returnCode,
                   int* errorPosition) const;
    // alterData(zones, true, false, 0, ...).
    bool applyWithGridNames(const Set_s* zones) const;
    // alterData(zones, true, false, 1, ...); the return code.
    int checkWithGridNames(const Set_s* zones, int* errorPosition) const;
    // alterData(null, ignoreDivideByZero, true, 0, ...).
    bool applyVerbatim(bool ignoreDivideByZero) const;
    // alterData(null, ignoreDivideByZero, true, 1, ...); the return code.
    int checkVerbatim(bool ignoreDivideByZero, int* errorPosition) const;

    std::string text;
    unsigned char userFlag = 0;
    // 0 not yet applied, 1 applied, 2 failed.
    int state = 0;
    // Detail code, engine result code and returned value of the last grid
    // application.
    int detail = 0;
    int errorCode = 255;
    int resultValue = 0;
    // XY equations: 1 the active data set only, 0 all data sets.
    int activeFilesOnly = 1;
    int entityKinds = kAllEntityKinds;
    std::map<std::string, FileResults> results;
};

// The attribute text of an XY equation in project files: "1," then the
// entity kinds and the active-files flag, in decimal.
ZQDATACORE_EXPORT std::string formatEquationAttributes(const EquationRecord& equation);
// Reads the first three unsigned numbers separated by commas (blanks around
// them allowed, anything after the third ignored): the second becomes the
// entity kinds, the third the active-files flag when it is 0 or 1. A text of
// another form, or a number beyond 32 bits, leaves the rest unchanged.
ZQDATACORE_EXPORT void parseEquationAttributes(EquationRecord& equation, std::string_view text);

} // namespace vantrexzq
