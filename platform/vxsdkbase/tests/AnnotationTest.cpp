// Texts and geometries: creation, attributes, iteration, validity and
// deletion.
#include "EnumCallers.h"
#include "TestSupport.h"

#include <cmath>
#include <fstream>
#include <functional>

using vxtest::EngineText;
using vxtest::EngineTest;

namespace {

std::vector<VexTextID_t> frameTexts()
{
    std::vector<VexTextID_t> ids;
    for (VexTextID_t t = VexUtilTextGetBase(); t != 0; t = VexUtilTextGetNext(t))
        ids.push_back(t);
    return ids;
}

std::vector<VexGeomID_t> frameGeoms()
{
    std::vector<VexGeomID_t> ids;
    for (VexGeomID_t g = VexUtilGeomGetBase(); g != 0; g = VexUtilGeomGetNext(g))
        ids.push_back(g);
    return ids;
}

std::string textOf(VexTextID_t t)
{
    EngineText s;
    return VexUtilTextGetString(t, s.out()) == TRUE ? s.str() : "<none>";
}

} // namespace

TEST_F(EngineTest, TextsIterateInCreationOrderAndDeletedOnesAreGone)
{
    initWithFrame();
    const VexTextID_t a = VexUtilTextCreate(CoordSys_Frame, 5, 50, Units_Frame, 5.0, "first");
    const VexTextID_t b = VexUtilTextCreate(CoordSys_Grid, 1.5, 2.5, Units_Point, 14.0, "second\nline");
    const VexTextID_t c = VexUtilTextCreate(CoordSys_Frame, 10, 10, Units_Point, 10.0, "third");
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    ASSERT_NE(c, 0);
    EXPECT_EQ(frameTexts(), (std::vector<VexTextID_t>{a, b, c}));
    EXPECT_EQ(textOf(b), "second\nline");
    EXPECT_EQ(VexUtilTextGetPositionCoordSys(b), CoordSys_Grid);
    EXPECT_EQ(VexUtilTextGetSizeUnits(a), Units_Frame);

    VexUtilTextDelete(b);
    EXPECT_EQ(frameTexts(), (std::vector<VexTextID_t>{a, c}));
    EXPECT_EQ(VexUtilTextIsValid(b), FALSE);
    EXPECT_EQ(VexUtilTextIsValid(a), TRUE);
    // A stale handle is refused with a text, never a crash.
    EXPECT_EQ(textOf(b), "<none>");
    EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("names no text"), std::string::npos);
    VexUtilTextSetColor(b, 2);
    EXPECT_EQ(VexUtilTextGetNext(b), 0);
    EXPECT_EQ(VexUtilTextIsValid(0), FALSE);
}

TEST_F(EngineTest, TextsBelongToTheirFrame)
{
    initWithFrame();
    const VexTextID_t first = VexUtilTextCreate(CoordSys_Frame, 1, 1, Units_Point, 12, "in frame 1");
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    EXPECT_EQ(VexUtilTextGetBase(), 0) << "the new frame has no texts";
    const VexTextID_t second = VexUtilTextCreate(CoordSys_Frame, 1, 1, Units_Point, 12, "in frame 2");
    EXPECT_EQ(frameTexts(), (std::vector<VexTextID_t>{second}));
    EXPECT_EQ(VexUtilTextIsValid(first), TRUE) << "texts of other frames stay valid";
    EXPECT_EQ(textOf(first), "in frame 1");
}

