// Typed style reads and writes, return codes, the path of a request and the
// rule that a failed read leaves the caller's value alone.
#include "EngineFixture.h"

#include <vxtoolbox/StyleValue.h>

#include <cmath>
#include <string>
#include <vector>

using namespace vantrex::toolbox;
namespace {
class StyleValueTest : public vxtoolboxtest::EngineTest {};
} // namespace
using vxtoolboxtest::lastStyleError;

TEST(StyleValueCodesTest, ReturnCodeOkPerCodeType)
{
    struct SetCase {
        SetValueReturnCode_e code;
        bool ok;
    };
    const SetCase setCases[] = {
        {SetValueReturnCode_Ok, true},
        {SetValueReturnCode_DuplicateValue, true},
        {SetValueReturnCode_InvalidCommandOption, false},
        {SetValueReturnCode_ValueRangeError, false},
        {SetValueReturnCode_InvalidValue, false},
        {SetValueReturnCode_ValueSetButNotSettled, false},
        {SetValueReturnCode_Invalid, false},
    };
    for (const auto& c : setCases)
        EXPECT_EQ(StyleValue::returnCodeOk(c.code), c.ok) << "set code " << c.code;

    struct GetCase {
        GetValueReturnCode_e code;
        bool ok;
    };
    const GetCase getCases[] = {
        {GetValueReturnCode_Ok, true},
        {GetValueReturnCode_ResultTypeError, false},
        {GetValueReturnCode_SyntaxError, false},
        {GetValueReturnCode_ContextError, false},
        {GetValueReturnCode_UnknownPath, false},
        {GetValueReturnCode_Invalid, false},
    };
    for (const auto& c : getCases)
        EXPECT_EQ(StyleValue::returnCodeOk(c.code), c.ok) << "get code " << c.code;
}

TEST_F(StyleValueTest, TypedValuesRoundTripThroughTheEngine)
{
    // bool
    const StyleValue statusLine("Interface", "ShowStatusLine");
    EXPECT_EQ(statusLine.setValue(false), SetValueReturnCode_Ok);
    bool shown = true;
    EXPECT_EQ(statusLine.getValue(shown), GetValueReturnCode_Ok);
    EXPECT_FALSE(shown);
    EXPECT_EQ(statusLine.setValue(false), SetValueReturnCode_DuplicateValue);

    // int, with the last name given as an extra name of the request
    const StyleValue interface("Interface");
    EXPECT_EQ(interface.setValue(25, -1, -1, "MaxNumUndoLevels"), SetValueReturnCode_Ok);
    int levels = 0;
    EXPECT_EQ(interface.getValue(levels, -1, -1, "MaxNumUndoLevels"), GetValueReturnCode_Ok);
    EXPECT_EQ(levels, 25);

    // enumeration
    const StyleValue format("ExportSetup", "ExportFormat");
    EXPECT_LT(format.setValue(ExportFormat_JPEG), 2);
    ExportFormat_e readFormat = ExportFormat_Invalid;
    EXPECT_EQ(format.getValue(readFormat), GetValueReturnCode_Ok);
    EXPECT_EQ(readFormat, ExportFormat_JPEG);

    // double
    const StyleValue zoom("Interface", "Scale", "ZoomScalePerFrameUnit");
    EXPECT_EQ(zoom.setValue(0.25), SetValueReturnCode_Ok);
    double scale = 0.0;
    EXPECT_EQ(zoom.getValue(scale), GetValueReturnCode_Ok);
    EXPECT_DOUBLE_EQ(scale, 0.25);

    // text
    const StyleValue fileName("ExportSetup", "ExportFName");
    EXPECT_EQ(fileName.setValue(std::string("/tmp/picture.png")), SetValueReturnCode_Ok);
    EXPECT_EQ(fileName.setValue("/tmp/picture2.png"), SetValueReturnCode_Ok);
    std::string name;
    EXPECT_EQ(fileName.getValue(name, vantrex::RawArray<long long>()), GetValueReturnCode_Ok);
    EXPECT_EQ(name, "/tmp/picture2.png");
}

