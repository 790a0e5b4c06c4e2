// The project-file elements of the data-set controller base: its equations
// and its comparison set-up, and the equation list of a project file.
#include <zqdatacore/MultiFileManager.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlSectionReader.h>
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

void MultiFileManager::writeEquationList(FileAbstract& file, bool withXYAttributes) const
{
    writeXMLOpenTag(file, XmlEquationList);
    if (withXYAttributes)
        writeXMLBool(file, XmlEquationIgnoreDivideByZeroErrorsXY, getIgnoreDivideByZero());
    for (int i = 0; i < equationCount; ++i) {
        const EquationRecord& record = equations[static_cast<std::size_t>(i)];
        writeXMLCData(file, XmlEquation, record.text.c_str());
        if (withXYAttributes)
            writeXMLString(file, XmlEquationAttributesXY, formatEquationAttributes(record));
    }
    writeXMLCloseTag(file, XmlEquationList);
}

bool MultiFileManager::readEquationList(XMLFile& file)
{
    clearEquations();
    XmlSectionHandlers handlers;
    handlers.text = [this](const std::string& text, int element) {
        if (element == XmlEquation && equationCount < kMaxEquations) {
            EquationRecord& record = equations[static_cast<std::size_t>(equationCount++)];
            record.text = text;
            removeBlanksInBraces(record.text);
            record.reset();
        } else if (element == XmlEquationAttributesXY && equationCount > 0) {
            parseEquationAttributes(equations[static_cast<std::size_t>(equationCount - 1)], text);
        } else if (element == XmlEquationIgnoreDivideByZeroErrorsXY) {
            setIgnoreDivideByZero(parseXMLBool(text));
        }
    };
    return readXmlSection(file, XmlEquationList, handlers);
}

bool MultiFileManager::readEquationsFromProject(const std::string& path)
{
    XMLFile file;
    if (!file.open(path.c_str(), "r"))
        return false;
    const int section = equationProjectSection();
    XmlSectionReader reader(file);
    bool result = true;
    std::size_t sectionDepth = 0; // stack depth inside the controller's section; 0 outside
    for (;;) {
        switch (reader.next()) {
        case XmlSectionReader::Open:
            if (sectionDepth == 0 && reader.id() == section) {
                sectionDepth = file.elementStack.size();
            } else if (sectionDepth != 0 && reader.id() == XmlEquationList) {
                result = readEquationList(file);
                if (!result)
                    return false;
            }
            break;
        case XmlSectionReader::Close:
            if (file.elementStack.size() < sectionDepth)
                sectionDepth = 0;
            break;
        case XmlSectionReader::Text:
            break;
        case XmlSectionReader::EndOfFile:
            return file.finishReading() && result;
        case XmlSectionReader::Error:
            return false;
        }
    }
}

} // namespace vantrexzq
