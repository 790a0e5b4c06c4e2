#include <sr3access/core/BlockAddress.h>

#include <gtest/gtest.h>

using namespace SR3Core;

namespace {

TEST(BlockAddressTest, Parsing)
{
    struct Case {
        const char* text;
        std::vector<BlockTriple> triples;
    };
    const Case cases[] = {
        {"", {}},
        {"1 2 3 / 4 5 6", {{1, 2, 3}, {4, 5, 6}}},
        {"1,2,3", {{1, 2, 3}}},
        {"1, 2, 3", {{1, 2, 3}}},
        {"  1   2  3", {{1, 2, 3}}},
        {"1 2", {}},
        {"1 2 3 / 4 -5 6", {{1, 2, 3}}},
        {"-1 2 3", {}},
        {"10,20,30/1,1,2", {{10, 20, 30}, {1, 1, 2}}},
        {"1 2 3 4 5 6", {{1, 2, 3}, {4, 5, 6}}},
        {"7 8 9 /", {{7, 8, 9}}},
        {"1 2 3 / 4 5", {{1, 2, 3}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseBlockTriples(c.text), c.triples) << c.text;
        const BlockAddress address = parseBlockAddress(c.text);
        EXPECT_EQ(address.text, c.text);
        EXPECT_EQ(address.triples, c.triples);
    }
}

} // namespace
