// The XML state of a store (its state file and the XY plot element), bubble
// data, and the XY sections of project files: written, read back and
// written again byte for byte, in a temporary ZQ_USER folder.
#include "XYFixture.h"

#include <zqxy_testsupport/XmlSection.h>

#include <zqcore/RuntimeValues.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

using namespace vantrexzq;
using xytest::readXmlSection;
using xytest::XYFixture;

namespace {

// Writes a file of one section; its text.
std::string writeSection(const std::string& path, const std::function<void(FileAbstract&)>& write)
{
    FileAbstract file;
    EXPECT_TRUE(file.openReplacing(path));
    writeXMLHeader(file);
    write(file);
    EXPECT_TRUE(file.commit());
    return testsupport::readFile(path);
}

bool shownContaining(const std::string& text)
{
    for (const testsupport::ShownMessage& message : zqcoretest::EngineTest::shown())
        if (message.text.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace

class XYState : public XYFixture {
protected:
    void SetUp() override
    {
        XYFixture::SetUp();
        // Label settings of the plot style options within their ranges.
        style.options[OptionBubbleLabelSize] = 150;
        style.options[OptionBubbleLabelFont] = 2;
        style.options[OptionBubbleLabelColor] = 2;
    }
    Field* load(const std::string& name, const std::string& text)
    {
        Field* store = loadText(name, text);
        if (!store)
            throw std::runtime_error(name + " did not load");
        return store;
    }
    // A store's choices away from its defaults.
    static void choose(Field& store)
    {
        store.selectOriginTypes(OriginWells);
        store.setSelectedPositions({2});
        store.setXVariableByName("DATE");
        store.setYVariableByName("WPR");
        store.setAxisVariables({"OPR", "WPR"}, 'Y', 2);
    }
};

TEST_F(XYState, StateFileWrittenReadAndWrittenAgainIdentically)
{
    choose(*load("A.txt", wellsText()));
    data->releaseAll();
    const std::string path = m_user->file("A.zqxsx");
    const std::string first = testsupport::readFile(path);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.find("<XYFile>" + folder() + "/A.txt</XYFile>"), std::string::npos)
        << "the state file names its data file";

    const Field& store = *load("A.txt", wellsText());
    EXPECT_EQ(store.getStateFileName(), path);
    EXPECT_EQ(store.getOriginTypeMask(), OriginWells);
    EXPECT_EQ(store.getSelectedEntityCount(), 1);
    EXPECT_EQ(store.getSelectedEntity(1)->getName(), "P2");
    EXPECT_EQ(*store.getWorkingVariableNameAt(store.getXVariable()), "DATE");
    EXPECT_EQ(*store.getWorkingVariableNameAt(store.getYVariable()), "WPR");
    EXPECT_EQ(store.getVariableAxis('Y', store.workingVariables().find("OPR") + 1), 2);
    data->releaseAll();
    EXPECT_EQ(testsupport::readFile(path), first);
}

TEST_F(XYState, StateFileOfAnotherSourceIsNotRestored)
{
    choose(*load("A.txt", wellsText()));
    data->releaseAll();
    const std::string path = m_user->file("A.zqxsx");
    std::string text = testsupport::readFile(path);
    const std::string source = folder() + "/A.txt";
    text.replace(text.find(source), source.size(), "/elsewhere/A.txt");
    testsupport::writeFile(path, text);

    const Field& store = *load("A.txt", wellsText());
    EXPECT_EQ(store.getOriginTypeMask(), kDefaultOriginMask) << "the defaults, not the other file's choices";
    EXPECT_EQ(store.getSelectedEntityCount(), 3);
    EXPECT_TRUE(store.getStateFileName().empty());
}

TEST_F(XYState, FailedStateWritesAreReported)
{
    load("A.txt", wellsText());
    data->releaseAll();
    const std::string path = m_user->file("A.zqxsx");
    load("A.txt", wellsText());
    ASSERT_EQ(data->getActiveDataSet()->getStateFileName(), path);
    // The file it was read from turns into a folder: the write must fail.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    data->releaseAll();
    EXPECT_TRUE(shownContaining("The XY state of \"A.txt\" could not be saved"));
    EXPECT_EQ(data->getDataSetCount(), 0) << "released all the same";
    std::string error;
    Field unnamed(nullptr);
    EXPECT_TRUE(unnamed.saveStateFile(error)) << "a store without a source has nothing to save";
}

TEST_F(XYState, TextsAreEscaped)
{
    Field& store = *load("A&B.txt", wellsText());
    const std::string path = m_dir->file("state.xml");
    const std::string text = writeSection(path, [&](FileAbstract& file) {
        writeXMLString(file, XmlXYFile, store.getSourcePath());
        store.writeXYState(file);
    });
    EXPECT_NE(text.find("A&amp;B.txt"), std::string::npos);
    EXPECT_EQ(text.find("A&B.txt"), std::string::npos);
}

TEST_F(XYState, PlotElementOfThePlotKinds)
{
    Field& store = *load("A.txt", wellsText());
    store.selectOriginTypes(kDefaultOriginMask);
    store.setPlotEntities({1, 3});
    setCurrentPlotKind(PlotKindXYEntities);
    const std::string path = m_dir->file("plot.xml");
    const std::string text = writeSection(path, [&](FileAbstract& file) { store.writeXYPlot(file); });
    store.setPlotEntities({2});
    ASSERT_TRUE(readXmlSection(path, XmlXYPlot, [&](XMLFile& file) { return store.readXYPlot(file); }));
    EXPECT_EQ(store.getPlotEntities(), (std::vector<int>{1, 3}));
    EXPECT_EQ(writeSection(path, [&](FileAbstract& file) { store.writeXYPlot(file); }), text);

    setCurrentPlotKind(PlotKindXYVariables);
    data->setFirstEntityIndex(2);
    writeSection(path, [&](FileAbstract& file) { store.writeXYPlot(file); });
    data->setFirstEntityIndex(1);
    ASSERT_TRUE(readXmlSection(path, XmlXYPlot, [&](XMLFile& file) { return store.readXYPlot(file); }));
    EXPECT_EQ(data->getFirstEntityIndex(), 2);
}

TEST_F(XYState, BubbleDataRoundTripAndClamps)
{
    Field& store = *load("A.txt", wellsText());
    store.setBubbleVariable(1, "OPR");
    store.setBubbleVariable(2, "TIME");
    store.setBubbleScale(1, 2.5);
    store.setDeltaMax(7.5);
    EXPECT_EQ(store.getBubbleVariableName(1), "OPR");
    EXPECT_EQ(store.getBubbleVariableName(2), "OPR") << "axis variables are not bubbles: the first other one";
    EXPECT_EQ(store.getBubbleVariable(9), 0);
    const std::string path = m_dir->file("bubbles.xml");
    ASSERT_TRUE(store.saveBubbleFile(path));
    const std::string first = testsupport::readFile(path);

    Field& other = *load("B.txt", wellsText());
    ASSERT_TRUE(other.loadBubbleFile(path));
    EXPECT_EQ(other.getBubbleVariableName(1), "OPR");
    EXPECT_DOUBLE_EQ(other.getBubbleScale(1), 2.5);
    EXPECT_DOUBLE_EQ(other.getDeltaMax(), 7.5);
    ASSERT_TRUE(other.saveBubbleFile(path));
    EXPECT_EQ(testsupport::readFile(path), first);
    EXPECT_TRUE(other.loadBubbleFile(m_dir->file("none.xml"))) << "no file, nothing to read";

    // Values out of range are brought into it.
    std::string text = first;
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("<Scale>2.5</Scale>", "<Scale>-3</Scale>");
    const std::size_t styles = text.find("<BubbleStyles>");
    ASSERT_NE(styles, std::string::npos);
    const std::size_t size = text.find("<Size>", styles);
    text.replace(size, text.find("</Size>", size) - size, "<Size>50");
    testsupport::writeFile(path, text);
    ASSERT_TRUE(other.loadBubbleFile(path));
    EXPECT_DOUBLE_EQ(other.getBubbleScale(1), 1.0);
    EXPECT_EQ(style.option(OptionBubbleSize), 20);
}

TEST_F(XYState, ProjectSectionRoundTrip)
{
    load("A.txt", wellsText());
    load("B.txt", wellsText(2.0));
    data->setDataSetDisplayName(1, "Second <run>");
    data->setActiveDataSet(1);
    data->setUserGroupDefinitions({"OPR"}, {"WPR"}, {"WCT"}, {"SET1"}, false);
    data->findOrAddRftDetails("P1");
    const std::string path = m_dir->file("project.xml");
    const std::string first = writeSection(path, [&](FileAbstract& file) { data->writeProjectSection(file); });
    EXPECT_NE(first.find("Second <run>"), std::string::npos) << "display names are kept as CDATA";

    data->releaseAll();
    ASSERT_TRUE(readXmlSection(path, XmlXYData, [&](XMLFile& file) { return data->readProjectSection(file); }));
    ASSERT_EQ(data->getDataSetCount(), 2);
    EXPECT_EQ(data->getActiveIndex(), 1);
    EXPECT_EQ(data->getActiveDataSet()->getFileName(), "Second <run>");
    EXPECT_EQ(data->getUserGroupSets(), (std::vector<std::string>{"SET1"}));
    EXPECT_FALSE(data->getUserGroupsActiveOnly());
    EXPECT_EQ(data->getRftDetailsCount(), 1);
    EXPECT_EQ(writeSection(path, [&](FileAbstract& file) { data->writeProjectSection(file); }), first);
}

TEST_F(XYState, DataSetsThatFailToLoadAreReportedNotCounted)
{
    load("A.txt", wellsText());
    const std::string path = m_dir->file("project.xml");
    const std::string text = writeSection(path, [&](FileAbstract& file) { data->writeProjectSection(file); });
    data->releaseAll();
    const auto withFile = [&text](const std::string& from, const std::string& to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    struct Case {
        std::string file;
        int loaded;
        std::string message;
    };
    const std::vector<Case> cases = {
        {folder() + "/missing.txt", 0, "No XY data from any of the following file(s) could be read"},
        {folder() + "/model.unknown", 0, "Unsupported or unrecognized file type"},
    };
    for (const Case& c : cases) {
        zqcoretest::EngineTest::shown().clear();
        testsupport::writeFile(path, withFile(folder() + "/A.txt", c.file));
        ASSERT_TRUE(readXmlSection(path, XmlXYData, [&](XMLFile& file) { return data->readProjectSection(file); }));
        EXPECT_EQ(data->getDataSetCount(), c.loaded) << c.file;
        EXPECT_TRUE(shownContaining(c.message)) << c.file;
        EXPECT_TRUE(shownContaining(c.file)) << "the file is named";
    }
    // One of two missing: the other loads, the missing one is reported.
    load("B.txt", wellsText());
    load("C.txt", wellsText());
    writeSection(path, [&](FileAbstract& file) { data->writeProjectSection(file); });
    data->releaseAll();
    std::filesystem::remove(folder() + "/C.txt");
    zqcoretest::EngineTest::shown().clear();
    ASSERT_TRUE(readXmlSection(path, XmlXYData, [&](XMLFile& file) { return data->readProjectSection(file); }));
    EXPECT_EQ(data->getDataSetCount(), 1);
    EXPECT_TRUE(shownContaining("The following data file(s) could not be read"));
    EXPECT_TRUE(shownContaining(folder() + "/C.txt"));
}

TEST_F(XYState, CompareSettingsRoundTripAndTheOlderLegendElement)
{
    for (const char* name : {"A.txt", "B.txt", "C.txt"})
        load(name, wellsText());
    data->setComparedDataSets({2, 1});
    XYDataSetCompareOptions& options = data->getCompareOptions();
    options.setDelta(true);
    options.setStyleSet(2);
    options.setDeltaType(2);
    options.setDeltaMagnitude(true);
    options.legend().setIncludeFileExt(false);
    const std::string path = m_dir->file("compare.xml");
    const std::string first = writeSection(path, [&](FileAbstract& file) { data->writeCompareSettings(file); });
    EXPECT_NE(first.find("<DeltaType>Vr-Vc</DeltaType>"), std::string::npos);

    XYData other;
    for (int index = 0; index < 3; ++index)
        ASSERT_TRUE(loadFile(other, data->getDataSetAt(index)->getSourcePath()));
    ASSERT_TRUE(readXmlSection(path, XmlCompareXY, [&](XMLFile& file) { return other.readCompareSettings(file); }));
    EXPECT_EQ(other.getCompareOrder(), data->getCompareOrder());
    EXPECT_EQ(other.getCompareOptions().getStyleSet(), 2);
    EXPECT_EQ(other.getCompareOptions().getDeltaType(), 2);
    EXPECT_TRUE(other.getCompareOptions().getDeltaMagnitude());
    EXPECT_EQ(writeSection(path, [&](FileAbstract& file) { other.writeCompareSettings(file); }), first);

    testsupport::writeFile(path, "<?xml version=\"1.0\"?>\n<CompareXY>\n<Legend>NONE</Legend>\n</CompareXY>\n");
    ASSERT_TRUE(readXmlSection(path, XmlCompareXY, [&](XMLFile& file) { return other.readCompareSettings(file); }));
    EXPECT_EQ(other.getCompareOptions().legendToString(), "1;1;0;1;0");
    other.releaseAll();
}
