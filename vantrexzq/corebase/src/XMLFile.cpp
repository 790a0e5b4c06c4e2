#include <zqcorebase/XMLFile.h>

#include <zqcorebase/FileMessages.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/XmlKeywords.h>

#include "XmlText.h"

namespace vantrexzq {

namespace {

constexpr std::string_view cdataOpening = "![CDATA[";
constexpr std::string_view cdataClosing = "]]>";
constexpr std::string_view blankCharacters = " \t\n\v\f\r";

bool isTokenDelimiter(char c)
{
    return c == '<' || c == '>' || c == '\n' || c == '\r';
}

} // namespace

XMLFile::XMLFile() = default;

XMLFile::~XMLFile() = default;

bool XMLFile::open(const char* path, const char* mode)
{
    setShowProgress(false);
    const bool opened = FileAbstract::open(path, mode);
    setBinary(false);
    return opened;
}

bool XMLFile::readToken(std::string& text, int& kind)
{
    kind = XmlTextToken;
    if (extractToken(text, kind))
        return true;
    m_cursor = 0;
    if (!readLineText(m_line))
        return false;
    return extractToken(text, kind);
}

bool XMLFile::extractToken(std::string& text, int& kind)
{
    const std::size_t size = m_line.size();
    while (m_cursor < size && isTokenDelimiter(m_line[m_cursor]))
        ++m_cursor;
    if (m_cursor >= size)
        return false;
    if (m_line.compare(m_cursor, cdataOpening.size(), cdataOpening) == 0)
        return extractCData(text, kind);

    const std::size_t start = m_cursor;
    while (m_cursor < size && !isTokenDelimiter(m_line[m_cursor]))
        ++m_cursor;
    const std::string_view run = std::string_view(m_line).substr(start, m_cursor - start);
    const char ender = m_cursor < size ? m_line[m_cursor] : '\0';
    if (m_cursor < size)
        ++m_cursor;
    if (ender != '>') {
        kind = XmlTextToken;
        text = detail::decodeXmlText(run);
        return true;
    }
    if (run.front() == '/') {
        kind = XmlCloseTagToken;
        text.assign(run.substr(1));
    } else {
        kind = (run.front() == '?' && run.back() == '?') ? XmlDeclarationToken : XmlOpenTagToken;
        text.assign(run);
    }
    return true;
}

bool XMLFile::extractCData(std::string& text, int& kind)
{
    // The content starts after the marker; lines are added after it until
    // the closing marker is found.
    m_line.erase(0, m_cursor + cdataOpening.size());
    m_cursor = 0;
    std::size_t searchFrom = 0;
    for (;;) {
        const std::size_t closing = m_line.find(cdataClosing, searchFrom);
        if (closing != std::string::npos) {
            text = m_line.substr(0, closing);
            kind = XmlTextToken;
            m_cursor = closing + cdataClosing.size();
            return true;
        }
        searchFrom = m_line.size() < cdataClosing.size() ? 0 : m_line.size() - (cdataClosing.size() - 1);
        std::string next;
        if (!readLineText(next)) {
            m_line.clear();
            return false;
        }
        m_line += next;
    }
}

bool XMLFile::readStampOptions(const std::function<bool(const std::string& text, int& errorLine)>& parse)
{
    const int startLine = getLineCount();
    bool endOfInput = false;
    const std::string text = readElementText(
        xmlKeywordName(XmlStampOptions), [this](bool& end) { return readNextLine(end); }, endOfInput);
    m_line.clear();
    m_cursor = 0;
    if (endOfInput)
        return false;
    int errorLine = 0;
    if (parse && parse(text, errorLine)) {
        if (!elementStack.empty())
            elementStack.pop_back();
        return true;
    }
    showFileMessage(FileMessageError, "Xml error reading file \"" + getPath() + "\" on line "
                                          + std::to_string(startLine + errorLine));
    return false;
}

bool XMLFile::readKeyFrameAnimations(std::string& xml)
{
    const std::string name = xmlKeywordName(XmlKeyFrameAnimations);
    bool endOfInput = false;
    const std::string text = readElementText(
        name, [this](bool& end) { return readNextLine(end); }, endOfInput);
    m_line.clear();
    m_cursor = 0;
    if (endOfInput) {
        xml.clear();
        return true;
    }
    if (!elementStack.empty())
        elementStack.pop_back();
    xml = "<" + name + ">" + text + "</" + name + ">";
    return false;
}

int XMLFile::openElement(std::string_view name)
{
    const int id = xmlKeywordId(name);
    elementStack.push_back(id);
    return id;
}

bool XMLFile::closeElement(std::string_view name)
{
    if (elementStack.empty() || elementStack.back() != xmlKeywordId(name)) {
        reportLineError();
        return false;
    }
    elementStack.pop_back();
    return true;
}

int XMLFile::currentElement() const
{
    return elementStack.empty() ? XmlNone : elementStack.back();
}

void XMLFile::reportLineError() const
{
    showFileMessage(FileMessageError, "XML error on line " + std::to_string(getLineCount()));
}

bool XMLFile::finishReading()
{
    const bool complete = elementStack.empty();
    if (!complete)
        reportLineError();
    close();
    return complete;
}

std::string readElementText(const std::string& name, const std::function<std::string(bool& endOfInput)>& nextLine,
                            bool& endOfInput)
{
    const std::string closingTag = "</" + name + ">";
    std::string text;
    endOfInput = false;
    for (;;) {
        bool end = false;
        const std::string line = trimmedCopy(nextLine(end), blankCharacters);
        if (end) {
            endOfInput = true;
            return std::string();
        }
        if (line.empty())
            continue;
        if (line == closingTag)
            return text;
        text += line;
    }
}

} // namespace vantrexzq
