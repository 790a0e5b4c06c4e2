// Text annotations of the current frame.
#include "core/Api.h"
#include "core/ArgList.h"
#include "core/Enums.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Values.h"
#include "core/VecMath.h"
#include "model/Annotations.h"
#include "model/ModelState.h"
#include "style/StyleState.h"

#include <cmath>

using namespace vx;

namespace {

bool validTextSystem(LgIndex_t c)
{
    return c == CoordSys_Grid || c == CoordSys_Frame || c == CoordSys_FrameOffset;
}

bool validUnits(LgIndex_t u)
{
    return u == Units_Grid || u == Units_Frame || u == Units_Point;
}

// sys and units as integers: they become enumerations once checked.
Text *newText(const char *functionName, LgIndex_t sys, double x, double y, LgIndex_t units, double height,
              const char *string)
{
    if (!string) {
        failCall(functionName, "the text is null.");
        return nullptr;
    }
    if (!validTextSystem(sys)) {
        failCall(functionName, "unknown position coordinate system " + std::to_string(sys) + ".");
        return nullptr;
    }
    if (!validUnits(units)) {
        failCall(functionName, "unknown size units " + std::to_string(units) + ".");
        return nullptr;
    }
    if (!(height > 0.0) || !std::isfinite(height) || !std::isfinite(x) || !std::isfinite(y)) {
        failCall(functionName, "the position must be finite and the height above 0.");
        return nullptr;
    }
    Text *t = addText(functionName);
    if (!t)
        return nullptr;
    t->text = string;
    t->coordSys = sys == CoordSys_FrameOffset ? CoordSys_Frame : static_cast<CoordSys_e>(sys);
    t->x = x;
    t->y = y;
    t->sizeUnits = static_cast<Units_e>(units);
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

template <typename R, typename F>
R readText(VexTextID_t id, const char *functionName, R fallback, F &&read)
{
    const Text *t = findText(id, functionName);
    return t ? read(*t) : fallback;
}

} // namespace

VexTextID_t VexUtilTextCreate(CoordSys_e positionCoordSys, double x, double y, Units_e heightUnits, double height,
                              const char *text)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Text *t = newText(__func__, enumInteger(positionCoordSys), x, y, enumInteger(heightUnits), height, text);
    return t ? t->id : 0;
    VX_GUARD_END(0)
}

VexTextID_t VexUtilText3DCreate(double x, double y, double z, Units_e heightUnits, double height, const char *text)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!std::isfinite(z)) {
        failCall(__func__, "the position must be finite.");
        return 0;
    }
    Text *t = newText(__func__, CoordSys_Grid, x, y, enumInteger(heightUnits), height, text);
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
    const LgIndex_t sys = args.integer("PositionCoordSys").value_or(CoordSys_Frame);
    const LgIndex_t units = args.integer("SizeUnits").value_or(Units_Point);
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
        failCall(__func__, "a font, anchor or box type is out of range.");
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
        return toBoolean(failCall(__func__, "the address of the result is null."));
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
    if (!allFinite({x, y, z})) {
        failCall(__func__, "the position must be finite.");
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
    if (!enumWithin(anchor, TextAnchor_Left, TextAnchor_HeadRight)) {
        failCall(__func__, "unknown anchor " + std::to_string(enumInteger(anchor)) + ".");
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
        failCall(__func__, "the angle must be finite.");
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
    if (!enumWithin(font, Font_Helvetica, Font_CourierBold)) {
        failCall(__func__, "unknown font " + std::to_string(enumInteger(font)) + ".");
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
        failCall(__func__, "the height must be above 0.");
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
        failCall(__func__, "the line spacing must not be negative.");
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
    if (!validTextSystem(enumInteger(positionCoordSys)) || !validUnits(enumInteger(heightUnits)))
        return toBoolean(failCall(__func__, "unknown coordinate system or size units."));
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
    if (!enumWithin(boxType, TextBox_None, TextBox_Hollow)) {
        failCall(__func__, "unknown box type " + std::to_string(enumInteger(boxType)) + ".");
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
        failCall(__func__, "the line thickness must not be negative.");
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
        failCall(__func__, "the margin must not be negative.");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.boxMargin = margin; });
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilTextGetMacroFunctionCmd(VexTextID_t text, char **command)
{
    VX_GUARD_BEGIN
    if (!command)
        return toBoolean(failCall(__func__, "the address of the result is null."));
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
        failCall(__func__, "the zone or map number must not be negative.");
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
        failCall(__func__, "the scope is 0 (global) or 1 (local).");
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
        failCall(__func__, "the clipping is 0 (viewport) or 1 (frame).");
        return;
    }
    changeText(text, __func__, [&](Text &t) { t.clipping = clipping; });
    VX_GUARD_END_VOID
}
