#include <zqplotoptions/OpText.h>

#include <zqplotoptions/PlotXml.h>
#include <zqplotoptions/XmlValueNames.h>

#include <zqcore/EngineLock.h>

#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

double clampedNumberOf(const std::string& text, double low, double high)
{
    return std::clamp(plotxml::leadingDouble(text), low, high);
}

// The value's name; empty for a value without one.
std::string nameOrEmpty(XmlValueTable table, int value)
{
    const std::string name = xmlValueName(table, value);
    return name == "#ERROR#" ? std::string() : name;
}

// An engine text freed when the holder goes.
struct EngineString {
    char* text = nullptr;
    ~EngineString()
    {
        if (text)
            VexUtilStringDealloc(&text);
    }
};

template <typename T>
bool assignIfDifferent(T& target, const T& value)
{
    // A NaN never equals, so it always counts as a change.
    if (target == value)
        return false;
    target = value;
    return true;
}

const char* const kGeneratedMarkers[] = {"&(AUXFRAME:ZQ_ORIENTAXIS)",   "&(AUXFRAME:ZQ_LEGEND)",
                                         "&(AUXFRAME:ZQ_NNCLEGEND)",    "&(AUXFRAME:ZQ_STREAMLEGEND)",
                                         "&(AUXFRAME:ZQ_BUBBLELEGEND)", "&(AUXFRAME:ZQ_INACTIVELEGEND)"};

} // namespace

OpText::OpText(VexTextID_t textId)
{
    captureFrom(textId);
}

OpText::~OpText() = default;

void OpText::captureFrom(VexTextID_t id)
{
    ZQAppLock lock;
    text.clear();
    macroCmd.clear();
    if (VexUtilTextIsValid(id) != TRUE)
        return;
    anchor = static_cast<int>(VexUtilTextGetAnchor(id));
    angle = VexUtilTextGetAngle(id);
    color = static_cast<int>(VexUtilTextGetColor(id));
    coordSys = static_cast<int>(VexUtilTextGetPositionCoordSys(id));
    font = static_cast<int>(VexUtilTextGetFont(id));
    height = VexUtilTextGetHeight(id);
    sizeUnits = static_cast<int>(VexUtilTextGetSizeUnits(id));
    boxType = static_cast<int>(VexUtilTextBoxGetType(id));
    boxMargin = VexUtilTextBoxGetMargin(id);
    if (boxType > 0) {
        boxColor = static_cast<int>(VexUtilTextBoxGetColor(id));
        boxFillColor = static_cast<int>(VexUtilTextBoxGetFillColor(id));
        boxLineThickness = VexUtilTextBoxGetLineThickness(id);
    }
    VexUtilTextGetXYPos(id, &x, &y);
    EngineString string;
    if (VexUtilTextGetString(id, &string.text) == TRUE && string.text)
        text = string.text;
    EngineString command;
    if (VexUtilTextGetMacroFunctionCmd(id, &command.text) == TRUE && command.text)
        macroCmd = command.text;
}

