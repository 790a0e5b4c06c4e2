// The playback manager's passes (their engine arguments, loop, bounce,
// failures) and the playback controls.

#include <sdkqt_testsupport/ArgListRecorder.h>
#include <sdkqt_testsupport/QtEngineTest.h>

#include <vxsdkdialogs_common_qt/playback/PlaybackControls.h>

#include <property/InvalidPropertyValueException.h>
#include <property/Property.h>
#include <property/ValidatorInterface.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <boost/make_shared.hpp>

#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>

using namespace vantrex::ui;
using vantrex::toolbox::ArgList;

namespace {

// The user presses stop while the engine works on a pass: the engine
// notices the request when it next polls.
void stopDuringPass()
{
    VexUtilInterrupt();
    vxsdkbase::testing::beginBusy();
    vxsdkbase::testing::pollInterrupt();
    vxsdkbase::testing::endBusy();
}

// Steps 1 to 5; passes are recorded and answered by the engine function
// the test sets (by default: success, and a stop request on the third pass).
class Host : public PlaybackControlsManagerAbstract {
public:
    boost::shared_ptr<vantrex::Property<long long>> step = boost::make_shared<vantrex::Property<long long>>(1);
    boost::shared_ptr<vantrex::Property<StepRange>> range =
        boost::make_shared<vantrex::Property<StepRange>>(StepRange(1, 5, 1));
    long long skip = 1;
    bool limit = false;
    std::vector<std::vector<std::string>> passes;
    std::function<bool(ArgList&)> engine = [this](ArgList&) {
        if (passes.size() == 3)
            stopDuringPass();
        return true;
    };
    int exportRequests = 0;

    boost::shared_ptr<vantrex::PropertyAbstract<long long>> currentStep() override { return step; }
    boost::shared_ptr<vantrex::PropertyAbstract<StepRange>> stepSliderProperties() override { return range; }
    void exportAnimation() override
    {
        ++exportRequests;
        exportToFile();
    }
    bool animate(ArgList& list) override
    {
        passes.push_back(arglists::argumentsOf(list.getRef()));
        return engine(list);
    }
    long long stepSkip() override { return skip; }
    bool limitScreenSpeed() override { return limit; }
    double maxScreenSpeed() override { return 12.5; }
    bool appendStartValue(ArgList& list, long long s) override { return list.appendInt("Start", s); }
    bool appendEndValue(ArgList& list, long long s) override { return list.appendInt("End", s); }

protected:
    bool appendSpecificArgs(ArgList& list) override { return list.appendInt("Host", 7); }
};

std::vector<std::string> startAndEnd(const std::vector<std::string>& pass)
{
    std::vector<std::string> out;
    for (const std::string& a : pass)
        if (a.rfind("Start=", 0) == 0 || a.rfind("End=", 0) == 0)
            out.push_back(a);
    return out;
}

class PlaybackTest : public sdkqttest::QtEngineTest {
protected:
    void TearDown() override
    {
        VexEngClearInterruptedIfNotBusy();
        sdkqttest::QtEngineTest::TearDown();
    }
    static void announce(StateChange_e kind, int type)
    {
        testsupport::EngineLock lock;
        ArgList list;
        list.appendInt("StateChange", kind);
        list.appendInt("Index", type);
        VexUtilStateChangedX(list.getRef());
    }
};

} // namespace

TEST_F(PlaybackTest, AForwardOrBackwardPassStartsWhereThereIsRoom)
{
    struct Case {
        AnimationOperation_e operation;
        long long current, skip;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {AnimationOperation_Forward, 5, 1, {"Start=1", "End=5"}}, {AnimationOperation_Forward, 3, 2, {"Start=3", "End=5"}},
        {AnimationOperation_Forward, 4, 2, {"Start=1", "End=5"}}, {AnimationOperation_Backward, 1, 1, {"Start=5", "End=1"}},
        {AnimationOperation_Backward, 4, 2, {"Start=4", "End=1"}},
    };
    for (const Case& c : cases) {
        Host host;
        host.step->setValue(c.current);
        host.skip = c.skip;
        host.setAnimationOperation(c.operation);
        host.startAnimation();
        ASSERT_EQ(host.passes.size(), 1u);
        EXPECT_EQ(startAndEnd(host.passes[0]), c.expected) << c.operation << " from " << c.current;
        EXPECT_TRUE(shown().empty());
    }
}

