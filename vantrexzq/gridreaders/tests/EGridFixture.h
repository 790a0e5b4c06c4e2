#pragma once
// Small corner-point grids as EGRID keywords: tilted pillars, a throw across
// the middle column, an activity pattern, optionally several reservoirs.

#include "KeywordFileSupport.h"

#include <cstdint>
#include <vector>

namespace zqgridreaderstest {

struct EGridSpec {
    std::int32_t nx = 3;
    std::int32_t ny = 2;
    std::int32_t nz = 2;
    std::int32_t reservoirs = 1;
    // Per reservoir: first and last layer (1-based); empty for no COORDSYS.
    std::vector<std::pair<std::int32_t, std::int32_t>> layerRanges;
};

inline std::vector<float> fixtureCoord(const EGridSpec& spec)
{
    std::vector<float> coord;
    for (std::int32_t r = 0; r < spec.reservoirs; ++r) {
        for (std::int32_t j = 0; j <= spec.ny; ++j) {
            for (std::int32_t i = 0; i <= spec.nx; ++i) {
                const float xt = 100.0f * static_cast<float>(i) + 7.0f * static_cast<float>(j) + 1000.0f * static_cast<float>(r);
                const float yt = 80.0f * static_cast<float>(j);
                coord.insert(coord.end(), {xt, yt, 1000.0f, xt + 40.0f, yt - 15.0f, 1300.0f});
            }
        }
    }
    return coord;
}

inline std::vector<float> fixtureZcorn(const EGridSpec& spec)
{
    const std::int64_t nx = spec.nx;
    const std::int64_t ny = spec.ny;
    const std::int64_t nz = spec.nz;
    std::vector<float> zcorn(static_cast<std::size_t>(8 * nx * ny * nz));
    for (std::int64_t k = 0; k < nz; ++k) {
        for (std::int64_t j = 0; j < ny; ++j) {
            for (std::int64_t i = 0; i < nx; ++i) {
                for (int p = 0; p < 8; ++p) {
                    const std::int64_t di = p & 1;
                    const std::int64_t dj = (p >> 1) & 1;
                    const std::int64_t dk = (p >> 2) & 1;
                    const float fault = i >= nx / 2 ? 15.0f : 0.0f;
                    const float z = 1010.0f + 20.0f * static_cast<float>(k + dk) + 3.0f * static_cast<float>(i + di)
                        + 2.0f * static_cast<float>(j + dj) + fault;
                    zcorn[static_cast<std::size_t>((2 * i + di) + 2 * nx * ((2 * j + dj) + 2 * ny * (2 * k + dk)))] = z;
                }
            }
        }
    }
    return zcorn;
}

inline std::vector<std::int32_t> fixtureActnum(const EGridSpec& spec)
{
    std::vector<std::int32_t> actnum(static_cast<std::size_t>(spec.nx) * spec.ny * spec.nz);
    for (std::size_t n = 0; n < actnum.size(); ++n)
        actnum[n] = n % 5 == 3 ? 0 : 1;
    return actnum;
}

inline std::vector<std::int32_t> fixtureGridHead(const EGridSpec& spec)
{
    std::vector<std::int32_t> head(100, 0);
    head[0] = 1;
    head[1] = spec.nx;
    head[2] = spec.ny;
    head[3] = spec.nz;
    head[24] = spec.reservoirs;
    head[26] = 7;
    return head;
}

inline std::vector<Keyword> fixtureEGrid(const EGridSpec& spec, std::int32_t dualPorosity = 0)
{
    std::vector<std::int32_t> fileHead(100, 0);
    fileHead[0] = 3;
    fileHead[4] = 12;
    fileHead[5] = dualPorosity;
    std::vector<Keyword> keywords = {
        intKeyword("FILEHEAD", fileHead),
        charKeyword("GRIDUNIT", {"METRES", ""}),
        intKeyword("GRIDHEAD", fixtureGridHead(spec)),
    };
    if (!spec.layerRanges.empty()) {
        std::vector<std::int32_t> coordsys;
        for (const auto& range : spec.layerRanges)
            coordsys.insert(coordsys.end(), {range.first, range.second, 0, 0, 0, 0});
        keywords.push_back(intKeyword("COORDSYS", coordsys));
    }
    keywords.push_back(realKeyword("COORD", fixtureCoord(spec)));
    keywords.push_back(realKeyword("ZCORN", fixtureZcorn(spec)));
    keywords.push_back(intKeyword("ACTNUM", fixtureActnum(spec)));
    keywords.push_back(intKeyword("ENDGRID", {}));
    return keywords;
}

} // namespace zqgridreaderstest
