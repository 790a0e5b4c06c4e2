#include <zqgridreaders/EquationAttributes.h>

#include <zqdatacore/EquationRecord.h>

#include <charconv>
#include <regex>
#include <string>

namespace vantrexzq {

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

bool hasNoSubEntries(const EquationRecord& equation)
{
    for (const auto& entry : equation.results) {
        const EquationRecord::FileResults& lists = entry.second;
        if (!lists.failed.empty() || !lists.succeeded.empty() || !lists.other.empty())
            return false;
    }
    return true;
}

} // namespace vantrexzq
