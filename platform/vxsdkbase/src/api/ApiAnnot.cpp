// Text and geometry annotations of the current frame.
#include "core/Api.h"
#include "core/ArgList.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Values.h"
#include "model/Annotations.h"
#include "model/ModelState.h"
#include "model/View.h"
#include "style/StyleState.h"

#include <cmath>
#include <cstdint>
#include <fstream>

using namespace vx;

namespace {

bool validTextSystem(CoordSys_e c)
{
    return c == CoordSys_Grid || c == CoordSys_Frame || c == CoordSys_FrameOffset;
}

bool validUnits(Units_e u)
{
    return u == Units_Grid || u == Units_Frame || u == Units_Point;
}

bool failText(const char *functionName, const std::string &what)
{
    setLastError(std::string(functionName) + ": " + what);
    return false;
}

Text *newText(const char *functionName, CoordSys_e sys, double x, double y, Units_e units, double height,
              const char *string)
{
    if (!string) {
        failText(functionName, "the text is null.");
        return nullptr;
    }
    if (!validTextSystem(sys)) {
        failText(functionName, "unknown position coordinate system " + std::to_string(static_cast<int>(sys)) + ".");
        return nullptr;
    }
    if (!validUnits(units)) {
        failText(functionName, "unknown size units " + std::to_string(static_cast<int>(units)) + ".");
        return nullptr;
    }
    if (!(height > 0.0) || !std::isfinite(height) || !std::isfinite(x) || !std::isfinite(y)) {
        failText(functionName, "the position must be finite and the height above 0.");
        return nullptr;
    }
    Text *t = addText(functionName);
    if (!t)
        return nullptr;
    t->text = string;
    t->coordSys = sys == CoordSys_FrameOffset ? CoordSys_Frame : sys;
    t->x = x;
    t->y = y;
    t->sizeUnits = units;
    t->height = height;
    return t;
}

// Applies a change to a text and marks its page; reports a bad handle.
template <typename F>
void changeText(VexTextID_t id, const char *functionName, F &&change)
{
    Frame *owner = nullptr;
    if (Text *t = findText(id, functionName, &owner)) {
        change(*t);
        annotationChanged(owner);
    }
}

template <typename F>
void changeGeom(VexGeomID_t id, const char *functionName, F &&change)
{
    Frame *owner = nullptr;
    if (Geom *g = findGeom(id, functionName, &owner)) {
        change(*g);
        annotationChanged(owner);
    }
}

template <typename R, typename F>
R readText(VexTextID_t id, const char *functionName, R fallback, F &&read)
{
    const Text *t = findText(id, functionName);
    return t ? read(*t) : fallback;
}

template <typename R, typename F>
R readGeom(VexGeomID_t id, const char *functionName, R fallback, F &&read)
{
    const Geom *g = findGeom(id, functionName);
    return g ? read(*g) : fallback;
}

bool geomOfType(const Geom &g, GeomType_e type, const char *functionName)
{
    if (g.type == type)
        return true;
    failText(functionName, "the geometry is of another type (" + std::to_string(static_cast<int>(g.type)) + ").");
    return false;
}

bool finiteAll(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

Geom *newGeom(const char *functionName, GeomType_e type, CoordSys_e sys, double x, double y, double w, double h)
{
    if (sys != CoordSys_Grid && sys != CoordSys_Frame && sys != CoordSys_FrameOffset) {
        failText(functionName, "unknown position coordinate system " + std::to_string(static_cast<int>(sys)) + ".");
        return nullptr;
    }
    if (!finiteAll({x, y, w, h}) || w < 0.0 || h < 0.0) {
        failText(functionName, "the position must be finite and the sizes not negative.");
        return nullptr;
    }
    Geom *g = addGeom(type, functionName);
    if (!g)
        return nullptr;
    g->coordSys = sys == CoordSys_FrameOffset ? CoordSys_Frame : sys;
    g->anchor = {x, y, 0.0};
    g->width = w;
    g->height = h;
    return g;
}

// Height over width of a picture, read from the file's header (PNG, JPEG,
// BMP, GIF); 0 when the file cannot be read, 1 for other formats.
double imageAspect(const std::string &fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return 0.0;
    unsigned char h[32] = {};
    in.read(reinterpret_cast<char *>(h), sizeof h);
    const std::streamsize n = in.gcount();
    auto be16 = [](const unsigned char *p) { return (p[0] << 8) | p[1]; };
    auto be32 = [](const unsigned char *p) {
        return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    };
    auto le16 = [](const unsigned char *p) { return p[0] | (p[1] << 8); };
    auto le32 = [](const unsigned char *p) {
        return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
    };
    auto ratio = [](double w, double hgt) { return w > 0.0 && hgt > 0.0 ? hgt / w : 1.0; };
    if (n >= 24 && h[0] == 0x89 && h[1] == 'P' && h[2] == 'N' && h[3] == 'G')
        return ratio(be32(h + 16), be32(h + 20));
    if (n >= 10 && h[0] == 'G' && h[1] == 'I' && h[2] == 'F')
        return ratio(le16(h + 6), le16(h + 8));
    if (n >= 26 && h[0] == 'B' && h[1] == 'M')
        return ratio(std::abs(le32(h + 18)), std::abs(le32(h + 22)));
    if (n >= 4 && h[0] == 0xFF && h[1] == 0xD8) {
        // Walk the JPEG segments to the first start-of-frame marker.
        in.clear();
        in.seekg(2);
        for (int guard = 0; guard < 1000 && in; ++guard) {
            unsigned char m[4];
            if (!in.read(reinterpret_cast<char *>(m), 4) || m[0] != 0xFF)
                break;
            const int length = be16(m + 2);
            if (m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC) {
                unsigned char s[5];
                if (!in.read(reinterpret_cast<char *>(s), 5))
                    break;
                return ratio(be16(s + 3), be16(s + 1));
            }
            if (length < 2)
                break;
            in.seekg(length - 2, std::ios::cur);
        }
    }
    return 1.0;
}

// Frame-percent height of a picture of the given frame-percent width.
double imageHeight(const Geom &g, Frame *owner)
{
    if (!owner || g.coordSys != CoordSys_Frame)
        return g.width * g.imageAspect;
    const PaperRect r = frameRectOf(*owner);
    return r.h > 0.0 ? g.width * g.imageAspect * r.w / r.h : g.width * g.imageAspect;
}

} // namespace

// ---- texts -------------------------------------------------------------------------

VexTextID_t VexUtilTextCreate(CoordSys_e positionCoordSys, double x, double y, Units_e heightUnits, double height,
                              const char *text)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Text *t = newText(__func__, positionCoordSys, x, y, heightUnits, height, text);
    return t ? t->id : 0;
    VX_GUARD_END(0)
}