TEST_F(PlaybackTest, CommonArgumentsComeFirstAndOnlyAsNeeded)
{
    struct Case {
        long long skip;
        bool limit;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {0, false, {"Host=7", "Start=1", "End=5"}},
        {1, false, {"Host=7", "Start=1", "End=5"}},
        {2, true, {"Skip=2", "LimitScreenSpeed=1", "MaxScreenSpeed=12.5", "Host=7", "Start=1", "End=5"}},
    };
    for (const Case& c : cases) {
        Host host;
        host.skip = c.skip;
        host.limit = c.limit;
        host.startAnimation();
        ASSERT_EQ(host.passes.size(), 1u);
        EXPECT_EQ(host.passes[0], c.arguments) << "skip " << c.skip;
    }
}

TEST_F(PlaybackTest, ALoopRunsFromTheStartUntilTheStopRequest)
{
    Host host;
    host.step->setValue(5);
    host.setAnimationOperation(AnimationOperation_Loop);
    std::vector<bool> flagDuring;
    host.engine = [&](ArgList&) {
        flagDuring.push_back(host.loopingOrBouncingFlag()->value());
        if (host.passes.size() == 3)
            stopDuringPass();
        return true;
    };
    host.startAnimation();
    ASSERT_EQ(host.passes.size(), 3u);
    for (const auto& pass : host.passes)
        EXPECT_EQ(startAndEnd(pass), (std::vector<std::string>{"Start=1", "End=5"}));
    EXPECT_EQ(flagDuring, std::vector<bool>(3, true));
    EXPECT_FALSE(host.loopingOrBouncingFlag()->value());
    EXPECT_TRUE(shown().empty()) << "a stop request is no failure";
}

TEST_F(PlaybackTest, ABounceTurnsAtTheEndsAndKeepsItsDirection)
{
    Host host;
    host.step->setValue(5);
    host.setAnimationOperation(AnimationOperation_Bounce);
    host.startAnimation();
    ASSERT_EQ(host.passes.size(), 3u);
    EXPECT_EQ(startAndEnd(host.passes[0]), (std::vector<std::string>{"Start=5", "End=1"})) << "at max: backward first";
    EXPECT_EQ(startAndEnd(host.passes[1]), (std::vector<std::string>{"Start=1", "End=5"}));
    EXPECT_EQ(startAndEnd(host.passes[2]), (std::vector<std::string>{"Start=5", "End=1"}));
    VexEngClearInterruptedIfNotBusy();

    // The next bounce goes on backward from the current step.
    host.passes.clear();
    host.step->setValue(3);
    host.startAnimation();
    ASSERT_FALSE(host.passes.empty());
    EXPECT_EQ(startAndEnd(host.passes[0]), (std::vector<std::string>{"Start=3", "End=1"}));
}

TEST_F(PlaybackTest, AFailingLoopOrBounceShowsOneMessageAndStops)
{
    for (const auto operation : {AnimationOperation_Loop, AnimationOperation_Bounce, AnimationOperation_Forward}) {
        shown().clear();
        Host host;
        host.setAnimationOperation(operation);
        host.engine = [](ArgList&) { return false; };
        host.startAnimation();
        EXPECT_EQ(host.passes.size(), 1u) << operation;
        EXPECT_EQ(shownTexts(MessageBoxType_Error), std::vector<std::string>{"Failed to animate."}) << operation;
        EXPECT_FALSE(host.loopingOrBouncingFlag()->value());
    }
}