TEST_F(EngineTest, TextCreationNeedsAFrameAndSaneValues)
{
    initEngine();
    EXPECT_EQ(VexUtilTextCreate(CoordSys_Frame, 5, 50, Units_Frame, 5, "x"), 0);
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    // Systems and units as a C caller gives them: any integer.
    struct Case {
        const char *name;
        int sys;
        int units;
        double height;
        const char *text;
    };
    const Case cases[] = {
        {"null text", CoordSys_Frame, Units_Frame, 5, nullptr},
        {"paper position", CoordSys_Paper, Units_Frame, 5, "x"},
        {"unknown units", CoordSys_Frame, 7, 5, "x"},
        {"zero height", CoordSys_Frame, Units_Frame, 0, "x"},
        {"NaN height", CoordSys_Frame, Units_Frame, std::nan(""), "x"},
    };
    for (const Case &c : cases) {
        VexUtilLastErrorMessageClear();
        EXPECT_EQ(enumCallTextCreate(c.sys, 1, 1, c.units, c.height, c.text), 0) << c.name;
        EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty()) << c.name;
    }
    EXPECT_EQ(VexUtilTextGetBase(), 0);
}

TEST_F(EngineTest, TextAttributesRoundTrip)
{
    initWithFrame();
    const VexTextID_t t = VexUtilTextCreate(CoordSys_Frame, 5, 50, Units_Point, 14, "abc");
    struct Case {
        const char *name;
        std::function<void()> set;
        std::function<double()> get;
        double expected;
    };
    const std::vector<Case> cases = {
        {"anchor", [&] { VexUtilTextSetAnchor(t, TextAnchor_HeadRight); },
         [&] { return VexUtilTextGetAnchor(t); }, TextAnchor_HeadRight},
        {"angle", [&] { VexUtilTextSetAngle(t, 30.5); }, [&] { return VexUtilTextGetAngle(t); }, 30.5},
        {"colour", [&] { VexUtilTextSetColor(t, 3); }, [&] { return VexUtilTextGetColor(t); }, 3},
        {"font", [&] { VexUtilTextSetFont(t, Font_CourierBold); }, [&] { return VexUtilTextGetFont(t); },
         Font_CourierBold},
        {"height", [&] { VexUtilTextSetHeight(t, 22); }, [&] { return VexUtilTextGetHeight(t); }, 22},
        {"line spacing", [&] { VexUtilTextSetLineSpacing(t, 1.5); },
         [&] { return VexUtilTextGetLineSpacing(t); }, 1.5},
        {"box type", [&] { VexUtilTextBoxSetType(t, TextBox_Filled); },
         [&] { return VexUtilTextBoxGetType(t); }, TextBox_Filled},
        {"box colour", [&] { VexUtilTextBoxSetColor(t, 4); }, [&] { return VexUtilTextBoxGetColor(t); }, 4},
        {"box fill", [&] { VexUtilTextBoxSetFillColor(t, 5); },
         [&] { return VexUtilTextBoxGetFillColor(t); }, 5},
        {"box thickness", [&] { VexUtilTextBoxSetLineThickness(t, 0.4); },
         [&] { return VexUtilTextBoxGetLineThickness(t); }, 0.4},
        {"box margin", [&] { VexUtilTextBoxSetMargin(t, 35); }, [&] { return VexUtilTextBoxGetMargin(t); }, 35},
        {"coordinate system",
         [&] { ASSERT_EQ(VexUtilTextSetCoordSysAndUnits(t, CoordSys_Grid, Units_Grid), TRUE); },
         [&] { return VexUtilTextGetPositionCoordSys(t) * 10 + VexUtilTextGetSizeUnits(t); }, 0},
        {"anchor position", [&] { VexUtilTextSetAnchorPos(t, 7, 8, 9); },
         [&] {
             double x = 0, y = 0, z = 0;
             VexUtilTextGetAnchorPos(t, &x, &y, &z);
             return x * 100 + y * 10 + z;
         },
         789},
    };
    for (const Case &c : cases) {
        c.set();
        EXPECT_DOUBLE_EQ(c.get(), c.expected) << c.name;
    }
    double x = 0, y = 0;
    VexUtilTextGetXYPos(t, &x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);

    // Refused values leave the attribute as it was.
    const std::vector<Case> refused = {
        {"font 11", [&] { VexUtilTextSetFont(t, static_cast<Font_e>(11)); },
         [&] { return VexUtilTextGetFont(t); }, Font_CourierBold},
        {"anchor 9", [&] { VexUtilTextSetAnchor(t, static_cast<TextAnchor_e>(9)); },
         [&] { return VexUtilTextGetAnchor(t); }, TextAnchor_HeadRight},
        {"box type 3", [&] { VexUtilTextBoxSetType(t, static_cast<TextBox_e>(3)); },
         [&] { return VexUtilTextBoxGetType(t); }, TextBox_Filled},
        {"height 0", [&] { VexUtilTextSetHeight(t, 0); }, [&] { return VexUtilTextGetHeight(t); }, 22},
        {"NaN angle", [&] { VexUtilTextSetAngle(t, std::nan("")); }, [&] { return VexUtilTextGetAngle(t); },
         30.5},
    };
    for (const Case &c : refused) {
        VexUtilLastErrorMessageClear();
        c.set();
        EXPECT_DOUBLE_EQ(c.get(), c.expected) << c.name;
        EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty()) << c.name;
    }

    EXPECT_EQ(VexUtilTextSetString(t, "abc"), SetValueReturnCode_DuplicateValue);
    EXPECT_EQ(VexUtilTextSetString(t, "new"), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilTextSetString(t, nullptr), SetValueReturnCode_InvalidValue);
    EXPECT_EQ(textOf(t), "new");

    EngineText command;
    ASSERT_EQ(VexUtilTextGetMacroFunctionCmd(t, command.out()), TRUE);
    EXPECT_EQ(command.str(), "") << "no macro command at first";
    EXPECT_EQ(VexUtilTextSetMacroFunctionCmd(t, "$!REDRAWALL"), TRUE);
    EngineText again;
    ASSERT_EQ(VexUtilTextGetMacroFunctionCmd(t, again.out()), TRUE);
    EXPECT_EQ(again.str(), "$!REDRAWALL");
}

