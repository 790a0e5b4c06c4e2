#pragma once
// Report steps of restart files as keywords: the header arrays with the
// counts a test sets, wells, and solution arrays.

#include "KeywordFileSupport.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zqgridreaderstest {

// An INTEHEAD of size items with the given 1-based items set.
inline std::vector<std::int32_t> inteHead(std::initializer_list<std::pair<int, std::int32_t>> items, int size = 411)
{
    std::vector<std::int32_t> values(static_cast<std::size_t>(size), 0);
    for (const auto& item : items)
        values[static_cast<std::size_t>(item.first - 1)] = item.second;
    return values;
}

struct StepSpec {
    std::int32_t step = 1;
    // Day, month, year.
    std::int32_t day = 1, month = 1, year = 2015;
    double time = 0.0;
    std::int32_t nx = 2, ny = 2, nz = 1;
    float pressureBase = 100.0f;
};

// One report step of a 2 x 2 x 1 run with one well (PROD, head 1 1 1, one
// connection at 2 2 1) and PRESSURE, SWAT.
inline std::vector<Keyword> restartStep(const StepSpec& s)
{
    std::vector<std::int32_t> iwel(155, 0);
    iwel[0] = 1;
    iwel[1] = 1;
    iwel[2] = 1;
    iwel[6] = 1;
    iwel[10] = 1;
    std::vector<std::int32_t> icon(25, 0);
    icon[0] = 1;
    icon[1] = 2;
    icon[2] = 2;
    icon[3] = 1;
    icon[5] = 1;
    const std::int32_t cells = s.nx * s.ny * s.nz;
    std::vector<float> pressure(static_cast<std::size_t>(cells));
    std::vector<float> swat(static_cast<std::size_t>(cells));
    for (std::int32_t n = 0; n < cells; ++n) {
        pressure[static_cast<std::size_t>(n)] = s.pressureBase + static_cast<float>(n);
        swat[static_cast<std::size_t>(n)] = 0.1f * static_cast<float>(n);
    }
    return {
        intKeyword("SEQNUM", {s.step}),
        intKeyword("INTEHEAD", inteHead({{9, s.nx}, {10, s.ny}, {11, s.nz}, {12, cells}, {15, 7}, {17, 1}, {18, 1},
                                         {25, 155}, {28, 3}, {33, 25}, {65, s.day}, {66, s.month}, {67, s.year},
                                         {95, 100}})),
        intKeyword("LOGIHEAD", std::vector<std::int32_t>(121, 0), vantrexzq::EclLogi),
        doubleKeyword("DOUBHEAD", {s.time, 1.0}),
        intKeyword("IWEL", iwel),
        charKeyword("ZWEL", {"PROD", "", ""}),
        intKeyword("ICON", icon),
        messKeyword("STARTSOL"),
        realKeyword("PRESSURE", pressure),
        realKeyword("SWAT", swat),
        messKeyword("ENDSOL"),
    };
}

inline std::vector<Keyword> unifiedRestart(int steps)
{
    std::vector<Keyword> keywords;
    for (int n = 1; n <= steps; ++n) {
        StepSpec spec;
        spec.step = n;
        spec.day = n;
        spec.time = 10.0 * n;
        spec.pressureBase = 100.0f * static_cast<float>(n);
        const std::vector<Keyword> step = restartStep(spec);
        keywords.insert(keywords.end(), step.begin(), step.end());
    }
    return keywords;
}

} // namespace zqgridreaderstest
