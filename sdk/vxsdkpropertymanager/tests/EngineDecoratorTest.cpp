// The angle decorator with its bounded-angle validator, the auto-assign
// decorator (plot type, undo state, engine lock) and the line-pattern
// relevance.
#include "EngineFixture.h"
#include "TestObjects.h"
#include "ValueLog.h"

#include <vxsdkpropertymanager/AngleDecorator.h>
#include <vxsdkpropertymanager/AutoAssignVariablesPropertyDecorator.h>
#include <vxsdkpropertymanager/LinePatternDependentRelevance.h>

#include <property/InvalidPropertyValueException.h>

#include <boost/make_shared.hpp>

#include <stdexcept>
#include <string>
#include <vector>

using pmtest::EngineTest;

namespace {

struct AngleFixture {
    boost::shared_ptr<ValueProperty<double>> degrees = boost::make_shared<ValueProperty<double>>(90.0);
    boost::shared_ptr<ValueProperty<ThetaMode_e>> mode = boost::make_shared<ValueProperty<ThetaMode_e>>(ThetaMode_Degrees);
};

std::string refusalOf(vantrex::PropertyAbstract<double>& property, double value)
{
    try {
        property.setValue(value);
    } catch (const vantrex::InvalidPropertyValueException& e) {
        return e.message();
    }
    return "";
}

} // namespace

TEST(AngleDecorator, PresentsTheStoredDegreesInTheChosenUnit)
{
    AngleFixture f;
    pm::AngleDecorator angle(f.degrees, f.mode);
    EXPECT_EQ(angle.value(), 90.0);
    ValueLog<double> log(angle);

    f.mode->setValue(ThetaMode_Radians);
    EXPECT_DOUBLE_EQ(angle.value(), 1.5707963267948966);
    EXPECT_EQ(log.count(), 1);
    EXPECT_EQ(f.degrees->value(), 90.0);

    angle.setValue(3.141592653589793);
    EXPECT_DOUBLE_EQ(f.degrees->value(), 180.0);

    f.mode->setValue(ThetaMode_Arbitrary); // any mode but 0 is radians
    EXPECT_DOUBLE_EQ(angle.value(), 3.141592653589793);
    EXPECT_EQ(log.count(), 4) << "two for the write, one per mode change";
}

TEST(AngleDecorator, ValidatorBoundsFollowTheUnit)
{
    struct Case {
        ThetaMode_e mode;
        double value;
        std::string refusal;
    };
    const std::string degrees = "The value must be greater than or equal to -360 and less than or equal to 360.";
    const std::string radians =
        "The value must be greater than or equal to -6.28319 and less than or equal to 6.28319.";
    const std::vector<Case> cases = {
        {ThetaMode_Degrees, 360.0, ""},
        {ThetaMode_Degrees, -360.0, ""},
        {ThetaMode_Degrees, 361.0, degrees},
        {ThetaMode_Degrees, -360.5, degrees},
        {ThetaMode_Radians, 6.283185307179586, ""},
        {ThetaMode_Radians, -6.283185307179586, ""},
        {ThetaMode_Radians, 7.0, radians},
        {ThetaMode_Radians, 361.0, radians},
    };
    AngleFixture f;
    pm::AngleDecorator angle(f.degrees, f.mode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        f.mode->setValue(c.mode);
        EXPECT_EQ(refusalOf(angle, c.value), c.refusal);
    }
}

TEST(AngleDecorator, ThetaModeGoneFirstKeepsTheLastUnitAndBounds)
{
    AngleFixture f;
    f.mode->setValue(ThetaMode_Radians);
    pm::AngleDecorator angle(f.degrees, f.mode);
    f.mode.reset();
    EXPECT_DOUBLE_EQ(angle.value(), 1.5707963267948966);
    EXPECT_NE(refusalOf(angle, 7.0), "");
}

TEST(AngleDecorator, MissingThetaModeIsRefused)
{
    EXPECT_THROW(pm::AngleDecorator(boost::make_shared<ValueProperty<double>>(), nullptr),
                 vantrex::InvalidArgumentException);
}

