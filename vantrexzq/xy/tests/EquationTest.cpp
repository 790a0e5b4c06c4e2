// XY equations: each entity of the kinds a record names goes through the
// engine's data alteration; new variables join the collection and the
// working lists; failures and absent kinds are kept per data file.
#include "XYFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using xytest::XYFixture;

namespace {

std::vector<double> column(const Field& store, int kind, const std::string& entity, const std::string& variable)
{
    std::vector<double> values;
    const Collection* collection = store.findCollection(kind);
    if (!collection)
        return values;
    const int index = collection->findVariable(variable);
    const XYEntity* found = collection->findEntity(entity);
    if (index < 0 || !found)
        return values;
    for (int row = 0; row < found->rowCount(); ++row)
        values.push_back(found->valueAt(row, index));
    return values;
}

} // namespace

class XYEquations : public XYFixture {
protected:
    void SetUp() override
    {
        XYFixture::SetUp();
        for (const char* name : {"A.txt", "B.txt"}) {
            ASSERT_TRUE(loadText(name, wellsText()));
        }
        active = data->getDataSetAt(0);
        other = data->getDataSetAt(1);
    }
    Field* active = nullptr;
    Field* other = nullptr;
};

TEST_F(XYEquations, NewVariablesJoinTheCollectionsAndTheWorkingLists)
{
    ASSERT_TRUE(data->addEquationRecord("{NEW} = {OPR} * 2", OriginWells, false));
    data->setEquationApplication(OriginWells | OriginGroups, true, true, 0);
    EXPECT_EQ(column(*active, OriginWells, "P1", "NEW"), (std::vector<double>{200, 160, 120}));
    EXPECT_EQ(column(*active, OriginWells, "P2", "NEW"), (std::vector<double>{100, 80, 60}));
    EXPECT_TRUE(column(*active, OriginFields, "FIELD", "NEW").empty()) << "fields were not asked for";
    EXPECT_GE(active->workingVariables().find("NEW"), 0);
    EXPECT_EQ(column(*other, OriginWells, "P1", "NEW"), (std::vector<double>{200, 160, 120}))
        << "applied to every data set";

    const EquationRecord& record = *data->getEquationRecord(0);
    EXPECT_EQ(record.state, 1);
    const EquationRecord::FileResults& results = record.results.at(active->getSourcePath());
    EXPECT_EQ(results.succeeded, (std::set<int>{OriginWells}));
    EXPECT_TRUE(results.failed.empty());
    EXPECT_EQ(results.other, (std::set<int>{OriginGroups})) << "the data set has no groups";
}

TEST_F(XYEquations, ActiveDataSetOnlyAndFailures)
{
    ASSERT_TRUE(data->addEquationRecord("{TWICE} = {OPR} * 2", OriginWells, true));
    data->setEquationApplication(OriginWells, false, true, 0);
    EXPECT_FALSE(column(*active, OriginWells, "P1", "TWICE").empty());
    EXPECT_TRUE(column(*other, OriginWells, "P1", "TWICE").empty()) << "only the active data set";

    ASSERT_TRUE(data->addEquationRecord("{BAD} = {NOSUCH} +", OriginWells, true));
    data->setEquationApplication(OriginWells, false, true, 1);
    const EquationRecord& record = *data->getEquationRecord(1);
    EXPECT_EQ(record.state, 2);
    EXPECT_NE(record.errorCode, 0);
    EXPECT_EQ(record.results.at(active->getSourcePath()).failed, (std::set<int>{OriginWells}));
    EXPECT_TRUE(column(*active, OriginWells, "P1", "BAD").empty());
    EXPECT_EQ(column(*active, OriginWells, "P1", "OPR"), (std::vector<double>{100, 80, 60})) << "data unchanged";
    EXPECT_EQ(data->getEquationRecord(0)->state, 1) << "records before the first one asked for stay as they were";
}

TEST_F(XYEquations, AtMostFiftyRecords)
{
    for (int n = 0; n < 50; ++n)
        ASSERT_TRUE(data->addEquationRecord("{V" + std::to_string(n) + "} = 1", OriginWells, true));
    EXPECT_FALSE(data->addEquationRecord("{V50} = 1", OriginWells, true));
    EXPECT_EQ(data->getEquationCount(), 50);
}
