#include "macro/Runner.h"

#include "core/Api.h"
#include "core/CoreState.h"
#include "core/LifeCycle.h"
#include "core/Messages.h"
#include "core/StateBus.h"
#include "core/Values.h"
#include "macro/MacroState.h"
#include "macro/MacroText.h"
#include "model/ModelState.h"
#include "model/StyleAccess.h"
#include "style/StyleState.h"
#include "style/StyleStore.h"

#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

namespace vx {
namespace fs = std::filesystem;

namespace {

constexpr int kMaxRunDepth = 16;
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

struct Command {
    int line = 0;
    std::string text;
};

struct Run {
    bool drawingTurnedOff = false;
    bool quit = false;
};

using Handler = bool (*)(Run &, const MacroArguments &, std::string &);

std::string trim(const std::string &text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

std::string fileError(const std::string &path, const std::string &text)
{
    return "Macro file \"" + path + "\": " + text + ".";
}

std::string lineError(const std::string &path, int line, const std::string &text)
{
    return "Macro file \"" + path + "\", line " + std::to_string(line) + ": " + text;
}

bool readCommands(const std::string &path, std::vector<Command> &commands, std::string &error)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = fs::exists(path, ec) ? fileError(path, "not a file") : fileError(path, "the file does not exist");
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        error = fileError(path, ec ? "cannot read its size" : "the file is too large for a macro file");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fileError(path, "cannot open the file");
        return false;
    }
    std::string line;
    int number = 0;
    bool headerSeen = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        const std::string text = trim(line);
        if (!headerSeen) {
            const bool header = text.rfind("#!MC", 0) == 0 && text.size() > 4 &&
                                std::isspace(static_cast<unsigned char>(text[4]));
            if (!header) {
                error = fileError(path, "not a macro file (the first line is not \"#!MC 1000\")");
                return false;
            }
            headerSeen = true;
            continue;
        }
        if (text.empty() || text[0] == '#')
            continue;
        if (text.rfind("$!", 0) == 0) {
            commands.push_back({number, text});
            continue;
        }
        if (commands.empty()) {
            error = lineError(path, number, "text outside a command: " + text);
            return false;
        }
        commands.back().text += ' ' + text;
    }
    if (in.bad()) {
        error = fileError(path, "reading the file failed");
        return false;
    }
    if (!headerSeen) {
        error = fileError(path, "not a macro file (it is empty)");
        return false;
    }
    return true;
}

// Only the listed names, at most maxPositional values without a name.
bool allowOnly(const MacroArguments &args, std::initializer_list<const char *> names, size_t maxPositional,
               std::string &error)
{
    if (args.positional.size() > maxPositional) {
        error = "unexpected value \"" + args.positional[maxPositional].text + "\"";
        return false;
    }
    for (const auto &entry : args.named) {
        bool known = false;
        for (const char *n : names)
            known = known || entry.first == n;
        if (!known) {
            error = "unknown attribute " + entry.first;
            return false;
        }
    }
    return true;
}

const MacroToken *named(const MacroArguments &args, const char *name)
{
    auto it = args.named.find(name);
    return it == args.named.end() ? nullptr : &it->second;
}

bool requireText(const MacroArguments &args, const char *name, std::string &value, std::string &error)
{
    const MacroToken *t = named(args, name);
    if (!t) {
        error = std::string(name) + " is missing";
        return false;
    }
    if (t->kind != MacroToken::Kind::String && t->kind != MacroToken::Kind::Word) {
        error = std::string(name) + " takes a text";
        return false;
    }
    value = t->text;
    return true;
}

bool optionalInteger(const MacroArguments &args, const char *name, LgIndex_t &value, std::string &error)
{
    const MacroToken *t = named(args, name);
    if (!t)
        return true;
    if (t->kind != MacroToken::Kind::Word || !parseMacroInteger(t->text, value)) {
        error = std::string(name) + " takes a whole number, not \"" + t->text + "\"";
        return false;
    }
    return true;
}