TEST_F(PlaybackTest, StepCommandsMoveTheCurrentStepUnclamped)
{
    Host host;
    host.setAnimationOperation(static_cast<AnimationOperation_e>(4));
    host.startAnimation();
    EXPECT_TRUE(host.passes.empty()) << "an unknown operation does nothing";

    host.lastStep();
    EXPECT_EQ(host.step->value(), 5);
    host.nextStep();
    EXPECT_EQ(host.step->value(), 6) << "max plus the skip";
    host.firstStep();
    EXPECT_EQ(host.step->value(), 1);
    host.skip = 2;
    host.previousStep();
    EXPECT_EQ(host.step->value(), -1);
}

TEST_F(PlaybackTest, AnExportPassCoversTheWholeRangeWithTheExportSettings)
{
    addPageAndFrame();
    {
        testsupport::EngineLock lock;
        const vantrex::toolbox::StyleValue setup("ExportSetup");
        ASSERT_TRUE(vantrex::toolbox::StyleValue::returnCodeOk(
            setup.setValue(std::string("/tmp/movie.avi"), -1, -1, "ExportFName")));
        ASSERT_TRUE(vantrex::toolbox::StyleValue::returnCodeOk(setup.setValue(ExportFormat_PNG, -1, -1, "ExportFormat")));
        ASSERT_TRUE(vantrex::toolbox::StyleValue::returnCodeOk(setup.setValue(6.0, -1, -1, "AnimationSpeed")));
    }
    Host host;
    host.step->setValue(3);
    host.skip = 2;
    host.exportAnimation();
    ASSERT_EQ(host.passes.size(), 1u);
    EXPECT_EQ(host.passes[0], (std::vector<std::string>{"Start=1", "End=5", "CreateMovieFile=1",
                                                         "ExportFormat=" + std::to_string(ExportFormat_PNG),
                                                         "FName=/tmp/movie.avi", "AnimationSpeed=6", "Skip=2", "Host=7"}));
}

TEST_F(PlaybackTest, TheControlsDriveTheManagerAndFollowTheAnimation)
{
    Host host;
    host.step->setValue(1);
    host.engine = [](ArgList&) { return true; };
    PlaybackControls controls;
    EXPECT_EQ(controls.playPause()->currentIndex(), 0);
    PlaybackControlsBinding binding(&controls, host, AnimationType_LineMap);
    EXPECT_EQ(controls.slider()->minimum(), 0);
    EXPECT_EQ(controls.slider()->maximum(), 1000);
    EXPECT_EQ(controls.slider()->value(), 0);

    // At the first step only the way forward makes sense.
    idle();
    EXPECT_TRUE(controls.isEnabled());
    EXPECT_FALSE(controls.begin()->isEnabled());
    EXPECT_FALSE(controls.rewind()->isEnabled());
    EXPECT_TRUE(controls.ffwd()->isEnabled());
    EXPECT_TRUE(controls.end()->isEnabled());

    controls.end()->click();
    EXPECT_EQ(host.step->value(), 5);
    EXPECT_EQ(controls.slider()->value(), 1000);
    EXPECT_FALSE(controls.end()->isEnabled()) << "off at once";
    EXPECT_FALSE(controls.ffwd()->isEnabled());
    idle();
    controls.rewind()->click();
    EXPECT_EQ(host.step->value(), 4);
    idle();
    EXPECT_TRUE(controls.begin()->isEnabled());

    // A range step of 2 one step before the end: no step forward, but to the end.
    host.range->setValue(StepRange(1, 5, 2));
    idle();
    EXPECT_FALSE(controls.ffwd()->isEnabled());
    EXPECT_TRUE(controls.end()->isEnabled());
    host.range->setValue(StepRange(3, 3, 1));
    EXPECT_FALSE(controls.isEnabled()) << "an empty range";
    host.range->setValue(StepRange(1, 5, 1));
    idle();

    controls.play()->click();
    EXPECT_EQ(host.passes.size(), 1u);
    controls.exportToFile()->click();
    EXPECT_EQ(host.exportRequests, 1);

    // The failure of a step the property refuses is shown, not thrown.
    struct Refuse : vantrex::ValidatorInterface<long long> {
        vantrex::ValidationResult validate(const long long& v) const override
        {
            vantrex::ValidationResult r;
            if (v == 3)
                r.setErrorString("Step 3 is not available.");
            return r;
        }
    };
    host.step = boost::make_shared<vantrex::Property<long long>>(2, boost::make_shared<const Refuse>());
    PlaybackControls other;
    PlaybackControlsBinding otherBinding(&other, host, AnimationType_LineMap);
    idle();
    EXPECT_NO_THROW(other.ffwd()->click());
    EXPECT_EQ(host.step->value(), 2);
    EXPECT_EQ(shownTexts(MessageBoxType_Error), std::vector<std::string>{"Step 3 is not available."});
}

