// Load on demand: the order of the load, unload and clean-up calls, the
// memory budget, failures, re-entrant callbacks and value getters.
#include "DataFixtures.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <cstdlib>
#include <stdexcept>

using namespace vxtest;

namespace {

// What the callbacks saw, in order.
struct LodLog {
    std::vector<std::string> calls;
    bool failLoad = false;
    bool refuseUnload = false;
    bool throwInLoad = false;
    bool reshapeInLoad = false; // try to delete the zone and add a variable
    bool reshapeRefused = false;
    // Variable read inside the load of variable 3 (0: none).
    VexEntIndex_t readInsideLoad = 0;
    double readValue = 0.0;
};
LodLog *g_log = nullptr;

std::string zoneVar(FieldData_s *fd)
{
    VexEntIndex_t zone = 0, var = 0;
    if (VexUtilDataValueGetZoneVarByRef(fd, &zone, &var) != TRUE)
        return "?";
    return std::to_string(zone) + "/" + std::to_string(var);
}

// Fills every value with client + 100 * zone + var.
VexBoolean_t load(FieldData_s *fd)
{
    if (g_log->throwInLoad)
        throw std::runtime_error("reader failed");
    const VexArbParam_t client = VexUtilDataValueGetClientData(fd);
    g_log->calls.push_back("load " + zoneVar(fd) + " " + std::to_string(client));
    VexEntIndex_t zone = 0, var = 0;
    VexUtilDataValueGetZoneVarByRef(fd, &zone, &var);
    if (g_log->reshapeInLoad) {
        const testsupport::EngineSet zones{zone};
        StringList_s *none = VexUtilStringListAlloc();
        g_log->reshapeRefused = VexUtilDataSetDeleteZone(zones.get()) == FALSE &&
                                VexUtilDataSetAddZone("more", 2, 1, 1, ZoneType_Ordered, nullptr) == FALSE &&
                                VexUtilDataSetCreate("other", none, TRUE) == FALSE;
        VexUtilStringListDealloc(&none);
    }
    if (var == 3 && g_log->readInsideLoad) {
        FieldData_s *other = VexUtilDataValueGetReadableNativeRef(zone, g_log->readInsideLoad);
        g_log->readValue = other ? VexUtilDataValueGetByRef(other, 1) : -1.0;
    }
    std::vector<float> values(static_cast<size_t>(VexUtilDataValueGetCountByRef(fd)),
                              static_cast<float>(client + 100 * zone + var));
    VexUtilDataValueArraySetByRef(fd, 1, static_cast<LgIndex_t>(values.size()), values.data());
    return g_log->failLoad ? FALSE : TRUE;
}

VexBoolean_t unload(FieldData_s *fd)
{
    g_log->calls.push_back("unload " + zoneVar(fd));
    return g_log->refuseUnload ? FALSE : TRUE;
}

void cleanup(FieldData_s *fd)
{
    g_log->calls.push_back("cleanup " + std::to_string(VexUtilDataValueGetClientData(fd)));
}

double twice(const FieldData_s *, LgIndex_t index0)
{
    return 2.0 * static_cast<double>(index0);
}

// index0 + offset, counting the calls.
int g_counted = 0;
double g_offset = 0.0;
double counted(const FieldData_s *, LgIndex_t index0)
{
    ++g_counted;
    return static_cast<double>(index0) + g_offset;
}

class LoadOnDemand : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_log = &log_;
        unsetenv("VXSDKBASE_LOD_BUDGET_BYTES");
        initWithFrame();
        // Four variables; zones of 100 floats; 3 and 4 come on demand.
        ASSERT_TRUE(createDataSet("Grid", {"X", "Y", "P", "Q"}));
        ASSERT_TRUE(addZoneX("A", ZoneType_Ordered, 100, 1, 1, {}, {}, true));
    }

    void TearDown() override
    {
        unsetenv("VXSDKBASE_LOD_BUDGET_BYTES");
        EngineTest::TearDown();
        g_log = nullptr;
    }

    bool registerLoad(VexEntIndex_t zone, VexEntIndex_t var, VexArbParam_t client)
    {
        return VexUtilDataValueCustomLOD(zone, var, &load, &unload, &cleanup, nullptr, nullptr, client) == TRUE;
    }

    std::vector<std::string> take()
    {
        auto calls = std::move(log_.calls);
        log_.calls.clear();
        return calls;
    }

    LodLog log_;
};

