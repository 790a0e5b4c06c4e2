// Value plumbing: each family is created, filled, read back and freed, and
// the freed handle is cleared; bad handles are refused, never a crash.
#include "TestSupport.h"

#include <cstring>
#include <functional>
#include <thread>

using vxsdkbase::testing::liveHandleCounts;
using vxtest::EngineText;
using vxtest::EngineTest;

namespace {

struct Family {
    const char *name;
    std::function<size_t()> liveCount;
    std::function<void()> roundTrip; // create, fill, read back, free, check cleared
};

std::vector<Family> families()
{
    return {
        {"strings", [] { return liveHandleCounts().strings; },
         [] {
             char *s = VexUtilStringAlloc(6, "test text");
             ASSERT_NE(s, nullptr);
             EXPECT_STREQ(s, "") << "zero-filled";
             std::strcpy(s, "hello");
             EXPECT_STREQ(s, "hello");
             VexUtilStringDealloc(&s);
             EXPECT_EQ(s, nullptr);
         }},
        {"arrays", [] { return liveHandleCounts().arrays; },
         [] {
             auto *a = static_cast<int32_t *>(VexUtilArrayAlloc(4 * sizeof(int32_t), "test ints"));
             ASSERT_NE(a, nullptr);
             EXPECT_EQ(a[3], 0) << "zero-filled";
             a[0] = 7;
             a[3] = 9;
             EXPECT_EQ(a[0] + a[3], 16);
             void *p = a;
             VexUtilArrayDealloc(&p);
             EXPECT_EQ(p, nullptr);
         }},
        {"sets", [] { return liveHandleCounts().sets; },
         [] {
             Set_s *set = VexUtilSetAlloc(TRUE);
             ASSERT_NE(set, nullptr);
             EXPECT_EQ(VexUtilSetIsEmpty(set), TRUE);
             for (LgIndex_t m : {5, 1, 3, 3})
                 EXPECT_EQ(VexUtilSetAddMember(set, m, TRUE), TRUE);
             std::vector<LgIndex_t> walked;
             for (LgIndex_t m = VexUtilSetGetNextMember(set, 0); m != 0; m = VexUtilSetGetNextMember(set, m))
                 walked.push_back(m);
             EXPECT_EQ(walked, (std::vector<LgIndex_t>{1, 3, 5}));
             Set_s *copy = VexUtilSetAlloc(TRUE);
             EXPECT_EQ(VexUtilSetCopy(copy, set, TRUE), TRUE);
             EXPECT_EQ(VexUtilSetGetNextMember(copy, 3), 5);
             VexUtilSetDealloc(&copy);
             VexUtilSetDealloc(&set);
             EXPECT_EQ(set, nullptr);
             EXPECT_EQ(copy, nullptr);
         }},
        {"string lists", [] { return liveHandleCounts().stringLists; },
         [] {
             StringList_s *list = VexUtilStringListAlloc();
             ASSERT_NE(list, nullptr);
             EXPECT_EQ(VexUtilStringListAppendString(list, "alpha"), TRUE);
             EXPECT_EQ(VexUtilStringListAppendString(list, "gamma"), TRUE);
             EXPECT_EQ(VexUtilStringListInsertString(list, 2, "beta"), TRUE);
             EXPECT_EQ(VexUtilStringListGetCount(list), 3);
             EXPECT_STREQ(VexUtilStringListGetRawStringPtr(list, 2), "beta");
             EngineText joined;
             *joined.out() = VexUtilStringListToNLString(list);
             EXPECT_EQ(joined.str(), "alpha\nbeta\ngamma");
             StringList_s *copy = VexUtilStringListCopy(list);
             EXPECT_EQ(VexUtilStringListAppend(list, copy), TRUE);
             EXPECT_EQ(VexUtilStringListGetCount(list), 6);
             VexUtilStringListDealloc(&copy);
             VexUtilStringListDealloc(&list);
             EXPECT_EQ(list, nullptr);
             EXPECT_EQ(copy, nullptr);
         }},
        {"argument lists", [] { return liveHandleCounts().argLists; },
         [] {
             ArgList_s *args = VexUtilArgListAlloc();
             ASSERT_NE(args, nullptr);
             LgIndex_t result = 0;
             double dresult = 0.0;
             int32_t types[2] = {1, 2};
             StringList_s *names = VexUtilStringListAlloc();
             VexUtilStringListAppendString(names, "a.dat");
             EXPECT_EQ(VexUtilArgListAppendInt(args, "IMax", 10), TRUE);
             EXPECT_EQ(VexUtilArgListAppendDouble(args, "XPos", 2.5), TRUE);
             EXPECT_EQ(VexUtilArgListAppendString(args, "Name", "Zone 1"), TRUE);
             EXPECT_EQ(VexUtilArgListAppendArbParamPtr(args, "IValue", &result), TRUE);
             EXPECT_EQ(VexUtilArgListAppendDoublePtr(args, "DValue", &dresult), TRUE);
             EXPECT_EQ(VexUtilArgListAppendArray(args, "VarDataType", types), TRUE);
             EXPECT_EQ(VexUtilArgListAppendStringList(args, "FileNamesOrInstructions", names), TRUE);
             VexUtilStringListDealloc(&names);
             VexUtilArgListClear(args);
             EXPECT_EQ(VexUtilArgListAppendInt(args, "IMax", 3), TRUE);
             VexUtilArgListDealloc(&args);
             EXPECT_EQ(args, nullptr);
         }},
        {"thread mutexes", [] { return liveHandleCounts().mutexes; },
         [] {
             ThreadMutex_s *m = VexUtilThreadMutexAlloc();
             ASSERT_NE(m, nullptr);
             VexUtilThreadMutexLock(m);
             VexUtilThreadMutexLock(m); // recursive
             VexUtilThreadMutexUnlock(m);
             VexUtilThreadMutexUnlock(m);
             VexUtilThreadMutexDealloc(&m);
             EXPECT_EQ(m, nullptr);
         }},
    };
}

class PlumbingFamily : public ::testing::TestWithParam<size_t> {};

} // namespace

