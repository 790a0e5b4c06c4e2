// The grid controller's equation list: list operations, the equation file
// written and read back byte for byte, the line forms a file may hold, the
// 50-equation limit with the equations left out named, and files that
// cannot be opened or written.
#include "GridDataFixture.h"

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileMessages.h>
#include <zqcorebase/XMLFile.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> texts(GridData& data)
{
    std::vector<std::string> list;
    for (const EquationRecord* record : data.getEquations())
        list.push_back(record->text);
    return list;
}

std::vector<std::string> folderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GridEquations : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        previous = setFileMessageHandler([this](int type, const std::string& text) {
            messages.push_back(std::to_string(type) + ":" + text);
        });
    }
    void TearDown() override
    {
        setFileMessageHandler(previous);
        GridDataTest::TearDown();
    }

    FileMessageHandler previous;
    std::vector<std::string> messages;
};

} // namespace

TEST_F(GridEquations, AppendRemoveFlagsAndLimits)
{
    for (int n = 0; n < MultiFileManager::kMaxEquations; ++n) {
        EquationRecord record("{E" + std::to_string(n) + "} = 1");
        record.userFlag = static_cast<unsigned char>(n);
        record.state = 2;
        ASSERT_TRUE(data->appendEquation(record));
    }
    EXPECT_FALSE(data->appendEquation(EquationRecord("{LATE} = 1")));
    EXPECT_EQ(50, data->getEquationCount());
    EXPECT_THROW(data->equationAt(50), std::out_of_range);
    EXPECT_THROW(data->equationAt(-1), std::out_of_range);
    EXPECT_THROW(data->getEquationText(50), std::out_of_range);

    // Removing moves the later records down whole, results included.
    EXPECT_EQ(49, data->removeEquation(3));
    EXPECT_EQ("{E4} = 1", data->getEquationText(3));
    EXPECT_EQ(4, data->getEquationFlag(3));
    EXPECT_EQ(2, data->equationAt(3).state);
    EXPECT_EQ("{E49} = 1", data->getEquationText(48));
    EXPECT_EQ(49, data->removeEquation(49)) << "an unused entry is not removed";
    EXPECT_EQ(49, data->removeEquation(-1));

    data->setEquationFlag(0, 7);
    EXPECT_EQ(7, data->getEquationFlag(0));
    EXPECT_EQ("", data->getEquationVariableName(0));

    // Clearing resets the results and texts but keeps the user flags.
    data->clearEquations();
    EXPECT_EQ(0, data->getEquationCount());
    EXPECT_TRUE(data->getEquations().empty());
    EXPECT_EQ("", data->equationAt(0).text);
    EXPECT_EQ(0, data->equationAt(0).state);
    EXPECT_EQ(255, data->equationAt(0).errorCode);
    EXPECT_EQ(7, data->getEquationFlag(0));
}

TEST_F(GridEquations, SetEquationsSkipsBlankTextsAndRemovesBlanksInBraces)
{
    EquationRecord kept("{ A } = { B }+1 ");
    kept.entityKinds = 5;
    data->setEquations({EquationRecord(" \t\r\n\v\f"), kept, EquationRecord("")}, false);
    ASSERT_EQ(1, data->getEquationCount());
    EXPECT_EQ("{A} = {B}+1 ", data->getEquationText(0)) << "normalised, not trimmed";
    EXPECT_EQ(5, data->equationAt(0).entityKinds) << "copied whole";

    std::vector<EquationRecord> many;
    for (int n = 0; n < 60; ++n)
        many.emplace_back("{M" + std::to_string(n) + "} = 0");
    data->setEquations(many, true);
    ASSERT_EQ(50, data->getEquationCount());
    EXPECT_EQ("{A} = {B}+1 ", data->getEquationText(0));
    EXPECT_EQ("{M48} = 0", data->getEquationText(49));

    data->setEquations({EquationRecord("{C} = 2")}, false);
    EXPECT_EQ((std::vector<std::string>{"{C} = 2"}), texts(*data));
}

