#include "TestAnnotations.h"

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexUtil.h>

#include <sstream>

using namespace vantrexzq;

namespace xytest {

namespace {

std::string engineText(char* text)
{
    std::string result = text ? text : "";
    VexUtilStringDealloc(&text);
    return result;
}

// The content of the one "String" element of the element just opened, up
// to its closing tag (the element stack kept as section readers keep it).
bool readStringElement(XMLFile& file, std::string& content)
{
    std::string token;
    int kind = 0;
    int depth = 1;
    while (depth > 0 && file.readToken(token, kind)) {
        if (kind == XmlOpenTagToken) {
            file.openElement(token);
            ++depth;
        } else if (kind == XmlCloseTagToken) {
            if (!file.closeElement(token))
                return false;
            --depth;
        } else if (kind == XmlTextToken && file.currentElement() == XmlString) {
            content = token;
        }
    }
    return depth == 0;
}

} // namespace

void TestText::create() const
{
    const VexTextID_t text = VexUtilTextCreate(coord == 0 ? CoordSys_Grid : CoordSys_Frame, xPosition, yPosition,
                                               Units_Frame, 3.0, string.c_str());
    if (text) {
        VexUtilTextSetAnchor(text, static_cast<TextAnchor_e>(anchorValue));
        VexUtilTextSetMacroFunctionCmd(text, command.c_str());
    }
}

void TestText::writeXML(FileAbstract& file) const
{
    std::ostringstream fields;
    fields << coord << ';' << xPosition << ';' << yPosition << ';' << anchorValue << ';' << command << ';' << string;
    writeXMLOpenTag(file, XmlText);
    writeXMLString(file, XmlString, fields.str());
    writeXMLCloseTag(file, XmlText);
}

bool TestText::readXML(XMLFile& file)
{
    std::string content;
    if (!readStringElement(file, content))
        return false;
    std::istringstream fields(content);
    char separator = 0;
    fields >> coord >> separator >> xPosition >> separator >> yPosition >> separator >> anchorValue >> separator;
    std::getline(fields, command, ';');
    std::getline(fields, string);
    return true;
}

VexGeomID_t TestGeometry::create() const
{
    const VexGeomID_t geometry =
        VexUtilGeomRectangleCreate(coord == 0 ? CoordSys_Grid : CoordSys_Frame, ax, ay, w, h);
    if (geometry) {
        VexUtilGeomSetIsFilled(geometry, filled ? TRUE : FALSE);
        VexUtilGeomSetFillColor(geometry, fill);
        TestAnnotationFactory::fills()[geometry] = filled ? fill : -1;
    }
    return geometry;
}

void TestGeometry::writeXML(FileAbstract& file) const
{
    std::ostringstream fields;
    fields << typeValue << ';' << coord << ';' << filled << ';' << fill << ';' << ax << ';' << ay << ';' << w << ';'
           << h << ';' << command;
    writeXMLOpenTag(file, XmlGeometry);
    writeXMLString(file, XmlString, fields.str());
    writeXMLCloseTag(file, XmlGeometry);
}

bool TestGeometry::readXML(XMLFile& file)
{
    std::string content;
    if (!readStringElement(file, content))
        return false;
    std::istringstream fields(content);
    char separator = 0;
    fields >> typeValue >> separator >> coord >> separator >> filled >> separator >> fill >> separator >> ax >>
        separator >> ay >> separator >> w >> separator >> h >> separator;
    std::getline(fields, command);
    return true;
}

std::unique_ptr<StoredText> TestAnnotationFactory::textFromEngine(VexTextID_t text) const
{
    auto stored = std::make_unique<TestText>();
    stored->coord = VexUtilTextGetPositionCoordSys(text) == CoordSys_Grid ? 0 : 1;
    VexUtilTextGetXYPos(text, &stored->xPosition, &stored->yPosition);
    stored->anchorValue = static_cast<int>(VexUtilTextGetAnchor(text));
    char* string = nullptr;
    VexUtilTextGetString(text, &string);
    stored->string = engineText(string);
    char* command = nullptr;
    VexUtilTextGetMacroFunctionCmd(text, &command);
    stored->command = engineText(command);
    return stored;
}

std::unique_ptr<StoredGeometry> TestAnnotationFactory::geometryFromEngine(VexGeomID_t geometry) const
{
    if (VexUtilGeomGetType(geometry) != GeomType_Rectangle)
        return nullptr;
    auto stored = std::make_unique<TestGeometry>();
    double z = 0.0;
    VexUtilGeomGetAnchorPos(geometry, &stored->ax, &stored->ay, &z);
    VexUtilGeomRectangleGetSize(geometry, &stored->w, &stored->h);
    const auto found = fills().find(geometry);
    stored->filled = found != fills().end() && found->second >= 0;
    stored->fill = stored->filled ? found->second : 0;
    char* command = nullptr;
    VexUtilGeomGetMacroFunctionCmd(geometry, &command);
    stored->command = engineText(command);
    return stored;
}

std::map<VexGeomID_t, int>& TestAnnotationFactory::fills()
{
    static std::map<VexGeomID_t, int> map;
    return map;
}

} // namespace xytest