TEST_P(PlumbingFamily, CreateFillReadFreeClears)
{
    const Family family = families()[GetParam()];
    SCOPED_TRACE(family.name);
    const size_t before = family.liveCount();
    family.roundTrip();
    EXPECT_EQ(family.liveCount(), before) << "every handle freed";
}

INSTANTIATE_TEST_SUITE_P(Families, PlumbingFamily, ::testing::Range<size_t>(0, 6));

TEST(Plumbing, BadHandlesAreRefusedWithTheLastError)
{
    int foreign = 0;
    auto *fakeSet = reinterpret_cast<Set_s *>(&foreign);
    auto *fakeList = reinterpret_cast<StringList_s *>(&foreign);
    auto *fakeArgs = reinterpret_cast<ArgList_s *>(&foreign);

    struct Case {
        const char *what;
        std::function<bool()> refused;
    };
    const std::vector<Case> cases = {
        {"null set add", [] { return VexUtilSetAddMember(nullptr, 1, TRUE) == FALSE; }},
        {"foreign set add", [&] { return VexUtilSetAddMember(fakeSet, 1, TRUE) == FALSE; }},
        {"null set walk", [] { return VexUtilSetGetNextMember(nullptr, 0) == 0; }},
        {"null set copy", [] { return VexUtilSetCopy(nullptr, nullptr, TRUE) == FALSE; }},
        {"member 0", [] {
             Set_s *s = VexUtilSetAlloc(TRUE);
             const bool refused = VexUtilSetAddMember(s, 0, TRUE) == FALSE;
             VexUtilSetDealloc(&s);
             return refused;
         }},
        {"foreign list count", [&] { return VexUtilStringListGetCount(fakeList) == 0; }},
        {"null list append", [] { return VexUtilStringListAppendString(nullptr, "x") == FALSE; }},
        {"position 0", [] {
             StringList_s *l = VexUtilStringListFromNLString("a\nb");
             const bool refused = VexUtilStringListGetRawStringPtr(l, 0) == nullptr &&
                                  VexUtilStringListGetString(l, 3) == nullptr;
             VexUtilStringListDealloc(&l);
             return refused;
         }},
        {"foreign argument list", [&] { return VexUtilArgListAppendInt(fakeArgs, "A", 1) == FALSE; }},
        {"empty argument name", [] {
             ArgList_s *a = VexUtilArgListAlloc();
             const bool refused = VexUtilArgListAppendInt(a, "", 1) == FALSE &&
                                  VexUtilArgListAppendInt(a, nullptr, 1) == FALSE;
             VexUtilArgListDealloc(&a);
             return refused;
         }},
        {"negative string length", [] { return VexUtilStringAlloc(-1, "x") == nullptr; }},
    };
    for (const auto &c : cases) {
        VexUtilLastErrorMessageClear();
        EXPECT_TRUE(c.refused()) << c.what;
        EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty()) << c.what;
    }
}

