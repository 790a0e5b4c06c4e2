#include <zqcorebase/IndexSets.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cstring>

namespace vantrexzq {

std::set<int> shiftSetUp(const std::set<int>& set)
{
    std::set<int> shifted;
    for (int member : set)
        shifted.insert(shifted.end(), member + 1);
    return shifted;
}

std::set<int> shiftSetDown(const std::set<int>& set)
{
    std::set<int> shifted;
    for (int member : set)
        shifted.insert(shifted.end(), member - 1);
    return shifted;
}

bool allAtLeastOne(const std::set<int>& set)
{
    return set.empty() || *set.begin() >= 1;
}

void insertRange(int first, int last, std::set<int>& set)
{
    for (long long i = first; i <= last; ++i)
        set.insert(static_cast<int>(i));
}

bool lessIgnoreCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), charLessIgnoreCase);
}

bool CStringEqual(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    return std::strcmp(a, b) == 0;
}

} // namespace vantrexzq