VexTextID_t VexUtilText3DCreate(double x, double y, double z, Units_e heightUnits, double height, const char *text)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!std::isfinite(z)) {
        failText(__func__, "the position must be finite.");
        return 0;
    }
    Text *t = newText(__func__, CoordSys_Grid, x, y, heightUnits, height, text);
    if (!t)
        return 0;
    t->z = z;
    t->is3D = true;
    return t->id;
    VX_GUARD_END(0)
}

VexTextID_t VexUtilTextCreateX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return 0;
    ArgReader args(argList, __func__);
    const auto string = args.text("Text");
    const auto sys = static_cast<CoordSys_e>(args.integer("PositionCoordSys").value_or(CoordSys_Frame));
    const auto units = static_cast<Units_e>(args.integer("SizeUnits").value_or(Units_Point));
    Text *t = newText(__func__, sys, args.real("XPos").value_or(0.0), args.real("YPos").value_or(0.0), units,
                      args.real("Height").value_or(14.0), string ? string->c_str() : nullptr);
    if (!t)
        return 0;
    const auto font = args.integer("Font");
    const auto anchor = args.integer("Anchor");
    const auto box = args.integer("BoxType");
    if ((font && (*font < Font_Helvetica || *font > Font_CourierBold)) ||
        (anchor && (*anchor < TextAnchor_Left || *anchor > TextAnchor_HeadRight)) ||
        (box && (*box < TextBox_None || *box > TextBox_Hollow))) {
        deleteText(t->id, __func__);
        failText(__func__, "a font, anchor or box type is out of range.");
        return 0;
    }
    t->font = static_cast<Font_e>(font.value_or(t->font));
    t->color = static_cast<VexColorIndex_t>(args.integer("TextColor").value_or(t->color));
    t->angle = args.real("Angle").value_or(t->angle);
    t->anchor = static_cast<TextAnchor_e>(anchor.value_or(t->anchor));
    t->lineSpacing = args.real("LineSpacing").value_or(t->lineSpacing);
    t->boxType = static_cast<TextBox_e>(box.value_or(t->boxType));
    t->boxMargin = args.real("Margin").value_or(t->boxMargin);
    t->boxColor = static_cast<VexColorIndex_t>(args.integer("Color").value_or(t->boxColor));
    t->boxFillColor = static_cast<VexColorIndex_t>(args.integer("FillColor").value_or(t->boxFillColor));
    t->boxLineThickness = args.real("LineThickness").value_or(t->boxLineThickness);
    return t->id;
    VX_GUARD_END(0)
}