bool setValue(const MacroToken &t, const char *name, std::set<LgIndex_t> &members, std::string &error)
{
    if (t.kind != MacroToken::Kind::Set) {
        error = std::string(name) + " takes a set, as [1-3,5]";
        return false;
    }
    if (!parseMacroSet(t.text, members, error)) {
        error = std::string(name) + ": " + error;
        return false;
    }
    return true;
}

// The engine's string handed over by a processor: copied and freed. A
// pointer the engine did not allocate is copied and left alone.
std::string takeProcessorText(char *text)
{
    if (!text)
        return std::string();
    std::string copy = text;
    if (liveStrings().contains(text))
        freeString(text);
    return copy;
}

bool runProgramCommand(Run &, const MacroArguments &args, std::string &error)
{
    if (!allowOnly(args, {"PROCESSOR", "TEXT"}, 0, error))
        return false;
    std::string processor;
    std::string text;
    if (!requireText(args, "PROCESSOR", processor, error) || !requireText(args, "TEXT", text, error))
        return false;
    const auto &processors = macroState().processors;
    auto it = processors.find(upperCase(processor));
    if (it == processors.end()) {
        error = "no command processor is registered under the name \"" + processor + "\"";
        return false;
    }
    const VexMacroCommandCallback_pf callback = it->second.callback;
    char *errorText = nullptr;
    VexBoolean_t ok = FALSE;
    const std::string errorBefore = lastError();
    try {
        ok = callback(text.c_str(), &errorText);
    } catch (const std::exception &e) {
        takeProcessorText(errorText);
        error = "the command processor \"" + processor + "\" failed on \"" + text + "\": " + e.what();
        return false;
    } catch (...) {
        takeProcessorText(errorText);
        error = "the command processor \"" + processor + "\" failed on \"" + text + "\"";
        return false;
    }
    const std::string message = takeProcessorText(errorText);
    if (ok != FALSE)
        return true;
    if (!message.empty()) {
        error = message;
        return false;
    }
    // Without a text of its own the failure names the command and what the
    // engine reported meanwhile (a nested run, for example).
    error = "the " + processor + " command \"" + text + "\" failed";
    if (lastError() != errorBefore && !lastError().empty())
        error += ": " + lastError();
    return false;
}

bool runMacroVariable(Run &, const MacroArguments &args, std::string &error)
{
    if (!allowOnly(args, {"NAME", "VALUE"}, 0, error))
        return false;
    std::string name;
    std::string value;
    if (!requireText(args, "NAME", name, error) || !requireText(args, "VALUE", value, error))
        return false;
    if (!isMacroVariableName(name)) {
        error = "\"" + name + "\" is not a macro variable name";
        return false;
    }
    macroState().variables[upperCase(name)] = value;
    return true;
}

bool runStyleValue(Run &, const MacroArguments &args, std::string &error)
{
    if (!allowOnly(args, {"PATH", "OFFSET1", "OFFSET2", "OBJECTS", "IVALUE", "DVALUE", "SVALUE", "SETVALUE"}, 0,
                   error))
        return false;
    std::string path;
    if (!requireText(args, "PATH", path, error))
        return false;
    StyleAddress a;
    a.path = splitStylePath(path);
    for (const auto &name : a.path) {
        if (name.empty()) {
            error = "the style path \"" + path + "\" holds an empty name";
            return false;
        }
    }
    if (a.path.size() > 7) {
        error = "the style path \"" + path + "\" has more than seven names";
        return false;
    }
    if (!optionalInteger(args, "OFFSET1", a.offset1, error) || !optionalInteger(args, "OFFSET2", a.offset2, error))
        return false;
    if (const MacroToken *t = named(args, "OBJECTS")) {
        if (!setValue(*t, "OBJECTS", a.objects, error))
            return false;
        a.hasObjects = true;
    }
    StyleInput in;
    int values = 0;
    if (const MacroToken *t = named(args, "IVALUE")) {
        LgIndex_t v = 0;
        if (t->kind != MacroToken::Kind::Word || !parseMacroInteger(t->text, v)) {
            error = "IVALUE takes a whole number, not \"" + t->text + "\"";
            return false;
        }
        in.i = v;
        ++values;
    }
    if (const MacroToken *t = named(args, "DVALUE")) {
        double v = 0.0;
        if (t->kind != MacroToken::Kind::Word || !parseMacroDouble(t->text, v)) {
            error = "DVALUE takes a number, not \"" + t->text + "\"";
            return false;
        }
        in.d = v;
        ++values;
    }
    if (const MacroToken *t = named(args, "SVALUE")) {
        if (t->kind != MacroToken::Kind::String) {
            error = "SVALUE takes a quoted text";
            return false;
        }
        in.s = t->text;
        ++values;
    }
    if (const MacroToken *t = named(args, "SETVALUE")) {
        std::set<LgIndex_t> members;
        if (!setValue(*t, "SETVALUE", members, error))
            return false;
        in.set = members;
        ++values;
    }
    if (values != 1) {
        error = "a style value takes exactly one of IVALUE, DVALUE, SVALUE and SETVALUE";
        return false;
    }
    const SetValueReturnCode_e code = styleSet(a, in);
    if (code == SetValueReturnCode_Ok || code == SetValueReturnCode_DuplicateValue ||
        code == SetValueReturnCode_ValueSetButNotSettled)
        return true;
    error = "the style value \"" + path + "\" was refused: " + styleState().lastError;
    return false;
}

