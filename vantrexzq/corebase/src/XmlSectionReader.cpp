#include <zqcorebase/XmlSectionReader.h>

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>

namespace vantrexzq {

XmlSectionReader::Event XmlSectionReader::next()
{
    std::string token;
    int kind = 0;
    while (m_file.readToken(token, kind)) {
        switch (kind) {
        case XmlOpenTagToken:
            if (token.empty() || token.back() == '/' || token[0] == '!')
                continue;
            m_text = token;
            m_id = m_file.openElement(token);
            return Open;
        case XmlCloseTagToken:
            m_text = token;
            m_id = xmlKeywordId(token);
            return m_file.closeElement(token) ? Close : Error;
        case XmlTextToken:
            m_text = trimmedCopy(token, " \t\r\n");
            if (m_text.empty())
                continue;
            return Text;
        default:
            continue;
        }
    }
    return EndOfFile;
}

int XmlSectionReader::current() const
{
    return m_file.currentElement();
}

bool XmlSectionReader::skipElement()
{
    int depth = 1;
    while (depth > 0) {
        switch (next()) {
        case Open:
            ++depth;
            break;
        case Close:
            --depth;
            break;
        case Text:
            break;
        default:
            return false;
        }
    }
    return true;
}

bool readXmlSection(XMLFile& file, int section, const XmlSectionHandlers& handlers)
{
    XmlSectionReader reader(file);
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return true;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            if (handlers.open && !handlers.open(reader.id()))
                return false;
            break;
        case XmlSectionReader::Close:
            if (reader.id() == section)
                return true;
            if (handlers.close)
                handlers.close(reader.id());
            break;
        case XmlSectionReader::Text:
            if (handlers.text)
                handlers.text(reader.text(), reader.current());
            break;
        }
    }
}

} // namespace vantrexzq
