#pragma once
// The lists of a summary SMSPEC file, as the summary reader keeps
// them between reading the file and classifying its vectors.

#include <zqxyreaders/FileEclipseSummary.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

struct FileEclipseSummary::Smspec {
    std::vector<std::string> keywords;
    // WGNAMES or NAMES.
    std::vector<std::string> names;
    std::vector<std::string> units;
    std::vector<std::string> lgrs;
    std::vector<std::int32_t> nums;
    std::vector<std::int32_t> numlx;
    std::vector<std::int32_t> numly;
    std::vector<std::int32_t> numlz;
    std::vector<float> lengths;
    bool dimensRead = false;
    bool hasNums = false;
    bool hasLocalCells = false;
    bool hasLengths = false;
};

} // namespace vantrexzq
