// The UI engine-bound style property: its value flow through the engine-bound
// property and the proxy, modal application, offsets and its UI state.
#include "EngineFixture.h"
#include "TestObjects.h"
#include "ValueLog.h"

#include <vxsdkpropertymanager/UIKernelStyleProperty.h>

#include <string>
#include <vector>

using pmtest::engineValue;
using pmtest::EngineTest;
using pmtest::setEngineValue;
using vantrex::toolbox::StyleValue;

namespace {

const std::vector<std::string> kViewerX = {"GlobalThreeD", "RotateOrigin", "X"};
const std::vector<std::string> kSliceThickness = {"SliceAttributes", "Contour", "LineThickness"};

StyleValue styleValue(const std::vector<std::string>& path)
{
    return StyleValue(pmtest::pathOf(path));
}

} // namespace

TEST_F(EngineTest, UIKernelPropertyWriteIsAnnouncedTwiceWithTheValueReadBack)
{
    pm::UIKernelStyleProperty<double> x(false, styleValue(kViewerX), -1, -1);
    ValueLog<double> log(x);
    x.setValue(2.5);
    EXPECT_EQ(engineValue<double>(kViewerX), 2.5);
    EXPECT_EQ(log.values, std::vector<double>({2.5, 2.5})) << "forwarded, then its own";
}

TEST_F(EngineTest, UIKernelPropertySettingTheEngineValueWritesNothing)
{
    pm::UIKernelStyleProperty<double> x(false, styleValue(kViewerX), -1, -1);
    ValueLog<double> log(x);
    pmtest::StyleChangeCounter engineWrites;
    x.setValue(0.0);
    EXPECT_EQ(engineWrites.count(), 0);
    EXPECT_EQ(log.count(), 0);
}

TEST_F(EngineTest, ImmediateUIKernelPropertyFollowsTheEngineFromItsConstruction)
{
    pm::UIKernelStyleProperty<double> x(false, styleValue(kViewerX), -1, -1);
    ValueLog<double> log(x);
    ASSERT_EQ(setEngineValue(kViewerX, 8.0), SetValueReturnCode_Ok);
    EXPECT_EQ(log.values, std::vector<double>({8.0}));
    EXPECT_EQ(x.value(), 8.0);
}

TEST_F(EngineTest, ModalUIKernelPropertyReachesTheEngineOnlyOnApply)
{
    pm::UIKernelStyleProperty<double> x(true, styleValue(kViewerX), -1, -1);
    ValueLog<double> log(x);
    x.setValue(4.0);
    EXPECT_EQ(x.value(), 4.0);
    EXPECT_EQ(engineValue<double>(kViewerX), 0.0);
    EXPECT_EQ(log.count(), 2);

    // A modal property does not follow the engine.
    ASSERT_EQ(setEngineValue<double>({"GlobalThreeD", "RotateOrigin", "Y"}, 1.0), SetValueReturnCode_Ok);
    EXPECT_EQ(log.count(), 2);

    x.apply();
    EXPECT_EQ(engineValue<double>(kViewerX), 4.0);
    EXPECT_EQ(log.count(), 2) << "apply announces nothing";
}

TEST_F(EngineTest, ApplyOnAnImmediatePropertyDoesNothing)
{
    pm::UIKernelStyleProperty<double> x(false, styleValue(kViewerX), -1, -1);
    pmtest::StyleChangeCounter engineWrites;
    x.apply();
    EXPECT_EQ(engineWrites.count(), 0);
}

TEST_F(EngineTest, UIKernelPropertySetOffsetsReReadsAtTheNewOffsets)
{
    ASSERT_EQ(setEngineValue(kSliceThickness, 0.5, 5), SetValueReturnCode_Ok);
    pm::UIKernelStyleProperty<double> thickness(false, styleValue(kSliceThickness), 1, -1);
    ValueLog<double> log(thickness);
    thickness.setOffsets(1, -1);
    EXPECT_EQ(log.count(), 0);
    thickness.setOffsets(5, -1);
    EXPECT_EQ(log.values, std::vector<double>({0.5}));
}

TEST_F(EngineTest, UIKernelPropertyUIStateFollowsItsRelevances)
{
    pm::UIKernelStyleProperty<bool> show(false, styleValue({"SliceAttributes", "Shade", "Show"}), 1, -1);
    EXPECT_TRUE(show.isVisible());
    EXPECT_TRUE(show.isSensitive());

    Counter visibility;
    Counter sensitivity;
    countVisibility(show, visibility);
    countSensitivity(show, sensitivity);
    TestRelevance hidden(false);
    show.addVisibilityRelevance(hidden);
    EXPECT_FALSE(show.isVisible());
    EXPECT_EQ(visibility.count, 1);
    EXPECT_EQ(sensitivity.count, 0);
    show.addSensitivityRelevance(hidden);
    EXPECT_FALSE(show.isSensitive());
    EXPECT_EQ(sensitivity.count, 1);
    hidden.set(true);
    EXPECT_TRUE(show.isVisible());
    EXPECT_TRUE(show.isSensitive());
    show.removeVisibilityRelevance(hidden);
    show.removeSensitivityRelevance(hidden);
}

TEST_F(EngineTest, UIKernelPropertyRefusalPassesOutBeforeItsOwnEmission)
{
    pm::UIKernelStyleProperty<LinePattern_e> pattern(false, styleValue({"SliceAttributes", "Contour", "LinePattern"}), 1, -1);
    ValueLog<LinePattern_e> log(pattern);
    EXPECT_THROW(pattern.setValue(static_cast<LinePattern_e>(9)), vantrex::InvalidPropertyValueException);
    EXPECT_EQ(log.count(), 0);
    EXPECT_EQ(pattern.value(), LinePattern_Solid);
}

TEST_F(EngineTest, UIKernelPropertyOutlivesARelevanceAndARelevanceOutlivesIt)
{
    auto show = std::make_unique<pm::UIKernelStyleProperty<bool>>(false, styleValue({"SliceAttributes", "Shade", "Show"}), 1, -1);
    auto relevance = std::make_unique<TestRelevance>(false);
    show->addVisibilityRelevance(*relevance);
    relevance.reset();
    EXPECT_FALSE(show->isVisible()) << "the answer stored when the relevance was added stays";

    TestRelevance other(false);
    show->addSensitivityRelevance(other);
    show.reset();
    other.set(true); // the destroyed property is not called
    EXPECT_EQ(other.watchers(), 0u);
}
