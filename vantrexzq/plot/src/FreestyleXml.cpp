// The XML sections of the manual XY pages: Page, Frame and Map.
#include <zqplot/ZqPage.h>

#include <zqplotoptions/PlotXml.h>

#include <zqxy/XYEntity.h>

#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

namespace {

// The text with the engine's macro variables expanded when it holds "|";
// unchanged when it holds none or the expansion fails.
std::string expandMacroVariables(const std::string& text)
{
    if (text.find('|') == std::string::npos)
        return text;
    char* expanded = nullptr;
    if (!VexAppMacroExpandMacroVariables(text.c_str(), &expanded) || !expanded)
        return text;
    std::string result(expanded);
    VexUtilStringDealloc(&expanded);
    return result;
}

} // namespace

void ZqMap::writeXML(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlMap);
    writeXMLInt(file, XmlActiveXyIndex, dataSetIndex);
    writeXMLCData(file, XmlXYFile, dataSetName.c_str());
    writeXMLString(file, XmlEntity, entity ? entity->key() : entityName + "," + std::to_string(entityLevel));
    writeXMLText(file, XmlXVar, xVariable.c_str());
    writeXMLText(file, XmlYVar, yVariable.c_str());
    writeXMLInt(file, XmlYAxis, yAxis);
    style.writeXML(file);
    writeXMLCloseTag(file, XmlMap);
}

bool ZqMap::readXML(XMLFile& file)
{
    needsDefaultStyle = false;
    int indexRead = 0;
    XmlSectionHandlers handlers;
    handlers.open = [this, &file](int id) { return id != XmlMappingStyle || style.readXML(file); };
    handlers.text = [this, &indexRead](const std::string& raw, int element) {
        const std::string text = plotxml::trimmed(raw);
        if (text.empty())
            return;
        switch (element) {
        case XmlActiveXyIndex:
            indexRead = plotxml::leadingInt(text);
            setDataSetByIndex(indexRead);
            break;
        case XmlXYFile:
            // A saved index that binds no data set falls back on the name.
            if (indexRead == 0 || !dataSet)
                setDataSetByName(expandMacroVariables(text));
            break;
        case XmlEntity: {
            const std::size_t comma = text.find(',');
            entityName = text.substr(0, comma);
            entityLevel = comma == std::string::npos ? 0 : plotxml::leadingInt(text.substr(comma + 1));
            setEntityByName(entityName, entityLevel);
            break;
        }
        case XmlXVar:
            xVariable = text;
            break;
        case XmlYVar:
            yVariable = text;
            break;
        case XmlYAxis:
            yAxis = plotxml::leadingInt(text);
            break;
        default:
            break;
        }
    };
    return readXmlSection(file, XmlMap, handlers);
}

void ZqFrame::writeXML(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlFrame);
    writeXMLDouble(file, XmlXPos, x, -1);
    writeXMLDouble(file, XmlYPos, y, -1);
    writeXMLDouble(file, XmlHeight, height, -1);
    writeXMLDouble(file, XmlWidth, width, -1);
    writeXMLBool(file, XmlLineLayer, lineLayer);
    writeXMLBool(file, XmlSymbolLayer, symbolLayer);
    for (const auto& map : maps)
        if (map->isValid())
            map->writeXML(file);
    axesStyles.writeXML(file);
    writeXMLCloseTag(file, XmlFrame);
}

bool ZqFrame::readXML(XMLFile& file)
{
    XmlSectionHandlers handlers;
    handlers.open = [this, &file](int id) {
        if (id == XmlMap)
            return addMap()->readXML(file);
        return id != XmlAxisStyle || axesStyles.readXML(file);
    };
    handlers.text = [this](const std::string& text, int element) {
        const std::string word = plotxml::upperTrimmed(text);
        if (word.empty())
            return;
        switch (element) {
        case XmlXPos:
            x = plotxml::leadingDouble(text);
            break;
        case XmlYPos:
            y = plotxml::leadingDouble(text);
            break;
        case XmlHeight:
            height = plotxml::leadingDouble(text);
            break;
        case XmlWidth:
            width = plotxml::leadingDouble(text);
            break;
        case XmlLineLayer:
            lineLayer = parseXMLBool(word);
            break;
        case XmlSymbolLayer:
            symbolLayer = parseXMLBool(word);
            break;
        default:
            break;
        }
    };
    return readXmlSection(file, XmlFrame, handlers);
}

void ZqPage::writeXML(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlPage);
    for (const auto& frame : frames)
        frame->writeXML(file);
    writeXMLCloseTag(file, XmlPage);
}

bool ZqPage::readXML(XMLFile& file)
{
    XmlSectionHandlers handlers;
    handlers.open = [this, &file](int id) { return id != XmlFrame || addFrame()->readXML(file); };
    return readXmlSection(file, XmlPage, handlers);
}

} // namespace vantrexzq
