// Sections of the system's XML files read by events: tags kept on the
// file's element stack, trimmed texts, skipped elements and whole sections
// handed to handlers.

#include "FileTestSupport.h"

#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlSectionReader.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace vantrexzq::testing;

namespace {

// Opens a file of the text, read from its start.
class SectionFile {
public:
    explicit SectionFile(const std::string& text)
    {
        writeBytes(m_folder.file("section.xml"), text);
        m_file.open(m_folder.file("section.xml"), "r");
    }
    XMLFile& file() { return m_file; }

private:
    TempFolder m_folder;
    XMLFile m_file;
};

// Every event as "open <id> <name>", "close <id> <name>", "text <text> in
// <current element>", "end" or "error".
std::vector<std::string> eventsOf(XMLFile& file)
{
    XmlSectionReader reader(file);
    std::vector<std::string> events;
    for (;;) {
        switch (reader.next()) {
        case XmlSectionReader::Open:
            events.push_back("open " + std::to_string(reader.id()) + " " + reader.text());
            break;
        case XmlSectionReader::Close:
            events.push_back("close " + std::to_string(reader.id()) + " " + reader.text());
            break;
        case XmlSectionReader::Text:
            events.push_back("text " + reader.text() + " in " + std::to_string(reader.current()));
            break;
        case XmlSectionReader::EndOfFile:
            events.push_back("end");
            return events;
        case XmlSectionReader::Error:
            events.push_back("error");
            return events;
        }
    }
}

} // namespace

TEST(XmlSectionReader, EventsOfASection)
{
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> events;
        std::string message;
    } cases[] = {
        {"texts trimmed, blank runs skipped",
         "<HistoryMatch>\n  <XVar>  TIME \t</XVar>\n   \n<YVar></YVar>\n</HistoryMatch>\n",
         {"open 272 HistoryMatch", "open 154 XVar", "text TIME in 154", "close 154 XVar", "open 155 YVar",
          "close 155 YVar", "close 272 HistoryMatch", "end"},
         ""},
        {"declarations, comments and self-closing tags passed over",
         "<?xml version=\"1.0\"?>\n<!-- note -->\n<HistoryMatch>\n<XVar/>\n<Min>1.5</Min>\n</HistoryMatch>\n",
         {"open 272 HistoryMatch", "open 180 Min", "text 1.5 in 180", "close 180 Min", "close 272 HistoryMatch",
          "end"},
         ""},
        {"an unknown element has id 0",
         "<Mystery>x</Mystery>\n",
         {"open 0 Mystery", "text x in 0", "close 0 Mystery", "end"},
         ""},
        {"a mismatched closing tag is an error",
         "<HistoryMatch>\n<XVar>TIME</YVar>\n",
         {"open 272 HistoryMatch", "open 154 XVar", "text TIME in 154", "error"},
         "XML error on line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SectionFile section(c.text);
        CapturedMessages shown;
        EXPECT_EQ(eventsOf(section.file()), c.events);
        if (c.message.empty()) {
            EXPECT_TRUE(shown.messages.empty());
        } else {
            ASSERT_EQ(shown.messages.size(), 1u);
            EXPECT_EQ(shown.messages[0].second, c.message);
        }
    }
}

TEST(XmlSectionReader, SkippingAnElementLeavesTheReaderAfterIt)
{
    SectionFile section("<HistoryMatch>\n<Range>\n<Min>1</Min>\n<Range>x</Range>\n</Range>\n<Max>2</Max>\n"
                        "</HistoryMatch>\n");
    XmlSectionReader reader(section.file());
    ASSERT_EQ(reader.next(), XmlSectionReader::Open);
    ASSERT_EQ(reader.next(), XmlSectionReader::Open);
    ASSERT_EQ(reader.text(), "Range");
    EXPECT_TRUE(reader.skipElement());
    EXPECT_EQ(reader.current(), XmlHistoryMatch);
    EXPECT_EQ(eventsOf(section.file()),
              (std::vector<std::string>{"open 181 Max", "text 2 in 181", "close 181 Max", "close 272 HistoryMatch",
                                        "end"}));

    for (const char* broken : {"<HistoryMatch>\n<Min>1</Max>\n", "<HistoryMatch>\n<Min>1</Min>\n"}) {
        SectionFile damaged(broken);
        CapturedMessages shown;
        XmlSectionReader skipper(damaged.file());
        ASSERT_EQ(skipper.next(), XmlSectionReader::Open);
        EXPECT_FALSE(skipper.skipElement()) << broken;
    }
}

TEST(XmlSectionReader, ASectionGoesToItsHandlersUpToItsClosingTag)
{
    const std::string text = "<HistoryMatch>\n<XVar>TIME</XVar>\n<Min> 2 </Min>\n</HistoryMatch>\n<Max>9</Max>\n";
    {
        SectionFile section(text);
        XMLFile& file = section.file();
        XmlSectionReader opener(file);
        ASSERT_EQ(opener.next(), XmlSectionReader::Open);
        std::vector<std::string> seen;
        XmlSectionHandlers handlers;
        handlers.open = [&seen](int id) {
            seen.push_back("open " + std::to_string(id));
            return true;
        };
        handlers.close = [&seen](int id) { seen.push_back("close " + std::to_string(id)); };
        handlers.text = [&seen](const std::string& value, int element) {
            seen.push_back(value + " in " + std::to_string(element));
        };
        EXPECT_TRUE(readXmlSection(file, XmlHistoryMatch, handlers));
        EXPECT_EQ(seen, (std::vector<std::string>{"open 154", "TIME in 154", "close 154", "open 180", "2 in 180",
                                                  "close 180"}));
        EXPECT_EQ(file.currentElement(), 0) << "the section's own closing tag popped";
        XmlSectionReader after(file);
        EXPECT_EQ(after.next(), XmlSectionReader::Open);
        EXPECT_EQ(after.id(), XmlMax) << "what follows the section is left to the caller";
    }
    {
        SectionFile section(text);
        XmlSectionReader opener(section.file());
        ASSERT_EQ(opener.next(), XmlSectionReader::Open);
        XmlSectionHandlers refusing;
        refusing.open = [](int id) { return id != XmlMin; };
        EXPECT_FALSE(readXmlSection(section.file(), XmlHistoryMatch, refusing)) << "a refused element ends the read";
    }
    {
        SectionFile section("<HistoryMatch>\n<XVar>TIME</XVar>\n");
        XmlSectionReader opener(section.file());
        ASSERT_EQ(opener.next(), XmlSectionReader::Open);
        EXPECT_TRUE(readXmlSection(section.file(), XmlHistoryMatch, XmlSectionHandlers()))
            << "the end of the input ends the section; the file's reader reports what is still open";
        EXPECT_EQ(section.file().currentElement(), XmlHistoryMatch);
    }
}
