#include "GridFixtures.h"

#include <zqgrid/AddVariablesJob.h>

#include <zqcore/EngineLock.h>

#include <gtest/gtest.h>

#include <vector>

using namespace vantrexzq;

namespace {

// The variables named by each "variables added" state change.
std::vector<std::vector<LgIndex_t>> g_added;

void listen(const VexStateChangeEvent_s* event, VexArbParam_t)
{
    if (event->stateChange != StateChange_VarsAdded)
        return;
    std::vector<LgIndex_t> members;
    for (LgIndex_t m = VexUtilSetGetNextMember(event->varList, 0); m > 0; m = VexUtilSetGetNextMember(event->varList, m))
        members.push_back(m);
    g_added.push_back(members);
}

class AddVariables : public gridtest::GridEngineTest {
protected:
    void SetUp() override
    {
        gridtest::GridEngineTest::SetUp();
        buildDataSet({"X", "Y", "Z", "P"}, {{"A", 2, 1, 1, ZoneType_Ordered}, {"B", 3, 1, 1, ZoneType_Ordered}});
        g_added.clear();
        VexUtilStateChangeAddListener(listen, 0);
    }
    void TearDown() override
    {
        VexUtilStateChangeRemoveListener(listen, 0);
        g_added.clear();
        gridtest::GridEngineTest::TearDown();
    }
    static VexEntIndex_t variableCount()
    {
        ZQAppLock lock;
        return VexUtilDataSetGetNumVars();
    }
};

} // namespace

TEST_F(AddVariables, AllNamesWithOneStateChange)
{
    auto job = makeAddVariablesJob({"SWAT", "SGAS"});
    ASSERT_TRUE(job->run());
    EXPECT_EQ((std::set<std::int32_t>{5, 6}), job->addedVariables());
    EXPECT_EQ(6, variableCount());
    ASSERT_EQ(1u, g_added.size());
    EXPECT_EQ((std::vector<LgIndex_t>{5, 6}), g_added.front());
    ZQAppLock lock;
    char* name = nullptr;
    ASSERT_TRUE(VexUtilVarGetName(6, &name));
    EXPECT_STREQ("SGAS", name);
    VexUtilStringDealloc(&name);
}

TEST_F(AddVariables, NothingToAdd)
{
    AddVariablesJob job(FieldDataType_Double, ValueLocation_Nodal, 0, {});
    EXPECT_TRUE(job.run());
    EXPECT_TRUE(job.addedVariables().empty());
    EXPECT_TRUE(g_added.empty()) << "no state change";
    job.addName("KX");
    EXPECT_TRUE(job.run());
    EXPECT_EQ((std::set<std::int32_t>{5}), job.addedVariables());
}

TEST_F(AddVariables, ARefusedNameEndsTheRunWithoutAStateChange)
{
    // The engine refuses a field data type it does not know.
    AddVariablesJob job(99, ValueLocation_CellCentered, 1, {"A", "B"});
    EXPECT_FALSE(job.run());
    EXPECT_TRUE(job.addedVariables().empty());
    EXPECT_EQ(4, variableCount());
    EXPECT_TRUE(g_added.empty());
}
