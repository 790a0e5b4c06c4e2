// The project-file elements of the data-set controller base: its equations
// and its comparison set-up.
#include <zqdatacore/MultiFileManager.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <charconv>

namespace vantrexzq {

namespace {

int toInt(const std::string& text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The next event of a section: an opening tag (pushed), a closing tag
// (checked), or a trimmed text; false at the end of the file.
struct SectionToken {
    int kind = 0;
    int id = 0;
    std::string text;
};

bool nextToken(XMLFile& file, SectionToken& token, bool& error)
{
    std::string text;
    int kind = 0;
    while (file.readToken(text, kind)) {
        if (kind == XmlOpenTagToken) {
            token = {kind, file.openElement(text), text};
            return true;
        }
        if (kind == XmlCloseTagToken) {
            token = {kind, xmlKeywordId(text), text};
            if (!file.closeElement(text)) {
                error = true;
                return false;
            }
            return true;
        }
        if (kind == XmlTextToken) {
            trim(text, " \t\r\n");
            if (text.empty())
                continue;
            token.kind = kind;
            token.text = text;
            return true;
        }
    }
    return false;
}

} // namespace

void MultiFileManager::writeCompareFiles(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlCompareFiles);
    writeXMLBool(file, XmlShow, compareMode);
    for (int rank : compareOrder)
        writeXMLInt(file, XmlCompareOrder, rank);
    for (int id : getCompareManager()->getDataSetIds())
        writeXMLInt(file, XmlCompareOrdering, id);
    writeXMLCloseTag(file, XmlCompareFiles);
}

bool MultiFileManager::readCompareFiles(XMLFile& file)
{
    std::vector<int> ranks;
    std::vector<int> ordering;
    int element = 0;
    SectionToken token;
    bool error = false;
    while (nextToken(file, token, error)) {
        if (token.kind == XmlOpenTagToken) {
            element = token.id;
        } else if (token.kind == XmlCloseTagToken) {
            if (token.id == XmlCompareFiles)
                break;
            element = 0;
        } else if (element == XmlShow) {
            restoreCompareMode(parseXMLBool(token.text));
        } else if (element == XmlCompareOrder) {
            ranks.push_back(toInt(token.text));
        } else if (element == XmlCompareOrdering) {
            ordering.push_back(toInt(token.text));
        }
    }
    if (error)
        return false;
    applyCompareOrder(ranks, ordering);
    return true;
}

void MultiFileManager::writeEquations(FileAbstract& file, bool xy) const
{
    writeXMLOpenTag(file, XmlEquationList);
    if (xy)
        writeXMLBool(file, XmlEquationIgnoreDivideByZeroErrorsXY, getIgnoreDivideByZero());
    for (int i = 0; i < equationCount; ++i) {
        writeXMLCData(file, XmlEquation, equations[i].text.c_str());
        if (xy)
            writeXMLString(file, XmlEquationAttributesXY,
                           std::to_string(equations[i].activeFilesOnly) + "," + std::to_string(equations[i].entityKinds));
    }
    writeXMLCloseTag(file, XmlEquationList);
}

bool MultiFileManager::readEquations(XMLFile& file)
{
    int element = 0;
    SectionToken token;
    bool error = false;
    while (nextToken(file, token, error)) {
        if (token.kind == XmlOpenTagToken) {
            element = token.id;
        } else if (token.kind == XmlCloseTagToken) {
            if (token.id == XmlEquationList)
                return true;
            element = 0;
        } else if (element == XmlEquationIgnoreDivideByZeroErrorsXY) {
            setIgnoreDivideByZero(parseXMLBool(token.text));
        } else if (element == XmlEquation && equationCount < kMaxEquations) {
            EquationRecord& record = equations[equationCount++];
            record = EquationRecord(token.text);
        } else if (element == XmlEquationAttributesXY && equationCount > 0) {
            const std::size_t comma = token.text.find(',');
            EquationRecord& record = equations[equationCount - 1];
            record.activeFilesOnly = toInt(token.text.substr(0, comma));
            if (comma != std::string::npos)
                record.entityKinds = toInt(token.text.substr(comma + 1));
        }
    }
    return !error;
}

} // namespace vantrexzq
