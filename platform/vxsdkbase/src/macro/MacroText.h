// The text forms of the macro file syntax: quoted strings, sets, numbers,
// macro-variable references and the tokens of a command's arguments. The
// syntax itself is described in macro/Runner.h.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vx {

std::string upperCase(std::string text);

// 'text' with every backslash and apostrophe preceded by a backslash.
std::string quoteMacroString(const std::string &text);

// [1-3,5]: members ascending, runs of consecutive members as first-last.
std::string macroSetText(const std::set<LgIndex_t> &members);
// Reads what macroSetText writes (blanks allowed); members must be positive,
// and a set names at most kMaxMacroSetMembers of them (repeats counted).
constexpr LgIndex_t kMaxMacroSetMembers = 1000000;
bool parseMacroSet(const std::string &text, std::set<LgIndex_t> &members, std::string &error);

// The shortest decimal text that reads back as the same double.
std::string macroNumberText(double value);
bool parseMacroInteger(const std::string &text, LgIndex_t &value);
bool parseMacroDouble(const std::string &text, double &value);
// TRUE/FALSE, YES/NO, T/F, 1/0, any case.
std::optional<bool> parseMacroBoolean(const std::string &text);

// A macro variable name: a letter or underscore, then letters, digits or
// underscores.
bool isMacroVariableName(const std::string &name);

// Replaces every |NAME| whose NAME is a variable name by the variable's
// value (names looked up upper-cased; values are not expanded again). A
// bar that does not open such a reference stays as it is. False, with the
// error text, when a reference names no variable.
bool expandMacroVariables(const std::string &text, const std::map<std::string, std::string> &variables,
                          std::string &expanded, std::string &error);

struct MacroToken {
    enum class Kind { Word, String, Set, Equals };
    Kind kind = Kind::Word;
    std::string text; // strings decoded; sets with their brackets
};

bool tokenizeMacroArguments(const std::string &text, std::vector<MacroToken> &tokens, std::string &error);

// The arguments of one command: values without a name in front (in order)
// and NAME = value pairs (names upper-cased; a name given twice is an
// error).
struct MacroArguments {
    std::vector<MacroToken> positional;
    std::map<std::string, MacroToken> named;
};

bool parseMacroArguments(const std::vector<MacroToken> &tokens, MacroArguments &arguments, std::string &error);

} // namespace vx
