// Small summary files written from a list of vectors and their values per
// step, in the layout of the simulators' SMSPEC and UNSMRY files.
#pragma once

#include "ReaderTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace xyreaderstest {

struct SummaryVector {
    std::string keyword;
    std::string name;
    std::int32_t number = 0;
    std::string units;
};

struct SummaryCase {
    std::vector<SummaryVector> vectors;
    // One value per vector for every step.
    std::vector<std::vector<float>> steps;
    std::vector<std::int32_t> dimens{0, 10, 10, 3, 0, -1};
    std::vector<std::int32_t> startDate{1, 1, 2000, 0, 0, 0};
    // Keywords written after the standard ones (LGRS, NUMLX ...).
    std::vector<Keyword> extraSmspec;
    int byteOrder = vantrexzq::ByteOrderBigEndian;
};

inline std::vector<Keyword> smspecKeywords(const SummaryCase& c)
{
    std::vector<std::string> keywords, names, units;
    std::vector<std::int32_t> numbers;
    for (const SummaryVector& v : c.vectors) {
        keywords.push_back(v.keyword);
        names.push_back(v.name);
        units.push_back(v.units);
        numbers.push_back(v.number);
    }
    std::vector<std::int32_t> dimens = c.dimens;
    dimens[0] = static_cast<std::int32_t>(c.vectors.size());
    std::vector<Keyword> spec = {intKeyword("INTEHEAD", {1, 100}),    intKeyword("DIMENS", dimens),
                                 charKeyword("KEYWORDS", keywords), charKeyword("WGNAMES", names),
                                 intKeyword("NUMS", numbers),       charKeyword("UNITS", units)};
    if (!c.startDate.empty())
        spec.push_back(intKeyword("STARTDAT", c.startDate));
    for (const Keyword& k : c.extraSmspec)
        spec.push_back(k);
    return spec;
}

inline std::vector<Keyword> dataKeywords(const SummaryCase& c)
{
    std::vector<Keyword> data = {intKeyword("SEQHDR", {0})};
    for (std::size_t s = 0; s < c.steps.size(); ++s) {
        data.push_back(intKeyword("MINISTEP", {static_cast<std::int32_t>(s)}));
        data.push_back(realKeyword("PARAMS", c.steps[s]));
    }
    return data;
}

// stem.SMSPEC and stem.UNSMRY; the data file's path.
inline std::string writeSummaryCase(const std::string& stem, const SummaryCase& c)
{
    writeKeywords(stem + ".SMSPEC", smspecKeywords(c), c.byteOrder);
    writeKeywords(stem + ".UNSMRY", dataKeywords(c), c.byteOrder);
    return stem + ".UNSMRY";
}

// TIME, YEARS and the given vectors; a step per time with the vectors'
// values from valueOf(vector index, time).
template <typename ValueOf>
SummaryCase summaryOf(const std::vector<SummaryVector>& vectors, const std::vector<float>& times, ValueOf valueOf)
{
    SummaryCase c;
    c.vectors = {{"TIME", ":+:+:+:+", 0, "DAYS"}, {"YEARS", ":+:+:+:+", 0, "YEARS"}};
    c.vectors.insert(c.vectors.end(), vectors.begin(), vectors.end());
    for (float t : times) {
        std::vector<float> values = {t, 2000.0f + t / 365.25f};
        for (std::size_t v = 0; v < vectors.size(); ++v)
            values.push_back(valueOf(v, t));
        c.steps.push_back(values);
    }
    return c;
}

} // namespace xyreaderstest
