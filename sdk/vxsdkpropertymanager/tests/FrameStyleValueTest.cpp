// A style value of a given frame: every get and set carries the frame's
// unique id, whatever frame is current.
#include "EngineFixture.h"

#include <vxsdkpropertymanager/FrameStyleValue.h>

#include <vxtoolbox/ArgList.h>

#include <string>
#include <vector>

using pmtest::engineValue;
using pmtest::EngineTest;
using vantrex::toolbox::ArgList;
using vantrex::toolbox::FrameStyleValue;
using vantrex::toolbox::StringList;
using vantrex::toolbox::StyleValue;

namespace {

const std::vector<std::string> kViewerX = {"GlobalThreeD", "RotateOrigin", "X"};

double frameValue(long long frameID)
{
    double value = -1.0;
    FrameStyleValue(frameID, "GlobalThreeD", "RotateOrigin", "X").getValue(value);
    return value;
}

} // namespace

TEST_F(EngineTest, FrameStyleValueAddressesItsFrameNotTheCurrentOne)
{
    const long long first = VexUtilFrameGetUniqueID();
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    const long long second = VexUtilFrameGetUniqueID();
    ASSERT_NE(first, second);

    EXPECT_EQ(FrameStyleValue(first, "GlobalThreeD", "RotateOrigin", "X").setValue(3.0), SetValueReturnCode_Ok);
    EXPECT_EQ(frameValue(first), 3.0);
    EXPECT_EQ(frameValue(second), 0.0);
    EXPECT_EQ(engineValue<double>(kViewerX), 0.0) << "the current frame is untouched";
    EXPECT_EQ(VexUtilFrameGetUniqueID(), second) << "no frame was made current";
}

TEST_F(EngineTest, FrameStyleValueConstructorsTakeTheSamePath)
{
    const long long frame = VexUtilFrameGetUniqueID();
    const FrameStyleValue byNames(frame, "GlobalThreeD", "RotateOrigin", "X");
    const FrameStyleValue byList(frame, StringList("GlobalThreeD", "RotateOrigin", "X", nullptr));
    const FrameStyleValue byValue(frame, StyleValue("GlobalThreeD", "RotateOrigin", "X"));
    EXPECT_EQ(byNames.macroIDs(), byList.macroIDs());
    EXPECT_EQ(byNames.macroIDs(), byValue.macroIDs());
    EXPECT_EQ(byNames.macroIDs(), vantrex::toolbox::CheckedStyleValue("GlobalThreeD", "RotateOrigin", "X").macroIDs());

    const std::vector<std::pair<const FrameStyleValue*, double>> writes = {{&byNames, 1.0}, {&byList, 2.0}, {&byValue, 3.0}};
    for (const auto& w : writes) {
        ASSERT_EQ(w.first->setValue(w.second), SetValueReturnCode_Ok);
        EXPECT_EQ(engineValue<double>(kViewerX), w.second);
    }
}

TEST_F(EngineTest, FrameIdThatNamesNoFrameIsPassedOnAndRefusedByTheEngine)
{
    for (const long long id : {999999LL, -5LL}) {
        SCOPED_TRACE(id);
        FrameStyleValue value(id, "GlobalThreeD", "RotateOrigin", "X");
        EXPECT_EQ(value.setValue(1.0), SetValueReturnCode_NoAttachedFrameError);
        EXPECT_EQ(pmtest::lastStyleError(), "There is no frame or page with unique id " + std::to_string(id) + ".");
        double read = -1.0;
        EXPECT_NE(value.getValue(read), GetValueReturnCode_Ok);
        EXPECT_EQ(read, -1.0);
    }
}

TEST_F(EngineTest, FrameStyleValueAddsTheIdToTheCallersList)
{
    const long long first = VexUtilFrameGetUniqueID();
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);

    const FrameStyleValue frameValueX(first, "GlobalThreeD", "RotateOrigin", "X");
    const StyleValue& asStyleValue = frameValueX;
    ArgList list;
    ASSERT_TRUE(asStyleValue.setupSetValueArgList({}, nullptr, -1, -1, AssignOp_SetAll, list));
    ASSERT_EQ(asStyleValue.setValueFromArgList(6.0, list), SetValueReturnCode_Ok);

    // The same list, run by a plain style value, still names the first frame.
    ASSERT_EQ(StyleValue("GlobalThreeD", "RotateOrigin", "X").setFromArgList(list), SetValueReturnCode_DuplicateValue);
    EXPECT_EQ(engineValue<double>(kViewerX), 0.0);
    EXPECT_EQ(frameValue(first), 6.0);
}
