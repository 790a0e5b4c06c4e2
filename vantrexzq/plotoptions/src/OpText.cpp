#include <zqplotoptions/OpText.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

OpText::~OpText() = default;

VexTextID_t OpText::create() const
{
    if (text.empty())
        return 0;
    const VexTextID_t id = VexUtilTextCreate(static_cast<CoordSys_e>(coordSys), x, y,
                                             static_cast<Units_e>(sizeUnits), height, text.c_str());
    applyStyle(id);
    return id;
}

void OpText::applyStyle(VexTextID_t id) const
{
    if (id == 0)
        return;
    VexUtilTextSetCoordSysAndUnits(id, static_cast<CoordSys_e>(coordSys), static_cast<Units_e>(sizeUnits));
    VexUtilTextSetAnchor(id, static_cast<TextAnchor_e>(anchor));
    VexUtilTextSetAnchorPos(id, x, y, 0.0);
    VexUtilTextSetHeight(id, height);
    VexUtilTextSetAngle(id, angle);
    VexUtilTextSetColor(id, color);
    VexUtilTextSetFont(id, static_cast<Font_e>(font));
    if (boxMargin >= 0.0)
        VexUtilTextBoxSetMargin(id, boxMargin);
    VexUtilTextBoxSetType(id, static_cast<TextBox_e>(boxType));
    if (boxType > 0) {
        VexUtilTextBoxSetColor(id, boxColor);
        VexUtilTextBoxSetLineThickness(id, boxLineThickness);
        if (boxType == 1)
            VexUtilTextBoxSetFillColor(id, boxFillColor);
    }
    VexUtilTextSetMacroFunctionCmd(id, macroCmd.c_str());
}

void OpText::setPosition(double px, double py, double, int textAnchor)
{
    anchor = textAnchor;
    x = px;
    y = py;
    coordSys = 1;
}

void OpText::setStyle(int textColor, int textFont, int units, int box, double textAngle, double textHeight)
{
    color = textColor;
    font = textFont;
    sizeUnits = units;
    boxType = box;
    angle = textAngle;
    height = textHeight;
}

} // namespace vantrexzq
