#include <zqdatacore/EquationRecord.h>

#include <charconv>
#include <regex>
#include <string>

namespace vantrexzq {

void EquationRecord::reset()
{
    state = 0;
    detail = 0;
    resultValue = 0;
    errorCode = 255;
    activeFilesOnly = 1;
    entityKinds = kAllEntityKinds;
    results.clear();
}

namespace {

const std::regex& attributePattern()
{
    static const std::regex pattern(R"(^\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+).*$)");
    return pattern;
}

bool toInt(const std::string& digits, int& value)
{
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size();
}

} // namespace

std::string formatEquationAttributes(const EquationRecord& equation)
{
    return "1," + std::to_string(equation.entityKinds) + "," + std::to_string(equation.activeFilesOnly);
}

void parseEquationAttributes(EquationRecord& equation, std::string_view text)
{
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, attributePattern()))
        return;
    int kinds = 0;
    if (!toInt(match[2].str(), kinds))
        return;
    equation.entityKinds = kinds;
    int flag = 0;
    if (toInt(match[3].str(), flag) && (flag == 0 || flag == 1))
        equation.activeFilesOnly = flag;
}

} // namespace vantrexzq
