// Radio buttons and sliders bound to properties.

#include "TestProperties.h"

#include <sdkqt_testsupport/QtEngineTest.h>

#include <propertybindings/RadioButtonPropertyBinding.h>
#include <vxsdkpropertybindings_qt/SliderIntPropertyBinding.h>

#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager_qt/Manager.h>

#include <QButtonGroup>
#include <QRadioButton>
#include <QSlider>

namespace pb = vantrex::sdk::ui::dialogs::propertybindings;
namespace pm = vantrex::sdk::ui::propertymanager;
using bindingtest::ChangeCounter;
using bindingtest::makeProperty;
using bindingtest::makeRefusingProperty;

namespace {

using ChoiceBindingTest = sdkqttest::QtEngineTest;

boost::shared_ptr<vantrex::Property<pm::SliderProperties<long long>>> range(long long min, long long max, long long step)
{
    return boost::make_shared<vantrex::Property<pm::SliderProperties<long long>>>(
        pm::SliderProperties<long long>(min, max, step));
}

} // namespace

TEST_F(ChoiceBindingTest, AGroupOfRadioButtonsFollowsOneProperty)
{
    QWidget window;
    auto* yes = new QRadioButton(&window);
    auto* no = new QRadioButton(&window);
    auto property = makeProperty<bool>(true);
    pb::RadioButtonPropertyBinding<bool> yesBinding(yes, property, true);
    pb::RadioButtonPropertyBinding<bool> noBinding(no, property, false);
    EXPECT_TRUE(yes->isChecked()) << "shown at once";
    EXPECT_FALSE(no->isChecked());

    property->setValue(false);
    EXPECT_TRUE(yes->isChecked());
    idle();
    EXPECT_FALSE(yes->isChecked());
    EXPECT_TRUE(no->isChecked());

    ChangeCounter<bool> changes(*property);
    no->setChecked(true); // already stored
    EXPECT_EQ(changes.count, 0);
    yes->click();
    EXPECT_TRUE(property->value());
    EXPECT_EQ(changes.count, 1);
}

TEST_F(ChoiceBindingTest, ARefusedRadioChoiceShowsItsMessageOnlyWhenThereIsOne)
{
    for (const std::string message : {"Not this one.", ""}) {
        shown().clear();
        QWidget window;
        auto* first = new QRadioButton(&window);
        auto* second = new QRadioButton(&window);
        auto property = makeRefusingProperty<int>(1, {2}, message);
        pb::RadioButtonPropertyBinding<int> a(first, property, 1);
        pb::RadioButtonPropertyBinding<int> b(second, property, 2);
        second->click();
        EXPECT_EQ(property->value(), 1);
        EXPECT_TRUE(second->isChecked()) << "the button stays as the user left it until the next update";
        EXPECT_EQ(shownTexts(MessageBoxType_Error),
                  message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
    }
}

TEST_F(ChoiceBindingTest, SliderPositionsMapTheRangeOntoAThousand)
{
    struct Case {
        long long min, max, step;
        long long value;
        int position;
        int singleStep;
    };
    const Case cases[] = {
        {0, 10, 1, 5, 500, 100}, {0, 3, 1, 1, 333, 333}, {0, 3, 1, 2, 667, 333}, {0, 10, 1, 12, 1000, 100},
        {0, 10, 1, -3, 0, 100},  {4, 4, 1, 4, 0, 1000},  {1, 101, 2, 51, 500, 20},
    };
    for (const Case& c : cases) {
        QSlider slider(Qt::Horizontal);
        auto property = makeProperty<long long>(c.value);
        pb::SliderIntPropertyBinding binding(slider, property, range(c.min, c.max, c.step),
                                             pb::BindingInterface::WidgetUpdateMode_OnIdle);
        EXPECT_EQ(slider.minimum(), 0);
        EXPECT_EQ(slider.maximum(), 1000);
        EXPECT_EQ(slider.value(), c.position) << c.min << ".." << c.max << " value " << c.value;
        EXPECT_EQ(slider.singleStep(), c.singleStep) << c.min << ".." << c.max;
        EXPECT_EQ(slider.pageStep(), c.singleStep);
        EXPECT_EQ(property->value(), c.value) << "binding changes nothing";
    }
}

TEST_F(ChoiceBindingTest, MovingTheSliderStoresTheRoundedValueAndSnaps)
{
    QSlider slider(Qt::Horizontal);
    auto property = makeProperty<long long>(5);
    auto sliderRange = range(0, 10, 1);
    pb::SliderIntPropertyBinding binding(slider, property, sliderRange, pb::BindingInterface::WidgetUpdateMode_Immediate);
    ChangeCounter<long long> changes(*property);
    slider.setValue(333); // 3.33
    EXPECT_EQ(property->value(), 3);
    EXPECT_EQ(slider.value(), 300) << "snapped to the stored value";
    EXPECT_EQ(changes.count, 1);
    slider.setValue(310); // 3.1: the value stored already
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(slider.value(), 300);

    property->setValue(8);
    EXPECT_EQ(slider.value(), 800) << "immediate mode";
    sliderRange->setValue(pm::SliderProperties<long long>(0, 20, 2));
    EXPECT_EQ(slider.singleStep(), 100);
    EXPECT_EQ(slider.value(), 400) << "the range change moves the slider";
}

TEST_F(ChoiceBindingTest, ARefusedSliderValueIsShownAndTheSliderSnapsBack)
{
    QSlider slider(Qt::Horizontal);
    auto property = makeRefusingProperty<long long>(2, {7}, "Seven is refused.");
    pb::SliderIntPropertyBinding binding(slider, property, range(0, 10, 1), pb::BindingInterface::WidgetUpdateMode_OnIdle);
    EXPECT_NO_THROW(slider.setValue(700));
    EXPECT_EQ(property->value(), 2);
    EXPECT_EQ(slider.value(), 200);
    EXPECT_EQ(shownTexts(MessageBoxType_Error), std::vector<std::string>{"Seven is refused."});
}

TEST_F(ChoiceBindingTest, HoldingTheSliderPushesThePlotRepairer)
{
    QSlider slider(Qt::Horizontal);
    auto property = makeProperty<long long>(1);
    pb::SliderIntPropertyBinding binding(slider, property, range(0, 10, 1), pb::BindingInterface::WidgetUpdateMode_OnIdle);
    auto& pages = vantrex::sdk::integration::Manager::getInstance().getPageManager();
    const auto before = pages.getPageRenderDecider();
    slider.setSliderDown(true);
    const auto held = pages.getPageRenderDecider();
    EXPECT_NE(held, before);
    EXPECT_NE(dynamic_cast<vantrex::sdk::integration::InterruptedPlotRepairer*>(held.get()), nullptr);
    slider.setSliderDown(false);
    EXPECT_EQ(pages.getPageRenderDecider(), before);
}

TEST_F(ChoiceBindingTest, AUIPropertysStateShowsOnTheSliderFromTheStart)
{
    QWidget window;
    auto* slider = new QSlider(Qt::Horizontal, &window);
    window.show();
    bindingtest::TestUIProperty<long long> property(4);
    property.setSensitive(false);
    pb::SliderIntPropertyBinding binding(*slider, property, range(0, 10, 1), pb::BindingInterface::WidgetUpdateMode_OnIdle);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(slider->value(), 400);
    property.setSensitive(true);
    idle();
    EXPECT_TRUE(slider->isEnabled());
}
