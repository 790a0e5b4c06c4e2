// Custom XY plot definitions: editing, the custom plot file and its older
// forms, the embedded section, and the start-up defaults.
#include "XmlTestSupport.h"

#include <zqplot/CustomOptions.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/ApplicationOptions.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace vantrexzq;
using namespace plottest;

namespace {

class CustomPlots : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
        PlotOptionsXY::getInstance().initialise();
        dir = std::make_unique<testsupport::TempDir>("customplots");
    }
    void TearDown() override
    {
        dir.reset();
        EngineTest::TearDown();
    }
    static std::string longName(int number) { return PlotOptionsXY::getInstance().getVariableLongName(number); }
    static std::vector<std::string> names(const CustomPlotDefinition& definition)
    {
        std::vector<std::string> list;
        for (const auto& slot : definition.y)
            list.push_back(slot.name.empty() ? "-" : slot.name + "@" + std::to_string(slot.axis));
        return list;
    }

    std::unique_ptr<testsupport::TempDir> dir;
    CustomOptions options;
};

} // namespace

TEST_F(CustomPlots, FactoryDefaults)
{
    ApplicationOptions::getInstance().m_mru_default_custom.clear();
    options.resetToDefaults();
    EXPECT_EQ(options.getCount(), 2);
    EXPECT_EQ(options.getCurrent(), 1);
    EXPECT_EQ(options.sourceDescription(), "Factory defaults");
    EXPECT_EQ(options.definition(1).xName, "TIME");
    EXPECT_TRUE(options.definition(1).y[0].name.empty()) << "definition k starts with variable k - 1";
    EXPECT_EQ(options.definition(1).y[0].axis, 1);
    EXPECT_EQ(options.definition(3).y[0].name, longName(2));
    EXPECT_EQ(options.definition(3).y[1].axis, 0);
    EXPECT_FALSE(options.getUseAsDefault());
}

TEST_F(CustomPlots, EditingTheDefinitions)
{
    options.setCount(5);
    options.setCurrent(5);
    options.setCount(3);
    EXPECT_EQ(options.getCurrent(), 3);
    EXPECT_TRUE(options.isModified());
    options.setCurrent(1);
    options.setXVariable(1, 1);
    EXPECT_EQ(options.currentXName(), longName(1));
    options.setYVariables(1, 1, {2, 3});
    options.setYVariables(1, 2, {4});
    EXPECT_EQ(options.countOnAxis(1), 2);
    EXPECT_EQ(options.countYVariables(), 3);
    int axis = -1;
    EXPECT_EQ(options.variable(3, axis), longName(4));
    EXPECT_EQ(axis, 2);
    EXPECT_TRUE(options.variable(4, axis).empty());
    EXPECT_EQ(axis, 0);

    // Twelve numbers on axis 2: its earlier names go, the free slots fill,
    // and the rest is reported.
    std::vector<int> twelve;
    for (int n = 10; n < 22; ++n)
        twelve.push_back(n);
    options.setYVariables(1, 2, twelve);
    EXPECT_EQ(options.countOnAxis(1), 2);
    EXPECT_EQ(options.countOnAxis(2), 8);
    EXPECT_EQ(options.definition(1).y[2].name, longName(10)) << "the slot of the old axis-2 name is reused";
    ASSERT_EQ(shown().size(), 1U);
    EXPECT_EQ(shown()[0].text, "WARNING:  Only the first 10 Y-axis variables will be saved");
}

TEST_F(CustomPlots, TheFileRoundTrips)
{
    options.setCount(2);
    CustomPlotDefinition& first = options.definition(1);
    first.xName = "TIME";
    first.y[0] = {"FOPR", 1};
    first.y[1] = {"FWPR", 1};
    first.y[3] = {"FGOR", 2}; // an empty slot before it
    first.y[5] = {"FOPT", 1};
    options.definition(2).y[0] = {"WBHP", 3};
    const std::string path = dir->file("my.zqcx");
    ASSERT_EQ(options.save(path), 0);
    EXPECT_FALSE(options.isModified());
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "<?xml version='1.0' ?>\n<CustomOptions>\n<Version>3080</Version>\n<Frame>\n<XVar>TIME</XVar>\n"
                    "<YAxis>1</YAxis>\n<YVar>FOPR</YVar>\n<YVar>FWPR</YVar>\n<YAxis>2</YAxis>\n<YVar>FGOR</YVar>\n"
                    "<YAxis>1</YAxis>\n<YVar>FOPT</YVar>\n</Frame>\n<Frame>\n<YAxis>3</YAxis>\n<YVar>WBHP</YVar>\n"
                    "</Frame>\n</CustomOptions>\n");

    CustomOptions read;
    ASSERT_EQ(read.load(path), 0);
    EXPECT_EQ(read.getCount(), 2);
    EXPECT_EQ(read.sourceDescription(), "my.zqcx");
    ASSERT_NE(read.getFileName(), nullptr);
    EXPECT_EQ(*read.getFileName(), path);
    EXPECT_EQ(names(read.definition(1)),
              (std::vector<std::string>{"FOPR@1", "FWPR@1", "FGOR@2", "FOPT@1", "-", "-", "-", "-", "-", "-"}))
        << "the names fill the slots without gaps";
    EXPECT_EQ(read.definition(1).xName, "TIME");
    EXPECT_EQ(read.definition(2).y[0].name, "WBHP");
}