void VexUtilTextDelete(VexTextID_t text)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    deleteText(text, __func__);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilTextIsValid(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return toBoolean(text != 0 && findText(text, __func__) != nullptr);
    VX_GUARD_END(FALSE)
}

VexTextID_t VexUtilTextGetBase(void)
{
    VX_GUARD_BEGIN
    Frame *f = model().currentFrame();
    return f && !f->annotations.texts.empty() ? f->annotations.texts.front()->id : 0;
    VX_GUARD_END(0)
}

VexTextID_t VexUtilTextGetNext(VexTextID_t text)
{
    VX_GUARD_BEGIN
    if (!findText(text, __func__))
        return 0;
    return nextText(text);
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilTextGetString(VexTextID_t text, char **textString)
{
    VX_GUARD_BEGIN
    if (!textString)
        return toBoolean(failText(__func__, "the address of the result is null."));
    const Text *t = findText(text, __func__);
    if (!t)
        return FALSE;
    *textString = allocString(t->text);
    return TRUE;
    VX_GUARD_END(FALSE)
}

SetValueReturnCode_e VexUtilTextSetString(VexTextID_t text, const char *textString)
{
    VX_GUARD_BEGIN
    StyleState &style = styleState();
    checkParentLock(__func__);
    style.lastError.clear();
    if (!textString) {
        style.lastError = "The text is null.";
        return SetValueReturnCode_InvalidValue;
    }
    Frame *owner = nullptr;
    Text *t = findText(text, __func__, &owner);
    if (!t) {
        style.lastError = lastError();
        return SetValueReturnCode_InvalidValue;
    }
    if (t->text == textString)
        return SetValueReturnCode_DuplicateValue;
    t->text = textString;
    annotationChanged(owner);
    return SetValueReturnCode_Ok;
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

void VexUtilTextGetXYPos(VexTextID_t text, double *x, double *y)
{
    VX_GUARD_BEGIN
    if (const Text *t = findText(text, __func__)) {
        if (x)
            *x = t->x;
        if (y)
            *y = t->y;
    }
    VX_GUARD_END_VOID
}

void VexUtilTextGetAnchorPos(VexTextID_t text, double *x, double *y, double *z)
{
    VX_GUARD_BEGIN
    if (const Text *t = findText(text, __func__)) {
        if (x)
            *x = t->x;
        if (y)
            *y = t->y;
        if (z)
            *z = t->z;
    }
    VX_GUARD_END_VOID
}

void VexUtilTextSetAnchorPos(VexTextID_t text, double x, double y, double z)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!finiteAll({x, y, z})) {
        failText(__func__, "the position must be finite.");
        return;
    }
    changeText(text, __func__, [&](Text &t) {
        t.x = x;
        t.y = y;
        t.z = z;
    });
    VX_GUARD_END_VOID
}

TextAnchor_e VexUtilTextGetAnchor(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, TextAnchor_Left, [](const Text &t) { return t.anchor; });
    VX_GUARD_END(TextAnchor_Left)
}

void VexUtilTextSetAnchor(VexTextID_t text, TextAnchor_e anchor)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (anchor < TextAnchor_Left || anchor > TextAnchor_HeadRight) {
        failText(__func__, "unknown anchor " + std::to_string(static_cast<int>(anchor)) + ".");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.anchor = anchor; });
    VX_GUARD_END_VOID
}