using Calls = std::vector<std::string>;

TEST_F(LoadOnDemand, LoadsOnFirstUseAgainAfterUnloadAndCleansUpOnDelete)
{
    ASSERT_TRUE(registerLoad(1, 3, 7));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(VexUtilVarGetStatus(1, 3), 4);
    EXPECT_EQ(VexUtilDataValueIsLoaded(1, 3), FALSE);
    EXPECT_EQ(VexUtilDataValueIsMinMaxValidByZoneVar(1, 3), FALSE);

    FieldData_s *ref = VexUtilDataValueGetReadableNativeRef(1, 3);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(take(), (Calls{"load 1/3 7"}));
    EXPECT_EQ(VexUtilDataValueGetByRef(ref, 100), 110.0);
    EXPECT_EQ(VexUtilVarGetStatus(1, 3), 1);
    EXPECT_EQ(VexUtilVarGetStatusByRef(ref), 1);
    VexUtilDataValueGetWritableNativeRef(1, 3);
    EXPECT_TRUE(take().empty()) << "loaded values are not loaded again";

    ASSERT_EQ(VexUtilDataValueUnload(1, 3), TRUE);
    EXPECT_EQ(take(), (Calls{"unload 1/3"}));
    EXPECT_EQ(VexUtilVarGetStatus(1, 3), 4);
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 3, 1), 110.0);
    EXPECT_EQ(take(), (Calls{"load 1/3 7"}));

    const testsupport::EngineSet zones{1};
    ASSERT_EQ(VexUtilDataSetDeleteZone(zones.get()), TRUE);
    EXPECT_EQ(take(), (Calls{"cleanup 7"}));
    EXPECT_EQ(VexUtilDataValueGetCountByRef(ref), 0);
}

TEST_F(LoadOnDemand, RangeQueriesLoadUnlessTheRangeWasGiven)
{
    ASSERT_TRUE(registerLoad(1, 3, 7));
    ASSERT_TRUE(registerLoad(1, 4, 7));
    VexUtilDataValueSetMinMaxByZoneVar(1, 4, -1, 1);
    double lo = 0, hi = 0;
    ASSERT_EQ(VexUtilDataValueGetMinMaxByZoneVar(1, 4, &lo, &hi), TRUE);
    EXPECT_EQ(hi, 1.0);
    EXPECT_TRUE(take().empty());
    ASSERT_EQ(VexUtilDataValueGetMinMaxByZoneVar(1, 3, &lo, &hi), TRUE);
    EXPECT_EQ(take(), (Calls{"load 1/3 7"}));
    EXPECT_EQ(lo, 110.0);
    // The given range describes the values when they come.
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 4, 1), 111.0);
    ASSERT_EQ(VexUtilDataValueGetMinMaxByZoneVar(1, 4, &lo, &hi), TRUE);
    EXPECT_EQ(lo, -1.0);
    EXPECT_EQ(hi, 1.0);
}

