// Enumeration arguments from C callers and argument lists that no
// enumerator has: every entry point refuses them with a reason and changes
// nothing (in the sanitizer build, no value is ever read through an
// enumeration it does not fit).
#include "DataFixtures.h"
#include "EnumCallers.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <functional>

using namespace vxtest;
using vxsdkbase::testing::lastErrorMessage;

namespace {

void noStateChange(StateChange_e, const char *) {}

class EnumArguments : public EngineTest {
protected:
    EnumArguments() : EngineTest(recordingMessages()) {}

    static Setup recordingMessages()
    {
        Setup setup;
        setup.recordMessageBoxes = true;
        return setup;
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
        makeOrderedFixture();
        ASSERT_EQ(VexUtilStateChangeAddCallback(&noStateChange), TRUE);
        geom = VexUtilGeomRectangleCreate(CoordSys_Frame, 1, 1, 2, 2);
        text = VexUtilTextCreate(CoordSys_Frame, 5, 5, Units_Point, 12, "t");
        ASSERT_NE(geom, 0);
        ASSERT_NE(text, 0);
    }

    // The call with an argument list of these integers and texts.
    static bool withArgs(const std::function<bool(ArgList_s *)> &call,
                         std::initializer_list<std::pair<const char *, LgIndex_t>> integers,
                         std::initializer_list<std::pair<const char *, const char *>> texts = {})
    {
        ArgList_s *args = VexUtilArgListAlloc();
        for (const auto &i : integers)
            VexUtilArgListAppendInt(args, i.first, i.second);
        for (const auto &t : texts)
            VexUtilArgListAppendString(args, t.first, t.second);
        const bool result = call(args);
        VexUtilArgListDealloc(&args);
        return result;
    }

    VexGeomID_t geom = 0;
    VexTextID_t text = 0;
};

} // namespace

