// CheckedStyleValue: checked writes refused with the engine's text, reads,
// and an override of the low-level calls reached from every typed request.
#include "EngineFixture.h"

#include <styleprops/CheckedStyleValue.h>

#include <string>

using namespace vantrex::toolbox;
namespace {
class CheckedStyleValueTest : public vxtoolboxtest::EngineTest {};
} // namespace
using vxtoolboxtest::lastStyleError;

TEST_F(CheckedStyleValueTest, CheckedWriteOutsideTheAllowedValuesIsRefusedWithTheEngineText)
{
    const CheckedStyleValue format(StyleValue("ExportSetup", "ExportFormat"));
    ASSERT_LT(format.setValue(ExportFormat_PNG), 2);

    struct Case {
        int value;
        bool taken;
    };
    const Case cases[] = {{5, false}, {10, false}, {255, false}, {-1, false}, {12, true}, {16, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const SetValueReturnCode_e code = format.setValue(c.value);
        EXPECT_EQ(StyleValue::returnCodeOk(code), c.taken);
        if (!c.taken) {
            EXPECT_GE(code, 2);
            const std::string text = lastStyleError();
            EXPECT_NE(text.find(std::to_string(c.value)), std::string::npos) << text;
            EXPECT_NE(text.find("ExportSetup/ExportFormat"), std::string::npos) << text;
        }
    }
    int now = 0;
    EXPECT_EQ(format.getValue(now), GetValueReturnCode_Ok);
    EXPECT_EQ(now, 16) << "refused values are not stored";
}

TEST_F(CheckedStyleValueTest, CheckedStyleValueIsBuiltFromNamesListsAndStyleValues)
{
    const CheckedStyleValue fromNames("Interface", "ShowCoordinates");
    const CheckedStyleValue fromList(StringList("Interface", "ShowCoordinates", nullptr));
    const CheckedStyleValue fromValue(StyleValue("Interface", "ShowCoordinates"));
    EXPECT_EQ(fromNames.macroIDs(), fromList.macroIDs());
    EXPECT_EQ(fromNames.macroIDs(), fromValue.macroIDs());

    ASSERT_EQ(fromNames.setValue(false), SetValueReturnCode_Ok);
    bool shown = true;
    EXPECT_EQ(fromValue.getValue(shown), GetValueReturnCode_Ok);
    EXPECT_FALSE(shown);
    EXPECT_EQ(fromList.setValue(false), SetValueReturnCode_DuplicateValue);
}

namespace {

// A checked value bound to one frame, as the frame-bound style value of the
// property manager is: every low-level call carries "UniqueID".
class FrameBoundValue : public CheckedStyleValue {
public:
    FrameBoundValue(long long frame, const char* n1, const char* n2) : CheckedStyleValue(n1, n2), m_frame(frame) {}

protected:
    SetValueReturnCode_e styleSetLowLevel(const ArgList& list) const override
    {
        list.appendInt("UniqueID", m_frame);
        return CheckedStyleValue::styleSetLowLevel(list);
    }
    GetValueReturnCode_e styleGetLowLevel(const ArgList& list) const override
    {
        list.appendInt("UniqueID", m_frame);
        return CheckedStyleValue::styleGetLowLevel(list);
    }

private:
    long long m_frame;
};

} // namespace

TEST_F(CheckedStyleValueTest, OverridesOfTheLowLevelCallsAddressAnotherFrame)
{
    const VexUniqueID_t first = VexUtilFrameGetUniqueID();
    ASSERT_NE(first, 0);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    const VexUniqueID_t second = VexUtilFrameGetUniqueID();
    ASSERT_NE(second, first);

    const FrameBoundValue onFirst(first, "ZqCheckedTest", "Value");
    const CheckedStyleValue onCurrent("ZqCheckedTest", "Value");
    ASSERT_EQ(onFirst.setValue(11), SetValueReturnCode_Ok);
    ASSERT_EQ(onCurrent.setValue(22), SetValueReturnCode_Ok);
    int value = 0;
    EXPECT_EQ(onFirst.getValue(value), GetValueReturnCode_Ok);
    EXPECT_EQ(value, 11);
    EXPECT_EQ(onCurrent.getValue(value), GetValueReturnCode_Ok);
    EXPECT_EQ(value, 22);

    const FrameBoundValue nowhere(987654321, "ZqCheckedTest", "Value");
    EXPECT_GE(nowhere.setValue(1), 2);
    EXPECT_NE(lastStyleError().find("987654321"), std::string::npos) << lastStyleError();
}
