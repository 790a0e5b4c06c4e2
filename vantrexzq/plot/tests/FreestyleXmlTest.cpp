// The manual pages in project files: the "XYFreestyle" section written and
// read back, lines bound again by index or name, macro variables in file
// names, and the reading rules of its elements.
#include "PlotFixture.h"
#include "XmlTestSupport.h"

#include <zqplot/XyManual.h>

#include <zqxy/Field.h>

#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace plottest;

namespace {

class FreestyleXml : public PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        first = loadText("FIRST.txt", wellsText());
        second = loadText("SECOND.txt", wellsText(2.0));
        ASSERT_TRUE(first && second);
        manual = std::make_unique<XyManual>(*data, timeAxes);
        manual->init(first);
    }
    void TearDown() override
    {
        manual.reset();
        PlotFixture::TearDown();
    }
    // The section read into a fresh manual plot in manual mode.
    bool read(const std::string& text, XyManual& into)
    {
        const std::string path = m_dir->file("read.xml");
        writeTextFile(path, text);
        return readSectionFile(path, "XYFreestyle", [&into](XMLFile& file) { return into.readXML(file); });
    }
    std::string mapText(const std::string& index, const std::string& file, const std::string& entity) const
    {
        return "<XYFreestyle>\n<Page>\n<Frame>\n<Map>\n<ActiveXyIndex>" + index + "</ActiveXyIndex>\n<XYFile>" + file +
               "</XYFile>\n<Entity>" + entity + "</Entity>\n<XVar>TIME</XVar>\n<YVar>OPR</YVar>\n<YAxis>2</YAxis>\n"
               "</Map>\n</Frame>\n</Page>\n</XYFreestyle>\n";
    }

    Field* first = nullptr;
    Field* second = nullptr;
    std::unique_ptr<XyManual> manual;
};

} // namespace

TEST_F(FreestyleXml, PagesRoundTrip)
{
    ZqPage* page = manual->addPage();
    ZqFrame* frame = page->addFrame();
    frame->x = 1.5;
    frame->width = 4.25;
    frame->symbolLayer = false;
    ZqMap* line = frame->addMap();
    line->setDataSet(second);
    ASSERT_TRUE(line->setEntityByName("P2", 0));
    line->setXVariable("TIME");
    line->setYVariable("WPR");
    line->setYAxis(3);
    line->style.lineColor = 6;
    line->needsDefaultStyle = false;
    frame->addMap(); // not valid: not saved
    frame->axesStyles.keepStored = true;
    frame->axesStyles.markInUse('Y', 1);
    ZqFrame* empty = page->addFrame();
    empty->addMap();

    const std::string path = m_dir->file("pages.xml");
    const std::string text = writeXmlFile(path, [this](FileAbstract& file) { manual->writeXML(file); });
    EXPECT_NE(text.find("<Map>\n<ActiveXyIndex>2</ActiveXyIndex>\n<XYFile><![CDATA[" + second->getSourcePath() +
                        "]]></XYFile>\n<Entity>P2,0,1</Entity>\n<XVar>TIME</XVar>\n<YVar>WPR</YVar>\n<YAxis>3</YAxis>\n"
                        "<MappingStyle>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<XPos>1.5</XPos>\n<YPos>1</YPos>\n<Height>5</Height>\n<Width>4.25</Width>\n"
                        "<LineLayer>YES</LineLayer>\n<SymbolLayer>NO</SymbolLayer>"),
              std::string::npos);
    EXPECT_EQ(text.find("<Map>", text.find("<Map>") + 1), std::string::npos) << "one valid line is saved";

    XyManual read(*data, timeAxes);
    read.init(first);
    ASSERT_TRUE(readSectionFile(path, "XYFreestyle", [&read](XMLFile& file) { return read.readXML(file); }));
    ASSERT_EQ(read.getPageCount(), 1);
    ZqPage* readPage = read.getPage(1);
    ASSERT_EQ(readPage->getFrameCount(), 2);
    ZqFrame* readFrame = readPage->getFrame(1);
    EXPECT_EQ(readFrame->x, 1.5);
    EXPECT_EQ(readFrame->width, 4.25);
    EXPECT_FALSE(readFrame->symbolLayer);
    EXPECT_TRUE(readFrame->axesStyles.inUse[5]);
    ASSERT_EQ(readFrame->getMapCount(), 1);
    const ZqMap* readLine = readFrame->getMap(1);
    EXPECT_EQ(readLine->dataSet, second);
    EXPECT_EQ(readLine->entity, second->findEntityByLevel("P2", 0));
    EXPECT_EQ(readLine->yVariable, "WPR");
    EXPECT_EQ(readLine->yAxis, 3);
    EXPECT_EQ(readLine->style.lineColor, 6);
    EXPECT_FALSE(readLine->needsDefaultStyle) << "a line read keeps its style";
    EXPECT_EQ(readPage->getFrame(2)->getMapCount(), 0) << "a frame without valid lines reads back empty";

    // Outside manual mode nothing is written and nothing read.
    XyManual off(*data, timeAxes);
    EXPECT_EQ(writeXmlFile(m_dir->file("off.xml"), [&off](FileAbstract& file) { off.writeXML(file); }), "");
    EXPECT_TRUE(readSectionFile(path, "XYFreestyle", [&off](XMLFile& file) { return off.readXML(file); }));
    EXPECT_EQ(off.getPageCount(), 0);
}

