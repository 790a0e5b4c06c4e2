// The typed requests of engine style values, as the engine receives them.

#include <sdkqt_testsupport/ArgListRecorder.h>
#include <sdkqt_testsupport/QtEngineTest.h>

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

using vantrex::toolbox::ArgList;
using vantrex::toolbox::StyleValue;

namespace {

// Records the arguments of every request it sends.
class RecordingStyleValue : public StyleValue {
public:
    using StyleValue::StyleValue;
    SetValueReturnCode_e styleSetLowLevel(const ArgList& list) const override
    {
        sent = arglists::argumentsOf(list.getRef());
        return StyleValue::styleSetLowLevel(list);
    }
    GetValueReturnCode_e styleGetLowLevel(const ArgList& list) const override
    {
        sent = arglists::argumentsOf(list.getRef());
        return StyleValue::styleGetLowLevel(list);
    }
    mutable std::vector<std::string> sent;
};

bool contains(const std::vector<std::string>& arguments, const std::string& argument)
{
    return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
}

using StyleValueTemplatesTest = sdkqttest::QtEngineTest;

} // namespace

TEST_F(StyleValueTemplatesTest, SetsSendTheValueAsAnIntegerAndADouble)
{
    addPageAndFrame();
    testsupport::EngineLock lock;
    RecordingStyleValue show("GlobalContour", "Var");
    struct Case {
        std::function<SetValueReturnCode_e()> set;
        std::string integer;
        std::string real;
    };
    const Case cases[] = {
        {[&] { return show.setValue(true, 1); }, "IValue=1", "DValue=1"},
        {[&] { return show.setValue(false, 1); }, "IValue=0", "DValue=0"},
        {[&] { return show.setValue(Palette_Color, 1); }, "IValue=2", "DValue=2"},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_TRUE(contains(show.sent, c.integer)) << c.integer;
        EXPECT_TRUE(contains(show.sent, c.real)) << c.real;
        EXPECT_TRUE(contains(show.sent, "Offset1=1"));
        EXPECT_TRUE(contains(show.sent, "Offset2=-1"));
    }
}

TEST_F(StyleValueTemplatesTest, AFailedGetLeavesTheVariableAsItWas)
{
    addPageAndFrame();
    testsupport::EngineLock lock;
    const StyleValue unknown("NoSuchStyle", "NoSuchValue");
    int value = 17;
    EXPECT_FALSE(StyleValue::returnCodeOk(unknown.getValue(value)));
    EXPECT_EQ(value, 17);
    std::string name = "kept";
    EXPECT_FALSE(StyleValue::returnCodeOk(unknown.getValue(name, -1, -1, "ExportFName")));
    EXPECT_EQ(name, "kept");

    const StyleValue exportSetup;
    ASSERT_TRUE(StyleValue::returnCodeOk(StyleValue("ExportSetup", "ExportFName").setValue(std::string("/tmp/movie.avi"))));
    EXPECT_TRUE(StyleValue::returnCodeOk(exportSetup.getValue(name, -1, -1, "ExportSetup", "ExportFName")));
    EXPECT_EQ(name, "/tmp/movie.avi");
}