TEST_F(EnumArguments, ValuesNoEnumeratorHasAreRefused)
{
    const std::vector<std::string> stylesBefore = vxsdkbase::testing::styleStoreEntries();
    const LgIndex_t zonesBefore = VexUtilDataSetGetNumZones();
    // Where a refusal gives its reason: the last error, the style error (of
    // style setters), none (of questions, which only answer no).
    enum class Reason { LastError, StyleError, None };
    struct Case {
        const char *what;
        std::function<bool(int)> refused; // called with the value
        Reason reason = Reason::LastError;
    };
    const std::vector<Case> cases = {
        {"state-change mode", [](int v) { return enumCallStateChangeSetMode(&noStateChange, v) == FALSE; }},
        {"field data type of a rectangular zone", [](int v) { return enumCallCreateRectangularZone(v) == FALSE; }},
        {"zone type", [](int v) { return enumCallDataSetAddZone(v, FieldDataType_Float) == FALSE; }},
        {"field data type of a new zone", [](int v) { return enumCallDataSetAddZone(ZoneType_Ordered, v) == FALSE; }},
        {"field maps' assignment operator",
         [](int v) {
             testsupport::EngineSet maps{1};
             return enumCallFieldMapSetActive(maps.get(), v) == SetValueReturnCode_InvalidCommandOption;
         },
         Reason::StyleError},
        {"line maps' assignment operator",
         [](int v) {
             testsupport::EngineSet maps{1};
             return enumCallLineMapSetActive(maps.get(), v) == SetValueReturnCode_InvalidCommandOption;
         },
         Reason::StyleError},
        {"plot type", [](int v) { return enumCallFrameSetPlotType(v) == SetValueReturnCode_InvalidValue; },
         Reason::StyleError},
        {"style assignment operator",
         [](int v) {
             return enumCallStyleSetLowLevel(3.0, v, "FrameLayout", "Width") == SetValueReturnCode_InvalidCommandOption;
         },
         Reason::StyleError},
        {"coordinate system converted from", [](int v) { return enumCallConvertXPosition(v, CoordSys_Frame, 5) == 5; }},
        {"coordinate system converted to", [](int v) { return enumCallConvertXPosition(CoordSys_Frame, v, 5) == 5; }},
        {"rotation axis", [](int v) { return enumCallViewRotate3D(v) == FALSE; }},
        {"rectangle position", [](int v) { return enumCallGeomRectangleCreate(v) == 0; }},
        {"square position", [](int v) { return enumCallGeomSquareCreate(v) == 0; }},
        {"circle position", [](int v) { return enumCallGeomCircleCreate(v) == 0; }},
        {"ellipse position", [](int v) { return enumCallGeomEllipseCreate(v) == 0; }},
        {"line pattern",
         [this](int v) {
             enumCallGeomSetLinePattern(geom, v);
             return true; // the error tells
         }},
        {"geometry coordinate system",
         [this](int v) {
             enumCallGeomSetPositionCoordSys(geom, v);
             return true;
         }},
        {"text position", [](int v) { return enumCallTextCreate(v, 5, 5, Units_Point, 12, "t") == 0; }},
        {"text size units", [](int v) { return enumCallTextCreate(CoordSys_Frame, 5, 5, v, 12, "t") == 0; }},
        {"3D text size units", [](int v) { return enumCallText3DCreate(v) == 0; }},
        {"text box",
         [this](int v) {
             enumCallTextBoxSetType(text, v);
             return VexUtilTextBoxGetType(text) == TextBox_None;
         }},
        {"text anchor",
         [this](int v) {
             enumCallTextSetAnchor(text, v);
             return VexUtilTextGetAnchor(text) == TextAnchor_Left;
         }},
        {"font",
         [this](int v) {
             enumCallTextSetFont(text, v);
             return VexUtilTextGetFont(text) == Font_Helvetica;
         }},
        {"text coordinate system",
         [this](int v) { return enumCallTextSetCoordSysAndUnits(text, v, Units_Point) == FALSE; }},
        {"text units", [this](int v) { return enumCallTextSetCoordSysAndUnits(text, CoordSys_Frame, v) == FALSE; }},
        {"work-area event", [](int v) { return enumCallDispatchWorkAreaEvent(v) == FALSE; }},
        {"mouse mode asked", [](int v) { return enumCallMouseIsValidMode(v) == FALSE; }, Reason::None},
        {"mouse mode set", [](int v) { return enumCallMouseSetMode(v) == SetValueReturnCode_InvalidValue; },
         Reason::StyleError},
        {"sequenced export format", [](int v) { return enumCallAnimationIsSequencedExportFormat(v) == FALSE; },
         Reason::None},
        {"export region of the default width",
         [](int v) { return enumCallGetDefaultExportImageWidth(ExportFormat_PNG, v) == 0; }},
        {"export region of the image size",
         [](int v) {
             int32_t width = 7, height = 9;
             enumCallGetExportImageWidthAndHeight(v, ExportFormat_PNG, &width, &height);
             return width == 7 && height == 9;
         }},
        {"export format of the extensions",
         [](int v) {
             char *extensions = nullptr;
             return enumCallGetExportFormatExtensions(v, &extensions) == FALSE && extensions == nullptr;
         }},
        {"message box type", [](int v) { return enumCallDialogMessageBox("never shown", v) == FALSE; }},
        {"auxiliary data type",
         [](int v) { return enumCallAuxDataSetItem(VexUtilAuxDataFrameGetRef(), "EnumItem", "x", v) == FALSE; }},
        {"file chooser option",
         [](int v) {
             char *name = nullptr;
             return enumCallGetFileName(v, &name) == FALSE && name == nullptr;
         }},
        {"off-screen image region", [](int v) { return enumCallRenderOffscreenImage(v, 1) == FALSE; }},
        {"text position in a list",
         [](int v) {
             return withArgs([](ArgList_s *a) { return VexUtilTextCreateX(a) == 0; }, {{"PositionCoordSys", v}},
                             {{"Text", "t"}});
         }},
        {"zone type in a list",
         [](int v) {
             return withArgs([](ArgList_s *a) { return VexUtilDataSetAddZoneX(a) == FALSE; },
                             {{"ZoneType", v}, {"IMax", 2}});
         }},
        {"assignment operator in a list",
         [](int v) {
             return withArgs(
                 [](ArgList_s *a) { return VexUtilStyleSetLowLevelX(a) == SetValueReturnCode_InvalidCommandOption; },
                 {{"AssignOp", v}, {"DValue", 3}}, {{"P1", "FrameLayout"}, {"P2", "Width"}});
         },
         Reason::StyleError},
        {"export format of a movie",
         [](int v) {
             return withArgs([](ArgList_s *a) { return VexUtilAnimateLineMapsX(a) == FALSE; },
                             {{"ExportFormat", v}, {"CreateMovieFile", 1}});
         }},
        {"export region of a bitmap",
         [](int v) {
             return withArgs([](ArgList_s *a) { return VexUtilImageBitmapCreateX(a) == FALSE; },
                             {{"ExportRegion", v}, {"ImageWidth", 64}});
         }},
    };
    for (int value : {-3, 1000, 70000}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(value));
            VexUtilLastErrorMessageClear();
            EXPECT_TRUE(c.refused(value));
            if (c.reason == Reason::LastError) {
                EXPECT_FALSE(lastErrorMessage().empty());
            } else if (c.reason == Reason::StyleError) {
                EXPECT_FALSE(testsupport::lastStyleError().empty());
            }
        }
    }
    EXPECT_EQ(vxsdkbase::testing::styleStoreEntries(), stylesBefore);
    EXPECT_EQ(VexUtilDataSetGetNumZones(), zonesBefore);
    EXPECT_TRUE(EngineTest::shown().empty());
}

TEST_F(EnumArguments, DataAlterationRefusesAnUnknownNewType)
{
    for (LgIndex_t value : {LgIndex_t(-3), LgIndex_t(1000), LgIndex_t(1) << 40}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(withArgs([](ArgList_s *a) { return VexUtilDataAlterX(a) == FALSE; }, {{"VarDataType", value}},
                             {{"Equation", "{Q} = {P} * 2"}}));
        EXPECT_NE(lastErrorMessage().find("is not a field data type"), std::string::npos) << lastErrorMessage();
        EXPECT_EQ(VexUtilDataSetGetNumVars(), 4);
    }
}

TEST(EnumArgumentsAtStart, AnyModernizationLevelStartsTheEngine)
{
    testsupport::TempDir home("vxtest-home");
    for (int level : {0, 1000}) {
        SCOPED_TRACE(level);
        vxsdkbase::testing::resetEngine();
        const char *argv[] = {"vantrexzq", "-h", home.path().c_str()};
        EXPECT_EQ(enumCallEngInit(3, argv, level), VexEngInitReturnCode_Ok);
    }
    vxsdkbase::testing::resetEngine();
}