double VexUtilTextGetAngle(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, 0.0, [](const Text &t) { return t.angle; });
    VX_GUARD_END(0.0)
}

void VexUtilTextSetAngle(VexTextID_t text, double angle)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!std::isfinite(angle)) {
        failText(__func__, "the angle must be finite.");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.angle = angle; });
    VX_GUARD_END_VOID
}

VexColorIndex_t VexUtilTextGetColor(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, 0, [](const Text &t) { return t.color; });
    VX_GUARD_END(0)
}

void VexUtilTextSetColor(VexTextID_t text, VexColorIndex_t color)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    changeText(text, __func__, [&](Text &t) { t.color = color; });
    VX_GUARD_END_VOID
}

Font_e VexUtilTextGetFont(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, Font_Helvetica, [](const Text &t) { return t.font; });
    VX_GUARD_END(Font_Helvetica)
}

void VexUtilTextSetFont(VexTextID_t text, Font_e font)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (font < Font_Helvetica || font > Font_CourierBold) {
        failText(__func__, "unknown font " + std::to_string(static_cast<int>(font)) + ".");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.font = font; });
    VX_GUARD_END_VOID
}

double VexUtilTextGetHeight(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, 0.0, [](const Text &t) { return t.height; });
    VX_GUARD_END(0.0)
}

void VexUtilTextSetHeight(VexTextID_t text, double height)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(height > 0.0) || !std::isfinite(height)) {
        failText(__func__, "the height must be above 0.");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.height = height; });
    VX_GUARD_END_VOID
}

double VexUtilTextGetLineSpacing(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, 0.0, [](const Text &t) { return t.lineSpacing; });
    VX_GUARD_END(0.0)
}

void VexUtilTextSetLineSpacing(VexTextID_t text, double lineSpacing)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(lineSpacing >= 0.0) || !std::isfinite(lineSpacing)) {
        failText(__func__, "the line spacing must not be negative.");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.lineSpacing = lineSpacing; });
    VX_GUARD_END_VOID
}

CoordSys_e VexUtilTextGetPositionCoordSys(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, CoordSys_Frame, [](const Text &t) { return t.coordSys; });
    VX_GUARD_END(CoordSys_Frame)
}

Units_e VexUtilTextGetSizeUnits(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, Units_Frame, [](const Text &t) { return t.sizeUnits; });
    VX_GUARD_END(Units_Frame)
}

VexBoolean_t VexUtilTextSetCoordSysAndUnits(VexTextID_t text, CoordSys_e positionCoordSys, Units_e heightUnits)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!validTextSystem(positionCoordSys) || !validUnits(heightUnits))
        return toBoolean(failText(__func__, "unknown coordinate system or size units."));
    bool done = false;
    changeText(text, __func__, [&](Text &t) {
        t.coordSys = positionCoordSys == CoordSys_FrameOffset ? CoordSys_Frame : positionCoordSys;
        t.sizeUnits = heightUnits;
        done = true;
    });
    return toBoolean(done);
    VX_GUARD_END(FALSE)
}

TextBox_e VexUtilTextBoxGetType(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, TextBox_None, [](const Text &t) { return t.boxType; });
    VX_GUARD_END(TextBox_None)
}

void VexUtilTextBoxSetType(VexTextID_t text, TextBox_e boxType)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (boxType < TextBox_None || boxType > TextBox_Hollow) {
        failText(__func__, "unknown box type " + std::to_string(static_cast<int>(boxType)) + ".");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.boxType = boxType; });
    VX_GUARD_END_VOID
}

VexColorIndex_t VexUtilTextBoxGetColor(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, 0, [](const Text &t) { return t.boxColor; });
    VX_GUARD_END(0)
}

void VexUtilTextBoxSetColor(VexTextID_t text, VexColorIndex_t color)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    changeText(text, __func__, [&](Text &t) { t.boxColor = color; });
    VX_GUARD_END_VOID
}

VexColorIndex_t VexUtilTextBoxGetFillColor(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, 0, [](const Text &t) { return t.boxFillColor; });
    VX_GUARD_END(0)
}