TEST_F(LoadOnDemand, MemoryBudgetUnloadsTheLeastRecentlyUsed)
{
    // 400 bytes per variable; room for two.
    setenv("VXSDKBASE_LOD_BUDGET_BYTES", "900", 1);
    ASSERT_TRUE(addZoneX("B", ZoneType_Ordered, 100, 1, 1, {}, {}, true));
    ASSERT_TRUE(registerLoad(1, 3, 0));
    ASSERT_TRUE(registerLoad(1, 4, 0));
    ASSERT_TRUE(registerLoad(2, 3, 0));
    VexUtilDataValueGetReadableNativeRef(1, 3);
    VexUtilDataValueGetReadableNativeRef(1, 4);
    EXPECT_EQ(take(), (Calls{"load 1/3 0", "load 1/4 0"}));
    VexUtilDataValueGetReadableNativeRef(2, 3);
    EXPECT_EQ(take(), (Calls{"load 2/3 0", "unload 1/3"}));
    EXPECT_LE(vxsdkbase::testing::loadedOnDemandBytes(), 900u);
    EXPECT_EQ(VexUtilDataValueIsLoaded(1, 3), FALSE);

    // Values handed out raw stay.
    FieldData_s *pinned = VexUtilDataValueGetReadableNativeRef(1, 4);
    ASSERT_NE(VexUtilDataValueGetReadableRawPtr(pinned, nullptr), nullptr);
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 3, 1), 103.0);
    EXPECT_EQ(take(), (Calls{"load 1/3 0", "unload 2/3"}));
    EXPECT_EQ(VexUtilDataValueIsLoaded(1, 4), TRUE);
}

TEST_F(LoadOnDemand, RefusedUnloadKeepsTheValuesAndFailedLoadGivesNoReference)
{
    ASSERT_TRUE(registerLoad(1, 3, 1));
    VexUtilDataValueAlloc(1, 3);
    log_.refuseUnload = true;
    EXPECT_EQ(VexUtilDataValueUnload(1, 3), FALSE);
    EXPECT_EQ(VexUtilDataValueIsLoaded(1, 3), TRUE);
    // Values without a registration cannot be dropped.
    EXPECT_EQ(VexUtilDataValueUnload(1, 1), FALSE);

    ASSERT_TRUE(registerLoad(1, 4, 2));
    take();
    log_.failLoad = true;
    VexUtilLastErrorMessageClear();
    EXPECT_EQ(VexUtilDataValueGetReadableNativeRef(1, 4), nullptr);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
    EXPECT_EQ(VexUtilVarGetStatus(1, 4), 4);
    log_.failLoad = false;
    log_.throwInLoad = true;
    EXPECT_EQ(VexUtilDataValueGetReadableNativeRef(1, 4), nullptr);
    log_.throwInLoad = false;
    EXPECT_NE(VexUtilDataValueGetReadableNativeRef(1, 4), nullptr);
    EXPECT_EQ(take(), (Calls{"load 1/4 2", "load 1/4 2"}));
}

TEST_F(LoadOnDemand, CleanUpWhenTheVariableOrDataSetGoesOrTheRegistrationIsReplaced)
{
    ASSERT_TRUE(registerLoad(1, 3, 1));
    ASSERT_TRUE(registerLoad(1, 3, 2));
    EXPECT_EQ(take(), (Calls{"cleanup 1"}));
    const testsupport::EngineSet vars{3};
    ASSERT_EQ(VexUtilDataSetDeleteVar(vars.get()), TRUE);
    EXPECT_EQ(take(), (Calls{"cleanup 2"}));

    ASSERT_TRUE(registerLoad(1, 3, 3)); // Q is variable 3 now
    ASSERT_TRUE(createDataSet("Another", {"X"}));
    EXPECT_EQ(take(), (Calls{"cleanup 3"}));
}

TEST_F(LoadOnDemand, SharedValuesAreCleanedUpWithTheirLastZone)
{
    ASSERT_TRUE(addZoneX("B", ZoneType_Ordered, 100, 1, 1, {}, {}, true));
    ASSERT_TRUE(registerLoad(1, 3, 5));
    ASSERT_EQ(VexUtilDataValueShare(1, 2, 3), TRUE);
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(2, 3, 1), 108.0); // loaded through zone 1's handle
    const testsupport::EngineSet zones{1};
    ASSERT_EQ(VexUtilDataSetDeleteZone(zones.get()), TRUE);
    EXPECT_EQ(take(), (Calls{"load 1/3 5"}));
    ASSERT_EQ(VexUtilDataSetDeleteZone(zones.get()), TRUE); // the former zone 2
    EXPECT_EQ(take(), (Calls{"cleanup 5"}));
}