TEST(Plumbing, DeallocOfForeignOrFreedPointersLeavesThemAlone)
{
    char local[8] = "mine";
    char *foreign = local;
    VexUtilStringDealloc(&foreign);
    EXPECT_EQ(foreign, local) << "not an engine text: untouched";

    char *s = VexUtilStringAlloc(4, "x");
    char *alias = s;
    VexUtilStringDealloc(&s);
    EXPECT_EQ(s, nullptr);
    VexUtilStringDealloc(&alias); // already freed: refused, no crash
    EXPECT_NE(alias, nullptr);

    Set_s *set = VexUtilSetAlloc(TRUE);
    Set_s *setAlias = set;
    VexUtilSetDealloc(&set);
    VexUtilSetDealloc(&setAlias);
    EXPECT_EQ(VexUtilSetIsEmpty(setAlias), TRUE);

    char *null = nullptr;
    VexUtilStringDealloc(&null);
    VexUtilStringDealloc(nullptr);
    VexUtilSetDealloc(nullptr);
    VexUtilStringListDealloc(nullptr);
    VexUtilArgListDealloc(nullptr);
    VexUtilArrayDealloc(nullptr);
}

TEST(Plumbing, StringListNewlineTextRoundTrip)
{
    struct Case {
        const char *text;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"one", {"one"}},
        {"a\nb\nc", {"a", "b", "c"}},
        {"a\n\nc", {"a", "", "c"}},
        {"tail\n", {"tail", ""}},
    };
    for (const auto &c : cases) {
        StringList_s *list = VexUtilStringListFromNLString(c.text);
        ASSERT_EQ(VexUtilStringListGetCount(list), static_cast<LgIndex_t>(c.items.size())) << c.text;
        for (size_t k = 0; k < c.items.size(); ++k) {
            EngineText item;
            *item.out() = VexUtilStringListGetString(list, static_cast<LgIndex_t>(k + 1));
            EXPECT_EQ(item.str(), c.items[k]);
        }
        EngineText back;
        *back.out() = VexUtilStringListToNLString(list);
        EXPECT_EQ(back.str(), c.text);
        VexUtilStringListDealloc(&list);
    }
}

TEST(Plumbing, StringListEditsKeepEverything)
{
    StringList_s *list = VexUtilStringListAlloc();
    EXPECT_EQ(VexUtilStringListSetString(list, 3, "third"), TRUE); // grows with empty entries
    EXPECT_EQ(VexUtilStringListGetCount(list), 3);
    EXPECT_STREQ(VexUtilStringListGetRawStringPtr(list, 1), "");
    EXPECT_EQ(VexUtilStringListInsertString(list, 1, "first"), TRUE);
    VexUtilStringListRemoveString(list, 2);
    EngineText joined;
    *joined.out() = VexUtilStringListToNLString(list);
    EXPECT_EQ(joined.str(), "first\n\nthird");
    VexUtilStringListClear(list);
    EXPECT_EQ(VexUtilStringListGetCount(list), 0);
    VexUtilStringListDealloc(&list);
}