void VexUtilTextBoxSetFillColor(VexTextID_t text, VexColorIndex_t fillColor)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    changeText(text, __func__, [&](Text &t) { t.boxFillColor = fillColor; });
    VX_GUARD_END_VOID
}

double VexUtilTextBoxGetLineThickness(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, 0.0, [](const Text &t) { return t.boxLineThickness; });
    VX_GUARD_END(0.0)
}

void VexUtilTextBoxSetLineThickness(VexTextID_t text, double lineThickness)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(lineThickness >= 0.0) || !std::isfinite(lineThickness)) {
        failText(__func__, "the line thickness must not be negative.");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.boxLineThickness = lineThickness; });
    VX_GUARD_END_VOID
}

double VexUtilTextBoxGetMargin(VexTextID_t text)
{
    VX_GUARD_BEGIN
    return readText(text, __func__, 0.0, [](const Text &t) { return t.boxMargin; });
    VX_GUARD_END(0.0)
}

void VexUtilTextBoxSetMargin(VexTextID_t text, double margin)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(margin >= 0.0) || !std::isfinite(margin)) {
        failText(__func__, "the margin must not be negative.");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.boxMargin = margin; });
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilTextGetMacroFunctionCmd(VexTextID_t text, char **command)
{
    VX_GUARD_BEGIN
    if (!command)
        return toBoolean(failText(__func__, "the address of the result is null."));
    const Text *t = findText(text, __func__);
    if (!t)
        return FALSE;
    *command = allocString(t->macroCommand);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilTextSetMacroFunctionCmd(VexTextID_t text, const char *command)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    bool done = false;
    changeText(text, __func__, [&](Text &t) {
        t.macroCommand = command ? command : "";
        done = true;
    });
    return toBoolean(done);
    VX_GUARD_END(FALSE)
}

void VexUtilTextSetAttached(VexTextID_t text, VexBoolean_t attached)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    changeText(text, __func__, [&](Text &t) { t.attached = attached != FALSE; });
    VX_GUARD_END_VOID
}

void VexUtilTextSetZoneOrMap(VexTextID_t text, VexEntIndex_t zoneOrMap)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (zoneOrMap < 0) {
        failText(__func__, "the zone or map number must not be negative.");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.zoneOrMap = zoneOrMap; });
    VX_GUARD_END_VOID
}

void VexUtilTextSetScope(VexTextID_t text, int32_t scope)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (scope != 0 && scope != 1) {
        failText(__func__, "the scope is 0 (global) or 1 (local).");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.scope = scope; });
    VX_GUARD_END_VOID
}

void VexUtilTextSetClipping(VexTextID_t text, int32_t clipping)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (clipping != 0 && clipping != 1) {
        failText(__func__, "the clipping is 0 (viewport) or 1 (frame).");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.clipping = clipping; });
    VX_GUARD_END_VOID
}

// ---- geometries --------------------------------------------------------------------