bool runRedrawAll(Run &, const MacroArguments &args, std::string &error)
{
    if (!allowOnly(args, {}, 0, error))
        return false;
    if (const auto redrawAll = macroState().commands.redrawAll) {
        if (!redrawAll()) {
            error = "redrawing failed: " + lastError();
            return false;
        }
        return true;
    }
    // Without drawing, a redraw leaves every page marked for the next paint.
    for (const auto &page : model().pages)
        markDamaged(page.get(), true);
    return true;
}

// Drawing on or off, where the engine draws.
void drawGraphics(bool on)
{
    if (const auto draw = macroState().commands.drawGraphics)
        draw(on);
}

bool runDrawGraphics(Run &run, const MacroArguments &args, std::string &error)
{
    if (!allowOnly(args, {}, 1, error))
        return false;
    const std::optional<bool> on = args.positional.size() == 1 && args.positional[0].kind == MacroToken::Kind::Word
                                       ? parseMacroBoolean(args.positional[0].text)
                                       : std::nullopt;
    if (!on) {
        error = "$!DRAWGRAPHICS takes TRUE or FALSE";
        return false;
    }
    if (!*on && !run.drawingTurnedOff) {
        drawGraphics(false);
        run.drawingTurnedOff = true;
    } else if (*on && run.drawingTurnedOff) {
        drawGraphics(true);
        run.drawingTurnedOff = false;
    }
    return true;
}

bool runPause(Run &, const MacroArguments &args, std::string &error)
{
    if (!allowOnly(args, {}, 1, error))
        return false;
    if (args.positional.size() != 1 || args.positional[0].kind != MacroToken::Kind::String) {
        error = "$!PAUSE takes a quoted text";
        return false;
    }
    const std::string &text = args.positional[0].text;
    if (coreState().batchMode) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
        return true;
    }
    messageBox(text, MessageBoxType_Information);
    return true;
}

bool runQuit(Run &run, const MacroArguments &args, std::string &error)
{
    if (!allowOnly(args, {}, 0, error))
        return false;
    // A refused quit lets the run go on.
    if (requestQuit())
        run.quit = true;
    return true;
}

bool runAlterData(Run &, const MacroArguments &args, std::string &error)
{
    if (!allowOnly(args, {"EQUATION", "ZONESET"}, 0, error))
        return false;
    std::string equation;
    if (!requireText(args, "EQUATION", equation, error))
        return false;
    std::set<LgIndex_t> zones;
    const MacroToken *zoneToken = named(args, "ZONESET");
    if (zoneToken && !setValue(*zoneToken, "ZONESET", zones, error))
        return false;
    const auto alterData = macroState().commands.alterData;
    if (!alterData) {
        error = "$!ALTERDATA is not supported by this engine yet";
        return false;
    }
    Set_s *zoneSet = zoneToken ? newSetFrom(zones) : nullptr;
    LgIndex_t errorPosition = 0;
    clearLastError();
    const bool ok = alterData(equation, zoneSet, errorPosition);
    if (zoneSet)
        deleteSet(zoneSet);
    if (ok)
        return true;
    error = "the equation \"" + equation + "\" failed";
    if (errorPosition > 0)
        error += " at character " + std::to_string(errorPosition);
    if (!lastError().empty())
        error += ": " + lastError();
    return false;
}