TEST_F(StyleValueTest, FailedReadLeavesTheOutValueUntouched)
{
    // A path nothing was written to, and a text value read as a number.
    const StyleValue nothing("ZqToolboxTest", "NeverWritten");
    const StyleValue text("ExportSetup", "ExportFName");
    ASSERT_EQ(text.setValue("some file"), SetValueReturnCode_Ok);

    for (const StyleValue* value : {&nothing, &text}) {
        int i = -7;
        EXPECT_FALSE(StyleValue::returnCodeOk(value->getValue(i)));
        EXPECT_EQ(i, -7);
        double d = -7.5;
        EXPECT_FALSE(StyleValue::returnCodeOk(value->getValue(d)));
        EXPECT_EQ(d, -7.5);
        bool b = true;
        EXPECT_FALSE(StyleValue::returnCodeOk(value->getValue(b)));
        EXPECT_TRUE(b);
        LinePattern_e e = LinePattern_DashDot;
        EXPECT_FALSE(StyleValue::returnCodeOk(value->getValue(e)));
        EXPECT_EQ(e, LinePattern_DashDot);
    }
    std::string s = "kept";
    EXPECT_FALSE(StyleValue::returnCodeOk(nothing.getValue(s)));
    EXPECT_EQ(s, "kept");
    char* raw = nullptr;
    ArgList list;
    nothing.setupGetValueArgList({}, -1, -1, list);
    EXPECT_FALSE(StyleValue::returnCodeOk(nothing.getFinalValue(&raw, list)));
    EXPECT_EQ(raw, nullptr);
}

TEST_F(StyleValueTest, RefusedWriteAnswersACodeAndTheEngineText)
{
    const StyleValue levels("Interface", "MaxNumUndoLevels");
    ASSERT_LT(levels.setValue(10), 2);
    const SetValueReturnCode_e code = levels.setValue(5000);
    EXPECT_GE(code, 2);
    EXPECT_FALSE(StyleValue::returnCodeOk(code));
    EXPECT_NE(lastStyleError().find("MaxNumUndoLevels"), std::string::npos) << lastStyleError();
    int now = 0;
    EXPECT_EQ(levels.getValue(now), GetValueReturnCode_Ok);
    EXPECT_EQ(now, 10) << "a refused value is not stored";
}

TEST_F(StyleValueTest, RequestPathIsTheOwnNamesThenTheExtraOnes)
{
    const StyleValue byNames("Interface", "OpenGLConfig", "ScreenRendering", "DepthBufferSize");
    const StyleValue byList(StringList("Interface", "OpenGLConfig", nullptr));
    ASSERT_EQ(byNames.macroIDs().size(), 4u);
    ASSERT_EQ(byList.macroIDs().size(), 2u);
    EXPECT_EQ(byList.macroIDs()[1], byNames.macroIDs()[1]);

    vantrex::RawArray<long long> extra;
    StyleValue::initMacroIDsfromStyleValueNames("ScreenRendering", "DepthBufferSize", nullptr, "ignored", nullptr,
                                                nullptr, nullptr, extra);
    ASSERT_EQ(extra.size(), 2u);
    EXPECT_EQ(extra[1], byNames.macroIDs()[3]);

    // Extra identifiers alone, or the whole path closed by -1: the same request.
    EXPECT_LT(byList.setValue(16, extra), 2);
    vantrex::RawArray<long long> whole = byList.macroIDs();
    whole.append(extra);
    whole.append(-1);
    int viaWhole = 0;
    EXPECT_EQ(byList.getValue(viaWhole, -1, -1, whole), GetValueReturnCode_Ok);
    EXPECT_EQ(viaWhole, 16);
    int viaNames = 0;
    EXPECT_EQ(byNames.getValue(viaNames), GetValueReturnCode_Ok);
    EXPECT_EQ(viaNames, 16);
}

