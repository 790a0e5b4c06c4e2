// Engine-bound properties against the engine stand-in's style store:
// immediate and deferred writes, the set codes (0, 1, 15, refusals with the
// engine's text), following engine state changes, offsets.
#include "EngineFixture.h"
#include "ValueLog.h"

#include <vxsdkpropertymanager/KernelPropertyInstances.h>

#include <property/InvalidPropertyValueException.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace sp = vantrex::sdk::styleprops;
using pmtest::engineValue;
using pmtest::EngineTest;
using pmtest::setEngineValue;
using vantrex::toolbox::StyleValue;

namespace {

const std::vector<std::string> kViewerX = {"GlobalThreeD", "RotateOrigin", "X"};
const std::vector<std::string> kSlicePattern = {"SliceAttributes", "Contour", "LinePattern"};
const std::vector<std::string> kSliceThickness = {"SliceAttributes", "Contour", "LineThickness"};
const std::vector<std::string> kIsoTranslucency = {"IsoSurfaceAttributes", "Effects", "SurfaceTranslucency"};
const std::vector<std::string> kHeaderFamily = {"GlobalContour", "Legend", "HeaderTextShape", "FontFamily"};

StyleValue styleValue(const std::vector<std::string>& path)
{
    return StyleValue(pmtest::pathOf(path));
}

std::string refusalOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const vantrex::InvalidPropertyValueException& e) {
        return e.message();
    }
    return "(no refusal)";
}

} // namespace

TEST_F(EngineTest, KernelPropertyReadsTheEngineWhenBuilt)
{
    ASSERT_EQ(setEngineValue(kViewerX, 4.5), SetValueReturnCode_Ok);
    sp::KernelProperty<double> x(styleValue(kViewerX));
    EXPECT_EQ(x.value(), 4.5);

    sp::KernelProperty<int> pattern(styleValue(kSlicePattern), 1);
    EXPECT_EQ(pattern.value(), LinePattern_Solid);
    sp::KernelProperty<std::string> family(styleValue(kHeaderFamily), 2);
    EXPECT_EQ(family.value(), "Helvetica");
}

TEST_F(EngineTest, KernelPropertyWhoseReadFailsHoldsZeroFalseOrEmpty)
{
    // Slice and legend styles need a group number: without one every read fails.
    sp::KernelProperty<int> number(styleValue({"SliceAttributes", "Contour", "Color"}));
    sp::KernelProperty<bool> flag(styleValue({"SliceAttributes", "Contour", "Show"}));
    sp::KernelProperty<double> length(styleValue({"SliceAttributes", "Contour", "PatternLength"}));
    sp::KernelProperty<std::string> text(styleValue(kHeaderFamily));
    EXPECT_EQ(number.value(), 0);
    EXPECT_FALSE(flag.value());
    EXPECT_EQ(length.value(), 0.0);
    EXPECT_EQ(text.value(), "");
}

TEST_F(EngineTest, ImmediateWriteReachesTheEngineAtOnceAndIsAnnouncedOnce)
{
    pmtest::StyleChangeCounter engineWrites;
    sp::KernelProperty<double> thickness(styleValue(kSliceThickness), 3);
    ValueLog<double> log(thickness);

    thickness.setValue(0.75);
    EXPECT_EQ(engineValue<double>(kSliceThickness, 3), 0.75);
    EXPECT_EQ(engineValue<double>(kSliceThickness, 4), 0.1) << "other slice groups keep the default";
    EXPECT_EQ(engineWrites.count(), 1);
    // The state change of its own write does not come back as a second announcement.
    EXPECT_EQ(log.values, std::vector<double>({0.75}));
}

