// Sums and averages, differences against another entity, period summaries.
#include "XYTestData.h"

#include <zqxy/Collection.h>
#include <zqxy/OriginKinds.h>
#include <zqxy/PeriodSummary.h>
#include <zqxy/SumAverage.h>

#include <zqcorebase/DateUtils.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using xytest::addEntity;
using xytest::nameVariables;

namespace {

std::vector<double> column(const XYEntity& entity, int variable)
{
    std::vector<double> values;
    for (int r = 0; r < entity.rowCount(); ++r)
        values.push_back(entity.valueAt(r, variable));
    return values;
}

} // namespace

TEST(SumAverage, UnionOfTimesWithHoldLast)
{
    Collection wells;
    nameVariables(wells, {"TIME", "OPR"}, 1, OriginWells);
    wells.setVariableUnits(1, "STB/D");
    XYEntity* a = addEntity(wells, "A", {{0, 1}, {10, 2}, {20, 3}});
    XYEntity* b = addEntity(wells, "B", {{5, 10}, {10, 20}, {15, 30}});
    for (const auto& [hold, last] : std::vector<std::pair<bool, double>>{{false, 3.0}, {true, 33.0}}) {
        const auto sum = sumOrAverageEntities("TIME", "OPR", {a, b}, false, false, hold);
        ASSERT_TRUE(sum);
        const XYEntity* result = sum->getEntityAt(0);
        EXPECT_EQ(column(*result, 0), (std::vector<double>{0, 5, 10, 15, 20}));
        EXPECT_EQ(column(*result, 1), (std::vector<double>{1, 1.5 + 10, 22, 2.5 + 30, last}));
        EXPECT_EQ(result->getName(), "Sum of A, B");
        EXPECT_EQ(result->getSubName(), "SUM,A,0,1,B,0,1");
        EXPECT_EQ(sum->getUnitsAt(1), "STB/D");
        EXPECT_TRUE(result->isUsed());
    }
}

TEST(SumAverage, AveragesOverAllOrContributors)
{
    Collection wells;
    nameVariables(wells, {"TIME", "OPR"}, 1);
    std::vector<XYEntity*> entities{addEntity(wells, "A", {{0, 6}, {1, 0}}), addEntity(wells, "B", {{0, 3}, {1, 0}}),
                                    addEntity(wells, "C", {{0, 0}, {1, 0}})};
    const auto all = sumOrAverageEntities("TIME", "OPR", entities, true, false, true);
    EXPECT_EQ(column(*all->getEntityAt(0), 1), (std::vector<double>{3, 0}));
    EXPECT_EQ(column(*all->getEntityAt(0), 2), (std::vector<double>{2, 0}));
    const auto contributors = sumOrAverageEntities("TIME", "OPR", entities, true, true, true);
    EXPECT_EQ(column(*contributors->getEntityAt(0), 1), (std::vector<double>{4.5, 0}));
    EXPECT_EQ(contributors->getEntityAt(0)->getName(), "Avg of A, B, C");
}

TEST(SumAverage, LongNamesAndNoAcceptedEntity)
{
    Collection wells;
    nameVariables(wells, {"TIME", "OPR"}, 1);
    Collection groups;
    nameVariables(groups, {"TIME"}, 1);
    std::vector<XYEntity*> entities;
    for (int i = 0; i < 24; ++i)
        entities.push_back(addEntity(wells, "WELL_NUMBER_" + std::to_string(i), {{0, 1}}));
    entities.push_back(addEntity(groups, "G", {{0, 1}}));
    const auto average = sumOrAverageEntities("TIME", "OPR", entities, true, false, true);
    EXPECT_EQ(average->getEntityAt(0)->getName(), "Avg of 25 entities");
    EXPECT_FALSE(sumOrAverageEntities("TIME", "GPR", entities, false, false, true));
    EXPECT_FALSE(sumOrAverageEntities("TIME", "OPR", {addEntity(wells, "EMPTY", {})}, false, false, true));
}

TEST(Differences, CurveAgainstAnotherEntity)
{
    Collection simulated;
    nameVariables(simulated, {"TIME", "WOPR"}, 1);
    Collection observed;
    nameVariables(observed, {"TIME", "WOPR"}, 1);
    XYEntity* s = addEntity(simulated, "P", {{0, 100}, {10, 0}, {20, 3.000001}, {30, 50}});
    XYEntity* o = addEntity(observed, "P", {{0, 90}, {10, 5}, {20, 3.000003}});
    std::vector<float> xs;
    std::vector<float> ds;
    EXPECT_EQ(s->differenceCurve(*o, "TIME", "WOPR", 1, false, false, false, xs, ds), 3);
    EXPECT_EQ(xs, (std::vector<float>{0, 10, 20})) << "beyond the other's last X is left out";
    EXPECT_FLOAT_EQ(ds[0], 10.0F);
    EXPECT_EQ(s->differenceCurve(*o, "TIME", "WOPR", 1, false, true, false, xs, ds), 3);
    EXPECT_FLOAT_EQ(ds[0], 0.1F);
    EXPECT_FLOAT_EQ(ds[1], 9990000.0F);
    EXPECT_FLOAT_EQ(ds[2], 0.0F);
    EXPECT_EQ(s->differenceCurve(*o, "TIME", "WOPR", 0, true, false, true, xs, ds), 2);
    EXPECT_FLOAT_EQ(ds[0], 10.0F);
    // The X variable must be an axis variable of this entity's collection.
    EXPECT_EQ(s->differenceCurve(*o, "WOPR", "TIME", 1, false, false, false, xs, ds), 0);
}

