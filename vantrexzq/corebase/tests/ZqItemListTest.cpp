#include <zqcorebase/ZqItemList.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vantrexzq;

namespace {

std::vector<std::string> itemsOf(const ZqStringList& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.size(); ++i)
        items.push_back(list.at(i));
    return items;
}

} // namespace

TEST(ZqItemList, SpareSlotsFillBeforeTheVectorGrows)
{
    ZqItemList<int> list(0, 0);
    list.reset(5);
    EXPECT_EQ(0, list.size());
    EXPECT_EQ(5, list.slotCount());
    const int* storage = list.data();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(i + 1, list.append(i * 10));
    EXPECT_EQ(5, list.slotCount());
    EXPECT_EQ(storage, list.data()) << "no reallocation while spare slots are left";
    list.append(50);
    EXPECT_EQ(6, list.slotCount());
    EXPECT_EQ(50, list.at(5));
    list.clear();
    EXPECT_EQ(0, list.size());
    EXPECT_EQ(0, list.slotCount());
    EXPECT_THROW(list.at(0), std::out_of_range);

    ZqStringList names(3);
    EXPECT_EQ(3, names.slotCount());
    EXPECT_EQ(0, names.find("")) << "spare slots are searched too";
    EXPECT_EQ(1, names.append("A"));
    EXPECT_EQ(0, names.find("A"));
    EXPECT_EQ(-1, names.find("a"));
}

TEST(ZqItemList, InsertionsKeepTheirPlaces)
{
    ZqStringList list;
    list.append("a");
    list.append("b");
    list.append("c");
    list.insertAt("d", 10);
    list.insertAt("x", 1);
    EXPECT_EQ((std::vector<std::string>{"a", "x", "b", "c", "d"}), itemsOf(list));

    ZqStringList sorted(4);
    for (const char* name : {"B", "a", "A", "B"})
        sorted.insertSorted(name);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "B", "a"}), itemsOf(sorted)) << "byte order, upper case first";
    EXPECT_EQ(4, sorted.slotCount()) << "the spare slots were dropped";
    EXPECT_EQ(1, sorted.insertSorted("AB"));

    list.removeAt(1);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d"}), itemsOf(list));
    EXPECT_THROW(list.removeAt(4), std::out_of_range);
}

TEST(ZqItemList, LeadingVariablesStayInFront)
{
    ZqVarList variables;
    EXPECT_EQ(0, variables.slotCount());
    variables.addLeading("TIME");
    variables.addLeading("DATE");
    variables.append("WOPR");
    EXPECT_EQ(4, variables.addLeading("DEPTH"));
    EXPECT_EQ((std::vector<std::string>{"TIME", "DATE", "DEPTH", "WOPR"}), itemsOf(variables));
    EXPECT_EQ(3, variables.leadingCount());

    // The owners' pattern: a sorted name without duplicates.
    auto addSorted = [&variables](const std::string& name) {
        return variables.find(name) == -1 ? variables.insertSorted(name) : -1;
    };
    EXPECT_EQ(-1, addSorted("WOPR"));
    variables.clear();
    EXPECT_EQ(0, variables.leadingCount());
    variables.addLeading("TIME");
    EXPECT_EQ(1, addSorted("WWCT"));
    EXPECT_EQ(1, addSorted("WGOR"));
    EXPECT_EQ((std::vector<std::string>{"TIME", "WGOR", "WWCT"}), itemsOf(variables));
}

TEST(ZqItemList, GrowingSetsAndEntries)
{
    ZqIntList codes;
    EXPECT_EQ(1, codes.getAutoGrow());
    codes.set(7, 3);
    EXPECT_EQ(4, codes.size());
    EXPECT_EQ(4, codes.slotCount());
    EXPECT_EQ(0, codes.at(0));
    EXPECT_EQ(7, codes.at(3));
    codes.set(9, -1);
    EXPECT_EQ(4, codes.size()) << "a negative index stores nothing";
    EXPECT_EQ(0, codes.entryAt(9)) << "an entry beyond the storage grows it";
    EXPECT_EQ(10, codes.slotCount());
    EXPECT_EQ(4, codes.size());
    codes.set(5, 6);
    EXPECT_EQ(7, codes.size());
    EXPECT_EQ(7, codes.slotCount()) << "a growing set makes the storage exactly index + 1";
    EXPECT_THROW(codes.entryAt(-1), std::out_of_range);

    ZqItemList<double> fixed(2, 0);
    fixed.set(1.5, 1);
    EXPECT_EQ(2, fixed.size());
    fixed.set(2.5, 5);
    EXPECT_EQ(2, fixed.size()) << "without growth an index beyond the storage stores nothing";

    ZqInt64List positions(1);
    positions.set(0xFFFFFFFFFFull, 2);
    EXPECT_EQ(0xFFFFFFFFFFull, positions.at(2));
    ZqPointerList pointers(2, 1);
    int object = 0;
    pointers.append(reinterpret_cast<long long>(&object));
    EXPECT_EQ(&object, reinterpret_cast<int*>(pointers.at(0)));

    ZqItemList<float> points;
    const float xyz[6] = {1, 2, 3, 4, 5, 6};
    points.assign(xyz, 6);
    EXPECT_EQ(6, points.size());
    EXPECT_EQ(4.0f, points.data()[3]);
}
