#include <zqdatacore/EquationGridNames.h>

#include <regex>

namespace vantrexzq {

EquationGridLookup::~EquationGridLookup() = default;

namespace {

std::string trimmed(const std::string& text)
{
    static const char* const blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

bool splitEquationGridNamePrefix(const std::string& text, std::string& expression, std::string& gridNames)
{
    static const std::regex prefix(R"(^\s*<\s*([^>]+)\s*>:(.+))", std::regex::ECMAScript);
    std::smatch match;
    try {
        if (!std::regex_match(text, match, prefix))
            return false;
    } catch (const std::regex_error&) {
        // The matcher gave up on the text: no prefix.
        return false;
    }
    gridNames = match.str(1);
    expression = match.str(2);
    return true;
}

std::vector<std::string> splitGridNameList(const std::string& names)
{
    std::vector<std::string> list;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = names.find(',', start);
        list.push_back(names.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return list;
        start = comma + 1;
    }
}

bool resolveEquationGridNames(const std::string& text, const GridNameResolver& resolver, std::set<int>& zones,
                              std::string& expression, std::string& errorMessage)
{
    expression = text;
    std::string names;
    std::string rest;
    if (!splitEquationGridNamePrefix(text, rest, names))
        return true;
    std::vector<std::string> missing;
    for (const std::string& name : splitGridNameList(trimmed(names))) {
        if (name.find_first_of("{}[]") != std::string::npos) {
            errorMessage = "Curly brace characters {} and square brackets [] are not supported in equation grid names";
            return false;
        }
        const std::string key = trimmed(name);
        int first = 0;
        int second = 0;
        if (resolver)
            resolver(key, first, second);
        if (first != 0)
            zones.insert(first);
        if (second != 0)
            zones.insert(second);
        if (first == 0 && second == 0)
            missing.push_back(key);
    }
    if (!missing.empty()) {
        errorMessage = "The following grid names specified in the equation were not found:\n";
        for (const std::string& name : missing)
            errorMessage += name + "\n";
        return false;
    }
    expression = trimmed(rest);
    return true;
}

} // namespace vantrexzq
