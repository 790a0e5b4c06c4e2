#include <uicore/TaskProgress.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using vantrex::ui::ProgressBarInterface;
using vantrex::ui::TaskProgress;

namespace {

// Records every call it receives as a short line.
class RecordingBar : public ProgressBarInterface {
public:
    void start(const std::string& label) override { calls.push_back("start '" + label + "'"); }
    void end() override { calls.push_back("end"); }
    void setText(const std::string& label) override { calls.push_back("text '" + label + "'"); }
    void setValue(int value, int maximum) override
    {
        calls.push_back("value " + std::to_string(value) + "/" + std::to_string(maximum));
        values.push_back(value);
    }
    bool isCancelled() override { return cancelled; }

    std::vector<std::string> calls;
    std::vector<int> values;
    bool cancelled = false;
};

class TaskProgressTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingBar> bar = std::make_shared<RecordingBar>();
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(TaskProgressTest, TopLevelStartsTheBarAndShowsNothingYet)
{
    TaskProgress progress(bar, 8);
    EXPECT_EQ(bar->calls, Calls{"start ''"});
}

TEST_F(TaskProgressTest, IncrementPushesValueThenLabel)
{
    TaskProgress progress(bar, 8);
    EXPECT_TRUE(progress.increment("Reading"));
    EXPECT_EQ(bar->calls, (Calls{"start ''", "value 13/100", "text 'Reading'"}));
}

struct FigureCase {
    const char* name;
    std::int64_t steps;
    std::int64_t done; // steps counted with one increment call
    int shown;
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class TaskProgressFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(TaskProgressFigures, RoundsHalvesAwayFromZero)
{
    const FigureCase& c = GetParam();
    auto bar = std::make_shared<RecordingBar>();
    TaskProgress progress(bar, c.steps);
    progress.increment(c.done);
    ASSERT_FALSE(bar->values.empty());
    EXPECT_EQ(bar->values.back(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(TaskProgress, TaskProgressFigures,
    ::testing::Values(
        FigureCase{"OneOfEight", 8, 1, 13},
        FigureCase{"OneOfFour", 4, 1, 25},
        FigureCase{"OneOfThree", 3, 1, 33},
        FigureCase{"TwoOfThree", 3, 2, 67},
        FigureCase{"HalfOfTwoHundred", 200, 1, 1},
        FigureCase{"NothingDone", 5, 0, 0},
        FigureCase{"AllDone", 5, 5, 100},
        FigureCase{"PastTheEnd", 2, 5, 100},
        FigureCase{"NegativeCountRaisesRemaining", 4, -2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskProgressTest, SubdividedStepMovesTheBarThroughThatStep)
{
    TaskProgress progress(bar, 4);
    progress.increment();
    EXPECT_EQ(bar->values.back(), 25);
    {
        std::unique_ptr<TaskProgress> child = progress.subdivideStep(4);
        EXPECT_EQ(bar->values.size(), 1u); // subdividing pushes nothing
        child->increment();
        child->increment();
        child->increment();
        EXPECT_EQ(bar->values, (std::vector<int>{25, 31, 38, 44}));
    }
    EXPECT_EQ(bar->values.back(), 50);
    progress.increment();
    EXPECT_EQ(bar->values.back(), 75);
}

TEST_F(TaskProgressTest, NestedSubdivisionsStayInsideTheirStep)
{
    TaskProgress progress(bar, 2);
    auto child = progress.subdivideStep(2);
    child->increment(); // 25
    auto grandchild = child->subdivideStep(5);
    for (int i = 0; i < 5; ++i)
        grandchild->increment();
    EXPECT_EQ(bar->values, (std::vector<int>{25, 30, 35, 40, 45, 50}));
    grandchild.reset();
    child.reset();
    EXPECT_EQ(bar->values.back(), 50);
}

TEST_F(TaskProgressTest, NewChildStartsWithAnEmptyLabel)
{
    TaskProgress progress(bar, 2);
    progress.text("Loading grid");
    auto child = progress.subdivideStep(2);
    child->increment();
    EXPECT_EQ(bar->calls.back(), "text ''");
    child->increment("Cells");
    EXPECT_EQ(bar->calls.back(), "text 'Cells'");
}

TEST_F(TaskProgressTest, ZeroStepsPushNothing)
{
    TaskProgress progress(bar, 0);
    EXPECT_TRUE(progress.increment());
    EXPECT_TRUE(progress.text("label"));
    EXPECT_TRUE(progress.increment("x", 3));
    bar->cancelled = true;
    EXPECT_TRUE(progress.increment());
    EXPECT_EQ(bar->calls, Calls{"start ''"});
}

TEST_F(TaskProgressTest, NegativeCountsAreTakenAsZero)
{
    {
        TaskProgress progress(bar, -5);
        EXPECT_TRUE(progress.increment());
        EXPECT_TRUE(progress.resetNumSteps(-1));
    }
    EXPECT_EQ(bar->calls, (Calls{"start ''", "end"}));
}

TEST_F(TaskProgressTest, ResetNumStepsRestartsTheCountAndPushes)
{
    TaskProgress progress(bar, 2);
    progress.increment();
    EXPECT_TRUE(progress.resetNumSteps(10));
    EXPECT_EQ(bar->values.back(), 0);
    progress.increment(3);
    EXPECT_EQ(bar->values.back(), 30);
}

TEST_F(TaskProgressTest, CancelledUpdatePushesTheValueButNotTheLabel)
{
    TaskProgress progress(bar, 4);
    bar->cancelled = true;
    EXPECT_FALSE(progress.increment("Step"));
    EXPECT_EQ(bar->calls, (Calls{"start ''", "value 25/100"}));
    EXPECT_FALSE(progress.text("Other"));
    EXPECT_FALSE(progress.resetNumSteps(3));
    bar->cancelled = false;
    EXPECT_TRUE(progress.increment());
}

TEST_F(TaskProgressTest, DestroyingTheTopLevelShowsCompletionThenEndsTheBar)
{
    {
        TaskProgress progress(bar, 4);
        progress.increment("Working");
    }
    EXPECT_EQ(bar->calls,
        (Calls{"start ''", "value 25/100", "text 'Working'", "value 100/100", "text 'Working'", "end"}));
}

TEST_F(TaskProgressTest, CompletedTopLevelJustEndsTheBar)
{
    {
        TaskProgress progress(bar, 1);
        progress.increment();
    }
    EXPECT_EQ(bar->calls, (Calls{"start ''", "value 100/100", "text ''", "end"}));
}

TEST_F(TaskProgressTest, SubdividingWithNoStepLeftStaysInRangeAndSettlesOnDestruction)
{
    {
        TaskProgress progress(bar, 1);
        progress.increment();
        {
            auto child = progress.subdivideStep(2); // the level's remaining count becomes -1
            child->increment();
            child->increment();
        }
        for (int v : bar->values) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 100);
        }
        bar->calls.clear();
    }
    // The destructor counts the -1 back to 0: the bar shows the end of the range.
    EXPECT_EQ(bar->calls, (Calls{"value 100/100", "text ''", "end"}));
}

TEST_F(TaskProgressTest, SubdividingAZeroStepTopLevelGivesAChildOverTheWholeTask)
{
    TaskProgress progress(bar, 0);
    {
        auto child = progress.subdivideStep(4);
        child->increment();
        child->increment();
        EXPECT_EQ(bar->values, (std::vector<int>{25, 50}));
    }
    EXPECT_EQ(bar->values.back(), 100);
}

TEST_F(TaskProgressTest, SubdividingANestedZeroStepLevelStaysInsideTheParentsStep)
{
    TaskProgress progress(bar, 4);
    progress.increment(); // 25
    auto empty = progress.subdivideStep(0);
    auto grandchild = empty->subdivideStep(4);
    for (int i = 0; i < 4; ++i)
        grandchild->increment();
    EXPECT_EQ(bar->values, (std::vector<int>{25, 31, 38, 44, 50}));
    grandchild.reset();
    empty.reset();
    progress.increment();
    EXPECT_EQ(bar->values.back(), 75);
    for (int v : bar->values)
        EXPECT_LE(v, 75);
}

TEST_F(TaskProgressTest, ExtremeCountsDoNotOverflow)
{
    TaskProgress progress(bar, std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(progress.increment(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(bar->values.back(), 0);
    EXPECT_TRUE(progress.increment(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(bar->values.back(), 100);
}

TEST_F(TaskProgressTest, ChildrenShareTheBarWithoutStartingOrEndingIt)
{
    TaskProgress progress(bar, 2);
    std::unique_ptr<TaskProgress> child = progress.subdivideStep(3);
    EXPECT_EQ(bar.use_count(), 3);
    child.reset();
    for (const std::string& call : bar->calls)
        EXPECT_NE(call, "end");
    EXPECT_EQ(bar.use_count(), 2);
}

TEST(TaskProgress, EmptyBarIsRefused)
{
    EXPECT_THROW(TaskProgress(nullptr, 3), std::invalid_argument);
}