VexGeomID_t VexUtilGeomRectangleCreate(CoordSys_e positionCoordSys, double cornerX, double cornerY, double width,
                                       double height)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Geom *g = newGeom(__func__, GeomType_Rectangle, positionCoordSys, cornerX, cornerY, width, height);
    return g ? g->id : 0;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeomSquareCreate(CoordSys_e positionCoordSys, double cornerX, double cornerY, double size)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Geom *g = newGeom(__func__, GeomType_Square, positionCoordSys, cornerX, cornerY, size, 0.0);
    return g ? g->id : 0;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeomCircleCreate(CoordSys_e positionCoordSys, double centerX, double centerY, double radius)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Geom *g = newGeom(__func__, GeomType_Circle, positionCoordSys, centerX, centerY, radius, 0.0);
    return g ? g->id : 0;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeomEllipseCreate(CoordSys_e positionCoordSys, double centerX, double centerY, double hAxis,
                                     double vAxis)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Geom *g = newGeom(__func__, GeomType_Ellipse, positionCoordSys, centerX, centerY, hAxis, vAxis);
    return g ? g->id : 0;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeomImageCreate(const char *fileName, double cornerX, double cornerY, double width)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!fileName || !*fileName) {
        failText(__func__, "the image file name is empty.");
        return 0;
    }
    const double aspect = imageAspect(fileName);
    if (!(aspect > 0.0)) {
        failText(__func__, std::string("cannot read the image file ") + fileName + ".");
        return 0;
    }
    Geom *g = newGeom(__func__, GeomType_Image, CoordSys_Frame, cornerX, cornerY, width, 0.0);
    if (!g)
        return 0;
    g->imageFile = fileName;
    g->imageAspect = aspect;
    g->height = imageHeight(*g, model().currentFrame());
    return g->id;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeom3DLineSegmentCreate(double x1, double y1, double z1, double x2, double y2, double z2)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!finiteAll({x1, y1, z1, x2, y2, z2})) {
        failText(__func__, "the points must be finite.");
        return 0;
    }
    Geom *g = addGeom(GeomType_LineSegs3D, __func__);
    if (!g)
        return 0;
    g->coordSys = CoordSys_Grid;
    g->anchor = {x1, y1, z1};
    g->points = {{x1, y1, z1}, {x2, y2, z2}};
    return g->id;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeom3DPolylineCreate(const double *x, const double *y, const double *z, LgIndex_t numPoints)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!x || !y || !z || numPoints < 2) {
        failText(__func__, "a 3D polyline needs three coordinate arrays and at least two points.");
        return 0;
    }
    for (LgIndex_t k = 0; k < numPoints; ++k)
        if (!finiteAll({x[k], y[k], z[k]})) {
            failText(__func__, "the points must be finite.");
            return 0;
        }
    Geom *g = addGeom(GeomType_LineSegs3D, __func__);
    if (!g)
        return 0;
    g->coordSys = CoordSys_Grid;
    g->anchor = {x[0], y[0], z[0]};
    for (LgIndex_t k = 0; k < numPoints; ++k)
        g->points.push_back({x[k], y[k], z[k]});
    return g->id;
    VX_GUARD_END(0)
}

void VexUtilGeomDelete(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    deleteGeom(geom, __func__);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilGeomIsValid(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    return toBoolean(geom != 0 && findGeom(geom, __func__) != nullptr);
    VX_GUARD_END(FALSE)
}

VexGeomID_t VexUtilGeomGetBase(void)
{
    VX_GUARD_BEGIN
    Frame *f = model().currentFrame();
    return f && !f->annotations.geoms.empty() ? f->annotations.geoms.front()->id : 0;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeomGetNext(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    if (!findGeom(geom, __func__))
        return 0;
    return nextGeom(geom);
    VX_GUARD_END(0)
}

GeomType_e VexUtilGeomGetType(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    return readGeom(geom, __func__, GeomType_Invalid, [](const Geom &g) { return g.type; });
    VX_GUARD_END(GeomType_Invalid)
}

void VexUtilGeomGetAnchorPos(VexGeomID_t geom, double *x, double *y, double *z)
{
    VX_GUARD_BEGIN
    if (const Geom *g = findGeom(geom, __func__)) {
        if (x)
            *x = g->anchor.x;
        if (y)
            *y = g->anchor.y;
        if (z)
            *z = g->anchor.z;
    }
    VX_GUARD_END_VOID
}

void VexUtilGeomSetAnchorPos(VexGeomID_t geom, double x, double y, double z)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!finiteAll({x, y, z})) {
        failText(__func__, "the position must be finite.");
        return;
    }
    changeGeom(geom, __func__, [&](Geom &g) {
        // 3D polylines keep their points in grid coordinates: they move along.
        const Point3 shift{x - g.anchor.x, y - g.anchor.y, z - g.anchor.z};
        if (g.type == GeomType_LineSegs3D)
            for (Point3 &p : g.points) {
                p.x += shift.x;
                p.y += shift.y;
                p.z += shift.z;
            }
        g.anchor = {x, y, z};
    });
    VX_GUARD_END_VOID
}

void VexUtilGeomRectangleGetSize(VexGeomID_t geom, double *width, double *height)
{
    VX_GUARD_BEGIN
    if (const Geom *g = findGeom(geom, __func__); g && geomOfType(*g, GeomType_Rectangle, __func__)) {
        if (width)
            *width = g->width;
        if (height)
            *height = g->height;
    }
    VX_GUARD_END_VOID
}