TEST_F(CustomPlots, ReadingTheSection)
{
    const std::string path = dir->file("plots.zqprj");
    writeTextFile(path, "<ZQProject>\n<CustomOptions>\n<Version>1</Version>\n<Frame>\n<XVar>time</XVar>\n"
                        "<YAxis>0</YAxis>\n<YVar>fopr</YVar>\n<YAxis>-3</YAxis>\n<YVar>fgpr</YVar>\n"
                        "<YAxis>9</YAxis>\n<YVar>fwpr</YVar>\n</Frame>\n</CustomOptions>\n</ZQProject>\n");
    options.setUseAsDefault(true);
    ASSERT_EQ(options.load(path), 0);
    EXPECT_EQ(options.sourceDescription(), "From project file");
    EXPECT_EQ(options.getFileName(), nullptr);
    EXPECT_FALSE(options.getUseAsDefault());
    EXPECT_EQ(options.definition(1).xName, "TIME");
    EXPECT_EQ(names(options.definition(1)),
              (std::vector<std::string>{"FOPR@1", "FGPR@1", "FWPR@5", "-", "-", "-", "-", "-", "-", "-"}));

    // A nesting error fails the load with one message; an unknown kind of
    // file changes nothing.
    writeTextFile(path, "<CustomOptions>\n<Frame>\n<XVar>A</XVar>\n</CustomOptions>\n");
    CaughtFileMessages messages;
    EXPECT_EQ(options.load(path), 2);
    EXPECT_EQ(messages.messages, (std::vector<std::string>{"XML error on line 4"}));
    writeTextFile(dir->file("plots.txt"), "anything");
    EXPECT_EQ(options.load(dir->file("plots.txt")), 5);
    EXPECT_EQ(options.load(dir->file("missing.zqcx")), 1);
}

TEST_F(CustomPlots, OlderKeywordFiles)
{
    const std::string path = dir->file("old.zqc");
    writeTextFile(path, "VERSION = 2\nTOTAL_FRAMES = 2\nFRAME = 1\nX_VARIABLE = time\nAXES = 2\n"
                        "Y_VARIABLE = fopr\nY_VARIABLE = fwpr\nFRAME = 2\nX_VARIABLE = DATE\nY_VARIABLE = wbhp\n");
    ASSERT_EQ(options.load(path), 0);
    EXPECT_EQ(options.getCount(), 2);
    EXPECT_EQ(options.definition(1).xName, "TIME");
    EXPECT_EQ(names(options.definition(1)),
              (std::vector<std::string>{"FOPR@2", "FWPR@2", "-", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(options.definition(2).y[0].name, "WBHP");
    EXPECT_EQ(options.definition(2).y[0].axis, 2) << "the axis is kept across frames";
    EXPECT_EQ(options.sourceDescription(), "old.zqc");
}

TEST_F(CustomPlots, OlderBinaryFilesAreConverted)
{
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "other byte order" : "native byte order");
        const std::string path = dir->file(swapped ? "b.zqc" : "a.zqc");
        std::vector<std::int32_t> words(2 + 12 * 11 * 2, 0);
        words[0] = 3078;
        words[1] = 1;
        words[2] = 1; // definition 1, slot 0: variable 1 on axis 1
        words[3] = 1;
        words[4] = 2; // slot 1: variable 2 on axis 3
        words[5] = 3;
        if (swapped)
            for (auto& word : words)
                word = static_cast<std::int32_t>(__builtin_bswap32(static_cast<std::uint32_t>(word)));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size() * 4));
        ASSERT_EQ(options.load(path), 0);
        EXPECT_EQ(options.getCount(), 1);
        EXPECT_EQ(options.definition(1).xName, longName(1));
        EXPECT_EQ(options.definition(1).y[0].name, longName(2));
        EXPECT_EQ(options.definition(1).y[0].axis, 3);
        EXPECT_TRUE(FileAbstract::fileExists(path + ".bak"));
        CustomOptions converted;
        converted.definition(1).xName = "BEFORE";
        EXPECT_EQ(converted.load(dir->file(swapped ? "b.zqcx" : "a.zqcx")), 1) << "no such file";
        std::ifstream in(path);
        std::string firstLine;
        std::getline(in, firstLine);
        EXPECT_EQ(firstLine, "<?xml version='1.0' ?>") << "the file now holds the XML form";
    }
    // A short or foreign binary file is a format error.
    const std::string bad = dir->file("bad.zqc");
    writeTextFile(bad, std::string(2000, 'x'));
    EXPECT_EQ(options.load(bad), 2);
    writeTextFile(bad, "xx");
    EXPECT_EQ(options.load(bad), 2);
}

TEST_F(CustomPlots, TheDefaultFileIsRememberedAndLoadedAtStartUp)
{
    options.definition(1).xName = "TIME";
    options.setCount(1);
    const std::string path = dir->file("default.zqcx");
    ASSERT_EQ(options.save(path), 0);
    options.setUseAsDefault(true);
    ApplicationOptions record;
    options.rememberFile(record);
    EXPECT_EQ(record.m_mru_options_path, dir->path() + "/");
    EXPECT_EQ(record.m_mru_custom_fname, "default.zqcx");
    EXPECT_EQ(record.m_mru_default_custom, path);

    ApplicationOptions::getInstance().m_mru_default_custom = path;
    CustomOptions startUp;
    startUp.resetToDefaults();
    ApplicationOptions::getInstance().m_mru_default_custom.clear();
    EXPECT_TRUE(startUp.getUseAsDefault());
    EXPECT_EQ(startUp.getCount(), 1);
    EXPECT_TRUE(startUp.isFromFile());

    CustomOptionsService service(startUp);
    EXPECT_FALSE(service.defaultsAltered());
    startUp.setCount(2);
    EXPECT_TRUE(service.defaultsAltered());
    service.saveDefaults();
    EXPECT_FALSE(startUp.isModified());
}