TEST_F(EngineTest, TextCreateXReadsItsArguments)
{
    initWithFrame();
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendString(args, "Text", "from a list");
    VexUtilArgListAppendDouble(args, "XPos", 12.5);
    VexUtilArgListAppendDouble(args, "YPos", 40);
    VexUtilArgListAppendInt(args, "PositionCoordSys", CoordSys_Frame);
    VexUtilArgListAppendInt(args, "SizeUnits", Units_Frame);
    VexUtilArgListAppendDouble(args, "Height", 3.5);
    VexUtilArgListAppendInt(args, "Font", Font_Times);
    VexUtilArgListAppendInt(args, "TextColor", 2);
    VexUtilArgListAppendDouble(args, "Angle", 45);
    VexUtilArgListAppendInt(args, "Anchor", TextAnchor_MidCenter);
    VexUtilArgListAppendInt(args, "BoxType", TextBox_Hollow);
    VexUtilArgListAppendInt(args, "Color", 6);
    const VexTextID_t t = VexUtilTextCreateX(args);
    VexUtilArgListDealloc(&args);
    ASSERT_NE(t, 0);
    EXPECT_EQ(textOf(t), "from a list");
    double x = 0, y = 0;
    VexUtilTextGetXYPos(t, &x, &y);
    EXPECT_EQ(x, 12.5);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(VexUtilTextGetHeight(t), 3.5);
    EXPECT_EQ(VexUtilTextGetFont(t), Font_Times);
    EXPECT_EQ(VexUtilTextGetColor(t), 2);
    EXPECT_EQ(VexUtilTextGetAngle(t), 45);
    EXPECT_EQ(VexUtilTextGetAnchor(t), TextAnchor_MidCenter);
    EXPECT_EQ(VexUtilTextBoxGetType(t), TextBox_Hollow);
    EXPECT_EQ(VexUtilTextBoxGetColor(t), 6);

    ArgList_s *bad = VexUtilArgListAlloc();
    VexUtilArgListAppendString(bad, "Text", "bad font");
    VexUtilArgListAppendInt(bad, "Font", 42);
    EXPECT_EQ(VexUtilTextCreateX(bad), 0);
    VexUtilArgListDealloc(&bad);
    EXPECT_EQ(frameTexts(), (std::vector<VexTextID_t>{t})) << "a refused text leaves nothing behind";
}