TEST_F(LoadOnDemand, WholeCopiesShareUnloadedValuesPartsLoadThem)
{
    ASSERT_TRUE(registerLoad(1, 3, 2));
    ASSERT_EQ(VexUtilZoneCopy(1, 1, 0, 1, 1, 0, 1, 1, 0, 1), TRUE);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(2, 3, 1), 105.0); // zone 1's registration, loaded once
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 3, 1), 105.0);
    EXPECT_EQ(take(), (Calls{"load 1/3 2"}));
    ASSERT_EQ(VexUtilDataValueUnload(1, 3), TRUE);
    take();
    ASSERT_EQ(VexUtilZoneCopy(1, 1, 10, 1, 1, 0, 1, 1, 0, 1), TRUE);
    EXPECT_EQ(take(), (Calls{"load 1/3 2"}));
    EXPECT_EQ(getValues(3, 3), std::vector<double>(10, 105.0));
}

TEST_F(LoadOnDemand, CallbacksMayCallBackIntoTheEngine)
{
    ASSERT_TRUE(registerLoad(1, 3, 0));
    ASSERT_TRUE(registerLoad(1, 4, 0));
    log_.readInsideLoad = 4;
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 3, 1), 103.0);
    EXPECT_EQ(take(), (Calls{"load 1/3 0", "load 1/4 0"}));
    EXPECT_EQ(log_.readValue, 104.0);
}

TEST_F(LoadOnDemand, CallbacksCannotReshapeTheData)
{
    ASSERT_TRUE(registerLoad(1, 3, 0));
    log_.reshapeInLoad = true;
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 3, 1), 103.0);
    EXPECT_TRUE(log_.reshapeRefused);
    EXPECT_EQ(VexUtilDataSetGetNumZones(), 1);
    EXPECT_EQ(VexUtilDataSetGetNumVars(), 4);
}

TEST_F(LoadOnDemand, ValueGettersServeValuesWithoutAnArray)
{
    ASSERT_EQ(VexUtilDataValueCustomLOD(1, 3, nullptr, nullptr, &cleanup, &twice, nullptr, 9), TRUE);
    FieldData_s *ref = VexUtilDataValueGetReadableNativeRef(1, 3);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(VexUtilDataValueGetByRef(ref, 4), 6.0);
    EXPECT_EQ(VexUtilDataValueGetReadableRawPtr(ref, nullptr), nullptr);
    EXPECT_EQ(VexUtilDataValueRefGetGetFunc(ref), &twice);
    double lo = 0, hi = 0;
    VexUtilDataValueGetMinMaxByRef(ref, &lo, &hi);
    EXPECT_EQ(hi, 198.0);
    EXPECT_EQ(VexUtilDataValueCustomLOD(1, 3, nullptr, nullptr, nullptr, nullptr, nullptr, 0), FALSE);
}

// Values served by a getter may change unseen: their range is computed once
// and again only after a change of data is announced.
TEST_F(LoadOnDemand, TheRangeOfGetterValuesIsComputedOncePerAnnouncedChange)
{
    g_counted = 0;
    g_offset = 0.0;
    ASSERT_EQ(VexUtilDataValueCustomLOD(1, 3, nullptr, nullptr, &cleanup, &counted, nullptr, 9), TRUE);
    FieldData_s *ref = VexUtilDataValueGetReadableNativeRef(1, 3);
    const LgIndex_t count = VexUtilDataValueGetCountByRef(ref);
    ASSERT_GT(count, 1);
    double lo = -1, hi = -1;
    VexUtilDataValueGetMinMaxByRef(ref, &lo, &hi);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, count - 1.0);
    const int afterFirst = g_counted;
    EXPECT_GE(afterFirst, count);
    for (int k = 0; k < 3; ++k)
        VexUtilDataValueGetMinMaxByRef(ref, &lo, &hi);
    EXPECT_EQ(g_counted, afterFirst);

    g_offset = 10.0;
    VexUtilStateChanged(StateChange_VarsAltered, 0);
    VexUtilDataValueGetMinMaxByRef(ref, &lo, &hi);
    EXPECT_EQ(lo, 10.0);
    EXPECT_EQ(hi, count + 9.0);
    EXPECT_EQ(g_counted, afterFirst + count);
}

} // namespace
