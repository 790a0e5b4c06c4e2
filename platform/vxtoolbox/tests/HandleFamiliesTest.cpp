// The value families over engine handles: create, fill, read back, free,
// and the freed handle cleared; then the toolbox wrappers of each family.
#include "EngineFixture.h"

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/RawArray.h>
#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>

#include <functional>
#include <list>
#include <set>
#include <string>
#include <vector>

using namespace vantrex::toolbox;
namespace {
class HandleFamiliesTest : public vxtoolboxtest::EngineTest {};
} // namespace

namespace {

struct Family {
    const char* name;
    std::function<void()> roundTrip;
};

void setRoundTrip()
{
    Set_s* set = VexUtilSetAlloc(FALSE);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(VexUtilSetIsEmpty(set), TRUE);
    for (LgIndex_t m : {7, 2, 5})
        ASSERT_EQ(VexUtilSetAddMember(set, m, FALSE), TRUE);
    std::vector<LgIndex_t> walked;
    for (LgIndex_t m = VexUtilSetGetNextMember(set, 0); m != 0; m = VexUtilSetGetNextMember(set, m))
        walked.push_back(m);
    EXPECT_EQ(walked, (std::vector<LgIndex_t>{2, 5, 7}));
    VexUtilSetDealloc(&set);
    EXPECT_EQ(set, nullptr);
}

void stringListRoundTrip()
{
    StringList_s* list = VexUtilStringListAlloc();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(VexUtilStringListAppendString(list, "alpha"), TRUE);
    ASSERT_EQ(VexUtilStringListAppendString(list, "beta"), TRUE);
    EXPECT_EQ(VexUtilStringListGetCount(list), 2);
    EXPECT_STREQ(VexUtilStringListGetRawStringPtr(list, 2), "beta");
    vxtoolboxtest::EngineText copy;
    *copy.out() = VexUtilStringListGetString(list, 1);
    EXPECT_EQ(copy.str(), "alpha");
    VexUtilStringListDealloc(&list);
    EXPECT_EQ(list, nullptr);
}

// An argument list is read back by the engine function it is made for: a
// style write, then a style read through a second list.
void argListRoundTrip()
{
    ArgList_s* write = VexUtilArgListAlloc();
    ASSERT_NE(write, nullptr);
    ASSERT_EQ(VexUtilArgListAppendString(write, "P1", "Interface"), TRUE);
    ASSERT_EQ(VexUtilArgListAppendString(write, "P2", "MaxNumUndoLevels"), TRUE);
    ASSERT_EQ(VexUtilArgListAppendInt(write, "IValue", 42), TRUE);
    ASSERT_EQ(VexUtilArgListAppendDouble(write, "DValue", 42.0), TRUE);
    EXPECT_LT(VexUtilStyleSetLowLevelX(write), 2);
    VexUtilArgListDealloc(&write);
    EXPECT_EQ(write, nullptr);

    ArgList_s* read = VexUtilArgListAlloc();
    ASSERT_NE(read, nullptr);
    VexArbParam_t value = 0;
    ASSERT_EQ(VexUtilArgListAppendString(read, "P1", "Interface"), TRUE);
    ASSERT_EQ(VexUtilArgListAppendString(read, "P2", "MaxNumUndoLevels"), TRUE);
    ASSERT_EQ(VexUtilArgListAppendArbParamPtr(read, "IValue", &value), TRUE);
    EXPECT_EQ(VexUtilStyleGetLowLevelX(read), GetValueReturnCode_Ok);
    EXPECT_EQ(value, 42);
    VexUtilArgListDealloc(&read);
    EXPECT_EQ(read, nullptr);
}

void stringRoundTrip()
{
    char* text = VexUtilStringAlloc(6, "test");
    ASSERT_NE(text, nullptr);
    std::string("hello").copy(text, 5);
    EXPECT_STREQ(text, "hello");
    VexUtilStringDealloc(&text);
    EXPECT_EQ(text, nullptr);
}

void arrayRoundTrip()
{
    void* raw = VexUtilArrayAlloc(4 * sizeof(int32_t), "test");
    ASSERT_NE(raw, nullptr);
    auto* values = static_cast<int32_t*>(raw);
    EXPECT_EQ(values[3], 0) << "engine arrays start zero-filled";
    values[3] = 9;
    EXPECT_EQ(static_cast<int32_t*>(raw)[3], 9);
    VexUtilArrayDealloc(&raw);
    EXPECT_EQ(raw, nullptr);
}

} // namespace

TEST_F(HandleFamiliesTest, EveryHandleFamilyRoundTripsAndClearsTheFreedHandle)
{
    const Family families[] = {
        {"set", setRoundTrip},
        {"string list", stringListRoundTrip},
        {"argument list", argListRoundTrip},
        {"string", stringRoundTrip},
        {"array", arrayRoundTrip},
    };
    for (const auto& family : families) {
        SCOPED_TRACE(family.name);
        family.roundTrip();
    }
}

