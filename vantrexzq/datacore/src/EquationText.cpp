#include <zqdatacore/EquationText.h>

#include <algorithm>
#include <cctype>
#include <climits>

namespace vantrexzq {
namespace equationtext {

namespace {

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string upperBlankFree(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool isNameByte(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

bool equationTarget(const std::string& text, std::string& name)
{
    name.clear();
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        return false;
    if (text.find('{') < equals)
        return bracedEquationTarget(text, name);
    name = trimmed(text.substr(0, equals));
    return !name.empty();
}

bool bracedEquationTarget(const std::string& text, std::string& name)
{
    name.clear();
    const std::size_t equals = text.find('=');
    const std::size_t open = text.find('{');
    if (equals == std::string::npos || open > equals)
        return false;
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos || close > equals)
        return false;
    name = trimmed(text.substr(open + 1, close - open - 1));
    return !name.empty();
}

int numberedReference(const std::string& reference)
{
    const std::string text = trimmed(reference);
    if (text.size() < 2 || (text[0] != 'V' && text[0] != 'v') || text.size() > 11)
        return 0;
    long long number = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return 0;
        number = number * 10 + (text[i] - '0');
    }
    return number > 0 && number <= INT_MAX ? static_cast<int>(number) : 0;
}

int equationReferences(const std::string& text, std::vector<std::string>& references)
{
    references.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '{') {
            const std::size_t close = text.find('}', at + 1);
            if (close == std::string::npos)
                break;
            references.push_back(trimmed(text.substr(at + 1, close - at - 1)));
            at = close + 1;
            continue;
        }
        if ((c == 'V' || c == 'v') && (at == 0 || !isNameByte(text[at - 1]))) {
            std::size_t end = at + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
                ++end;
            if (end > at + 1 && (end == text.size() || !isNameByte(text[end]))) {
                references.push_back("V" + text.substr(at + 1, end - at - 1));
                at = end;
                continue;
            }
        }
        ++at;
    }
    return static_cast<int>(references.size());
}

std::string referenceKey(const std::string& reference)
{
    return upperBlankFree(reference);
}

int parseIndexedNames(const std::string& text, const std::set<std::string>& dynamicNames, int stepCount,
                      std::map<std::string, int>& references)
{
    references.clear();
    const std::string upper = upperBlankFree(text);
    std::set<std::string> names;
    for (const std::string& name : dynamicNames)
        names.insert(upperBlankFree(name));
    const std::size_t equals = upper.find('=');
    std::size_t at = 0;
    while ((at = upper.find('{', at)) != std::string::npos) {
        const std::size_t close = upper.find('}', at + 1);
        if (close == std::string::npos)
            break;
        const std::string content = upper.substr(at + 1, close - at - 1);
        const bool target = equals != std::string::npos && close < equals;
        at = close + 1;
        const std::size_t open = content.find('[');
        if (open == std::string::npos)
            continue;
        if (target)
            return IndexedNameIsTarget;
        const std::size_t end = content.find(']', open);
        if (open == 0 || end == std::string::npos || end + 1 != content.size())
            return IndexedNameUnknown;
        if (names.count(content.substr(0, open)) == 0)
            return IndexedNameUnknown;
        const std::string digits = content.substr(open + 1, end - open - 1);
        if (digits.empty() || digits.size() > 9
            || !std::all_of(digits.begin(), digits.end(), [](char d) { return std::isdigit(static_cast<unsigned char>(d)); }))
            return IndexedStepInvalid;
        const int step = std::stoi(digits);
        if (step < 1 || step > stepCount)
            return IndexedStepInvalid;
        references[content] = step;
    }
    return IndexedNamesValid;
}

} // namespace equationtext
} // namespace vantrexzq