TEST_F(EngineTest, AutoAssignWritesOnlyForAcceptedPlotTypesInsideAnUndoState)
{
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
    struct Case {
        const char* label;
        PlotType_e accepted;
        bool storedAfterWrite;
    };
    const std::vector<Case> cases = {
        {"accepted plot type", PlotType_Cartesian3D, true},
        {"refused plot type", PlotType_XYLine, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto flag = boost::make_shared<ValueProperty<bool>>(false);
        std::vector<PlotType_e> asked;
        int lockDepthWhileAsked = -1;
        vantrex::AutoAssignVariablesPropertyDecorator decorator(flag, [&](PlotType_e type) {
            asked.push_back(type);
            lockDepthWhileAsked = vxsdkbase::testing::parentLockDepth();
            // Closing and reopening the undo state succeeds only while one is open.
            VexUtilLastErrorMessageClear();
            VexUtilUndoStateEnd(FALSE, FALSE);
            VexUtilUndoStateBegin(UndoStateCategory_MultiValueWrite);
            return type == c.accepted;
        });
        ValueLog<bool> log(decorator);
        decorator.setValue(true);
        EXPECT_EQ(flag->value(), c.storedAfterWrite);
        EXPECT_EQ(decorator.value(), c.storedAfterWrite);
        EXPECT_EQ(asked, std::vector<PlotType_e>({PlotType_Cartesian3D}));
        EXPECT_EQ(lockDepthWhileAsked, 1);
        EXPECT_EQ(vxsdkbase::testing::lastErrorMessage(), "") << "an undo state was open while asked";
        EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
        // The write ended its undo state: there is none left to close.
        VexUtilUndoStateEnd(FALSE, FALSE);
        EXPECT_NE(vxsdkbase::testing::lastErrorMessage(), "");
        EXPECT_FALSE(log.values.empty()) << "the decorator's own setValue announces even a refused write";
    }
}

TEST_F(EngineTest, AutoAssignEndsTheUndoStateWhenTheWriteThrows)
{
    auto flag = boost::make_shared<ValueProperty<bool>>(false);
    vantrex::AutoAssignVariablesPropertyDecorator decorator(flag, [](PlotType_e) -> bool {
        throw std::runtime_error("no");
    });
    EXPECT_THROW(decorator.setValue(true), std::runtime_error);
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
    VexUtilLastErrorMessageClear();
    VexUtilUndoStateEnd(FALSE, FALSE);
    EXPECT_NE(vxsdkbase::testing::lastErrorMessage(), "") << "the undo state was ended already";

    vantrex::AutoAssignVariablesPropertyDecorator empty(flag, {});
    EXPECT_THROW(empty.setValue(true), std::bad_function_call);
    EXPECT_FALSE(flag->value());
}

TEST(LinePatternDependentRelevance, RelevantForEveryPatternButSolid)
{
    auto pattern = boost::make_shared<ValueProperty<LinePattern_e>>(LinePattern_Solid);
    pm::LinePatternDependentRelevance relevance(pattern);
    Counter changes;
    countRelevance(relevance, changes);
    EXPECT_FALSE(relevance.isRelevant());
    for (const LinePattern_e p : {LinePattern_Dashed, LinePattern_DashDot, LinePattern_DashDotDot, LinePattern_Solid}) {
        pattern->setValue(p);
        EXPECT_EQ(relevance.isRelevant(), p != LinePattern_Solid) << p;
    }
    EXPECT_EQ(changes.count, 4) << "every change is announced, also between two dashed patterns";
}

TEST(LinePatternDependentRelevance, KeepsTheWatchedPatternAlive)
{
    auto pattern = boost::make_shared<ValueProperty<LinePattern_e>>(LinePattern_Dotted);
    pm::LinePatternDependentRelevance relevance(pattern);
    const vantrex::PropertyAbstract<LinePattern_e>* watched = pattern.get();
    pattern.reset();
    EXPECT_TRUE(relevance.isRelevant());
    EXPECT_EQ(watched->value(), LinePattern_Dotted);
}