TEST_F(FreestyleXml, LinesBindByIndexThenByName)
{
    struct Case {
        std::string index;
        std::string file;
        std::string entity;
        Field* dataSet;
        int level;
    };
    const std::vector<Case> cases = {
        {"2", first->getSourcePath(), "P1,0,1", second, 0},  // the index wins over the name
        {"0", first->getFileName(), "P1", first, 0},         // by name; no comma: level 0
        {"7", second->getSourcePath(), "FIELD,0,16", second, 0}, // an index that binds nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index + " " + c.file);
        XyManual into(*data, timeAxes);
        into.init(first);
        ASSERT_TRUE(read(mapText(c.index, c.file, c.entity), into));
        ASSERT_EQ(into.getPageCount(), 1);
        const ZqMap* line = into.getPage(1)->getFrame(1)->getMap(1);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->dataSet, c.dataSet);
        EXPECT_EQ(line->entityLevel, c.level);
        EXPECT_NE(line->entity, nullptr);
        EXPECT_EQ(line->yAxis, 2);
    }
    // A line whose data set or entity is gone is removed after reading.
    XyManual into(*data, timeAxes);
    into.init(first);
    ASSERT_TRUE(read(mapText("0", "MISSING.txt", "P1"), into));
    EXPECT_EQ(into.getPage(1)->getFrame(1)->getMapCount(), 0);
    ASSERT_TRUE(read(mapText("1", first->getSourcePath(), "NOSUCH,0,1"), into));
    EXPECT_EQ(into.getPage(2)->getFrame(1)->getMapCount(), 0);
}

TEST_F(FreestyleXml, MacroVariablesInFileNames)
{
    {
        testsupport::EngineLock lock;
        ASSERT_TRUE(VexUtilMacroSetMacroVar("DATAFOLDER", m_dir->path().c_str()));
    }
    XyManual into(*data, timeAxes);
    into.init(first);
    ASSERT_TRUE(read(mapText("0", "|DATAFOLDER|/SECOND.txt", "P1"), into));
    const ZqMap* line = into.getPage(1)->getFrame(1)->getMap(1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->dataSet, second);
}

TEST_F(FreestyleXml, ReadingRulesOfTheFrame)
{
    XyManual into(*data, timeAxes);
    into.init(first);
    ASSERT_TRUE(read("<XYFreestyle>\n<Page>\n<Frame>\n<XPos>  2.5cm</XPos>\n<LineLayer>no</LineLayer>\n"
                     "<SymbolLayer>perhaps</SymbolLayer>\n<Height>   </Height>\n</Frame>\n</Page>\n</XYFreestyle>\n",
                     into));
    const ZqFrame* frame = into.getPage(1)->getFrame(1);
    EXPECT_EQ(frame->x, 2.5);
    EXPECT_FALSE(frame->lineLayer) << "compared upper-cased";
    EXPECT_FALSE(frame->symbolLayer) << "a word outside the table";
    EXPECT_EQ(frame->height, 5.0) << "an empty text is ignored";

    CaughtFileMessages messages;
    XyManual broken(*data, timeAxes);
    broken.init(first);
    EXPECT_FALSE(read("<XYFreestyle>\n<Page>\n<Frame>\n<Map>\n<XVar>TIME</XVar>\n</Frame>\n", broken));
    EXPECT_EQ(messages.messages, (std::vector<std::string>{"XML error on line 6"}));
    EXPECT_EQ(broken.getPageCount(), 1) << "what was read stays";
}