TEST_F(EngineTest, ThreeDTextKeepsItsGridPoint)
{
    initWithFrame();
    const VexTextID_t t = VexUtilText3DCreate(1, 2, 3, Units_Point, 10, "well");
    ASSERT_NE(t, 0);
    double x = 0, y = 0, z = 0;
    VexUtilTextGetAnchorPos(t, &x, &y, &z);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 3);
    EXPECT_EQ(VexUtilTextGetPositionCoordSys(t), CoordSys_Grid);
    VexUtilTextSetAttached(t, TRUE);
    VexUtilTextSetZoneOrMap(t, 4);
    VexUtilTextSetScope(t, 0);
    VexUtilTextSetClipping(t, 1);
    VexUtilLastErrorMessageClear();
    VexUtilTextSetScope(t, 5);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
}

TEST_F(EngineTest, GeometriesOfEveryShapeKeepTheirSizes)
{
    initWithFrame();
    const VexGeomID_t rect = VexUtilGeomRectangleCreate(CoordSys_Grid, 1, 2, 3, 4);
    const VexGeomID_t square = VexUtilGeomSquareCreate(CoordSys_Frame, 10, 20, 5);
    const VexGeomID_t circle = VexUtilGeomCircleCreate(CoordSys_Frame, 50, 50, 7);
    const VexGeomID_t ellipse = VexUtilGeomEllipseCreate(CoordSys_Frame, 40, 30, 6, 2);
    ASSERT_TRUE(rect && square && circle && ellipse);
    EXPECT_EQ(frameGeoms(), (std::vector<VexGeomID_t>{rect, square, circle, ellipse}));

    struct Case {
        VexGeomID_t geom;
        GeomType_e type;
        double ax, ay;
    };
    for (const Case &c : {Case{rect, GeomType_Rectangle, 1, 2}, Case{square, GeomType_Square, 10, 20},
                          Case{circle, GeomType_Circle, 50, 50}, Case{ellipse, GeomType_Ellipse, 40, 30}}) {
        EXPECT_EQ(VexUtilGeomGetType(c.geom), c.type);
        double x = -1, y = -1, z = -1;
        VexUtilGeomGetAnchorPos(c.geom, &x, &y, &z);
        EXPECT_EQ(x, c.ax);
        EXPECT_EQ(y, c.ay);
        EXPECT_EQ(z, 0);
    }
    double w = 0, h = 0;
    VexUtilGeomRectangleGetSize(rect, &w, &h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(VexUtilGeomSquareGetSize(square), 5);
    EXPECT_EQ(VexUtilGeomCircleGetRadius(circle), 7);
    VexUtilGeomEllipseGetSize(ellipse, &w, &h);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(VexUtilGeomEllipseGetNumPoints(ellipse), 72);
    VexUtilGeomEllipseSetNumPoints(ellipse, 36);
    EXPECT_EQ(VexUtilGeomEllipseGetNumPoints(ellipse), 36);

    // A getter of another shape answers nothing and says why.
    VexUtilLastErrorMessageClear();
    EXPECT_EQ(VexUtilGeomCircleGetRadius(rect), 0);
    EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("another type"), std::string::npos);

    VexUtilGeomSetAnchorPos(rect, 4, 5, 0);
    double x = 0, y = 0, z = 0;
    VexUtilGeomGetAnchorPos(rect, &x, &y, &z);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 5);

    // Style setters accept good values and refuse bad ones.
    EXPECT_EQ(VexUtilGeomGetIsFilled(rect), FALSE);
    EXPECT_EQ(VexUtilGeomGetDrawOrder(rect), 0) << "after the data by default";
    EXPECT_EQ(VexUtilGeomGetClipping(rect), 0);
    VexUtilGeomSetColor(rect, 3);
    VexUtilGeomSetFillColor(rect, 4);
    VexUtilGeomSetIsFilled(rect, TRUE);
    VexUtilGeomSetDrawOrder(rect, 1);
    VexUtilGeomSetClipping(rect, 1);
    EXPECT_EQ(VexUtilGeomGetColor(rect), 3);
    EXPECT_EQ(VexUtilGeomGetFillColor(rect), 4);
    EXPECT_EQ(VexUtilGeomGetIsFilled(rect), TRUE);
    EXPECT_EQ(VexUtilGeomGetDrawOrder(rect), 1);
    EXPECT_EQ(VexUtilGeomGetClipping(rect), 1);
    for (auto set : {+[](VexGeomID_t g) { VexUtilGeomSetDrawOrder(g, 2); },
                     +[](VexGeomID_t g) { VexUtilGeomSetClipping(g, -1); }}) {
        VexUtilLastErrorMessageClear();
        set(rect);
        EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
    }
    EXPECT_EQ(VexUtilGeomGetDrawOrder(rect), 1) << "a refused value leaves the old one";
    EXPECT_EQ(VexUtilGeomGetClipping(rect), 1);
    VexUtilGeomSetLinePattern(rect, LinePattern_Dotted);
    VexUtilGeomSetLineThickness(rect, 0.3);
    VexUtilGeomSetPatternLength(rect, 1.5);
    VexUtilGeomSetPositionCoordSys(rect, CoordSys_Frame);
    EXPECT_EQ(VexUtilGeomSetMacroFunctionCmd(rect, "$!PAUSE 'x'"), TRUE);
    EngineText command;
    ASSERT_EQ(VexUtilGeomGetMacroFunctionCmd(rect, command.out()), TRUE);
    EXPECT_EQ(command.str(), "$!PAUSE 'x'");
    VexUtilLastErrorMessageClear();
    enumCallGeomSetLinePattern(rect, 9);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());

    EXPECT_EQ(enumCallGeomRectangleCreate(9), 0);
    EXPECT_EQ(VexUtilGeomCircleCreate(CoordSys_Frame, 0, 0, -1), 0);
    EXPECT_EQ(frameGeoms().size(), 4u);

    VexUtilGeomDelete(square);
    EXPECT_EQ(VexUtilGeomIsValid(square), FALSE);
    EXPECT_EQ(frameGeoms(), (std::vector<VexGeomID_t>{rect, circle, ellipse}));
    VexUtilGeomDelete(square); // a second delete only reports
    EXPECT_EQ(VexUtilGeomGetType(square), GeomType_Invalid);
    EXPECT_EQ(VexUtilGeomGetIsFilled(square), FALSE) << "a deleted geometry reads as the defaults";
    EXPECT_EQ(VexUtilGeomGetDrawOrder(square), 0);
}