TEST_F(GridEquations, FileIsWrittenByteForByteAndReadBackUnchanged)
{
    const std::vector<std::string> list{"{SO} = 1 - {SW}", "{N} = 'quoted' + {X}", "{LONG} = " + std::string(1500, '1')};
    for (const std::string& text : list)
        data->appendEquation(EquationRecord(text));
    const std::string path = file("list.eqn");
    writeBytes(path, "old contents that must go");
    ASSERT_EQ(0, data->writeEquationFile(path));

    std::string expected = "#!MC 1000\r\n";
    for (const std::string& text : list)
        expected += "$!ALTERDATA \r\n  EQUATION = '" + text + "'\r\n";
    EXPECT_EQ(expected, readBytes(path));
    EXPECT_EQ((std::vector<std::string>{"list.eqn"}), folderEntries(dir.path())) << "no temporary file left";

    data->clearEquations();
    data->appendEquation(EquationRecord("{STALE} = 0"));
    data->equationAt(0).state = 1;
    ASSERT_EQ(0, data->readEquationFile(path));
    EXPECT_EQ(list, texts(*data));
    EXPECT_EQ(0, data->equationAt(0).state);
    EXPECT_TRUE(messages.empty());

    data->clearEquations();
    ASSERT_EQ(0, data->writeEquationFile(path));
    EXPECT_EQ("#!MC 1000\r\n", readBytes(path));
}