VexTextID_t OpText::create() const
{
    if (text.empty())
        return 0;
    ZQAppLock lock;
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

bool OpText::copyStyleFrom(const OpText& other)
{
    bool changed = false;
    changed |= assignIfDifferent(sizeUnits, other.sizeUnits);
    changed |= assignIfDifferent(color, other.color);
    changed |= assignIfDifferent(font, other.font);
    changed |= assignIfDifferent(angle, other.angle);
    changed |= assignIfDifferent(height, other.height);
    changed |= assignIfDifferent(boxType, other.boxType);
    changed |= assignIfDifferent(x, other.x);
    changed |= assignIfDifferent(y, other.y);
    changed |= assignIfDifferent(anchor, other.anchor);
    changed |= assignIfDifferent(boxColor, other.boxColor);
    changed |= assignIfDifferent(boxFillColor, other.boxFillColor);
    changed |= assignIfDifferent(boxLineThickness, other.boxLineThickness);
    changed |= assignIfDifferent(boxMargin, other.boxMargin);
    changed |= assignIfDifferent(coordSys, other.coordSys);
    return changed;
}

void OpText::centreInFrame()
{
    ZQAppLock lock;
    if (coordSys == 1) {
        x = 50.0;
        y = 50.0;
        return;
    }
    double frameX = 0.0, frameY = 0.0, width = 0.0, frameHeight = 0.0;
    VexUtilFrameGetPosAndSize(&frameX, &frameY, &width, &frameHeight);
    x = width / 2.0;
    y = frameHeight / 2.0;
}

int OpText::getAnchorAlignment() const
{
    switch (anchor) {
    case 0:
        return 6;
    case 1:
        return 7;
    case 2:
        return 8;
    case 3:
    case 4:
    case 5:
        return anchor;
    case 6:
        return 0;
    case 7:
        return 1;
    default:
        return 2;
    }
}

void OpText::setAnchorFromAlignment(int alignment)
{
    switch (alignment) {
    case 0:
        anchor = 6;
        break;
    case 1:
        anchor = 7;
        break;
    case 3:
    case 4:
    case 5:
        anchor = alignment;
        break;
    case 6:
        anchor = 0;
        break;
    case 7:
        anchor = 1;
        break;
    case 8:
        anchor = 2;
        break;
    default:
        anchor = 8;
        break;
    }
}

bool OpText::isUserText() const
{
    for (const char* marker : kGeneratedMarkers)
        if (text == marker)
            return false;
    return true;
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

void OpText::writeXML(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlText);
    writeXMLCData(file, XmlString, text.c_str());
    writeXMLCData(file, XmlName, macroCmd.c_str());
    writeXMLString(file, XmlAnchor, nameOrEmpty(XmlValueTable::Anchor, anchor));
    writeXMLDouble(file, XmlXPos, x, -1);
    writeXMLDouble(file, XmlYPos, y, -1);
    writeXMLString(file, XmlCoordSystem, xmlValueName(XmlValueTable::CoordSystem, coordSys));
    writeXMLString(file, XmlColor, nameOrEmpty(XmlValueTable::Color, color));
    writeXMLDouble(file, XmlHeight, height, -1);
    writeXMLString(file, XmlUnits, xmlValueName(XmlValueTable::SizeUnits, sizeUnits));
    writeXMLDouble(file, XmlAngle, angle, -1);
    writeXMLString(file, XmlFont, xmlValueName(XmlValueTable::Font, font));
    writeXMLDouble(file, XmlMargin, boxMargin, -1);
    writeXMLOpenTag(file, XmlBox);
    writeXMLString(file, XmlType, xmlValueName(XmlValueTable::TextBox, boxType));
    if (boxType != 0) {
        writeXMLString(file, XmlColor, nameOrEmpty(XmlValueTable::Color, boxColor));
        writeXMLDouble(file, XmlLineThickness, boxLineThickness, -1);
        if (boxType == 1)
            writeXMLString(file, XmlFillColor, nameOrEmpty(XmlValueTable::Color, boxFillColor));
    }
    writeXMLCloseTag(file, XmlBox);
    writeXMLCloseTag(file, XmlText);
}

bool OpText::readXML(XMLFile& file)
{
    XmlSectionHandlers handlers;
    handlers.open = [this, &file](int id) { return id != XmlBox || readBox(file); };
    handlers.text = [this](const std::string& raw, int element) {
        const std::string upper = plotxml::upperTrimmed(raw);
        if (upper.empty())
            return;
        switch (element) {
        case XmlXPos:
            x = plotxml::leadingDouble(raw);
            break;
        case XmlYPos:
            y = plotxml::leadingDouble(raw);
            break;
        case XmlHeight:
            height = clampedNumberOf(raw, 0.01, 100.0);
            break;
        case XmlAngle:
            angle = clampedNumberOf(raw, -360.0, 360.0);
            break;
        case XmlMargin:
            boxMargin = clampedNumberOf(raw, -1.0, 2000.0);
            break;
        case XmlString:
            text = raw;
            break;
        case XmlName:
            macroCmd = raw;
            break;
        case XmlAnchor:
            anchor = xmlValueOf(XmlValueTable::Anchor, upper);
            break;
        case XmlColor:
            color = xmlValueOf(XmlValueTable::Color, upper);
            break;
        case XmlCoordSystem:
            coordSys = xmlValueOf(XmlValueTable::CoordSystem, upper);
            break;
        case XmlFont:
            font = xmlValueOf(XmlValueTable::Font, upper);
            break;
        case XmlUnits:
            sizeUnits = xmlValueOf(XmlValueTable::SizeUnits, upper);
            break;
        default:
            break;
        }
    };
    return readXmlSection(file, XmlText, handlers);
}

bool OpText::readBox(XMLFile& file)
{
    XmlSectionHandlers handlers;
    handlers.text = [this](const std::string& raw, int element) {
        const std::string upper = plotxml::upperTrimmed(raw);
        if (upper.empty())
            return;
        switch (element) {
        case XmlColor:
            boxColor = xmlValueOf(XmlValueTable::Color, upper);
            break;
        case XmlFillColor:
            boxFillColor = xmlValueOf(XmlValueTable::Color, upper);
            break;
        case XmlLineThickness:
            boxLineThickness = clampedNumberOf(raw, 0.02, 1.5);
            break;
        case XmlType:
            boxType = xmlValueOf(XmlValueTable::TextBox, upper);
            break;
        case XmlMargin:
            boxMargin = clampedNumberOf(raw, 0.0, 2000.0);
            break;
        default:
            break;
        }
    };
    return readXmlSection(file, XmlBox, handlers);
}

} // namespace vantrexzq