TEST(Differences, CurveByTimeMatchesWithinTwoTenths)
{
    Collection a;
    nameVariables(a, {"TIME", "V"}, 1);
    XYEntity* s = addEntity(a, "S", {{0, 10}, {10, 20}, {20, 30}});
    XYEntity* o = addEntity(a, "O", {{0.1, 5}, {10.3, 5}, {19.9, 5}});
    std::vector<float> xs;
    std::vector<float> ds;
    EXPECT_EQ(s->differenceCurveByTime(*o, 1, false, false, false, xs, ds), 2);
    EXPECT_EQ(xs, (std::vector<float>{0, 20}));
    EXPECT_EQ(ds, (std::vector<float>{5, 25}));
}

TEST(PeriodSummary, BoundsAndLabels)
{
    struct Case {
        int type;
        int day, month, year;
        int lastDay, lastMonth, lastYear;
        std::string label;
        double days;
    };
    const std::vector<Case> cases = {
        {PeriodMonthly, 15, 1, 2001, 10, 4, 2001, "Jan 2001", 17},
        {PeriodMonthly, 1, 4, 2001, 10, 4, 2001, "Apr 2001", 9},
        {PeriodQuarterly, 20, 11, 2003, 1, 1, 2005, "Q4 2003", 42},
        {PeriodYearly, 1, 3, 2004, 1, 1, 2006, "2004", 306},
        {PeriodWeekly, 1, 1, 2001, 5, 1, 2001, "1 Jan 2001 - 5 Jan 2001", 4},
        {PeriodBiweekly, 1, 1, 2001, 1, 2, 2001, "1 Jan 2001 - 15 Jan 2001", 14},
    };
    for (const Case& c : cases) {
        double end = 0;
        std::string label;
        const double days = periodBounds(c.type, julianDayFromDate(c.day, c.month, c.year),
                                         julianDayFromDate(c.lastDay, c.lastMonth, c.lastYear), end, label);
        EXPECT_EQ(label, c.label);
        EXPECT_EQ(days, c.days) << c.label;
    }
    EXPECT_EQ(periodFileSuffix(PeriodQuarterly), "_Quarterly");
}

TEST(PeriodSummary, MonthlyRowsOfACumulative)
{
    Collection wells;
    nameVariables(wells, {"TIME", "DATE", "COP"}, 2);
    const double jan = julianDayFromDate(1, 1, 2001);
    const double feb = julianDayFromDate(1, 2, 2001);
    const double mar = julianDayFromDate(1, 3, 2001);
    XYEntity* well = addEntity(wells, "P1", {{0, jan, 0}, {31, feb, 310}, {59, mar, 310}});
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> tags;
    EXPECT_EQ(well->periodSummary(1, PeriodMonthly, {2}, "tag", rows, tags), 2);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"P1", "Jan 2001", "31", "0", "310", "310", "10", "31", "10",
                                                 std::to_string(static_cast<int>(jan - 2415019))}));
    EXPECT_EQ(rows[1][7], "0") << "a constant cumulative is shut in the whole period";
    EXPECT_EQ(rows[1][8], "0");
    EXPECT_EQ(tags, (std::vector<std::string>{"tag", "tag"}));

    const double y2000 = julianDayFromDate(1, 1, 2000);
    XYEntity* early = addEntity(wells, "E", {{0, y2000, 0}, {10, y2000 + 10, 5}});
    rows.clear();
    early->periodSummary(1, PeriodYearly, {2, -1}, "", rows, tags);
    EXPECT_EQ(rows[0].back(), "36526");
    EXPECT_EQ(rows[0][10], "0") << "a variable outside the entity has no on-stream days";

    std::vector<int> indices{0};
    EXPECT_EQ(wells.computePeriodRates(indices, PeriodMonthly, {2}, "t", rows, tags), 3);
    Collection noDates;
    nameVariables(noDates, {"TIME"}, 1);
    EXPECT_EQ(noDates.computePeriodRates(indices, PeriodMonthly, {0}, "t", rows, tags), -1);
}
