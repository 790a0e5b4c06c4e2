#pragma once
// A user block address: the text naming one block as (i, j, k) triples, the
// first in the fundamental grid and each further one inside the refinement of
// the block before ("1 2 3 / 4 5 6", "1,2,3").

#include <sr3access/sr3access_export.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace SR3Core {

using BlockTriple = std::array<int32_t, 3>;

struct BlockAddress {
    std::string text;
    std::vector<BlockTriple> triples;
};

// Numbers are separated by blanks (a run counts as one) or commas, triples by
// "/"; a "-" ends the text, dropping a partial triple.
SR3ACCESS_EXPORT std::vector<BlockTriple> parseBlockTriples(const std::string& text);
SR3ACCESS_EXPORT BlockAddress parseBlockAddress(const std::string& text);

} // namespace SR3Core
