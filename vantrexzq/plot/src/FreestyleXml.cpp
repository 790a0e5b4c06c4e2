// The XML sections of the manual XY pages: Page, Frame and Map.
#include <zqplot/ZqPage.h>

#include "PlotXml.h"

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
    plotxml::SectionReader reader(file);
    while (true) {
        switch (reader.next()) {
        case plotxml::SectionReader::EndOfFile:
            return true;
        case plotxml::SectionReader::Error:
            return false;
        case plotxml::SectionReader::Open:
            if (reader.id() == XmlMappingStyle && !style.readXML(file))
                return false;
            break;
        case plotxml::SectionReader::Close:
            if (reader.id() == XmlMap)
                return true;
            break;
        case plotxml::SectionReader::Text: {
            const std::string text = plotxml::trimmed(reader.text());
            if (text.empty())
                break;
            switch (reader.current()) {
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
                const std::string name = text.substr(0, comma);
                const int level = comma == std::string::npos ? 0 : plotxml::leadingInt(text.substr(comma + 1));
                entityName = name;
                entityLevel = level;
                setEntityByName(name, level);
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
            break;
        }
        }
    }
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
    plotxml::SectionReader reader(file);
    while (true) {
        switch (reader.next()) {
        case plotxml::SectionReader::EndOfFile:
            return true;
        case plotxml::SectionReader::Error:
            return false;
        case plotxml::SectionReader::Open:
            if (reader.id() == XmlMap && !addMap()->readXML(file))
                return false;
            if (reader.id() == XmlAxisStyle && !axesStyles.readXML(file))
                return false;
            break;
        case plotxml::SectionReader::Close:
            if (reader.id() == XmlFrame)
                return true;
            break;
        case plotxml::SectionReader::Text: {
            const std::string word = plotxml::upperTrimmed(reader.text());
            if (word.empty())
                break;
            switch (reader.current()) {
            case XmlXPos:
                x = plotxml::leadingDouble(reader.text());
                break;
            case XmlYPos:
                y = plotxml::leadingDouble(reader.text());
                break;
            case XmlHeight:
                height = plotxml::leadingDouble(reader.text());
                break;
            case XmlWidth:
                width = plotxml::leadingDouble(reader.text());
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
            break;
        }
        }
    }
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
    plotxml::SectionReader reader(file);
    while (true) {
        switch (reader.next()) {
        case plotxml::SectionReader::EndOfFile:
            return true;
        case plotxml::SectionReader::Error:
            return false;
        case plotxml::SectionReader::Open:
            if (reader.id() == XmlFrame && !addFrame()->readXML(file))
                return false;
            break;
        case plotxml::SectionReader::Close:
            if (reader.id() == XmlPage)
                return true;
            break;
        case plotxml::SectionReader::Text:
            break;
        }
    }
}

} // namespace vantrexzq