double VexUtilGeomSquareGetSize(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    return g && geomOfType(*g, GeomType_Square, __func__) ? g->width : 0.0;
    VX_GUARD_END(0.0)
}

double VexUtilGeomCircleGetRadius(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    return g && geomOfType(*g, GeomType_Circle, __func__) ? g->width : 0.0;
    VX_GUARD_END(0.0)
}

void VexUtilGeomEllipseGetSize(VexGeomID_t geom, double *hAxis, double *vAxis)
{
    VX_GUARD_BEGIN
    if (const Geom *g = findGeom(geom, __func__); g && geomOfType(*g, GeomType_Ellipse, __func__)) {
        if (hAxis)
            *hAxis = g->width;
        if (vAxis)
            *vAxis = g->height;
    }
    VX_GUARD_END_VOID
}

int32_t VexUtilGeomEllipseGetNumPoints(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    return g && geomOfType(*g, GeomType_Ellipse, __func__) ? g->ellipsePoints : 0;
    VX_GUARD_END(0)
}

void VexUtilGeomEllipseSetNumPoints(VexGeomID_t geom, int32_t numPoints)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (numPoints < 3 || numPoints > 100000) {
        failText(__func__, "an ellipse is drawn with 3 to 100000 points.");
        return;
    }
    Frame *owner = nullptr;
    if (Geom *g = findGeom(geom, __func__, &owner); g && geomOfType(*g, GeomType_Ellipse, __func__)) {
        g->ellipsePoints = numPoints;
        annotationChanged(owner);
    }
    VX_GUARD_END_VOID
}

LgIndex_t VexUtilGeomPolyGetPointCount(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    if (!g)
        return 0;
    if (g->type != GeomType_LineSegs && g->type != GeomType_LineSegs3D) {
        failText(__func__, "the geometry is not a polyline.");
        return 0;
    }
    return static_cast<LgIndex_t>(g->points.size());
    VX_GUARD_END(0)
}

void VexUtilGeom2DPolylineGetPoint(VexGeomID_t geom, LgIndex_t pointIndex, double *x, double *y)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    if (!g || !geomOfType(*g, GeomType_LineSegs, __func__))
        return;
    if (pointIndex < 1 || static_cast<size_t>(pointIndex) > g->points.size()) {
        failText(__func__, "there is no point " + std::to_string(pointIndex) + ".");
        return;
    }
    const Point3 &p = g->points[static_cast<size_t>(pointIndex) - 1];
    if (x)
        *x = p.x;
    if (y)
        *y = p.y;
    VX_GUARD_END_VOID
}