TEST_F(EngineTest, WriteCodesDecideWhatHappens)
{
    struct Case {
        const char* label;
        std::vector<std::string> path;
        long long offset;
        int value;
        std::string refusal; // empty: no exception
        int engineAfter;
        int readAfter;
    };
    const std::vector<Case> cases = {
        {"taken (0)", kSlicePattern, 1, LinePattern_Dotted, "", LinePattern_Dotted, LinePattern_Dotted},
        {"unknown enumerator: the value before stays", kSlicePattern, 1, 9,
         "9 is not a valid value of \"SliceAttributes/Contour/LinePattern\".", LinePattern_Dotted, LinePattern_Dotted},
        {"no slice group", kSlicePattern, -1, LinePattern_Dashed,
         "\"SliceAttributes/Contour/LinePattern\" needs an object number from 1 to 8.", LinePattern_Solid, 0},
        {"out of range", kIsoTranslucency, 2, 101, "\"IsoSurfaceAttributes/Effects/SurfaceTranslucency\" must be from 0 to 100, not 101.",
         10, 10},
        {"not taken (15), quietly", kIsoTranslucency, 2, 100, "", 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        sp::KernelProperty<int> property(styleValue(c.path), c.offset);
        EXPECT_EQ(refusalOf([&] { property.setValue(c.value); }), c.refusal.empty() ? "(no refusal)" : c.refusal);
        EXPECT_EQ(engineValue<int>(c.path, c.offset, 0), c.engineAfter);
        EXPECT_EQ(property.value(), c.readAfter);
    }
}

TEST_F(EngineTest, AfterCode15TheSameValueIsWrittenAgain)
{
    sp::KernelProperty<int> translucency(styleValue(kIsoTranslucency), 1);
    ValueLog<int> log(translucency);
    translucency.setValue(100); // not taken
    EXPECT_EQ(translucency.value(), 10);
    ASSERT_EQ(log.values, std::vector<int>({10})) << "the emission after the write carries the engine's value";

    // The engine holds 10, yet the refused write makes the next setValue
    // write (answered "unchanged", code 1) and announce again.
    translucency.setValue(10);
    EXPECT_EQ(log.values, std::vector<int>({10, 10}));
    // Now the flag is clear: the same value is compared with the engine and
    // nothing happens.
    translucency.setValue(10);
    EXPECT_EQ(log.count(), 2);
}

TEST_F(EngineTest, RefusedWriteKeepsCacheAndEngineAndNextEqualValueIsNotWritten)
{
    sp::KernelProperty<int> pattern(styleValue(kSlicePattern), 1);
    ValueLog<int> log(pattern);
    EXPECT_THROW(pattern.setValue(9), vantrex::InvalidPropertyValueException);
    EXPECT_EQ(log.count(), 0) << "nothing announced before the refusal";
    pattern.setValue(LinePattern_Solid); // equal to the engine: no write, no emission
    EXPECT_EQ(log.count(), 0);
}

TEST_F(EngineTest, SettingTheEngineValueWritesNothingButAnnouncesWhatTheReadFound)
{
    sp::KernelProperty<double> x(styleValue(kViewerX));
    ASSERT_EQ(x.value(), 0.0);
    ASSERT_EQ(setEngineValue(kViewerX, 2.0), SetValueReturnCode_Ok); // not observed: no re-read yet
    pmtest::StyleChangeCounter engineWrites;
    ValueLog<double> log(x);

    x.setValue(2.0);
    EXPECT_EQ(engineWrites.count(), 0);
    EXPECT_EQ(log.values, std::vector<double>({2.0})) << "the comparison's read found a new value";
    x.setValue(2.0);
    EXPECT_EQ(log.count(), 1);
}

TEST_F(EngineTest, ObservedPropertyFollowsEngineChangesOncePerRealChange)
{
    sp::KernelProperty<double> x(styleValue(kViewerX));
    ValueLog<double> first(x);
    ValueLog<double> second(x);

    ASSERT_EQ(setEngineValue(kViewerX, 3.0), SetValueReturnCode_Ok);
    EXPECT_EQ(first.values, std::vector<double>({3.0}));
    EXPECT_EQ(second.values, std::vector<double>({3.0})) << "repeated connects keep one state-change handler";

    // Other style changes re-read the engine but announce nothing new.
    ASSERT_EQ(setEngineValue<double>({"GlobalThreeD", "RotateOrigin", "Y"}, 1.0), SetValueReturnCode_Ok);
    ASSERT_EQ(setEngineValue<double>({"GlobalThreeD", "RotateOrigin", "Z"}, 1.0), SetValueReturnCode_Ok);
    EXPECT_EQ(first.count(), 1);
}

TEST_F(EngineTest, StateChange15EndsFollowingUntilTheNextConnection)
{
    sp::KernelProperty<double> x(styleValue(kViewerX));
    ValueLog<double> log(x);
    VexUtilStateChanged(StateChange_QuitEngine, 0);

    ASSERT_EQ(setEngineValue(kViewerX, 5.0), SetValueReturnCode_Ok);
    EXPECT_EQ(log.count(), 0);

    ValueLog<double> later(x); // subscribes again
    EXPECT_EQ(log.count(), 0);
    ASSERT_EQ(setEngineValue(kViewerX, 6.0), SetValueReturnCode_Ok);
    EXPECT_EQ(log.values, std::vector<double>({6.0}));
    EXPECT_EQ(later.values, std::vector<double>({6.0}));
}

TEST_F(EngineTest, SetOffsetsReReadsAndAnnouncesOnlyAChange)
{
    ASSERT_EQ(setEngineValue(kSliceThickness, 0.5, 2), SetValueReturnCode_Ok);
    sp::KernelProperty<double> thickness(styleValue(kSliceThickness), 1);
    ValueLog<double> log(thickness);
    ASSERT_EQ(thickness.value(), 0.1);

    thickness.setOffsets(1, -1);
    EXPECT_EQ(log.count(), 0);
    thickness.setOffsets(2, -1);
    EXPECT_EQ(log.values, std::vector<double>({0.5}));
    thickness.setValue(0.25);
    EXPECT_EQ(engineValue<double>(kSliceThickness, 2), 0.25);
    EXPECT_EQ(engineValue<double>(kSliceThickness, 1), 0.1);
}

TEST_F(EngineTest, NotANumberFromTheEngineIsTakenAndAnnouncedOnEveryRead)
{
    // A path the schema does not know is stored as written, NaN included.
    const std::vector<std::string> path = {"ThreeDView", "Scratch", "Value"};
    ASSERT_EQ(setEngineValue(path, std::numeric_limits<double>::quiet_NaN()), SetValueReturnCode_Ok);
    sp::KernelProperty<double> value(styleValue(path));
    ValueLog<double> log(value);
    EXPECT_TRUE(std::isnan(value.value()));
    EXPECT_TRUE(std::isnan(value.value()));
    EXPECT_EQ(log.count(), 2);
}

TEST_F(EngineTest, RepeatedConnectsKeepOneStateChangeHandler)
{
    // Every read of a NaN announces, so each handler shows as one emission.
    const std::vector<std::string> path = {"ThreeDView", "Scratch", "Value"};
    ASSERT_EQ(setEngineValue(path, std::numeric_limits<double>::quiet_NaN()), SetValueReturnCode_Ok);
    sp::KernelProperty<double> value(styleValue(path));
    ValueLog<double> first(value);
    ValueLog<double> second(value);
    ValueLog<double> third(value);
    ASSERT_EQ(setEngineValue(kViewerX, 1.0), SetValueReturnCode_Ok);
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(third.count(), 1);
}

TEST_F(EngineTest, UnknownErrorWhenTheEngineHasNoText)
{
    // A successful write clears the engine's last style error.
    ASSERT_EQ(setEngineValue(kViewerX, 1.0), SetValueReturnCode_Ok);
    EXPECT_EQ(sp::detail::lastStyleErrorText(), "Unknown error");
    ASSERT_NE(setEngineValue(kSlicePattern, 9, 1), SetValueReturnCode_Ok);
    EXPECT_EQ(sp::detail::lastStyleErrorText(), "9 is not a valid value of \"SliceAttributes/Contour/LinePattern\".");
}

TEST_F(EngineTest, DeferredPropertyWritesOnlyOnSubmitAndOnlyOnce)
{
    pmtest::StyleChangeCounter engineWrites;
    sp::KernelPropertyDeferred<double> x(styleValue(kViewerX));
    ValueLog<double> log(x);

    x.setValue(7.0);
    EXPECT_EQ(log.values, std::vector<double>({7.0}));
    EXPECT_EQ(x.value(), 7.0);
    EXPECT_EQ(engineValue<double>(kViewerX), 0.0);
    EXPECT_EQ(engineWrites.count(), 0);

    x.submit();
    EXPECT_EQ(engineValue<double>(kViewerX), 7.0);
    x.submit();
    EXPECT_EQ(engineWrites.count(), 1);
    EXPECT_EQ(log.count(), 1) << "submit announces nothing";
}

TEST_F(EngineTest, DeferredRefusalKeepsTheValuePending)
{
    sp::KernelPropertyDeferred<int> pattern(styleValue(kSlicePattern), 1);
    pattern.setValue(9);
    EXPECT_EQ(refusalOf([&] { pattern.submit(); }), "9 is not a valid value of \"SliceAttributes/Contour/LinePattern\".");
    EXPECT_EQ(pattern.value(), 9);
    pattern.setValue(LinePattern_Dashed);
    pattern.submit();
    EXPECT_EQ(engineValue<int>(kSlicePattern, 1), LinePattern_Dashed);
}

TEST_F(EngineTest, DeferredSetOffsetsReplacesAPendingValueThatDiffers)
{
    ASSERT_EQ(setEngineValue(kSliceThickness, 0.5, 2), SetValueReturnCode_Ok);
    sp::KernelPropertyDeferred<double> thickness(styleValue(kSliceThickness), 1);
    ValueLog<double> log(thickness);
    thickness.setValue(0.3);
    thickness.setOffsets(2, -1);
    EXPECT_EQ(thickness.value(), 0.5) << "the unsubmitted edit is lost";
    EXPECT_EQ(log.values, std::vector<double>({0.3, 0.5}));
    thickness.setOffsets(2, -1);
    EXPECT_EQ(log.count(), 2);
}

TEST_F(EngineTest, AssignmentBetweenEngineBoundPropertiesCopiesTheValue)
{
    ASSERT_EQ(setEngineValue(kSliceThickness, 0.5, 2), SetValueReturnCode_Ok);
    sp::KernelProperty<double> one(styleValue(kSliceThickness), 1);
    sp::KernelPropertyDeferred<double> two(styleValue(kSliceThickness), 2);
    static_cast<sp::KernelPropertyAbstract<double>&>(one) = two;
    EXPECT_EQ(engineValue<double>(kSliceThickness, 1), 0.5);
}