TEST_F(HandleFamiliesTest, SetWalksRemovesAndCopiesIndependently)
{
    Set s(std::set<int>{4, 1, 9});
    EXPECT_EQ(s.size(), 3);
    EXPECT_EQ(s.get(1), 1);
    EXPECT_EQ(s.get(3), 9);
    EXPECT_EQ(s.get(4), 0);
    EXPECT_EQ(s.get(0), 0);
    EXPECT_EQ(s.getNext(0), 1);
    EXPECT_EQ(s.getNext(4), 9);
    EXPECT_EQ(s.getNext(9), 0);
    EXPECT_EQ(s.getPrevious(0), 9);
    EXPECT_EQ(s.getPrevious(4), 1);
    EXPECT_EQ(s.getPrevious(1), 0);

    Set_s* const handle = s.getRef();
    s.remove(4);
    s.remove(100); // absent: nothing happens
    EXPECT_EQ(s.getRef(), handle) << "removal keeps the handle given out";
    EXPECT_EQ(s.toStdSet(), (std::set<int>{1, 9}));

    Set copy(s);
    EXPECT_NE(copy.getRef(), s.getRef());
    copy.add(2);
    EXPECT_EQ(s.toStdSet(), (std::set<int>{1, 9}));
    EXPECT_EQ(copy.toStdSet(), (std::set<int>{1, 2, 9}));

    s = copy;
    EXPECT_EQ(s.toStdSet(), (std::set<int>{1, 2, 9}));
    EXPECT_EQ(s.getRef(), handle);
}

TEST_F(HandleFamiliesTest, SetRefusesMembersBelowOneAndTakesRawSets)
{
    Set s;
    EXPECT_TRUE(s.isEmpty());
    EXPECT_FALSE(s.add(0));
    EXPECT_FALSE(s.add(-3));
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(Set(5).toStdSet(), (std::set<int>{5}));

    Set_s* raw = VexUtilSetAlloc(FALSE);
    ASSERT_NE(raw, nullptr);
    VexUtilSetAddMember(raw, 3, FALSE);
    s.Take(raw);
    EXPECT_EQ(s.getRef(), raw);
    EXPECT_EQ(s.toStdSet(), (std::set<int>{3}));

    s.Take(nullptr);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_NE(s.getRef(), nullptr);
}

TEST_F(HandleFamiliesTest, StringListBuildsFromNamesListsAndOtherLists)
{
    StringList path("Interface", "OpenGLConfig", "UsingFBOs", nullptr);
    EXPECT_EQ(path.size(), 3);
    EXPECT_EQ(path.get(1), "Interface");
    EXPECT_EQ(path.get(3), "UsingFBOs");
    EXPECT_EQ(path.get(4), "");
    EXPECT_EQ(path.get(0), "");

    EXPECT_EQ(StringList("One").size(), 1);
    EXPECT_EQ(StringList("A", nullptr, "ignored after the null").size(), 1);

    StringList copy(path);
    EXPECT_TRUE(copy.append("Extra"));
    EXPECT_EQ(copy.size(), 4);
    EXPECT_EQ(path.size(), 3);

    StringList joined = StringList::fromStdList(std::list<std::string>{"x", "y"});
    EXPECT_TRUE(joined.append(path));
    EXPECT_EQ(joined.size(), 5);
    EXPECT_EQ(joined.get(3), "Interface");

    StringList fromVector = StringList::fromStdList(std::vector<std::string>{"v"});
    fromVector = joined;
    EXPECT_EQ(fromVector.size(), 5);
    EXPECT_NE(fromVector.getRef(), joined.getRef());
}

namespace {
void someCallback(VexArbParam_t) {}
} // namespace

TEST_F(HandleFamiliesTest, ArgListAppendsAnswerTrueAndFunctionsTravelAsAddresses)
{
    ArgList list;
    long long result = 0;
    int32_t array[] = {1, 2};
    EXPECT_TRUE(list.appendInt("Int", 1));
    EXPECT_TRUE(list.appendDouble("Double", 0.5));
    EXPECT_TRUE(list.appendString("String", "text"));
    EXPECT_TRUE(list.appendString("String2", std::string("text")));
    EXPECT_TRUE(list.appendArbParam("ClientData", 77));
    EXPECT_TRUE(list.appendArbParamPtr("Result", &result));
    EXPECT_TRUE(list.appendArgArray("Array", array));
    EXPECT_TRUE(list.appendFunction("CallbackFunction", &someCallback));
    EXPECT_FALSE(list.appendInt(nullptr, 1)) << "an argument needs a name";
}

TEST(RawArrayTest, AppendsAndCompares)
{
    vantrex::RawArray<long long> ids{3, 4};
    vantrex::RawArray<long long> more;
    more.append(5);
    ids.append(more);
    ids.append(-1);
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[2], 5);
    EXPECT_EQ(ids, (vantrex::RawArray<long long>{3, 4, 5, -1}));
    ids.clear();
    EXPECT_TRUE(ids.empty());
}
