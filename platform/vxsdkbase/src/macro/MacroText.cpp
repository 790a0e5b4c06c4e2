#include "macro/MacroText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vx {

std::string upperCase(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string quoteMacroString(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\\' || c == '\'')
            quoted += '\\';
        quoted += c;
    }
    quoted += '\'';
    return quoted;
}

std::string macroSetText(const std::set<LgIndex_t> &members)
{
    std::string text = "[";
    auto it = members.begin();
    while (it != members.end()) {
        const LgIndex_t first = *it;
        LgIndex_t last = first;
        auto next = std::next(it);
        while (next != members.end() && *next == last + 1) {
            last = *next;
            ++next;
        }
        if (text.size() > 1)
            text += ',';
        text += std::to_string(first);
        if (last != first)
            text += '-' + std::to_string(last);
        it = next;
    }
    text += ']';
    return text;
}

namespace {

void skipBlanks(const std::string &text, size_t &pos)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
}

bool readMember(const std::string &text, size_t &pos, LgIndex_t &value)
{
    skipBlanks(text, pos);
    const size_t start = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
        ++pos;
    if (pos == start || pos - start > 18)
        return false;
    value = std::stoll(text.substr(start, pos - start));
    return value > 0;
}

} // namespace

bool parseMacroSet(const std::string &text, std::set<LgIndex_t> &members, std::string &error)
{
    members.clear();
    size_t pos = 0;
    skipBlanks(text, pos);
    if (pos >= text.size() || text[pos] != '[') {
        error = "a set must be written in brackets, as [1-3,5]";
        return false;
    }
    ++pos;
    skipBlanks(text, pos);
    if (pos < text.size() && text[pos] == ']') {
        ++pos;
        skipBlanks(text, pos);
        if (pos != text.size()) {
            error = "text after the set " + text;
            return false;
        }
        return true;
    }
    // Members named so far, repeats counted: the work a set costs is bounded
    // before any range is expanded.
    LgIndex_t named = 0;
    while (true) {
        LgIndex_t first = 0;
        if (!readMember(text, pos, first)) {
            error = "the set " + text + " holds something other than positive whole numbers";
            return false;
        }
        LgIndex_t last = first;
        skipBlanks(text, pos);
        if (pos < text.size() && text[pos] == '-') {
            ++pos;
            if (!readMember(text, pos, last) || last < first) {
                error = "the set " + text + " holds a bad range";
                return false;
            }
            skipBlanks(text, pos);
        }
        if (last - first + 1 > kMaxMacroSetMembers - named) {
            error = "the set names more than " + std::to_string(kMaxMacroSetMembers) + " members";
            return false;
        }
        named += last - first + 1;
        for (LgIndex_t m = first; m <= last; ++m)
            members.insert(m);
        if (pos < text.size() && text[pos] == ',') {
            ++pos;
            continue;
        }
        if (pos < text.size() && text[pos] == ']') {
            ++pos;
            skipBlanks(text, pos);
            if (pos != text.size()) {
                error = "text after the set " + text;
                return false;
            }
            return true;
        }
        error = "the set " + text + " is not closed by ']'";
        return false;
    }
}

std::string macroNumberText(double value)
{
    char buffer[64];
    for (int precision : {15, 16, 17}) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

bool parseMacroInteger(const std::string &text, LgIndex_t &value)
{
    if (text.empty())
        return false;
    errno = 0;
    char *end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0')
        return false;
    value = v;
    return true;
}

bool parseMacroDouble(const std::string &text, double &value)
{
    if (text.empty())
        return false;
    char *end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (!end || *end != '\0' || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

std::optional<bool> parseMacroBoolean(const std::string &text)
{
    const std::string word = upperCase(text);
    if (word == "TRUE" || word == "YES" || word == "T" || word == "1")
        return true;
    if (word == "FALSE" || word == "NO" || word == "F" || word == "0")
        return false;
    return std::nullopt;
}

bool isMacroVariableName(const std::string &name)
{
    if (name.empty())
        return false;
    const unsigned char first = static_cast<unsigned char>(name[0]);
    if (!std::isalpha(first) && first != '_')
        return false;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && u != '_')
            return false;
    }
    return true;
}

bool expandMacroVariables(const std::string &text, const std::map<std::string, std::string> &variables,
                          std::string &expanded, std::string &error)
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('|', pos);
        if (open == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        out.append(text, pos, open - pos);
        const size_t close = text.find('|', open + 1);
        const std::string name =
            close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
        if (!isMacroVariableName(name)) {
            // Not a reference: the bar stays, the scan goes on after it.
            out += '|';
            pos = open + 1;
            continue;
        }
        auto it = variables.find(upperCase(name));
        if (it == variables.end()) {
            error = "the macro variable |" + name + "| is not defined";
            return false;
        }
        out += it->second;
        pos = close + 1;
    }
    expanded = out;
    return true;
}

bool tokenizeMacroArguments(const std::string &text, std::vector<MacroToken> &tokens, std::string &error)
{
    tokens.clear();
    size_t pos = 0;
    while (true) {
        skipBlanks(text, pos);
        if (pos >= text.size())
            return true;
        const char c = text[pos];
        MacroToken token;
        if (c == '=') {
            token.kind = MacroToken::Kind::Equals;
            token.text = "=";
            ++pos;
        } else if (c == '\'') {
            token.kind = MacroToken::Kind::String;
            ++pos;
            bool closed = false;
            while (pos < text.size()) {
                const char d = text[pos];
                if (d == '\\' && pos + 1 < text.size() && (text[pos + 1] == '\\' || text[pos + 1] == '\'')) {
                    token.text += text[pos + 1];
                    pos += 2;
                    continue;
                }
                ++pos;
                if (d == '\'') {
                    closed = true;
                    break;
                }
                token.text += d;
            }
            if (!closed) {
                error = "a quoted text is not closed";
                return false;
            }
        } else if (c == '[') {
            token.kind = MacroToken::Kind::Set;
            const size_t close = text.find(']', pos);
            if (close == std::string::npos) {
                error = "a set is not closed by ']'";
                return false;
            }
            token.text = text.substr(pos, close - pos + 1);
            pos = close + 1;
        } else {
            token.kind = MacroToken::Kind::Word;
            const size_t start = pos;
            while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos])) && text[pos] != '=' &&
                   text[pos] != '\'' && text[pos] != '[')
                ++pos;
            token.text = text.substr(start, pos - start);
        }
        tokens.push_back(token);
    }
}

bool parseMacroArguments(const std::vector<MacroToken> &tokens, MacroArguments &arguments, std::string &error)
{
    arguments = MacroArguments();
    for (size_t k = 0; k < tokens.size(); ++k) {
        const MacroToken &t = tokens[k];
        if (t.kind == MacroToken::Kind::Equals) {
            error = "'=' without a name before it";
            return false;
        }
        const bool named = t.kind == MacroToken::Kind::Word && k + 1 < tokens.size() &&
                           tokens[k + 1].kind == MacroToken::Kind::Equals;
        if (!named) {
            arguments.positional.push_back(t);
            continue;
        }
        if (k + 2 >= tokens.size() || tokens[k + 2].kind == MacroToken::Kind::Equals) {
            error = t.text + " has no value after '='";
            return false;
        }
        const std::string name = upperCase(t.text);
        if (!arguments.named.emplace(name, tokens[k + 2]).second) {
            error = name + " is given twice";
            return false;
        }
        k += 2;
    }
    return true;
}

} // namespace vx
