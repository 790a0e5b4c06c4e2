// The binding frame: when the widget follows the property, its UI state,
// suspended listening and the QObject frame.

#include "TestProperties.h"

#include <sdkqt_testsupport/QtEngineTest.h>

#include <propertybindings/QObjectPropertyBinding.h>
#include <propertybindings/UIPropertyBindingAbstract.h>

namespace pb = vantrex::sdk::ui::dialogs::propertybindings;
using bindingtest::makeProperty;
using bindingtest::TestUIProperty;

namespace {

struct Counts {
    int widget = 0;
    int visibility = 0;
    int sensitivity = 0;
};

class CountingBinding : public pb::UIPropertyBindingAbstract<int> {
public:
    template <typename P>
    CountingBinding(P&& property, WidgetUpdateMode_e mode, Counts& counts)
        : UIPropertyBindingAbstract<int>(std::forward<P>(property), mode), m_counts(counts)
    {
    }
    void updateWidget() override { ++m_counts.widget; }
    void updateVisibility() override { ++m_counts.visibility; }
    void updateSensitivity() override { ++m_counts.sensitivity; }
    using UIPropertyBindingAbstract<int>::startListeningToProperty;
    using UIPropertyBindingAbstract<int>::stopListeningToProperty;
    using UIPropertyBindingAbstract<int>::updateValueOnIdle;

private:
    Counts& m_counts;
};

class CountingQObjectBinding : public pb::QObjectPropertyBinding<long long> {
public:
    CountingQObjectBinding(boost::shared_ptr<vantrex::PropertyAbstract<long long>> property, WidgetUpdateMode_e mode,
                           Counts& counts)
        : QObjectPropertyBinding<long long>(std::move(property), mode), m_counts(counts)
    {
    }
    void updateWidget() override { ++m_counts.widget; }
    void updateVisibility() override { ++m_counts.visibility; }
    void updateSensitivity() override { ++m_counts.sensitivity; }

private:
    Counts& m_counts;
};

using FrameTest = sdkqttest::QtEngineTest;

} // namespace

TEST_F(FrameTest, OnIdleABurstOfChangesGivesOneUpdate)
{
    for (const int changes : {3, 1000}) {
        auto property = makeProperty(0);
        Counts counts;
        CountingBinding binding(property, pb::BindingInterface::WidgetUpdateMode_OnIdle, counts);
        for (int i = 1; i <= changes; ++i)
            property->setValue(i);
        EXPECT_EQ(counts.widget, 0);
        idle();
        EXPECT_EQ(counts.widget, 1) << changes << " changes";
    }
}

TEST_F(FrameTest, ImmediatelyTheWidgetIsUpdatedInsideTheChange)
{
    auto property = makeProperty(0);
    Counts counts;
    CountingBinding binding(property, pb::BindingInterface::WidgetUpdateMode_Immediate, counts);
    property->setValue(1);
    EXPECT_EQ(counts.widget, 1);
    property->setValue(1); // equal: no change
    property->setValue(2);
    EXPECT_EQ(counts.widget, 2);
}

TEST_F(FrameTest, TheUIStateIsFollowedOnlyForAPropertyWithUIState)
{
    for (const auto mode : {pb::BindingInterface::WidgetUpdateMode_Immediate, pb::BindingInterface::WidgetUpdateMode_OnIdle}) {
        TestUIProperty<int> property(0);
        Counts counts;
        CountingBinding binding(property, mode, counts);
        EXPECT_EQ(&binding.uiProperty(), static_cast<vantrex::sdk::ui::propertymanager::UIPropertyInterface*>(&property));
        property.setVisible(false);
        property.setSensitive(false);
        property.setSensitive(true);
        const int expectedSensitivity = mode == pb::BindingInterface::WidgetUpdateMode_Immediate ? 2 : 0;
        EXPECT_EQ(counts.visibility, mode == pb::BindingInterface::WidgetUpdateMode_Immediate ? 1 : 0);
        EXPECT_EQ(counts.sensitivity, expectedSensitivity);
        idle();
        EXPECT_EQ(counts.visibility, 1);
        EXPECT_EQ(counts.sensitivity, mode == pb::BindingInterface::WidgetUpdateMode_Immediate ? 2 : 1);
    }
}

TEST_F(FrameTest, StoppedListeningMissesChangesAndStartingDoesNotCatchUp)
{
    auto property = makeProperty(0);
    Counts counts;
    CountingBinding binding(property, pb::BindingInterface::WidgetUpdateMode_Immediate, counts);
    binding.stopListeningToProperty();
    property->setValue(5);
    binding.startListeningToProperty();
    EXPECT_EQ(counts.widget, 0);
    property->setValue(6);
    EXPECT_EQ(counts.widget, 1);
    binding.updateValueOnIdle();
    idle();
    EXPECT_EQ(counts.widget, 2) << "an update without a change, at idle";
}

TEST_F(FrameTest, APendingUpdateGoesWithTheBinding)
{
    auto property = makeProperty(0);
    Counts counts;
    {
        CountingBinding binding(property, pb::BindingInterface::WidgetUpdateMode_OnIdle, counts);
        property->setValue(3);
    }
    idle();
    EXPECT_EQ(counts.widget, 0);
    property->setValue(4);
    EXPECT_EQ(property.use_count(), 1) << "the binding released the property";
}

TEST_F(FrameTest, TheQObjectFrameUpdatesAfterItsMode)
{
    auto property = makeProperty<long long>(0);
    Counts immediate, onIdle;
    CountingQObjectBinding a(property, pb::BindingInterface::WidgetUpdateMode_Immediate, immediate);
    CountingQObjectBinding b(property, pb::BindingInterface::WidgetUpdateMode_OnIdle, onIdle);
    property->setValue(7);
    property->setValue(8);
    EXPECT_EQ(immediate.widget, 2);
    EXPECT_EQ(onIdle.widget, 0);
    idle();
    EXPECT_EQ(onIdle.widget, 1);
    EXPECT_EQ(&a.property(), property.get());
}
