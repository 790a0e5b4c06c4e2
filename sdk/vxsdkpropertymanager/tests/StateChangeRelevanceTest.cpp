// Engine-state relevances driven by the engine stand-in's state changes:
// they announce each real change of their answer once, listen while watched,
// and stop at a state change of kind 15.
#include "EngineFixture.h"
#include "TestObjects.h"

#include <vxsdkpropertymanager/StateChangeDependentRelevance.h>
#include <vxsdkpropertymanager/UIProperty.h>

#include <vxsdkcommon/AppLock.h>

#include <vxsdkuicommon/StateChangePredicates.h>

#include <vxsdkbase/VexApp.h>

#include <vxtoolbox/StringList.h>

#include <boost/function/function_base.hpp>

#include <functional>
#include <vector>

using pmtest::EngineTest;
using vantrex::sdk::AppLock;

namespace {

// A relevance over a flag the test sets, counting how often it is computed.
struct Switch {
    bool on = false;
    int computed = 0;
    bool filterAnswer = true;
    int filtered = 0;

    pm::StateChangeDependentRelevance::Filter filter()
    {
        return [this](const vantrex::toolbox::StateChangeEventInterface&) {
            ++filtered;
            return filterAnswer;
        };
    }
    pm::StateChangeDependentRelevance::RelevanceFunction function()
    {
        return [this] {
            ++computed;
            return on;
        };
    }
};

// A page never stays without a frame: no frame means no page.
void deleteAllPages()
{
    while (VexUtilPageGetCount() > 0)
        ASSERT_EQ(VexUtilPageDelete(), TRUE);
}

void announce()
{
    VexUtilStateChanged(StateChange_View, 0);
}

void buildDataSet(ZoneType_e type)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    const auto names = vantrex::toolbox::StringList::fromStdList(std::vector<std::string>{"X", "Y", "Z"});
    ASSERT_EQ(VexUtilDataSetCreate("relevance data", names.getRef(), TRUE), TRUE);
    if (type == ZoneType_Ordered)
        ASSERT_EQ(VexUtilDataSetAddZone("block", 4, 3, 2, ZoneType_Ordered, nullptr), TRUE);
    else
        ASSERT_EQ(VexUtilDataSetAddZone("bricks", 8, 1, 0, type, nullptr), TRUE);
    VexUtilStateChanged(StateChange_ZonesAdded, 0);
}

} // namespace

TEST_F(EngineTest, EngineStateRelevanceAnnouncesOnlyRealChanges)
{
    Switch s;
    pm::StateChangeDependentRelevance relevance(s.filter(), s.function());
    Counter changes;
    countRelevance(relevance, changes);
    EXPECT_FALSE(relevance.isRelevant());

    s.on = true;
    announce();
    EXPECT_EQ(changes.count, 1);
    announce(); // the answer stays: nothing announced
    EXPECT_EQ(changes.count, 1);
    EXPECT_TRUE(relevance.isRelevant());

    s.on = false;
    EXPECT_FALSE(relevance.isRelevant()) << "a query recomputes";
    EXPECT_EQ(changes.count, 2) << "and announces the change it found";
    announce();
    EXPECT_EQ(changes.count, 2);
}

TEST_F(EngineTest, EngineStateRelevanceSkipsStateChangesItsFilterRefuses)
{
    Switch s;
    pm::StateChangeDependentRelevance relevance(s.filter(), s.function());
    Counter changes;
    countRelevance(relevance, changes);
    s.filterAnswer = false;
    s.on = true;
    const int computed = s.computed;
    announce();
    EXPECT_EQ(s.filtered, 1);
    EXPECT_EQ(s.computed, computed) << "no engine question for a refused state change";
    EXPECT_EQ(changes.count, 0);
}

TEST_F(EngineTest, UnwatchedRelevanceStopsListeningAndTheNextWatcherStartsFresh)
{
    Switch s;
    pm::StateChangeDependentRelevance relevance(s.filter(), s.function());
    announce(); // nobody watches: listening ends here
    EXPECT_EQ(s.filtered, 0);
    s.on = true;
    announce();
    EXPECT_EQ(s.filtered, 0);
    EXPECT_TRUE(relevance.isRelevant()) << "a query still answers";

    s.on = false;
    Counter changes;
    countRelevance(relevance, changes);
    EXPECT_EQ(changes.count, 0) << "not called back for the change it missed";
    EXPECT_FALSE(relevance.isRelevant());
    s.on = true;
    announce();
    EXPECT_EQ(changes.count, 1);
}

TEST_F(EngineTest, StateChange15EndsListeningEvenWhileWatched)
{
    Switch s;
    pm::StateChangeDependentRelevance relevance(s.filter(), s.function());
    pm::UIProperty property;
    property.addVisibilityRelevance(relevance);
    Counter visibility;
    countVisibility(property, visibility);

    VexUtilStateChanged(StateChange_QuitEngine, 0);
    s.on = true;
    announce();
    EXPECT_EQ(visibility.count, 0);

    Counter changes;
    countRelevance(relevance, changes); // listens again
    announce();
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(visibility.count, 1);
    property.removeVisibilityRelevance(relevance);
}

