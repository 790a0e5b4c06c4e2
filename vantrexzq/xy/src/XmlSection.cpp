#include "XmlSection.h"

#include "TextFormat.h"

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
            m_text = xytext::trimmed(token);
            if (m_text.empty())
                continue;
            return Text;
        default:
            continue;
        }
    }
    return EndOfFile;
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

} // namespace vantrexzq
