// What the engine keeps for macros: the user and the diagnostic recordings,
// the extended command processors, the macro variables and the depth of
// the macro runs in progress. The engine (api/Engine.h) owns it and hands it
// out through macroState(); released with it (an open recording is then
// finished, see Recording).
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <cstdio>
#include <map>
#include <string>

namespace vx {

// One recording into a macro file. The user recording writes into a
// temporary file beside its target and renames it into place when it ends,
// so that cancelling leaves an existing file alone; the diagnostic
// recording writes straight into its file, so that the lines written
// before an abnormal end are on disk. Every line is flushed.
struct Recording {
    std::FILE *file = nullptr;
    std::string path;     // the macro file
    std::string tempPath; // where the lines go until the end; empty: path
    bool writeFailed = false;

    bool active() const { return file != nullptr; }
};

struct MacroProcessor {
    std::string name; // as registered
    VexMacroCommandCallback_pf callback = nullptr;
};

// The operations of the layers above that a macro run plays; the engine
// fills them in (api/MacroCommands.cpp). A null entry: this engine does not
// support the command.
struct MacroCommands {
    // False with the last error message set.
    bool (*redrawAll)() = nullptr;
    void (*drawGraphics)(bool on) = nullptr;
    // False with the last error message set and, when known, the position
    // of the error in the equation (from 1; 0 unknown).
    bool (*alterData)(const std::string &equation, const Set_s *zones, LgIndex_t &errorPosition) = nullptr;
    // False with the last error message set.
    bool (*openLayout)(const std::string &file, bool append) = nullptr;
};

struct MacroState {
    MacroState() = default;
    ~MacroState();
    MacroState(const MacroState &) = delete;
    MacroState &operator=(const MacroState &) = delete;

    Recording user;
    Recording diagnostic;
    // By upper-cased name.
    std::map<std::string, MacroProcessor> processors;
    // By upper-cased name.
    std::map<std::string, std::string> variables;
    int runDepth = 0;
    MacroCommands commands;
};

MacroState &macroState();

} // namespace vx
