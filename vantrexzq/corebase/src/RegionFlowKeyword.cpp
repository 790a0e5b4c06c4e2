#include <zqcorebase/RegionFlowKeyword.h>

#include <regex>

namespace vantrexzq {

bool isRegionFlowKeyword(const std::string& keyword)
{
    if (keyword.compare(0, 5, "RORFR") == 0)
        return false;
    static const std::regex patterns[] = {std::regex("RNLF"), std::regex("^R.F$"), std::regex("^R.{1,2}F[T|R|C].*$")};
    for (const std::regex& pattern : patterns)
        if (std::regex_match(keyword, pattern))
            return true;
    return false;
}

} // namespace vantrexzq
