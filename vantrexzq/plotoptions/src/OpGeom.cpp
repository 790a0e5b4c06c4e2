#include <zqplotoptions/OpGeom.h>

#include <zqplotoptions/PlotXml.h>
#include <zqplotoptions/XmlValueNames.h>

#include <zqcore/EngineLock.h>

#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

namespace {

// The value's name; empty for a value without one.
std::string nameOrEmpty(XmlValueTable table, int value)
{
    const std::string name = xmlValueName(table, value);
    return name == "#ERROR#" ? std::string() : name;
}

struct EngineString {
    char* text = nullptr;
    ~EngineString()
    {
        if (text)
            VexUtilStringDealloc(&text);
    }
};

} // namespace

OpGeom::OpGeom(VexGeomID_t geometry)
{
    captureFrom(geometry);
}

OpGeom::~OpGeom() = default;

void OpGeom::captureFrom(VexGeomID_t id)
{
    ZQAppLock lock;
    imageFile.clear();
    macroCmd.clear();
    if (VexUtilGeomIsValid(id) != TRUE)
        return;
    geomType = static_cast<int>(VexUtilGeomGetType(id));
    color = static_cast<int>(VexUtilGeomGetColor(id));
    isFilled = VexUtilGeomGetIsFilled(id) == TRUE;
    if (isFilled)
        fillColor = static_cast<int>(VexUtilGeomGetFillColor(id));
    VexUtilGeomGetAnchorPos(id, &x, &y, &z);
    EngineString command;
    if (VexUtilGeomGetMacroFunctionCmd(id, &command.text) == TRUE && command.text)
        macroCmd = command.text;
    switch (geomType) {
    case GeomType_Rectangle:
        VexUtilGeomRectangleGetSize(id, &width, &height);
        break;
    case GeomType_Square:
        width = height = VexUtilGeomSquareGetSize(id);
        break;
    case GeomType_Circle:
        width = height = VexUtilGeomCircleGetRadius(id);
        break;
    case GeomType_Ellipse:
        VexUtilGeomEllipseGetSize(id, &width, &height);
        numEllipsePoints = VexUtilGeomEllipseGetNumPoints(id);
        break;
    case GeomType_Image: {
        EngineString file;
        if (VexUtilGeomImageGetFileName(id, &file.text) == TRUE && file.text)
            imageFile = file.text;
        resizeFilter = VexUtilGeomImageGetResizeFilter(id);
        VexUtilGeomImageGetSize(id, &width, &height);
        break;
    }
    default:
        break;
    }
}

VexGeomID_t OpGeom::create() const
{
    ZQAppLock lock;
    const auto system = static_cast<CoordSys_e>(coordSys);
    VexGeomID_t id = 0;
    switch (geomType) {
    case GeomType_Rectangle:
        id = VexUtilGeomRectangleCreate(system, x, y, width, height);
        break;
    case GeomType_Square:
        id = VexUtilGeomSquareCreate(system, x, y, width);
        break;
    case GeomType_Circle:
        id = VexUtilGeomCircleCreate(system, x, y, width);
        break;
    case GeomType_Ellipse:
        id = VexUtilGeomEllipseCreate(system, x, y, width, height);
        if (id != 0)
            VexUtilGeomEllipseSetNumPoints(id, numEllipsePoints);
        break;
    case GeomType_Image:
        id = VexUtilGeomImageCreate(imageFile.c_str(), x, y, width);
        if (id != 0) {
            VexUtilGeomSetAnchorPos(id, x, y, z);
            VexUtilGeomImageSetResizeFilter(id, resizeFilter);
            VexUtilGeomImageSetUseRatio(id, useRatio ? TRUE : FALSE);
            VexUtilGeomImageSetHeight(id, height);
            VexUtilGeomImageSetWidth(id, width);
        }
        break;
    default:
        return 0;
    }
    if (id == 0)
        return 0;
    VexUtilGeomSetPositionCoordSys(id, system);
    if (geomType != GeomType_Image) {
        VexUtilGeomSetColor(id, color);
        VexUtilGeomSetLinePattern(id, static_cast<LinePattern_e>(linePattern));
        VexUtilGeomSetLineThickness(id, lineThickness);
        VexUtilGeomSetPatternLength(id, patternLength);
        VexUtilGeomSetIsFilled(id, isFilled ? TRUE : FALSE);
        if (isFilled)
            VexUtilGeomSetFillColor(id, fillColor);
    }
    VexUtilGeomSetMacroFunctionCmd(id, macroCmd.c_str());
    return id;
}

