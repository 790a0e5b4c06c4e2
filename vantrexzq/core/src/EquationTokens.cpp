#include <zqcore/EquationTokens.h>
#include <zqcore/VariableLayout.h>
#include <zqcore/VexUtilSDK.h>

#include <boost/algorithm/string/trim.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <regex>

namespace vantrexzq {

namespace {

// Rebuilds the text with each match replaced by what the function gives
// (nothing given: the match stays as written).
template <typename Replace>
std::string replaceEach(const std::string& text, const std::regex& pattern, Replace replace)
{
    std::string out;
    out.reserve(text.size());
    std::size_t written = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        const std::size_t at = static_cast<std::size_t>(it->position());
        out.append(text, written, at - written);
        std::string replacement;
        if (replace(it->str(), replacement))
            out += replacement;
        else
            out += it->str();
        written = at + static_cast<std::size_t>(it->length());
    }
    out.append(text, written, std::string::npos);
    return out;
}

} // namespace

std::string makeVariableToken(int number)
{
    return "V" + std::to_string(number);
}

std::string resolveEquationVariableNames(const VexUtilInterface& lookup, const OpGridVariableLayout& layout,
                                         const std::string& text)
{
    static const std::regex bracedName("\\{\\s*[^}]+\\s*\\}");
    return replaceEach(text, bracedName, [&](const std::string& match, std::string& replacement) {
        const std::string name = boost::algorithm::trim_copy_if(match, boost::algorithm::is_any_of("{} \t"));
        const int number = lookup.variableNumber(name);
        if (number == 0)
            return false;
        const int partner = layout.getPartner(number);
        replacement = makeVariableToken(partner != 0 ? partner : number);
        return true;
    });
}

std::string remapEquationVariableNumbers(const OpGridVariableLayout& layout, const std::string& text)
{
    static const std::regex numberedReference("[Vv]\\d+");
    return replaceEach(text, numberedReference, [&](const std::string& match, std::string& replacement) {
        errno = 0;
        const long long number = std::strtoll(match.c_str() + 1, nullptr, 10);
        if (errno == ERANGE || number > INT_MAX)
            return false;
        const int partner = layout.getPartner(static_cast<int>(number));
        if (partner == 0)
            return false;
        replacement = makeVariableToken(partner);
        return true;
    });
}

std::string translateEquation(const VexUtilInterface& lookup, const OpGridVariableLayout& layout,
                              const std::string& text)
{
    return remapEquationVariableNumbers(layout, resolveEquationVariableNames(lookup, layout, text));
}

} // namespace vantrexzq