bool runOpenLayout(Run &, const MacroArguments &args, std::string &error)
{
    if (!allowOnly(args, {"APPEND"}, 1, error))
        return false;
    if (args.positional.size() != 1 || args.positional[0].kind != MacroToken::Kind::String) {
        error = "$!OPENLAYOUT takes the layout file name as a quoted text";
        return false;
    }
    bool append = false;
    if (const MacroToken *t = named(args, "APPEND")) {
        const std::optional<bool> on = t->kind == MacroToken::Kind::Word ? parseMacroBoolean(t->text) : std::nullopt;
        if (!on) {
            error = "APPEND takes TRUE or FALSE";
            return false;
        }
        append = *on;
    }
    const auto openLayout = macroState().commands.openLayout;
    if (!openLayout) {
        error = "$!OPENLAYOUT is not supported by this engine yet";
        return false;
    }
    clearLastError();
    if (!openLayout(args.positional[0].text, append)) {
        error = "the layout could not be opened: " + lastError();
        return false;
    }
    return true;
}

const std::map<std::string, Handler> &handlers()
{
    static const std::map<std::string, Handler> table = {
        {"PROGRAMCOMMAND", &runProgramCommand},
        {"MACROVARIABLE", &runMacroVariable},
        {"STYLEVALUE", &runStyleValue},
        {"REDRAWALL", &runRedrawAll},
        {"DRAWGRAPHICS", &runDrawGraphics},
        {"PAUSE", &runPause},
        {"QUIT", &runQuit},
        {"ALTERDATA", &runAlterData},
        {"OPENLAYOUT", &runOpenLayout},
    };
    return table;
}

bool execute(Run &run, const Command &command, std::string &error)
{
    std::string text;
    if (!expandMacroVariables(command.text, macroState().variables, text, error))
        return false;
    size_t end = 2;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
        ++end;
    const std::string word = upperCase(text.substr(2, end - 2));
    auto it = handlers().find(word);
    if (it == handlers().end()) {
        const size_t blank = text.find_first_of(" \t");
        error = "unknown command " + text.substr(0, blank);
        return false;
    }
    std::vector<MacroToken> tokens;
    MacroArguments args;
    if (!tokenizeMacroArguments(text.substr(end), tokens, error) || !parseMacroArguments(tokens, args, error)) {
        error = "$!" + word + ": " + error;
        return false;
    }
    return it->second(run, args, error);
}

std::string currentExceptionText()
{
    try {
        throw;
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

bool runMacroFile(const std::string &path)
{
    MacroState &macros = macroState();
    std::string error;
    std::vector<Command> commands;
    bool ok = true;
    if (macros.runDepth >= kMaxRunDepth) {
        error = fileError(path, "macro files nest more than " + std::to_string(kMaxRunDepth) + " deep");
        ok = false;
    } else {
        ok = readCommands(path, commands, error);
    }

    if (ok) {
        ++macros.runDepth;
        Run run;
        for (const Command &command : commands) {
            std::string text;
            bool done = false;
            try {
                done = execute(run, command, text);
            } catch (...) {
                text = "the command failed: " + currentExceptionText();
            }
            if (!done) {
                error = lineError(path, command.line, text);
                ok = false;
                break;
            }
            if (coreState().batchMode)
                coreState().idleQueue.runPending();
            if (run.quit)
                break;
        }
        if (run.drawingTurnedOff)
            drawGraphics(true);
        --macros.runDepth;
    }

    if (!ok) {
        setLastError(error);
        if (macros.runDepth == 0)
            messageBox(error, MessageBoxType_Error);
    }
    // A shutdown asked for during the run was deferred to its end.
    if (macros.runDepth == 0)
        runDeferredFinalize();
    return ok;
}

} // namespace vx
