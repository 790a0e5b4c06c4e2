#include "FileTestSupport.h"

#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace vantrexzq::testing;

namespace {

using Token = std::pair<std::string, int>;

std::vector<Token> tokensOf(const std::string& path)
{
    XMLFile file;
    std::vector<Token> tokens;
    if (!file.open(path, "r"))
        return tokens;
    std::string text;
    int kind = -1;
    while (file.readToken(text, kind))
        tokens.emplace_back(text, kind);
    EXPECT_EQ(XmlTextToken, kind) << "the kind after the last token";
    return tokens;
}

// What a section reader sees: every element with its text, in order; an
// element without text gets none.
struct Element {
    int id;
    std::string text;
    bool hasText;
};

} // namespace

TEST(XmlFile, Tokens)
{
    struct Case {
        std::string text;
        std::vector<Token> tokens;
    };
    const std::vector<Case> cases = {
        {"<Version>3</Version>\n", {{"Version", 2}, {"3", 1}, {"Version", 3}}},
        {"<?xml version='1.0' ?>\n", {{"?xml version='1.0' ?", 0}}},
        {"  <Name>\n", {{"  ", 1}, {"Name", 2}}},
        {"<A></A>\n", {{"A", 2}, {"A", 3}}},
        {"<A><![CDATA[]]></A>\n", {{"A", 2}, {"", 1}, {"A", 3}}},
        {"<A><![CDATA[<b> & c]]></A>\n", {{"A", 2}, {"<b> & c", 1}, {"A", 3}}},
        {"<A><![CDATA[one\ntwo]]></A>\n", {{"A", 2}, {"one\ntwo", 1}, {"A", 3}}},
        {"<A>x &amp; &lt;y&gt;&#10;&quot;&apos; &bogus; &#0; &</A>\n",
         {{"A", 2}, {"x & <y>\n\"' &bogus; &#0; &", 1}, {"A", 3}}},
        {"<A>&#x41;&#233;</A>\n", {{"A", 2}, {"A\xC3\xA9", 1}, {"A", 3}}},
        {"<A/>\n<!-- note -->\n", {{"A/", 2}, {"!-- note --", 2}}},
        {"<A>1</A>\r\n<B>2</B>", {{"A", 2}, {"1", 1}, {"A", 3}, {"B", 2}, {"2", 1}, {"B", 3}}},
        {"<A>1</A>\n\n<B>\n", {{"A", 2}, {"1", 1}, {"A", 3}}}, // an empty line reads as the end
        {"<A><![CDATA[never closed\n</A>\n", {{"A", 2}}},
        {"", {}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = folder.file("tokens.xml");
        writeBytes(path, c.text);
        EXPECT_EQ(c.tokens, tokensOf(path));
    }
}

TEST(XmlFile, ElementWriters)
{
    TempFolder folder;
    const std::string path = folder.file("written.xml");
    {
        XMLFile file;
        ASSERT_TRUE(file.open(path, "w"));
        EXPECT_FALSE(file.isBinary());
        writeXMLHeader(file);
        writeXMLOpenTag(file, XmlZQProjectFile);
        writeXMLText(file, XmlName, "A<B & \"C\" 'd' >");
        writeXMLText(file, XmlName, nullptr);
        writeXMLString(file, XmlFile, "/runs/two\nlines\r");
        writeXMLCData(file, XmlEquation, "{X} = {A} < 2\n& more");
        writeXMLCData(file, XmlEquation, "ends ]]> here");
        writeXMLInt(file, XmlTimeStep, -42);
        writeXMLDouble(file, XmlMin, 0.5, -1);
        writeXMLDouble(file, XmlMax, 2, 3);
        writeXMLDouble(file, XmlMin, 1e-5, -1);
        writeXMLDouble(file, XmlMax, 1234567, -1);
        writeXMLDouble(file, XmlMax, 1.5, 400);
        writeXMLBool(file, XmlShow, true);
        writeXMLBool(file, XmlShow, false);
        writeXMLOpenTag(file, 140);
        writeXMLCloseTag(file, XmlZQProjectFile);
        EXPECT_FALSE(file.hasWriteError());
    }
    const std::string expected = "<?xml version='1.0' ?>\n"
                                 "<ZQProjectFile>\n"
                                 "<Name>A&lt;B &amp; &quot;C&quot; &apos;d&apos; &gt;</Name>\n"
                                 "<Name></Name>\n"
                                 "<File>/runs/two&#10;lines&#13;</File>\n"
                                 "<Equation><![CDATA[{X} = {A} < 2\n& more]]></Equation>\n"
                                 "<Equation>ends ]]&gt; here</Equation>\n"
                                 "<TimeStep>-42</TimeStep>\n"
                                 "<Min>0.5</Min>\n"
                                 "<Max>2.000</Max>\n"
                                 "<Min>1e-05</Min>\n"
                                 "<Max>1.23457e+06</Max>\n"
                                 "<Max>1.5"
        + std::string(299, '0')
        + "</Max>\n"
          "<Show>YES</Show>\n"
          "<Show>NO</Show>\n"
          "<#ERROR#>\n"
          "</ZQProjectFile>\n";
    EXPECT_EQ(expected, readBytes(path));

    FileHandle shared = std::make_shared<XMLFile>();
    ASSERT_TRUE(shared->open(folder.file("shared.xml"), "w"));
    writeXMLInt(shared, XmlVersion, 3);
    shared->close();
    EXPECT_EQ("<Version>3</Version>\n", readBytes(folder.file("shared.xml")));
}

TEST(XmlFile, WrittenReadAndWrittenAgainIsByteIdentical)
{
    TempFolder folder;
    const std::vector<std::string> names = {"plain", "a<b", "x & y", "\"quoted\" 'single'", "two\nlines", "",
                                            "tab\there", "ünïcode"};
    const std::string first = folder.file("first.zqgsx");
    {
        XMLFile file;
        ASSERT_TRUE(file.openReplacing(first));
        writeXMLHeader(file);
        writeXMLOpenTag(file, XmlGridState);
        writeXMLInt(file, XmlVersion, 2);
        for (const std::string& name : names) {
            writeXMLOpenTag(file, XmlUserDefinedWell);
            writeXMLString(file, XmlName, name);
            writeXMLCData(file, XmlEquation, ("{" + name + "} = 1 ]]> 2").c_str());
            writeXMLCData(file, XmlText, (name + "\n<raw> & text").c_str());
            writeXMLDouble(file, XmlZPos, 1234.5, 2);
            writeXMLBool(file, XmlShow, name.size() % 2 == 0);
            writeXMLCloseTag(file, XmlUserDefinedWell);
        }
        writeXMLCloseTag(file, XmlGridState);
        ASSERT_TRUE(file.commit());
    }

    // A section reader after the convention, then the same elements written
    // again.
    std::vector<Element> elements;
    {
        XMLFile file;
        ASSERT_TRUE(file.open(first, "r"));
        std::string text;
        int kind = 0;
        while (file.readToken(text, kind)) {
            if (kind == XmlOpenTagToken) {
                elements.push_back({file.openElement(text), std::string(), false});
            } else if (kind == XmlCloseTagToken) {
                ASSERT_TRUE(file.closeElement(text));
            } else if (kind == XmlTextToken) {
                elements.back().text = text;
                elements.back().hasText = true;
            }
        }
        EXPECT_TRUE(file.finishReading());
    }
    // The state, its version, then per well the well and its five values.
    ASSERT_EQ(2 + names.size() * 6, elements.size());
    EXPECT_EQ(names[1], elements[9].text);
    EXPECT_EQ("{a<b} = 1 ]]> 2", elements[10].text);
    EXPECT_EQ(names[4] + "\n<raw> & text", elements[29].text);
    EXPECT_FALSE(elements[3 + 6 * 5].hasText) << "an empty name is an element without text";

    const std::string second = folder.file("second.zqgsx");
    {
        XMLFile file;
        ASSERT_TRUE(file.open(second, "w"));
        writeXMLHeader(file);
        bool wellOpen = false;
        for (const Element& element : elements) {
            switch (element.id) {
            case XmlGridState:
                writeXMLOpenTag(file, element.id);
                break;
            case XmlUserDefinedWell:
                if (wellOpen)
                    writeXMLCloseTag(file, XmlUserDefinedWell);
                writeXMLOpenTag(file, element.id);
                wellOpen = true;
                break;
            case XmlEquation:
            case XmlText:
                writeXMLCData(file, element.id, element.text.c_str());
                break;
            default:
                writeXMLString(file, element.id, element.text);
                break;
            }
        }
        writeXMLCloseTag(file, XmlUserDefinedWell);
        writeXMLCloseTag(file, XmlGridState);
    }
    EXPECT_EQ(readBytes(first), readBytes(second));
}

TEST(XmlFile, WholeElementsForTheirOwnReaders)
{
    TempFolder folder;
    const std::string path = folder.file("project.xml");
    writeBytes(path, "<ZQProjectFile>\n"
                     "<StampOptions>\n"
                     "   <Size>3</Size>  \n"
                     "\n"
                     "\t<Color>RED</Color>\n"
                     "</StampOptions>\n"
                     "<KeyFrameAnimations>\n"
                     "  <Frame>1</Frame>\n"
                     "</KeyFrameAnimations>\n"
                     "<Version>7</Version>\n"
                     "</ZQProjectFile>\n");
    CapturedMessages shown;
    XMLFile file;
    ASSERT_TRUE(file.open(path, "r"));
    std::string text;
    int kind = 0;
    ASSERT_TRUE(file.readToken(text, kind));
    file.openElement(text);
    ASSERT_TRUE(file.readToken(text, kind));
    EXPECT_EQ(XmlStampOptions, file.openElement(text));
    std::string handed;
    EXPECT_TRUE(file.readStampOptions([&handed](const std::string& fragment, int&) {
        handed = fragment;
        return true;
    }));
    EXPECT_EQ("<Size>3</Size><Color>RED</Color>", handed);
    EXPECT_EQ(XmlZQProjectFile, file.currentElement()) << "the element was popped";

    ASSERT_TRUE(file.readToken(text, kind));
    EXPECT_EQ(XmlKeyFrameAnimations, file.openElement(text));
    std::string animations;
    EXPECT_FALSE(file.readKeyFrameAnimations(animations)) << "false when the closing tag was found";
    EXPECT_EQ("<KeyFrameAnimations><Frame>1</Frame></KeyFrameAnimations>", animations);
    ASSERT_TRUE(file.readToken(text, kind));
    EXPECT_EQ("Version", text) << "the tokens go on after the element";
    EXPECT_TRUE(shown.messages.empty());

    // A fragment its reader refuses, and a file ending inside the element.
    const std::string broken = folder.file("broken.xml");
    writeBytes(broken, "<StampOptions>\n<Size>\n</StampOptions>\n<StampOptions>\n<Size>3</Size>\n");
    XMLFile damaged;
    ASSERT_TRUE(damaged.open(broken, "r"));
    ASSERT_TRUE(damaged.readToken(text, kind));
    damaged.openElement(text);
    EXPECT_FALSE(damaged.readStampOptions([](const std::string&, int& errorLine) {
        errorLine = 2;
        return false;
    }));
    ASSERT_EQ(1u, shown.messages.size());
    EXPECT_EQ(FileMessageError, shown.messages[0].first);
    EXPECT_EQ("Xml error reading file \"" + broken + "\" on line 3", shown.messages[0].second);
    ASSERT_TRUE(damaged.readToken(text, kind));
    damaged.openElement(text);
    EXPECT_FALSE(damaged.readStampOptions([](const std::string&, int&) { return true; }));
    EXPECT_EQ(1u, shown.messages.size()) << "the end of the file shows nothing";
    std::string none = "stale";
    EXPECT_TRUE(damaged.readKeyFrameAnimations(none));
    EXPECT_EQ("", none);

    // readElementText over lines given directly.
    std::vector<std::string> lines = {"<StampOptions>\n", "  <Size>3</Size>\n", "</StampOptions>\n"};
    std::size_t next = 0;
    bool end = false;
    EXPECT_EQ("<StampOptions><Size>3</Size>", readElementText(
                                                  "StampOptions",
                                                  [&](bool& atEnd) {
                                                      atEnd = next >= lines.size();
                                                      return atEnd ? std::string() : lines[next++];
                                                  },
                                                  end));
    EXPECT_FALSE(end);
}

TEST(XmlFile, SectionReadingConvention)
{
    TempFolder folder;
    struct Case {
        std::string text;
        bool complete;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"<GridState>\n<Version>1</Version>\n</GridState>\n", true, ""},
        {"<GridState>\n<Version>1</Wrong>\n</GridState>\n", false, "XML error on line 2"},
        {"<GridState>\n<Version>1</Version>\n", false, "XML error on line 3"},
        {"<GridState>\n<Unknown>1</Unknown>\n</GridState>\n", true, ""}, // unknown elements pass as id 0
        {"</GridState>\n", false, "XML error on line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = folder.file("section.xml");
        writeBytes(path, c.text);
        CapturedMessages shown;
        XMLFile file;
        ASSERT_TRUE(file.open(path, "r"));
        EXPECT_EQ(c.complete, readAllElements(file));
        EXPECT_FALSE(file.isOpen());
        if (c.message.empty()) {
            EXPECT_TRUE(shown.messages.empty());
        } else {
            ASSERT_EQ(1u, shown.messages.size());
            EXPECT_EQ(c.message, shown.messages[0].second);
        }
    }
    XMLFile missing;
    EXPECT_FALSE(missing.open(folder.file("missing.xml"), "r"));
}

TEST(XmlKeywords, NamesIdsAndBooleans)
{
    struct Case {
        int id;
        std::string name;
    };
    const std::vector<Case> cases = {
        {0, "None"},           {1, "Version"},          {13, "ZQProjectFile"}, {90, "ZQTemplate"},
        {139, "ShowSymbol"},   {141, "ReverseYAxis"},   {273, "StampOptions"}, {297, "GalleryPlot"},
        {307, "2dPlot"},       {349, "KeyFrameAnimations"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, xmlKeywordName(c.id));
        EXPECT_EQ(c.id, xmlKeywordId(c.name));
    }
    for (const int id : {140, 350, -1})
        EXPECT_EQ("#ERROR#", xmlKeywordName(id)) << id;
    EXPECT_EQ(0, xmlKeywordId("#ERROR#"));
    EXPECT_EQ(0, xmlKeywordId("version")) << "names compare with their case";
    for (int id = 0; id < xmlKeywordIdCount; ++id) {
        if (id != 140) {
            EXPECT_EQ(id, xmlKeywordId(xmlKeywordName(id))) << id;
        }
    }

    for (const char* word : {"TRUE", "T", "YES", "Y", "ON", "1"})
        EXPECT_TRUE(parseXMLBool(word)) << word;
    for (const char* word : {"FALSE", "F", "NO", "N", "OFF", "0", "yes", "", "2"})
        EXPECT_FALSE(parseXMLBool(word)) << word;
}