TEST_F(EngineTest, ThreeDPolylinesKeepTheirPoints)
{
    initWithFrame();
    const double x[] = {0, 1, 2}, y[] = {0, 0, 1}, z[] = {5, 4, 3};
    const VexGeomID_t line = VexUtilGeom3DPolylineCreate(x, y, z, 3);
    const VexGeomID_t segment = VexUtilGeom3DLineSegmentCreate(1, 2, 3, 4, 5, 6);
    ASSERT_TRUE(line && segment);
    EXPECT_EQ(VexUtilGeomGetType(line), GeomType_LineSegs3D);
    EXPECT_EQ(VexUtilGeomPolyGetPointCount(line), 3);
    EXPECT_EQ(VexUtilGeomPolyGetPointCount(segment), 2);
    double ax = 0, ay = 0, az = 0;
    VexUtilGeomGetAnchorPos(segment, &ax, &ay, &az);
    EXPECT_EQ(az, 3);
    EXPECT_EQ(VexUtilGeom3DPolylineCreate(x, y, nullptr, 3), 0);
    EXPECT_EQ(VexUtilGeom3DPolylineCreate(x, y, z, 1), 0);
    // 2D point access is for 2D polylines.
    VexUtilLastErrorMessageClear();
    double px = -1, py = -1;
    VexUtilGeom2DPolylineGetPoint(line, 1, &px, &py);
    EXPECT_EQ(px, -1);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
}

