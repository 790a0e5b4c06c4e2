#include <sr3access/core/DecimalText.h>
#include <sr3access/core/Exceptions.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/TimeValues.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace SR3Core;

namespace {

std::shared_ptr<TimeTable> table(uint32_t first, uint32_t last)
{
    auto t = std::make_shared<TimeTable>(nullptr);
    for (uint32_t i = first; i <= last; ++i)
        t->appendTimestep(i, 10.0 * i, 0);
    return t;
}

TimeValues series(std::shared_ptr<TimeTable> t, std::vector<uint32_t> steps)
{
    std::vector<double> values;
    for (uint32_t s : steps)
        values.push_back(100.0 + s);
    return TimeValues(std::move(t), std::move(values), std::move(steps));
}

TEST(TimeValuesTest, CutsAndJoins)
{
    const auto own = table(3, 9);
    const auto parent = table(0, 9);
    const TimeValues v = series(own, {3, 4, 6, 8});
    struct Case {
        const char* name;
        TimeValues result;
        std::vector<uint32_t> steps;
    };
    TimeValues joined = series(own, {6, 7});
    joined.mergeParent(5, series(parent, {1, 2, 6}));
    TimeValues empty(own, 0);
    empty.mergeParent(5, series(parent, {1, 2, 6}));
    TimeValues later = series(own, {6, 7});
    later.mergeParent(5, series(parent, {5, 6}));
    TimeValues zero = series(own, {4, 5});
    zero.prependZero();
    TimeValues noZero = series(own, {3, 4});
    noZero.prependZero();
    const Case cases[] = {
        {"before 6", v.truncatedBefore(6), {3, 4}},
        {"between 3 and 3", v.window(3, 3), {3}},
        {"between 4 and 8", v.window(4, 8), {4, 6, 8}},
        {"parent before 5", joined, {1, 2, 6, 7}},
        {"into an empty series", empty, {1, 2, 6}},
        {"parent starting at the restart", later, {6, 7}},
        {"a leading zero", zero, {3, 4, 5}},
        {"no step before the first", noZero, {3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.timesteps, c.steps) << c.name;
        EXPECT_EQ(c.result.values.size(), c.steps.size()) << c.name;
    }
    EXPECT_EQ(zero.values.front(), 0.0);
}

TEST(TimeValuesTest, DatesAndTimesOfTheSteps)
{
    auto t = std::make_shared<TimeTable>(nullptr);
    t->appendTimestep(0, 0, 20200101);
    t->appendTimestep(1, 31.5, 20200201.5);
    std::vector<double> dates, times;
    series(t, {0, 1}).datesAndTimes(dates, times);
    EXPECT_EQ(dates, (std::vector<double>{20200101, 20200201.5}));
    EXPECT_THROW(series(t, {0, 2}).datesAndTimes(dates, times), SR3Exception);
}

TEST(DecimalTextTest, UnsignedSixtyFourBitNumbers)
{
    EXPECT_EQ(toDecimalText(0), "0");
    EXPECT_EQ(toDecimalText(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

} // namespace