bool OpGeom::sameAs(const OpGeom& other) const
{
    if (this == &other)
        return true;
    return coordSys == other.coordSys && imageFile == other.imageFile && isFilled == other.isFilled &&
           fillColor == other.fillColor && resizeFilter == other.resizeFilter && height == other.height &&
           color == other.color && lineThickness == other.lineThickness && linePattern == other.linePattern &&
           patternLength == other.patternLength && numEllipsePoints == other.numEllipsePoints &&
           useRatio == other.useRatio && geomType == other.geomType && width == other.width && x == other.x &&
           y == other.y && z == other.z;
}

void OpGeom::setRectangle(double px, double py, double w, double h)
{
    geomType = GeomType_Rectangle;
    coordSys = 0;
    x = px;
    y = py;
    width = w;
    height = h;
}

void OpGeom::setFillColor(int fill)
{
    isFilled = true;
    fillColor = fill;
}

void OpGeom::writeXML(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlGeometry);
    writeXMLCData(file, XmlName, macroCmd.c_str());
    writeXMLString(file, XmlType, xmlValueName(XmlValueTable::GeometryType, geomType));
    writeXMLString(file, XmlCoordSystem, xmlValueName(XmlValueTable::CoordSystem, coordSys));
    writeXMLString(file, XmlColor, nameOrEmpty(XmlValueTable::Color, color));
    writeXMLString(file, XmlPattern, nameOrEmpty(XmlValueTable::LinePattern, linePattern));
    writeXMLDouble(file, XmlPatternLength, patternLength, -1);
    writeXMLDouble(file, XmlLineThickness, lineThickness, -1);
    writeXMLInt(file, XmlIsFilled, isFilled ? 1 : 0);
    if (isFilled)
        writeXMLString(file, XmlFillColor, nameOrEmpty(XmlValueTable::Color, fillColor));
    writeXMLDouble(file, XmlXPos, x, -1);
    writeXMLDouble(file, XmlYPos, y, -1);
    writeXMLDouble(file, XmlZPos, z, -1);
    writeXMLDouble(file, XmlHeight, height, -1);
    writeXMLDouble(file, XmlWidth, width, -1);
    if (geomType == GeomType_Ellipse)
        writeXMLInt(file, XmlSize, numEllipsePoints);
    if (geomType == GeomType_Image) {
        writeXMLCData(file, XmlFile, imageFile.c_str());
        writeXMLString(file, XmlFilter, xmlValueName(XmlValueTable::ImageFilter, resizeFilter));
        writeXMLBool(file, XmlUseRatio, useRatio);
    }
    writeXMLCloseTag(file, XmlGeometry);
}

bool OpGeom::readXML(XMLFile& file)
{
    XmlSectionHandlers handlers;
    handlers.text = [this](const std::string& raw, int element) {
        const std::string upper = plotxml::upperTrimmed(raw);
        if (upper.empty())
            return;
        switch (element) {
        case XmlFile:
            // Trimmed, in its own letter case: file names are case-sensitive here.
            imageFile = plotxml::trimmed(raw);
            break;
        case XmlXPos:
            x = plotxml::leadingDouble(upper);
            break;
        case XmlYPos:
            y = plotxml::leadingDouble(upper);
            break;
        case XmlZPos:
            z = plotxml::leadingDouble(upper);
            break;
        case XmlHeight:
            height = plotxml::leadingDouble(upper);
            break;
        case XmlWidth:
            width = plotxml::leadingDouble(upper);
            break;
        case XmlPatternLength:
            patternLength = plotxml::leadingDouble(upper);
            break;
        case XmlLineThickness:
            lineThickness = plotxml::leadingDouble(upper);
            break;
        case XmlSize:
            numEllipsePoints = plotxml::leadingInt(upper);
            break;
        case XmlType:
            geomType = xmlValueOf(XmlValueTable::GeometryType, upper);
            break;
        case XmlCoordSystem:
            coordSys = xmlValueOf(XmlValueTable::CoordSystem, upper);
            break;
        case XmlColor:
            color = xmlValueOf(XmlValueTable::Color, upper);
            break;
        case XmlFillColor:
            fillColor = xmlValueOf(XmlValueTable::Color, upper);
            break;
        case XmlPattern:
            linePattern = xmlValueOf(XmlValueTable::LinePattern, upper);
            break;
        case XmlFilter:
            resizeFilter = xmlValueOf(XmlValueTable::ImageFilter, upper);
            break;
        case XmlIsFilled:
            isFilled = parseXMLBool(upper);
            break;
        case XmlUseRatio:
            useRatio = parseXMLBool(upper);
            break;
        case XmlName:
            macroCmd = raw;
            break;
        default:
            break;
        }
    };
    return readXmlSection(file, XmlGeometry, handlers);
}

} // namespace vantrexzq