TEST_F(EngineTest, ImageGeometriesTakeTheirShapeFromTheFile)
{
    initWithFrame();
    // A PNG header of a 200 x 100 picture is all the engine reads.
    const std::string file = home_ + "/picture.png";
    {
        std::ofstream out(file, std::ios::binary);
        const unsigned char header[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0,    0,   0,   200, 0,    0,    0,    100, 8, 2, 0, 0,  0,   0,   0,   0};
        out.write(reinterpret_cast<const char *>(header), sizeof header);
    }
    // The default frame is 9 x 8 inches: 20 % of its width at a picture
    // ratio of 0.5 is 20 * 0.5 * 9 / 8 = 11.25 % of its height.
    const VexGeomID_t image = VexUtilGeomImageCreate(file.c_str(), 10, 10, 20);
    ASSERT_NE(image, 0);
    EXPECT_EQ(VexUtilGeomGetType(image), GeomType_Image);
    double w = 0, h = 0;
    VexUtilGeomImageGetSize(image, &w, &h);
    EXPECT_DOUBLE_EQ(w, 20);
    EXPECT_DOUBLE_EQ(h, 11.25);
    VexUtilGeomImageSetWidth(image, 40);
    VexUtilGeomImageGetSize(image, &w, &h);
    EXPECT_DOUBLE_EQ(h, 22.5) << "the height follows the width";
    VexUtilGeomImageSetUseRatio(image, FALSE);
    VexUtilGeomImageSetHeight(image, 5);
    VexUtilGeomImageGetSize(image, &w, &h);
    EXPECT_DOUBLE_EQ(w, 40);
    EXPECT_DOUBLE_EQ(h, 5);
    VexUtilGeomImageSetResizeFilter(image, 3);
    EXPECT_EQ(VexUtilGeomImageGetResizeFilter(image), 3);
    EngineText name;
    ASSERT_EQ(VexUtilGeomImageGetFileName(image, name.out()), TRUE);
    EXPECT_EQ(name.str(), file);

    EXPECT_EQ(VexUtilGeomImageCreate((home_ + "/missing.png").c_str(), 0, 0, 10), 0);
    EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("cannot read"), std::string::npos);
}

TEST_F(EngineTest, FrameAuxItemsRedrawThePageOnlyWhenATextShowsThem)
{
    initWithFrame();
    const VexUniqueID_t page = VexUtilPageGetUniqueID();
    AuxData_s *aux = VexUtilAuxDataFrameGetRef();
    auto set = [aux](const char *value) {
        return VexUtilAuxDataSetItem(aux, "ZQ_T", reinterpret_cast<VexArbParam_t>(value), AuxDataType_String, TRUE);
    };
    const VexTextID_t plain = VexUtilTextCreate(CoordSys_Frame, 10, 10, Units_Point, 12, "plain");
    ASSERT_NE(plain, 0);
    vxsdkbase::testing::clearDamage();
    ASSERT_EQ(set("one"), TRUE);
    EXPECT_FALSE(vxsdkbase::testing::pageIsDamaged(page)) << "no text shows the item";

    const VexTextID_t marker = VexUtilTextCreate(CoordSys_Frame, 10, 50, Units_Point, 12, "&(AUXFRAME:ZQ_T)");
    ASSERT_NE(marker, 0);
    vxsdkbase::testing::clearDamage();
    ASSERT_EQ(set("two"), TRUE);
    EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(page));
    EXPECT_EQ(textOf(marker), "&(AUXFRAME:ZQ_T)") << "the stored text keeps its marker";
}
