#include <zqdatacore/CollectionLookup.h>

#include <gtest/gtest.h>

using namespace vantrexzq;

namespace {

struct TestCollection {
    explicit TestCollection(int kind) : kind(kind) {}
    int getOriginKind() const { return kind; }
    int kind;
};

} // namespace

TEST(CollectionLookup, FirstCollectionOfTheKind)
{
    const std::vector<std::shared_ptr<TestCollection>> none;
    EXPECT_EQ(nullptr, findCollection(none, 1));
    EXPECT_EQ(nullptr, findCollectionPointer(none, 1));

    const auto wells = std::make_shared<TestCollection>(1);
    const auto groups = std::make_shared<TestCollection>(2);
    const auto moreWells = std::make_shared<TestCollection>(1);
    const std::vector<std::shared_ptr<TestCollection>> list{nullptr, groups, wells, moreWells};
    EXPECT_EQ(wells, findCollection(list, 1));
    EXPECT_EQ(groups.get(), findCollectionPointer(list, 2));
    EXPECT_EQ(nullptr, findCollection(list, 3));
}