TEST_F(StyleValueTest, PathOfMoreThanSevenNamesIsRefused)
{
    const StyleValue eight(StringList("A", "B", "C", "D", "E", "F", "G", "H", nullptr));
    ArgList list;
    EXPECT_FALSE(eight.setupSetValueArgList({}, nullptr, -1, -1, AssignOp_SetAll, list));
    EXPECT_GE(eight.setFinalValue(1.0, list), 2);
    const StyleValue seven("ZqToolboxTest", "B", "C", "D", "E", "F", "G");
    EXPECT_EQ(seven.setValue(3), SetValueReturnCode_Ok);
}

namespace {

// Counts the low-level calls, to show that every spelling and every typed
// request reaches an override.
class CountingStyleValue : public StyleValue {
public:
    using StyleValue::StyleValue;
    SetValueReturnCode_e styleSetLowLevel(const ArgList& list) const override
    {
        ++sets;
        return StyleValue::styleSetLowLevel(list);
    }
    GetValueReturnCode_e styleGetLowLevel(const ArgList& list) const override
    {
        ++gets;
        return StyleValue::styleGetLowLevel(list);
    }
    mutable int sets = 0;
    mutable int gets = 0;
};

} // namespace

TEST_F(StyleValueTest, BothArgListSpellingsReachTheOverride)
{
    const CountingStyleValue value("Interface", "ShowToolTips");
    EXPECT_EQ(value.setValue(true) < 2, true);
    bool b = false;
    value.getValue(b);
    int i = 0;
    value.getValue(i);
    {
        ArgList list;
        value.setupSetValueArgList({}, nullptr, -1, -1, AssignOp_SetAll, list);
        EXPECT_LT(value.setValueFromArgList(true, list), 2);
    }
    {
        ArgList list;
        value.setupGetValueArgList({}, -1, -1, list);
        EXPECT_EQ(value.getValueFromArgList(i, list), GetValueReturnCode_Ok);
        EXPECT_EQ(i, 1);
    }
    {
        ArgList list;
        value.setupSetValueArgList({}, nullptr, -1, -1, AssignOp_SetAll, list);
        list.appendInt("IValue", 0);
        list.appendDouble("DValue", 0.0);
        EXPECT_EQ(value.setFromArgList(list), SetValueReturnCode_Ok);
    }
    {
        ArgList list;
        value.setupGetValueArgList({}, -1, -1, list);
        long long raw = 5;
        list.appendArbParamPtr("IValue", &raw);
        EXPECT_EQ(value.getFromArgList(list), GetValueReturnCode_Ok);
        EXPECT_EQ(raw, 0);
    }
    EXPECT_EQ(value.sets, 3);
    EXPECT_EQ(value.gets, 4);
}

TEST_F(StyleValueTest, IntegerWriteSendsIValueAndDValueAndBoolAsOneAndZero)
{
    // Read back through a plain list: the same number is stored whether it
    // is asked for as an integer or as a double.
    const StyleValue value("ZqToolboxTest", "Number");
    EXPECT_EQ(value.setValue(TextBox_Hollow), SetValueReturnCode_Ok);
    double asDouble = 0.0;
    EXPECT_EQ(value.getValue(asDouble), GetValueReturnCode_Ok);
    EXPECT_EQ(asDouble, 2.0);
    EXPECT_LT(value.setValue(true), 2);
    long long asInteger = -1;
    EXPECT_EQ(value.getValue(asInteger), GetValueReturnCode_Ok);
    EXPECT_EQ(asInteger, 1);
}

TEST_F(StyleValueTest, SetValueIsStoredAndReadBackAsASet)
{
    const StyleValue members("ZqToolboxTest", "Members");
    Set s(std::set<int>{2, 3});
    ArgList write;
    members.setupSetValueArgList({}, nullptr, -1, -1, AssignOp_SetAll, write);
    EXPECT_EQ(members.setFinalValue(s, write), SetValueReturnCode_Ok);

    ArgList read;
    members.setupGetValueArgList({}, -1, -1, read);
    long long handle = 0;
    read.appendArbParamPtr("SetValue", &handle);
    ASSERT_EQ(members.getFromArgList(read), GetValueReturnCode_Ok);
    Set back;
    back.Take(reinterpret_cast<Set_s*>(handle));
    EXPECT_EQ(back.toStdSet(), (std::set<int>{2, 3}));
}