TEST(Plumbing, ThreadMutexExcludesOtherThreads)
{
    ThreadMutex_s *m = VexUtilThreadMutexAlloc();
    int counter = 0;
    auto work = [&] {
        for (int k = 0; k < 20000; ++k) {
            VexUtilThreadMutexLock(m);
            ++counter;
            VexUtilThreadMutexUnlock(m);
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 40000);

    // Unlocking from a thread that does not hold it is refused.
    VexUtilThreadMutexLock(m);
    std::thread other([&] { VexUtilThreadMutexUnlock(m); });
    other.join();
    VexUtilThreadMutexUnlock(m);
    // Still usable and now free: another thread can take it.
    bool taken = false;
    std::thread taker([&] {
        VexUtilThreadMutexLock(m);
        taken = true;
        VexUtilThreadMutexUnlock(m);
    });
    taker.join();
    EXPECT_TRUE(taken);
    VexUtilThreadMutexDealloc(&m);
}

TEST_F(EngineTest, FrameAuxDataItemsAndOwnership)
{
    initWithFrame();
    vxtest::EventLog log;
    AuxData_s *aux = VexUtilAuxDataFrameGetRef();
    ASSERT_NE(aux, nullptr);
    EXPECT_EQ(VexUtilAuxDataSetStrItem(aux, "ZQ_FRAMETITLE", "Pressure"), TRUE);
    EXPECT_EQ(VexUtilAuxDataSetItem(aux, "DataSet", reinterpret_cast<VexArbParam_t>("grid 1"), AuxDataType_String, TRUE),
              TRUE);
    EXPECT_EQ(log.kinds(), (std::vector<int>{StateChange_AuxDataFrame, StateChange_AuxDataFrame}));

    EngineText title;
    EXPECT_EQ(VexUtilAuxDataGetStrItemByName(aux, "ZQ_FRAMETITLE", title.out()), TRUE);
    EXPECT_EQ(title.str(), "Pressure");
    VexArbParam_t value = 0;
    AuxDataType_e type = AuxDataType_String;
    VexBoolean_t retain = FALSE;
    EXPECT_EQ(VexUtilAuxDataGetItemByName(aux, "DataSet", &value, &type, &retain), TRUE);
    EXPECT_STREQ(reinterpret_cast<const char *>(value), "grid 1");
    EXPECT_EQ(retain, TRUE);

    // An absent item leaves the out values alone.
    EngineText missing;
    EXPECT_EQ(VexUtilAuxDataGetStrItemByName(aux, "ZQ_USER", missing.out()), FALSE);
    EXPECT_EQ(missing.get(), nullptr);

    // Inside an assignment bracket the change is announced once, at the end.
    log.clear();
    VexUtilAuxDataBeginAssign();
    VexUtilAuxDataSetStrItem(aux, "ZQ_PLOTTITLE", "a");
    VexUtilAuxDataSetStrItem(aux, "ZQ_PLOTTITLE", "b");
    EXPECT_TRUE(log.events.empty());
    VexUtilAuxDataEndAssign();
    EXPECT_EQ(log.kinds(), (std::vector<int>{StateChange_AuxDataFrame}));
    EXPECT_EQ(VexUtilAuxDataDeleteItemByName(aux, "ZQ_PLOTTITLE"), TRUE);
    EXPECT_EQ(VexUtilAuxDataDeleteItemByName(aux, "ZQ_PLOTTITLE"), FALSE);

    // The reference dies with its frame.
    ASSERT_EQ(VexUtilFrameDeleteTop(), TRUE);
    EXPECT_EQ(VexUtilAuxDataSetStrItem(aux, "ZQ_USER", "x"), FALSE);
}
