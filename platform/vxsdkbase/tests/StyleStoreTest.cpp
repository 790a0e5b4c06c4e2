// The style store: set codes, read back, state change 7, unknown paths,
// the low-level and X front ends and the name identifiers.
#include "DataFixtures.h"
#include "TestSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

using vxtest::EngineText;
using vxtest::EngineTest;
using vxtest::EventLog;

namespace {

// Writes one value through the X interface as the toolbox does: path names as
// identifiers, offsets, assignment operator 255, the value as "IValue" and
// "DValue" (or "DValue" alone, or "StrValue").
struct Write {
    std::vector<const char *> path;
    LgIndex_t offset1 = -1;
    enum { Int, Double, Text } kind = Int;
    LgIndex_t i = 0;
    double d = 0.0;
    const char *s = nullptr;
};

SetValueReturnCode_e write(const Write &w)
{
    ArgList_s *args = VexUtilArgListAlloc();
    static const char *const names[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7"};
    for (size_t k = 0; k < w.path.size(); ++k)
        VexUtilArgListAppendInt(args, names[k], VexUtilStyleNameGetID(w.path[k]));
    VexUtilArgListAppendInt(args, names[w.path.size()], -1);
    VexUtilArgListAppendInt(args, "Offset1", w.offset1);
    VexUtilArgListAppendInt(args, "Offset2", -1);
    VexUtilArgListAppendInt(args, "AssignOp", AssignOp_SetAll);
    if (w.kind == Write::Int) {
        VexUtilArgListAppendInt(args, "IValue", w.i);
        VexUtilArgListAppendDouble(args, "DValue", static_cast<double>(w.i));
    } else if (w.kind == Write::Double) {
        VexUtilArgListAppendDouble(args, "DValue", w.d);
    } else {
        VexUtilArgListAppendString(args, "StrValue", w.s);
    }
    const SetValueReturnCode_e code = VexUtilStyleSetLowLevelX(args);
    VexUtilArgListDealloc(&args);
    return code;
}

struct Read {
    GetValueReturnCode_e code = GetValueReturnCode_Invalid;
    LgIndex_t i = -777; // untouched marker
    double d = -777.0;
    std::string s = "untouched";
};

Read read(const std::vector<const char *> &path, LgIndex_t offset1 = -1)
{
    Read r;
    ArgList_s *args = VexUtilArgListAlloc();
    static const char *const names[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7"};
    for (size_t k = 0; k < path.size(); ++k)
        VexUtilArgListAppendString(args, names[k], path[k]);
    VexUtilArgListAppendInt(args, "Offset1", offset1);
    LgIndex_t text = 0;
    VexUtilArgListAppendArbParamPtr(args, "IValue", &r.i);
    VexUtilArgListAppendDoublePtr(args, "DValue", &r.d);
    VexUtilArgListAppendArbParamPtr(args, "StrValue", &text);
    r.code = VexUtilStyleGetLowLevelX(args);
    VexUtilArgListDealloc(&args);
    if (text) {
        char *p = reinterpret_cast<char *>(static_cast<intptr_t>(text));
        r.s = p;
        VexUtilStringDealloc(&p);
    }
    return r;
}

} // namespace

TEST_F(EngineTest, StyleSetCodesReadBackAndStateChanges)
{
    initWithFrame();
    const VexUniqueID_t frame = VexUtilFrameGetUniqueID();
    const VexUniqueID_t page = VexUtilPageGetUniqueID();
    EventLog events;

    struct Case {
        const char *label;
        Write w;
        SetValueReturnCode_e code;
        bool expectEvent;
        VexUniqueID_t eventID;
        bool errorText;
    };
    Write fbo{{"Interface", "OpenGLConfig", "UsingFBOs"}};
    fbo.i = 0;
    Write fboAgain = fbo;
    Write fboBad = fbo;
    fboBad.i = 2;
    Write width{{"ExportSetup", "ImageWidth"}};
    width.i = 1600;
    Write widthRange = width;
    widthRange.i = 0;
    Write format{{"ExportSetup", "ExportFormat"}};
    format.i = 5; // not a format
    Write name{{"ExportSetup", "ExportFName"}};
    name.kind = Write::Text;
    name.s = "/tmp/picture.png";
    Write nameAsNumber{{"ExportSetup", "ExportFName"}};
    nameAsNumber.i = 3;
    Write pageName{{"Page", "Name"}};
    pageName.kind = Write::Text;
    pageName.s = "Summary";
    Write borderThick{{"FrameLayout", "BorderThickness"}};
    borderThick.kind = Write::Double;
    borderThick.d = 0.25;
    Write contourVar{{"GlobalContour", "Var"}};
    contourVar.offset1 = 3;
    contourVar.i = 4;
    Write contourBadGroup = contourVar;
    contourBadGroup.offset1 = 9;
    Write fieldMap{{"FieldMap", "Mesh", "Show"}};
    fieldMap.i = 1;
    Write unknownInt{{"XYLineAxis", "XDetail", "AxisLine", "ZqUnlisted"}};
    unknownInt.offset1 = 1;
    unknownInt.i = 1;
    Write rangeMax{{"XYLineAxis", "YDetail", "RangeMax"}};
    rangeMax.offset1 = 1;
    rangeMax.kind = Write::Double;
    rangeMax.d = 10.0;
    Write rangeMinAbove = rangeMax;
    rangeMinAbove.path.back() = "RangeMin";
    rangeMinAbove.d = 20.0;
    Write rangeMinBelow = rangeMinAbove;
    rangeMinBelow.d = 2.0;

    const std::vector<Case> cases = {
        {"boolean taken", fbo, SetValueReturnCode_Ok, true, 0, false},
        {"same value", fboAgain, SetValueReturnCode_DuplicateValue, false, 0, false},
        {"not a boolean", fboBad, SetValueReturnCode_InvalidValue, false, 0, true},
        {"integer taken", width, SetValueReturnCode_Ok, true, 0, false},
        {"out of range", widthRange, SetValueReturnCode_ValueRangeError, false, 0, true},
        {"unknown enumerator", format, SetValueReturnCode_InvalidValue, false, 0, true},
        {"text taken", name, SetValueReturnCode_Ok, true, 0, false},
        {"text needs a text", nameAsNumber, SetValueReturnCode_TypeMismatch, false, 0, true},
        {"page scope", pageName, SetValueReturnCode_Ok, true, page, false},
        {"frame scope double", borderThick, SetValueReturnCode_Ok, true, frame, false},
        {"contour group 3", contourVar, SetValueReturnCode_Ok, true, frame, false},
        {"contour group 9", contourBadGroup, SetValueReturnCode_InvalidOffset, false, 0, true},
        {"no field maps", fieldMap, SetValueReturnCode_NoAttachedDatasetError, false, 0, true},
        {"unknown path stored", unknownInt, SetValueReturnCode_Ok, true, frame, false},
        {"range maximum", rangeMax, SetValueReturnCode_Ok, true, frame, false},
        {"minimum above maximum kept back", rangeMinAbove, SetValueReturnCode_ValueSetButNotSettled, false, 0, false},
        {"minimum below maximum", rangeMinBelow, SetValueReturnCode_Ok, true, frame, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        events.clear();
        EXPECT_EQ(write(c.w), c.code);
        EngineText error;
        *error.out() = VexUtilStyleGetLastErrorString();
        EXPECT_EQ(error.get() != nullptr, c.errorText) << error.str();
        if (c.expectEvent) {
            ASSERT_EQ(events.events.size(), 1u);
            const auto &e = events.events[0];
            EXPECT_EQ(e.kind, StateChange_Style);
            std::vector<std::string> path(c.w.path.begin(), c.w.path.end());
            EXPECT_EQ(e.styleParameters, path);
            EXPECT_EQ(e.uniqueID, c.eventID);
            EXPECT_EQ(e.hasInteger, c.w.offset1 >= 1);
        } else {
            EXPECT_TRUE(events.events.empty());
        }
    }

    // Read back.
    EXPECT_EQ(read({"Interface", "OpenGLConfig", "UsingFBOs"}).i, 0);
    EXPECT_EQ(read({"ExportSetup", "ImageWidth"}).i, 1600);
    EXPECT_EQ(read({"ExportSetup", "ImageWidth"}).d, 1600.0);
    EXPECT_EQ(read({"ExportSetup", "ExportFormat"}).i, ExportFormat_PNG) << "refused: the default stays";
    EXPECT_EQ(read({"ExportSetup", "ExportFName"}).s, "/tmp/picture.png");
    EXPECT_EQ(read({"Page", "Name"}).s, "Summary");
    EXPECT_EQ(read({"FrameLayout", "BorderThickness"}).d, 0.25);
    EXPECT_EQ(read({"GlobalContour", "Var"}, 3).i, 4);
    EXPECT_EQ(read({"GlobalContour", "Var"}, 2).i, 0) << "other groups keep the default";
    EXPECT_EQ(read({"XYLineAxis", "XDetail", "AxisLine", "ZqUnlisted"}, 1).i, 1);
    EXPECT_EQ(read({"XYLineAxis", "YDetail", "RangeMin"}, 1).d, 2.0);

    const auto unknown = vxsdkbase::testing::unknownStylePaths();
    EXPECT_NE(std::find(unknown.begin(), unknown.end(), "XYLineAxis/XDetail/AxisLine/ZqUnlisted"), unknown.end());
}

TEST_F(EngineTest, FailedReadsLeaveTheValueAlone)
{
    initWithFrame();
    const Read unknown = read({"ThreeDView", "NeverWritten"});
    EXPECT_EQ(unknown.code, GetValueReturnCode_UnknownPath);
    EXPECT_EQ(unknown.i, -777);
    EXPECT_EQ(unknown.d, -777.0);

    // A double asked as an integer: the integer result stays untouched.
    Write thickness{{"FrameLayout", "BorderThickness"}};
    thickness.kind = Write::Double;
    thickness.d = 0.5;
    ASSERT_EQ(write(thickness), SetValueReturnCode_Ok);
    const Read r = read({"FrameLayout", "BorderThickness"});
    EXPECT_EQ(r.code, GetValueReturnCode_Ok);
    EXPECT_EQ(r.i, -777);
    EXPECT_EQ(r.d, 0.5);

    const Read badGroup = read({"GlobalContour", "Var"}, 12);
    EXPECT_NE(badGroup.code, GetValueReturnCode_Ok);
    EXPECT_EQ(badGroup.i, -777);
}

namespace {

// VXSDKBASE_DEBUG=1 while it lives (the value it had comes back).
class DebugSwitch {
public:
    DebugSwitch()
    {
        if (const char *old = std::getenv("VXSDKBASE_DEBUG"))
            old_ = old;
        setenv("VXSDKBASE_DEBUG", "1", 1);
    }
    ~DebugSwitch()
    {
        if (old_)
            setenv("VXSDKBASE_DEBUG", old_->c_str(), 1);
        else
            unsetenv("VXSDKBASE_DEBUG");
    }

private:
    std::optional<std::string> old_;
};

} // namespace

TEST_F(EngineTest, PathsTheSchemaDoesNotKnowAreReportedOnceWhenWrittenOrReadWithoutAValue)
{
    initWithFrame();
    Write unknown{{"XYLineAxis", "XDetail", "AxisLine", "ZqUnlisted"}};
    unknown.offset1 = 1;
    unknown.i = 2;
    struct Case {
        const char *label;
        std::function<void()> action;
        std::string reported; // "" nothing
    };
    const std::vector<Case> cases = {
        {"read, never written", [] { read({"ThreeDView", "NeverWritten"}); },
         "vxsdkbase: style path read but not in the schema: ThreeDView/NeverWritten\n"},
        {"read again", [] { read({"ThreeDView", "NeverWritten"}); }, ""},
        {"written", [&] { write(unknown); },
         "vxsdkbase: style path not in the schema: XYLineAxis/XDetail/AxisLine/ZqUnlisted\n"},
        {"read after the write", [] { EXPECT_EQ(read({"XYLineAxis", "XDetail", "AxisLine", "ZqUnlisted"}, 1).i, 2); },
         ""},
        {"known path, never written", [] { EXPECT_EQ(read({"ExportSetup", "ImageWidth"}).code, GetValueReturnCode_Ok); },
         ""},
    };
    DebugSwitch debug;
    for (const Case &c : cases) {
        testing::internal::CaptureStderr();
        c.action();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.reported) << c.label;
    }
}

TEST_F(EngineTest, UnknownPathsKeepEveryOffsetTheyAreWrittenWith)
{
    initWithFrame();
    auto writeAt = [](LgIndex_t offset1, LgIndex_t offset2, LgIndex_t value) {
        ArgList_s *args = VexUtilArgListAlloc();
        VexUtilArgListAppendString(args, "P1", "ZqEngineTest");
        VexUtilArgListAppendString(args, "P2", "Pair");
        VexUtilArgListAppendInt(args, "Offset1", offset1);
        VexUtilArgListAppendInt(args, "Offset2", offset2);
        VexUtilArgListAppendInt(args, "IValue", value);
        const SetValueReturnCode_e code = VexUtilStyleSetLowLevelX(args);
        VexUtilArgListDealloc(&args);
        return code;
    };
    auto readAt = [](LgIndex_t offset1, LgIndex_t offset2) {
        ArgList_s *args = VexUtilArgListAlloc();
        VexUtilArgListAppendString(args, "P1", "ZqEngineTest");
        VexUtilArgListAppendString(args, "P2", "Pair");
        VexUtilArgListAppendInt(args, "Offset1", offset1);
        VexUtilArgListAppendInt(args, "Offset2", offset2);
        LgIndex_t value = -777;
        VexUtilArgListAppendArbParamPtr(args, "IValue", &value);
        const GetValueReturnCode_e code = VexUtilStyleGetLowLevelX(args);
        VexUtilArgListDealloc(&args);
        return code == GetValueReturnCode_Ok ? value : -1;
    };
    ASSERT_EQ(writeAt(-1, -1, 10), SetValueReturnCode_Ok);
    ASSERT_EQ(writeAt(1, -1, 11), SetValueReturnCode_Ok);
    ASSERT_EQ(writeAt(1, 2, 12), SetValueReturnCode_Ok);
    ASSERT_EQ(writeAt(-1, 3, 13), SetValueReturnCode_Ok);
    const struct {
        LgIndex_t offset1, offset2, value;
    } cases[] = {{-1, -1, 10}, {1, -1, 11}, {1, 2, 12}, {-1, 3, 13}, {0, 3, 13}, {2, -1, -1}, {1, 3, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(readAt(c.offset1, c.offset2), c.value) << c.offset1 << " " << c.offset2;
}

TEST_F(EngineTest, TheWriteLogHearsEveryWriteAskedTakenOrNot)
{
    initWithFrame();
    Write width{{"ExportSetup", "ImageWidth"}};
    width.i = 800;
    Write widthOutOfRange = width;
    widthOutOfRange.i = 0;
    Write contour{{"GlobalContour", "Var"}};
    contour.offset1 = 2;
    contour.i = 1;
    Write fieldMap{{"FieldMap", "Mesh", "Show"}};
    fieldMap.i = 1;
    vxsdkbase::testing::startStyleWriteLog();
    write(width);
    write(width);
    write(widthOutOfRange);
    write(contour);
    write(fieldMap);
    VexUtilFrameSetPlotType(PlotType_XYLine);
    EXPECT_EQ(vxsdkbase::testing::styleWriteLog(),
              (std::vector<std::string>{"ExportSetup/ImageWidth", "ExportSetup/ImageWidth", "ExportSetup/ImageWidth",
                                        "GlobalContour/Var#2", "FieldMap/Mesh/Show", "PlotType"}));
    vxsdkbase::testing::stopStyleWriteLog();
    write(width);
    EXPECT_TRUE(vxsdkbase::testing::styleWriteLog().empty());
}

TEST_F(EngineTest, StyleWithoutFrameIsRefused)
{
    initEngine();
    Write thickness{{"FrameLayout", "BorderThickness"}};
    thickness.kind = Write::Double;
    thickness.d = 0.5;
    EXPECT_EQ(write(thickness), SetValueReturnCode_NoAttachedFrameError);
    EXPECT_EQ(read({"FrameLayout", "BorderThickness"}).code, GetValueReturnCode_ContextError);
    // Global values need no frame.
    Write width{{"ExportSetup", "ImageWidth"}};
    width.i = 640;
    EXPECT_EQ(write(width), SetValueReturnCode_Ok);
}

TEST_F(EngineTest, UniqueIDAddressesAnotherFrame)
{
    initWithFrame();
    const VexUniqueID_t first = VexUtilFrameGetUniqueID();
    VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendString(args, "P1", "PlotType");
    VexUtilArgListAppendInt(args, "UniqueID", first);
    VexUtilArgListAppendInt(args, "IValue", PlotType_Cartesian3D);
    EXPECT_EQ(VexUtilStyleSetLowLevelX(args), SetValueReturnCode_Ok);
    VexUtilArgListDealloc(&args);
    EXPECT_EQ(VexUtilFrameGetPlotTypeForFrame(first), PlotType_Cartesian3D);
    EXPECT_EQ(VexUtilFrameGetPlotType(), PlotType_Sketch) << "the current frame is untouched";

    args = VexUtilArgListAlloc();
    VexUtilArgListAppendString(args, "P1", "PlotType");
    VexUtilArgListAppendInt(args, "UniqueID", 555555555);
    VexUtilArgListAppendInt(args, "IValue", PlotType_Cartesian3D);
    EXPECT_EQ(VexUtilStyleSetLowLevelX(args), SetValueReturnCode_NoAttachedFrameError);
    VexUtilArgListDealloc(&args);
}

TEST_F(EngineTest, LowLevelAndSetupFrontEnds)
{
    initWithFrame();
    EXPECT_EQ(VexUtilStyleSetLowLevel(nullptr, 0.0, 1, 0, AssignOp_SetAll, "FieldLayers", "ShowMesh", nullptr,
                                      nullptr, nullptr, nullptr, FALSE),
              SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilFieldLayerIsActive("ShowMesh"), TRUE);
    EXPECT_EQ(VexUtilFieldLayerIsActiveForFrame(VexUtilFrameGetUniqueID(), "ShowMesh"), TRUE);
    EXPECT_EQ(VexUtilFieldLayerSetIsActive("ShowMesh", FALSE), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilFieldLayerIsActive("ShowMesh"), FALSE);
    EXPECT_EQ(VexUtilLinePlotLayerIsActive("ShowLines"), TRUE) << "schema default";

    EXPECT_EQ(VexUtilExportSetup("ExportFormat", nullptr, 0.0, ExportFormat_JPEG), SetValueReturnCode_Ok);
    EXPECT_EQ(read({"ExportSetup", "ExportFormat"}).i, ExportFormat_JPEG);
    EXPECT_EQ(VexUtilExportSetup("ExportFName", nullptr, 0.0, reinterpret_cast<VexArbParam_t>("out.jpeg")),
              SetValueReturnCode_Ok);
    EXPECT_EQ(read({"ExportSetup", "ExportFName"}).s, "out.jpeg");
    EXPECT_EQ(VexUtilPrintSetup("Palette", nullptr, 0.0, Palette_Monochrome), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilPrintSetup("Palette", nullptr, 0.0, Palette_Monochrome), SetValueReturnCode_DuplicateValue);
    EXPECT_EQ(VexUtilPrintSetup("ImageResolution", nullptr, 0.0, 0), SetValueReturnCode_ValueRangeError);
    EXPECT_EQ(VexUtilLinkingSetValue("BetweenFrames", "LinkColorMaps", 1.0, 1), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilExportSetup(nullptr, nullptr, 0.0, 0), SetValueReturnCode_InvalidCommandOption);

    // Low-level read with "Offset1".
    ArgList_s *args = VexUtilArgListAlloc();
    LgIndex_t value = -1;
    VexUtilArgListAppendString(args, "P1", "ExportSetup");
    VexUtilArgListAppendString(args, "P2", "ExportFormat");
    VexUtilArgListAppendInt(args, "Offset1", 0);
    VexUtilArgListAppendArbParamPtr(args, "IValue", &value);
    EXPECT_EQ(VexUtilStyleGetLowLevelX(args), GetValueReturnCode_Ok);
    EXPECT_EQ(value, ExportFormat_JPEG);
    VexUtilArgListDealloc(&args);

    EXPECT_EQ(VexUtilStyleSetLowLevelX(nullptr), SetValueReturnCode_InvalidCommandOption);
    EXPECT_EQ(VexUtilStyleGetLowLevelX(nullptr), GetValueReturnCode_SyntaxError);
}

namespace {

std::vector<std::string> *g_groups = nullptr;
void groupCallback(StateChange_e code, const char *text)
{
    if (code == StateChange_Style)
        g_groups->push_back(text ? text : "-");
}

} // namespace

TEST_F(EngineTest, TextModeCallbackGetsTheTopLevelGroup)
{
    initWithFrame();
    std::vector<std::string> groups;
    g_groups = &groups;
    VexUtilStateChangeAddCallback(&groupCallback);
    VexUtilStateChangeSetMode(&groupCallback, StateChangeMode_v80);
    Write w{{"Blanking", "Value", "Include"}};
    w.i = 1;
    ASSERT_EQ(write(w), SetValueReturnCode_Ok);
    Write x{{"XYLineAxis", "XDetail", "GRSpacing"}};
    x.offset1 = 1;
    x.i = 2;
    ASSERT_EQ(write(x), SetValueReturnCode_Ok);
    EXPECT_EQ(groups, (std::vector<std::string>{"BLANKING", "XYLINEAXIS"}));
}

TEST(StyleNames, IdentifiersAreStableAndReversible)
{
    const LgIndex_t a = VexUtilStyleNameGetID("GlobalContour");
    const LgIndex_t b = VexUtilStyleNameGetID("Var");
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(VexUtilStyleNameGetID("GlobalContour"), a);
    EXPECT_STREQ(VexUtilStyleNameGetString(a), "GlobalContour");
    EXPECT_EQ(VexUtilStyleNameGetString(0), nullptr);
    EXPECT_EQ(VexUtilStyleNameGetString(1 << 30), nullptr);
    EXPECT_EQ(VexUtilStyleNameGetID(""), 0);
    EXPECT_EQ(VexUtilStyleNameGetID(nullptr), 0);
}

TEST_F(EngineTest, SurfaceAndLegendTextStylesCheckTypeRangeAndSettle)
{
    initWithFrame();
    struct Case {
        const char *label;
        Write w;
        SetValueReturnCode_e code;
        bool errorText;
    };
    Write pattern{{"SliceAttributes", "Contour", "LinePattern"}};
    pattern.offset1 = 2;
    pattern.i = LinePattern_Dotted;
    Write badPattern = pattern;
    badPattern.i = 9;
    Write noGroup = pattern;
    noGroup.offset1 = -1;
    Write translucency{{"IsoSurfaceAttributes", "Effects", "SurfaceTranslucency"}};
    translucency.offset1 = 1;
    translucency.i = 40;
    Write opaque = translucency;
    opaque.i = 100;
    Write tooMuch = translucency;
    tooMuch.i = 101;
    Write height{{"GlobalContour", "Legend", "HeaderTextShape", "Height"}};
    height.offset1 = 4;
    height.kind = Write::Double;
    height.d = 5.5;
    Write negativeHeight = height;
    negativeHeight.d = -1.0;
    Write family{{"GlobalContour", "Legend", "NumberTextShape", "FontFamily"}};
    family.offset1 = 4;
    family.kind = Write::Text;
    family.s = "Courier";
    Write viewer{{"GlobalThreeD", "RotateOrigin", "Y"}};
    viewer.kind = Write::Double;
    viewer.d = -12.5;

    const std::vector<Case> cases = {
        {"slice contour pattern", pattern, SetValueReturnCode_Ok, false},
        {"pattern 9 unknown", badPattern, SetValueReturnCode_InvalidValue, true},
        {"slice group missing", noGroup, SetValueReturnCode_InvalidOffset, true},
        {"translucency taken", translucency, SetValueReturnCode_Ok, false},
        {"translucency 100 kept back", opaque, SetValueReturnCode_ValueSetButNotSettled, false},
        {"translucency 101 out of range", tooMuch, SetValueReturnCode_ValueRangeError, true},
        {"legend header height", height, SetValueReturnCode_Ok, false},
        {"negative height", negativeHeight, SetValueReturnCode_ValueRangeError, true},
        {"legend number font family", family, SetValueReturnCode_Ok, false},
        {"viewer position", viewer, SetValueReturnCode_Ok, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(write(c.w), c.code);
        EngineText error;
        *error.out() = VexUtilStyleGetLastErrorString();
        EXPECT_EQ(error.get() != nullptr, c.errorText) << error.str();
    }
    EXPECT_EQ(read({"SliceAttributes", "Contour", "LinePattern"}, 2).i, LinePattern_Dotted);
    EXPECT_EQ(read({"SliceAttributes", "Contour", "LinePattern"}, 3).i, LinePattern_Solid) << "other groups keep the default";
    EXPECT_EQ(read({"IsoSurfaceAttributes", "Effects", "SurfaceTranslucency"}, 1).i, 40) << "code 15 keeps the old value";
    EXPECT_EQ(read({"GlobalContour", "Legend", "HeaderTextShape", "Height"}, 4).d, 5.5);
    EXPECT_EQ(read({"GlobalContour", "Legend", "NumberTextShape", "FontFamily"}, 4).s, "Courier");
    EXPECT_EQ(read({"GlobalContour", "Legend", "NumberTextShape", "FontFamily"}, 5).s, "Helvetica");
    EXPECT_EQ(read({"GlobalThreeD", "RotateOrigin", "Y"}).d, -12.5);
    EXPECT_TRUE(vxsdkbase::testing::unknownStylePaths().empty());
}

TEST(StyleSchema, ListsEachPathOnce)
{
    // A second entry would be silently shadowed by the first.
    EXPECT_EQ(vxsdkbase::testing::duplicateSchemaPaths(), std::vector<std::string>());
}

TEST_F(EngineTest, AxisScatterLegendAndInterfaceStylesAreKnownAndReadBack)
{
    initWithFrame();
    struct Case {
        std::vector<const char *> path;
        LgIndex_t offset;
        decltype(Write::kind) kind;
        double value;
        const char *text;
    };
    const std::vector<Case> cases = {
        {{"LineMap", "Symbols", "SkipMode"}, 1, Write::Int, 1, nullptr},
        {{"GlobalContour", "ColorMapFilter", "ColorMapDistribution"}, 8, Write::Int, 1, nullptr},
        {{"TwoDAxis", "GridArea", "DrawBorder"}, -1, Write::Int, 1, nullptr},
        {{"TwoDAxis", "GridArea", "Color"}, -1, Write::Int, 9, nullptr},
        {{"TwoDAxis", "XDetail", "ShowAxis"}, -1, Write::Int, 0, nullptr},
        {{"TwoDAxis", "YDetail", "ShowAxis"}, -1, Write::Int, 0, nullptr},
        {{"TwoDAxis", "XDetail", "TickLabel", "NumFormat", "DynamicLabelName"}, -1, Write::Text, 0, "Bins"},
        {{"XYLineAxis", "YDetail", "TickLabel", "NumFormat", "DynamicLabelName"}, 5, Write::Text, 0, "Bins"},
        {{"XYLineAxis", "XDetail", "AxisLine", "AxisAlignment"}, 2, Write::Int, 3, nullptr},
        {{"ThreeDAxis", "AxisMode"}, -1, Write::Int, 2, nullptr},
        {{"ThreeDAxis", "AspectRatioLimit"}, -1, Write::Double, 1000.0, nullptr},
        {{"ThreeDAxis", "BoxAspectRatioLimit"}, -1, Write::Double, 1000.0, nullptr},
        {{"ThreeDAxis", "ViewportPosition", "Y2"}, -1, Write::Double, 90.0, nullptr},
        {{"GlobalScatter", "PieCharts", "Wedge", "Var"}, 8, Write::Int, 4, nullptr},
        {{"GlobalScatter", "PieCharts", "Wedge", "LabelText"}, 3, Write::Text, 0, "Gas"},
        {{"GlobalScatter", "DataLabels", "ShowNodeLabels"}, -1, Write::Int, 1, nullptr},
        {{"GlobalScatter", "RelativeSize"}, -1, Write::Double, 2.5, nullptr},
        {{"GlobalScatter", "Legend", "Show"}, -1, Write::Int, 1, nullptr},
        {{"GlobalRGB", "Legend", "Show"}, -1, Write::Int, 1, nullptr},
        {{"GlobalRGB", "Legend", "UseRedVarName"}, -1, Write::Int, 0, nullptr},
        {{"GlobalRGB", "Legend", "RedChannelLabel"}, -1, Write::Text, 0, "GAS"},
        {{"FieldMap", "Scatter", "SymbolShape", "IsFilled"}, 1, Write::Int, 1, nullptr},
        {{"FieldMap", "Scatter", "SizeByVariable"}, 1, Write::Int, 1, nullptr},
        {{"Interface", "PlotApproximationMode"}, -1, Write::Int, 2, nullptr},
        {{"Interface", "Enableerrors"}, -1, Write::Int, 0, nullptr},
    };
    vxtest::makeOrderedFixture();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    for (const Case &c : cases) {
        std::string name;
        for (const char *part : c.path)
            name += std::string("/") + part;
        SCOPED_TRACE(name);
        Write w{c.path, c.offset, c.kind, static_cast<LgIndex_t>(c.value), c.value, c.text};
        EXPECT_LE(write(w), SetValueReturnCode_DuplicateValue) << vxsdkbase::testing::lastErrorMessage();
        const Read r = read(c.path, c.offset);
        EXPECT_EQ(r.code, GetValueReturnCode_Ok);
        if (c.kind == Write::Int)
            EXPECT_EQ(r.i, static_cast<LgIndex_t>(c.value));
        else if (c.kind == Write::Double)
            EXPECT_EQ(r.d, c.value);
        else
            EXPECT_EQ(r.s, c.text);
    }
    EXPECT_TRUE(vxsdkbase::testing::unknownStylePaths().empty());

    // Values outside their choices are refused and leave the value.
    for (const Case &c : {Case{{"LineMap", "Symbols", "SkipMode"}, 1, Write::Int, 2, nullptr},
                          Case{{"GlobalContour", "ColorMapFilter", "ColorMapDistribution"}, 8, Write::Int, 2, nullptr},
                          Case{{"XYLineAxis", "XDetail", "AxisLine", "AxisAlignment"}, 2, Write::Int, 4, nullptr},
                          Case{{"ThreeDAxis", "AspectRatioLimit"}, -1, Write::Double, 0.5, nullptr}}) {
        SCOPED_TRACE(c.path.back());
        Write w{c.path, c.offset, c.kind, static_cast<LgIndex_t>(c.value), c.value, nullptr};
        EXPECT_GT(write(w), SetValueReturnCode_DuplicateValue);
        const Read r = read(c.path, c.offset);
        EXPECT_NE(c.kind == Write::Int ? static_cast<double>(r.i) : r.d, c.value);
    }
}