TEST_F(PlaybackTest, ThePauseButtonShowsWhileAnAnimationOfItsTypeRuns)
{
    Host host;
    PlaybackControls controls;
    PlaybackControlsBinding binding(&controls, host, AnimationType_LineMap);
    announce(StateChange_AnimationStart, AnimationType_Time);
    EXPECT_EQ(controls.playPause()->currentIndex(), 0) << "another animation";
    announce(StateChange_AnimationStart, AnimationType_LineMap);
    EXPECT_EQ(controls.playPause()->currentIndex(), 1);
    announce(StateChange_AnimationEnd, AnimationType_LineMap);
    EXPECT_EQ(controls.playPause()->currentIndex(), 0);

    host.loopingOrBouncingFlag()->setValue(true);
    announce(StateChange_AnimationStart, AnimationType_LineMap);
    announce(StateChange_AnimationEnd, AnimationType_LineMap);
    EXPECT_EQ(controls.playPause()->currentIndex(), 1) << "between the passes of a loop";
    host.loopingOrBouncingFlag()->setValue(false);
    EXPECT_EQ(controls.playPause()->currentIndex(), 0);
}

TEST_F(PlaybackTest, TheEnginePlaysTheLineMapsOfTheHostsPasses)
{
    addPageAndFrame();
    {
        testsupport::EngineLock lock;
        StringList_s* names = VexUtilStringListAlloc();
        VexUtilStringListAppendString(names, "X");
        VexUtilStringListAppendString(names, "Y");
        ASSERT_EQ(VexUtilDataSetCreate("xy", names, TRUE), TRUE);
        VexUtilStringListDealloc(&names);
        ASSERT_EQ(VexUtilDataSetAddZone("curve", 3, 1, 1, ZoneType_Ordered, nullptr), TRUE);
        ASSERT_LE(VexUtilFrameSetPlotType(PlotType_XYLine), SetValueReturnCode_DuplicateValue);
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    }
    Host host;
    host.range->setValue(StepRange(1, 4, 1));
    PlaybackControls controls;
    PlaybackControlsBinding binding(&controls, host, AnimationType_LineMap);
    std::vector<int> pages;
    QObject::connect(controls.playPause(), &QStackedWidget::currentChanged, [&](int page) { pages.push_back(page); });
    host.engine = [](ArgList& list) { return VexUtilAnimateLineMapsX(list.getRef()) == TRUE; };
    host.startAnimation();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(pages, (std::vector<int>{1, 0})) << "pause during the engine's pass, play after it";

    // A pass the engine refuses reports the engine's own message, once.
    host.range->setValue(StepRange(1, 9, 1));
    host.setAnimationOperation(AnimationOperation_Loop);
    host.startAnimation();
    ASSERT_EQ(shownTexts(MessageBoxType_Error).size(), 1u);
    EXPECT_NE(shownTexts(MessageBoxType_Error)[0].find("VexUtilAnimateLineMapsX"), std::string::npos);
}