void VexUtilGeomSetColor(VexGeomID_t geom, VexColorIndex_t color)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    changeGeom(geom, __func__, [&](Geom &g) { g.color = color; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetFillColor(VexGeomID_t geom, VexColorIndex_t fillColor)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    changeGeom(geom, __func__, [&](Geom &g) { g.fillColor = fillColor; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetIsFilled(VexGeomID_t geom, VexBoolean_t isFilled)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    changeGeom(geom, __func__, [&](Geom &g) { g.isFilled = isFilled != FALSE; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetLinePattern(VexGeomID_t geom, LinePattern_e linePattern)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (linePattern < LinePattern_Solid || linePattern > LinePattern_DashDotDot) {
        failText(__func__, "unknown line pattern " + std::to_string(static_cast<int>(linePattern)) + ".");
        return;
    }
    changeGeom(geom, __func__, [&](Geom &g) { g.linePattern = linePattern; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetLineThickness(VexGeomID_t geom, double lineThickness)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(lineThickness >= 0.0) || !std::isfinite(lineThickness)) {
        failText(__func__, "the line thickness must not be negative.");
        return;
    }
    changeGeom(geom, __func__, [&](Geom &g) { g.lineThickness = lineThickness; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetPatternLength(VexGeomID_t geom, double patternLength)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(patternLength > 0.0) || !std::isfinite(patternLength)) {
        failText(__func__, "the pattern length must be above 0.");
        return;
    }
    changeGeom(geom, __func__, [&](Geom &g) { g.patternLength = patternLength; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetPositionCoordSys(VexGeomID_t geom, CoordSys_e coordSys)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (coordSys != CoordSys_Grid && coordSys != CoordSys_Frame && coordSys != CoordSys_FrameOffset) {
        failText(__func__, "unknown coordinate system " + std::to_string(static_cast<int>(coordSys)) + ".");
        return;
    }
    changeGeom(geom, __func__,
               [&](Geom &g) { g.coordSys = coordSys == CoordSys_FrameOffset ? CoordSys_Frame : coordSys; });
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilGeomGetMacroFunctionCmd(VexGeomID_t geom, char **command)
{
    VX_GUARD_BEGIN
    if (!command)
        return toBoolean(failText(__func__, "the address of the result is null."));
    const Geom *g = findGeom(geom, __func__);
    if (!g)
        return FALSE;
    *command = allocString(g->macroCommand);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilGeomSetMacroFunctionCmd(VexGeomID_t geom, const char *command)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    bool done = false;
    changeGeom(geom, __func__, [&](Geom &g) {
        g.macroCommand = command ? command : "";
        done = true;
    });
    return toBoolean(done);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilGeomImageGetFileName(VexGeomID_t geom, char **fileName)
{
    VX_GUARD_BEGIN
    if (!fileName)
        return toBoolean(failText(__func__, "the address of the result is null."));
    const Geom *g = findGeom(geom, __func__);
    if (!g || !geomOfType(*g, GeomType_Image, __func__))
        return FALSE;
    *fileName = allocString(g->imageFile);
    return TRUE;
    VX_GUARD_END(FALSE)
}

int32_t VexUtilGeomImageGetResizeFilter(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    return g && geomOfType(*g, GeomType_Image, __func__) ? g->resizeFilter : 0;
    VX_GUARD_END(0)
}

void VexUtilGeomImageSetResizeFilter(VexGeomID_t geom, int32_t resizeFilter)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (resizeFilter < 0) {
        failText(__func__, "the resize filter must not be negative.");
        return;
    }
    Frame *owner = nullptr;
    if (Geom *g = findGeom(geom, __func__, &owner); g && geomOfType(*g, GeomType_Image, __func__)) {
        g->resizeFilter = resizeFilter;
        annotationChanged(owner);
    }
    VX_GUARD_END_VOID
}

void VexUtilGeomImageGetSize(VexGeomID_t geom, double *width, double *height)
{
    VX_GUARD_BEGIN
    if (const Geom *g = findGeom(geom, __func__); g && geomOfType(*g, GeomType_Image, __func__)) {
        if (width)
            *width = g->width;
        if (height)
            *height = g->height;
    }
    VX_GUARD_END_VOID
}

void VexUtilGeomImageSetUseRatio(VexGeomID_t geom, VexBoolean_t maintainAspectRatio)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Frame *owner = nullptr;
    if (Geom *g = findGeom(geom, __func__, &owner); g && geomOfType(*g, GeomType_Image, __func__)) {
        g->keepAspectRatio = maintainAspectRatio != FALSE;
        if (g->keepAspectRatio)
            g->height = imageHeight(*g, owner);
        annotationChanged(owner);
    }
    VX_GUARD_END_VOID
}

void VexUtilGeomImageSetWidth(VexGeomID_t geom, double width)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(width > 0.0) || !std::isfinite(width)) {
        failText(__func__, "the width must be above 0.");
        return;
    }
    Frame *owner = nullptr;
    if (Geom *g = findGeom(geom, __func__, &owner); g && geomOfType(*g, GeomType_Image, __func__)) {
        g->width = width;
        if (g->keepAspectRatio)
            g->height = imageHeight(*g, owner);
        annotationChanged(owner);
    }
    VX_GUARD_END_VOID
}

void VexUtilGeomImageSetHeight(VexGeomID_t geom, double height)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(height > 0.0) || !std::isfinite(height)) {
        failText(__func__, "the height must be above 0.");
        return;
    }
    Frame *owner = nullptr;
    if (Geom *g = findGeom(geom, __func__, &owner); g && geomOfType(*g, GeomType_Image, __func__)) {
        if (g->keepAspectRatio) {
            // The width follows: scale it by the change of the height.
            const double now = imageHeight(*g, owner);
            if (now > 0.0)
                g->width *= height / now;
        }
        g->height = height;
        annotationChanged(owner);
    }
    VX_GUARD_END_VOID
}