TEST_F(GridEquations, LineFormsOfAnEquationFile)
{
    struct Case {
        std::string line;
        std::vector<std::string> stored;
        bool reported;
    };
    const std::vector<Case> cases{
        {"EQUATION='{A}=1'", {"{A}=1"}, false},
        {"  EQUATION   =  '{  B  } = { C }'  ", {"{B} = {C}"}, false},
        {"\tEQUATION = 'it''s'\r", {"it''s"}, false},
        {"EQUATION = ''", {""}, false},
        {"EQUATION = '{D} = 2' extra", {}, true},
        {"EQUATION = '", {}, true},
        {"EQUATION =   ", {}, false},
        {"equation = '{E} = 3'", {}, false},
        {"$!ALTERDATA ", {}, false},
        {"# EQUATION = '{F} = 4'", {}, false},
        {"$!VARSET |X| = 1", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        messages.clear();
        const std::string path = file("one.eqn");
        writeBytes(path, "#!MC 1000\n\n" + c.line + "\n");
        ASSERT_EQ(0, data->readEquationFile(path));
        EXPECT_EQ(c.stored, texts(*data));
        ASSERT_EQ(c.reported ? 1u : 0u, messages.size());
        if (c.reported) {
            EXPECT_EQ(0u, messages[0].find("1:")) << "a warning";
            EXPECT_NE(std::string::npos, messages[0].find("line 3: " + c.line));
        }
    }
}

TEST_F(GridEquations, FileOfSixtyEquationsLoadsFiftyAndNamesTheRest)
{
    std::string bytes = "#!MC 1000\r\n";
    for (int n = 0; n < 60; ++n)
        bytes += "$!ALTERDATA \r\n  EQUATION = '{V" + std::to_string(n) + "} = " + std::to_string(n) + "'\r\n";
    const std::string path = file("sixty.eqn");
    writeBytes(path, bytes);
    ASSERT_EQ(0, data->readEquationFile(path));
    ASSERT_EQ(50, data->getEquationCount());
    EXPECT_EQ("{V49} = 49", data->getEquationText(49));

    ASSERT_EQ(1u, messages.size());
    const std::string& message = messages[0];
    EXPECT_NE(std::string::npos, message.find("these 10 were not loaded"));
    for (int n = 50; n < 60; ++n)
        EXPECT_NE(std::string::npos, message.find("\n{V" + std::to_string(n) + "} = " + std::to_string(n)));
    EXPECT_EQ(std::string::npos, message.find("{V49}"));
}

TEST_F(GridEquations, FilesThatCannotBeOpenedOrWritten)
{
    data->appendEquation(EquationRecord("{KEEP} = 1"));
    EXPECT_EQ(1, data->readEquationFile(file("missing.eqn")));
    EXPECT_EQ(1, data->readEquationFile(dir.path()));
    EXPECT_EQ((std::vector<std::string>{"{KEEP} = 1"}), texts(*data)) << "list unchanged";

    EXPECT_EQ(1, data->writeEquationFile(file("no-such-folder/list.eqn")));
    std::filesystem::create_directory(file("taken.eqn"));
    EXPECT_EQ(1, data->writeEquationFile(file("taken.eqn")));
    EXPECT_TRUE(std::filesystem::is_directory(file("taken.eqn")));
    EXPECT_EQ((std::vector<std::string>{"taken.eqn"}), folderEntries(dir.path())) << "no temporary file left";
}

TEST_F(GridEquations, ProjectSectionIsWrittenAndReadBack)
{
    data->appendEquation(EquationRecord("{SO} = 1 - {SW}"));
    EquationRecord xy("{R} = {A} < {B} & 1");
    xy.entityKinds = 12;
    xy.activeFilesOnly = 0;
    data->appendEquation(xy);
    const std::string path = file("section.xml");
    for (bool withXY : {false, true}) {
        SCOPED_TRACE(withXY);
        {
            FileAbstract out;
            ASSERT_TRUE(out.open(path, "w"));
            data->writeEquationList(out, withXY);
            out.close();
        }
        std::string expected = "<EquationList>\n";
        if (withXY)
            expected += "<EquationIgnoreDivideByZeroErrorsXY>NO</EquationIgnoreDivideByZeroErrorsXY>\n";
        expected += "<Equation><![CDATA[{SO} = 1 - {SW}]]></Equation>\n";
        if (withXY)
            expected += "<EquationAttributesXY>1,1047549,1</EquationAttributesXY>\n";
        expected += "<Equation><![CDATA[{R} = {A} < {B} & 1]]></Equation>\n";
        if (withXY)
            expected += "<EquationAttributesXY>1,12,0</EquationAttributesXY>\n";
        expected += "</EquationList>\n";
        EXPECT_EQ(expected, readBytes(path));

        GridData other;
        XMLFile in;
        ASSERT_TRUE(in.open(path.c_str(), "r"));
        std::string tag;
        int kind = 0;
        ASSERT_TRUE(in.readToken(tag, kind));
        in.openElement(tag);
        ASSERT_TRUE(other.readEquationList(in));
        EXPECT_EQ(texts(*data), texts(other));
        EXPECT_EQ(withXY ? 12 : EquationRecord::kAllEntityKinds, other.equationAt(1).entityKinds);
        EXPECT_EQ(withXY ? 0 : 1, other.equationAt(1).activeFilesOnly);
        EXPECT_TRUE(in.finishReading());
    }
}

TEST_F(GridEquations, EquationListOfAProjectFile)
{
    struct Case {
        std::string name;
        std::string contents;
        bool result;
        std::vector<std::string> stored;
        std::vector<int> kinds;
        std::string message;
    };
    const std::string head = "<?xml version=\"1.0\"?>\n<Project>\n";
    const std::string xyList = "<XYData>\n<EquationList>\n<Equation>{XY} = 1</Equation>\n</EquationList>\n</XYData>\n";
    const int all = EquationRecord::kAllEntityKinds;
    const std::vector<Case> cases{
        {"grid section only, XY list passed over",
         head + xyList
             + "<GridData>\n<EquationList>\n<EquationAttributesXY>1,3,0</EquationAttributesXY>\n"
               "<Equation><![CDATA[ {  P  } = 2 ]]></Equation>\n"
               "<EquationAttributesXY> 1 , 7 , 0 tail</EquationAttributesXY>\n"
               "<Equation>{Q} = 3</Equation>\n<EquationAttributesXY>7,0</EquationAttributesXY>\n"
               "</EquationList>\n</GridData>\n</Project>\n",
         true, {"{P} = 2", "{Q} = 3"}, {7, all}, ""},
        {"no grid section: list kept", head + xyList + "</Project>\n", true, {"{OLD} = 0"}, {all}, ""},
        {"tag mismatch inside the list",
         head + "<GridData>\n<EquationList>\n<Equation>{A} = 1</Wrong>\n</EquationList>\n</GridData>\n</Project>\n",
         false, {"{A} = 1"}, {all}, "XML error on line 5"},
        {"file ends inside the section", head + "<GridData>\n<EquationList>\n<Equation>{A} = 1</Equation>\n",
         false, {"{A} = 1"}, {all}, "XML error on line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        data->setEquations({EquationRecord("{OLD} = 0")}, false);
        const std::string path = file("project.zqprj");
        writeBytes(path, c.contents);
        EXPECT_EQ(c.result, data->readEquationsFromProject(path));
        EXPECT_EQ(c.stored, texts(*data));
        std::vector<int> kinds;
        for (const EquationRecord* record : data->getEquations())
            kinds.push_back(record->entityKinds);
        EXPECT_EQ(c.kinds, kinds);
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(1u, messages.size());
            EXPECT_NE(std::string::npos, messages[0].find(c.message)) << messages[0];
        }
    }
    EXPECT_FALSE(data->readEquationsFromProject(file("missing.zqprj")));
}
