#include <zqcorebase/XmlWriters.h>

#include <zqcorebase/XmlKeywords.h>

#include "XmlText.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace vantrexzq {

namespace {

constexpr int maximumPrecision = 300;

// One element line assembled per thread and reused, so that writing many
// small elements allocates nothing once it has grown.
std::string& scratch()
{
    thread_local std::string line;
    line.clear();
    return line;
}

void openTag(std::string& line, const std::string& name)
{
    line += '<';
    line += name;
    line += '>';
}

void closeTagLine(std::string& line, const std::string& name)
{
    line += "</";
    line += name;
    line += ">\n";
}

void writeElement(FileAbstract& file, int id, std::string_view text, bool escape)
{
    const std::string name = xmlKeywordName(id);
    std::string& line = scratch();
    openTag(line, name);
    if (escape)
        detail::appendEscapedXmlText(line, text);
    else
        line += text;
    closeTagLine(line, name);
    writeFileString(line, file);
}

std::string_view textOf(const char* text)
{
    return text ? std::string_view(text) : std::string_view();
}

} // namespace

void writeXMLHeader(FileAbstract& file)
{
    writeFileString("<?xml version='1.0' ?>\n", file);
}

void writeXMLOpenTag(FileAbstract& file, int id)
{
    std::string& line = scratch();
    openTag(line, xmlKeywordName(id));
    line += '\n';
    writeFileString(line, file);
}

void writeXMLCloseTag(FileAbstract& file, int id)
{
    std::string& line = scratch();
    closeTagLine(line, xmlKeywordName(id));
    writeFileString(line, file);
}

void writeXMLText(FileAbstract& file, int id, const char* text)
{
    writeElement(file, id, textOf(text), true);
}

void writeXMLString(FileAbstract& file, int id, const std::string& text)
{
    writeElement(file, id, text, true);
}

void writeXMLCData(FileAbstract& file, int id, const char* text)
{
    const std::string_view content = textOf(text);
    if (content.find("]]>") != std::string_view::npos) {
        writeElement(file, id, content, true);
        return;
    }
    const std::string name = xmlKeywordName(id);
    std::string& line = scratch();
    openTag(line, name);
    line += "<![CDATA[";
    line += content;
    line += "]]>";
    closeTagLine(line, name);
    writeFileString(line, file);
}

void writeXMLInt(FileAbstract& file, int id, int value)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    writeElement(file, id, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)), false);
}

void writeXMLDouble(FileAbstract& file, int id, double value, int precision)
{
    char digits[1024];
    const auto result = precision < 0
        ? std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::general, 6)
        : std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::fixed,
                        std::min(precision, maximumPrecision));
    writeElement(file, id, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)), false);
}

void writeXMLBool(FileAbstract& file, int id, bool value)
{
    writeElement(file, id, value ? "YES" : "NO", false);
}

void writeXMLHeader(const FileHandle& file)
{
    if (file)
        writeXMLHeader(*file);
}

void writeXMLOpenTag(const FileHandle& file, int id)
{
    if (file)
        writeXMLOpenTag(*file, id);
}

void writeXMLCloseTag(const FileHandle& file, int id)
{
    if (file)
        writeXMLCloseTag(*file, id);
}

void writeXMLText(const FileHandle& file, int id, const char* text)
{
    if (file)
        writeXMLText(*file, id, text);
}

void writeXMLString(const FileHandle& file, int id, const std::string& text)
{
    if (file)
        writeXMLString(*file, id, text);
}

void writeXMLCData(const FileHandle& file, int id, const char* text)
{
    if (file)
        writeXMLCData(*file, id, text);
}

void writeXMLInt(const FileHandle& file, int id, int value)
{
    if (file)
        writeXMLInt(*file, id, value);
}

void writeXMLDouble(const FileHandle& file, int id, double value, int precision)
{
    if (file)
        writeXMLDouble(*file, id, value, precision);
}

void writeXMLBool(const FileHandle& file, int id, bool value)
{
    if (file)
        writeXMLBool(*file, id, value);
}

} // namespace vantrexzq
