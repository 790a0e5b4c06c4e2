#include <zqgridreaders/UserDefinedWells.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/WellFromCells.h>
#include <zqgrid/WellStates.h>

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <cstdlib>
#include <sstream>

namespace vantrexzq {

namespace {

// The element name of an opening tag; empty for a comment or a
// self-closing tag, which open nothing.
std::string openedName(const std::string& tag)
{
    if (tag.empty() || tag.rfind("!--", 0) == 0 || tag.back() == '/')
        return std::string();
    return tag.substr(0, tag.find_first_of(" \t"));
}

// The next token trimmed of blanks; false at the end of the input.
bool nextToken(XMLFile& reader, std::string& text, int& kind)
{
    if (!reader.readToken(text, kind))
        return false;
    text = trimmedCopy(text, " \t\r\n");
    return true;
}

// Integers separated by white space; false for any other token.
bool readIntegers(const std::string& text, std::vector<std::int32_t>& values)
{
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        char* end = nullptr;
        const long value = std::strtol(word.c_str(), &end, 10);
        if (*end != '\0')
            return false;
        values.push_back(static_cast<std::int32_t>(value));
    }
    return true;
}

} // namespace

void writeUserDefinedWells(FileAbstract& file, const WellStates& states)
{
    std::vector<const WellNodes*> wells;
    for (const auto& well : states.wells())
        if (well && well->isDefinedByCells())
            wells.push_back(well.get());
    if (wells.empty())
        return;
    writeXMLOpenTag(file, XmlUserDefinedWells);
    writeXMLInt(file, XmlVersion, 1);
    for (const WellNodes* well : wells) {
        writeXMLOpenTag(file, XmlUserDefinedWell);
        writeXMLString(file, XmlName, well->getName());
        writeXMLOpenTag(file, XmlNodes);
        for (const NodeCell& node : well->getNodeCells()) {
            std::string text;
            for (const std::int32_t value : {node.i, node.j, node.k, node.grid, node.branch})
                text += std::to_string(value) + " ";
            writeXMLString(file, XmlNode, text);
        }
        writeXMLCloseTag(file, XmlNodes);
        writeXMLCloseTag(file, XmlUserDefinedWell);
    }
    writeXMLCloseTag(file, XmlUserDefinedWells);
}

bool readUserDefinedWells(XMLFile& reader, std::vector<UserDefinedWellRecord>& records)
{
    std::string text;
    int kind = 0;
    while (nextToken(reader, text, kind)) {
        if (kind == XmlOpenTagToken) {
            const std::string name = openedName(text);
            if (name.empty())
                continue;
            if (reader.openElement(name) == XmlUserDefinedWell) {
                UserDefinedWellRecord record;
                if (!readUserDefinedWell(reader, record))
                    return false;
                records.push_back(std::move(record));
            }
        } else if (kind == XmlCloseTagToken) {
            if (!reader.closeElement(text))
                return false;
            if (xmlKeywordId(text) == XmlUserDefinedWells)
                return true;
        }
    }
    return true;
}

bool readUserDefinedWell(XMLFile& reader, UserDefinedWellRecord& record)
{
    std::string text;
    int kind = 0;
    while (nextToken(reader, text, kind)) {
        if (kind == XmlOpenTagToken) {
            const std::string name = openedName(text);
            if (!name.empty() && reader.openElement(name) == XmlNodes
                && !readUserDefinedWellNodes(reader, record.nodes))
                return false;
        } else if (kind == XmlCloseTagToken) {
            if (!reader.closeElement(text))
                return false;
            if (xmlKeywordId(text) == XmlUserDefinedWell)
                return !record.name.empty();
        } else if (kind == XmlTextToken && reader.currentElement() == XmlName) {
            if (text.empty())
                return false;
            record.name = text;
        }
    }
    return true;
}

bool readUserDefinedWellNodes(XMLFile& reader, std::vector<UserDefinedWellNode>& nodes)
{
    std::string text;
    int kind = 0;
    while (nextToken(reader, text, kind)) {
        if (kind == XmlOpenTagToken) {
            const std::string name = openedName(text);
            if (!name.empty())
                reader.openElement(name);
        } else if (kind == XmlCloseTagToken) {
            if (!reader.closeElement(text))
                return false;
            if (xmlKeywordId(text) == XmlNodes)
                return true;
        } else if (kind == XmlTextToken && reader.currentElement() == XmlNode) {
            std::vector<std::int32_t> values;
            if (!readIntegers(text, values) || values.size() != 5)
                return false;
            nodes.push_back({values[0], values[1], values[2], values[3], values[4]});
        }
    }
    return true;
}

WellDefinition wellDefinitionOf(const std::string& name, const UserDefinedWellRecord& record)
{
    WellDefinition definition;
    definition.name = name;
    for (const UserDefinedWellNode& node : record.nodes) {
        WellNodeDefinition point;
        point.i = node.i;
        point.j = node.j;
        point.k = node.k;
        point.geometry = node.grid;
        definition.nodes.push_back(point);
    }
    return definition;
}

void createUserDefinedWell(const std::string& name, WellNodes& well, OpGrid& grid,
                           const UserDefinedWellRecord& record)
{
    buildWellFromCells(name, well, grid, wellDefinitionOf(name, record));
    // A node that found no cell has no position either.
    for (const auto& node : well.getNodes())
        if (!node->getCellHandle())
            node->setPositionSet(false);
}

} // namespace vantrexzq