TEST_F(EngineTest, EmptyRelevanceFunctionIsRefused)
{
    EXPECT_THROW(pm::StateChangeDependentRelevance(pm::StateChangeDependentRelevance::RelevanceFunction()),
                 boost::bad_function_call);
    EXPECT_THROW(pm::StateChangeDependentRelevance(&vantrex::sdk::ui::common::engineStateChanged, nullptr),
                 boost::bad_function_call);
}

TEST_F(EngineTest, FrameExistsRelevanceFollowsTheFrames)
{
    deleteAllPages();
    pm::FrameExistsRelevance relevance;
    EXPECT_FALSE(relevance.isRelevant());
    Counter changes;
    countRelevance(relevance, changes);
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    if (VexUtilFrameGetCount() == 0) {
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    }
    EXPECT_EQ(changes.count, 1);
    EXPECT_TRUE(relevance.isRelevant());
}

TEST_F(EngineTest, PlotTypeRelevancesByPlotType)
{
    pm::FieldPlotTypeDependentRelevance field;
    pm::LinePlotTypeDependentRelevance line;
    pm::PlotTypeDependentRelevance xy(PlotType_XYLine);
    struct Case {
        PlotType_e plotType;
        bool field, line, xy;
    };
    const std::vector<Case> cases = {
        {PlotType_Cartesian3D, true, false, false}, {PlotType_Cartesian2D, true, false, false},
        {PlotType_XYLine, false, true, true},       {PlotType_Sketch, false, false, false},
        {PlotType_PolarLine, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plotType);
        ASSERT_EQ(VexUtilFrameSetPlotType(c.plotType) <= SetValueReturnCode_DuplicateValue, true);
        EXPECT_EQ(field.isRelevant(), c.field);
        EXPECT_EQ(line.isRelevant(), c.line);
        EXPECT_EQ(xy.isRelevant(), c.xy);
    }
    deleteAllPages();
    EXPECT_FALSE(field.isRelevant());
    EXPECT_FALSE(line.isRelevant());
    EXPECT_FALSE(xy.isRelevant()) << "no page";
}

TEST_F(EngineTest, PlotTypeRelevanceFollowsPlotTypeChanges)
{
    pm::PlotTypeDependentRelevance xy(PlotType_XYLine);
    Counter changes;
    countRelevance(xy, changes);
    ASSERT_LE(VexUtilFrameSetPlotType(PlotType_XYLine), SetValueReturnCode_DuplicateValue);
    EXPECT_EQ(changes.count, 1);
    ASSERT_LE(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_DuplicateValue);
    EXPECT_EQ(changes.count, 2);
}

TEST_F(EngineTest, DataSetRelevancesFollowTheData)
{
    pm::DataSetExistsRelevance dataSet;
    pm::ActiveOrderedZonesAvailableRelevance ordered;
    Counter dataSetChanges;
    countRelevance(dataSet, dataSetChanges);
    EXPECT_FALSE(dataSet.isRelevant());
    EXPECT_FALSE(ordered.isRelevant());

    buildDataSet(ZoneType_Ordered);
    EXPECT_EQ(dataSetChanges.count, 1);
    EXPECT_TRUE(dataSet.isRelevant());
    EXPECT_TRUE(ordered.isRelevant());
}

TEST_F(EngineTest, ActiveOrderedZonesNeedAnOrderedZone)
{
    pm::ActiveOrderedZonesAvailableRelevance ordered;
    buildDataSet(ZoneType_FEQuad);
    EXPECT_FALSE(ordered.isRelevant());
}

TEST_F(EngineTest, BlankingRelevanceFollowsTheEnginesBlanking)
{
    pm::BlankingActiveRelevance blanking;
    EXPECT_FALSE(blanking.isRelevant());
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
    Counter changes;
    countRelevance(blanking, changes);
    {
        AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
        pmtest::setEngineValue<bool>({"Blanking", "Value", "Include"}, true);
        pmtest::setEngineValue<bool>({"Blanking", "Value", "Constraint", "Include"}, true, 1);
    }
    if (!VexUtilBlankingIsActive())
        GTEST_SKIP() << "the engine stand-in does not report this blanking as active";
    EXPECT_TRUE(blanking.isRelevant());
    EXPECT_EQ(changes.count, 1);
}

TEST_F(EngineTest, TransientDataRelevanceNeedsMoreThanOneStep)
{
    PM_SKIP_IF_ENGINE_DEFAULT(VexUtilFrameManagesTransientData);
    PM_SKIP_IF_ENGINE_DEFAULT(VexAppAnimationGetNumSteps);
    pm::TransientDataSetExistsRelevance transient;
    EXPECT_EQ(transient.isRelevant(), VexUtilFrameManagesTransientData() && VexAppAnimationGetNumSteps() > 1);
}

TEST_F(EngineTest, RelevanceDestroyedBeforeItsPropertyAndPropertyBeforeIt)
{
    auto relevance = std::make_unique<pm::FrameExistsRelevance>();
    auto property = std::make_unique<pm::UIProperty>();
    property->addSensitivityRelevance(*relevance);
    relevance.reset();
    announce();
    EXPECT_TRUE(property->isSensitive());

    pm::FrameExistsRelevance other;
    property->addVisibilityRelevance(other);
    property.reset();
    announce(); // the relevance stops listening; nothing of the property is called
    deleteAllPages();
    EXPECT_FALSE(other.isRelevant());
}
