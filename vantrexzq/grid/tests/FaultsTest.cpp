#include "WellGridFixtures.h"

#include <zqgrid/FaultConstraints.h>
#include <zqgrid/FaultData.h>

#include <zqcorebase/FileMessages.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace vantrexzq;
using gridtest::TestGrid;

namespace {

// The program's constraint list, emptied around each test.
class ConstraintTest : public ::testing::Test {
protected:
    void SetUp() override { FaultConstraints::getInstance().clear(); }
    void TearDown() override
    {
        FaultConstraints::getInstance().clear();
        setFileMessageHandler(previous);
    }
    // Reads the file's tokens up to the first "FaultConstraints" opening tag.
    static bool openAtConstraints(XMLFile& file, const std::string& path)
    {
        if (!file.open(path.c_str(), "r"))
            return false;
        std::string token;
        int kind = 0;
        while (file.readToken(token, kind))
            if (kind == XmlOpenTagToken && file.openElement(token) == XmlFaultConstraints)
                return true;
        return false;
    }
    void captureMessages()
    {
        previous = setFileMessageHandler([this](int, const std::string& text) { messages.push_back(text); });
    }

    FaultConstraints& constraints = FaultConstraints::getInstance();
    std::vector<std::string> messages;
    FileMessageHandler previous;
    testsupport::TempDir dir{"faults"};
};

} // namespace

TEST(FaultData, FacesNamesAndActivation)
{
    TestGrid grid;
    gridtest::buildGrid(grid, 3, 2, 2);
    grid.getOrCreateGeometry(1)->setDimensions(2, 2, 1);
    FaultData faults(grid);
    EXPECT_EQ(0, faults.findFault("FaultNameThatWillNotBeUsedInRealData"));
    EXPECT_EQ(-1, faults.findFault("F1"));
    EXPECT_EQ(0, faults.addFault("F1"));
    EXPECT_EQ(1, faults.addFault("F2"));
    EXPECT_EQ(0, faults.addFault("F1"));
    EXPECT_EQ(2, faults.addFault("F3"));
    EXPECT_TRUE(faults.addFaultFace(1, 3, 2, 2, 0, 0));
    EXPECT_TRUE(faults.addFaultFace(1, 1, 1, 1, 5, 0));
    EXPECT_FALSE(faults.addFaultFace(1, 4, 1, 1, 0, 0));
    EXPECT_TRUE(faults.addFaultFace(0, 2, 2, 1, 6, 1));
    const auto f2 = faults.getFaults(0)->find(1);
    ASSERT_TRUE(f2);
    std::int32_t cell = -1;
    std::int16_t code = 0;
    ASSERT_TRUE(f2->getFace(0, cell, code));
    EXPECT_EQ(2 + 3 * 1 + 6 * 1, cell);
    EXPECT_EQ(8, code);
    ASSERT_TRUE(f2->getFace(1, cell, code));
    EXPECT_EQ(0, cell);
    EXPECT_EQ(4, code);
    EXPECT_FALSE(f2->getFace(2, cell, code));
    EXPECT_EQ(64, faults.getFaults(1)->find(0)->getFaces()[0].faceCode);
    EXPECT_EQ(nullptr, faults.getFaults(0)->find(2));

    EXPECT_EQ(2, faults.activateFaults({"F1", "F3", "NONE"}));
    std::vector<int> ids;
    EXPECT_EQ(2, faults.getActiveFaultIds(ids));
    EXPECT_EQ((std::vector<int>{1, 3}), ids);
    std::vector<std::string> names;
    faults.getActiveFaultNames(names);
    EXPECT_EQ((std::vector<std::string>{"F1", "F3"}), names);
    EXPECT_FALSE(faults.isFaultActive(1));
    EXPECT_FALSE(faults.isFaultActive(7));
}

TEST(FaultData, TheGridsFaultDataIsMadeOnFirstUse)
{
    TestGrid grid;
    gridtest::buildGrid(grid, 2, 1, 1);
    grid.activateFaults({"F1"});
    EXPECT_EQ(nullptr, grid.peekFaultData()) << "activation alone makes no fault data";
    EXPECT_FALSE(grid.hasFaultData());
    FaultData* faults = grid.getFaultData();
    ASSERT_NE(nullptr, faults);
    EXPECT_EQ(faults, grid.peekFaultData());
    faults->addFault("F1");
    faults->addFault("F2");
    grid.activateFaults({"F2"});
    EXPECT_FALSE(faults->isFaultActive(0));
    EXPECT_TRUE(faults->isFaultActive(1));
}

TEST_F(ConstraintTest, ParsingConstraints)
{
    struct Case {
        const char* text;
        bool parses;
        const char* name;
        int relOp;
        double value;
        int face;
    } cases[] = {
        {"TRANX<0.001", true, "TRANX", 2, 0.001, 8}, {"MULTY- <= 0", true, "MULTY-", 0, 0.0, 2},
        {"PORO>0.1", true, "PORO", 3, 0.1, 0},       {"K_Z <> 5", true, "K_Z", 5, 5.0, 32},
        {"TRANX=<1", false, "", 0, 0, 0},            {"TRANX", false, "", 0, 0, 0},
        {"TRANX==1", false, "", 0, 0, 0},            {"a<b<c", false, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::string name;
        int relOp = -1;
        double value = -1;
        std::uint16_t face = 99;
        EXPECT_EQ(c.parses, FaultConstraints::parseConstraint(c.text, name, relOp, value, face)) << c.text;
        if (!c.parses)
            continue;
        EXPECT_EQ(c.name, name) << c.text;
        EXPECT_EQ(c.relOp, relOp) << c.text;
        EXPECT_DOUBLE_EQ(c.value, value) << c.text;
        EXPECT_EQ(c.face, face) << c.text;
    }
}

TEST_F(ConstraintTest, AddingRemovingAndActivating)
{
    EXPECT_EQ(0, constraints.addConstraint("TRANX < 1"));
    EXPECT_EQ(1, constraints.addConstraint("TRANX<1"));
    EXPECT_EQ(2, constraints.addConstraint("TRANX=<1"));
    EXPECT_EQ("TRANX<1", constraints.getConstraintText(0));
    EXPECT_FALSE(constraints.isConstraintActive(0));
    EXPECT_EQ(0, constraints.addConstraint("PORO>0.2"));
    EXPECT_EQ(0, constraints.addConstraint("TRANY<5"));
    EXPECT_EQ(1, constraints.activateByZoneNames({"CONSTRAINT:TRANX<1", "FAULT:GLOBAL", "CONSTRAINT:NONE"}));
    std::string text, name;
    int relOp = 0;
    double value = 0;
    std::uint16_t face = 0;
    EXPECT_TRUE(constraints.getActiveConstraint(0, text, name, relOp, value, face));
    EXPECT_FALSE(constraints.getActiveConstraint(1, text, name, relOp, value, face));
    EXPECT_FALSE(constraints.getActiveConstraint(9, text, name, relOp, value, face));
    constraints.removeConstraints({0, 2, 7});
    EXPECT_EQ(1, constraints.getConstraintCount());
    EXPECT_EQ("PORO>0.2", constraints.getConstraintText(0));
    EXPECT_EQ("", constraints.getConstraintText(1));
}

TEST_F(ConstraintTest, BothXmlFormsRoundTrip)
{
    constraints.addConstraint("TRANX<1");
    constraints.addConstraint("PORO>0.2");
    constraints.addConstraint("TRANY<=0.5");
    constraints.setConstraintActive(0, true);
    constraints.setConstraintActive(2, true);
    const std::string all = dir.file("all.xml");
    const std::string activeOnly = dir.file("active.xml");
    {
        XMLFile file;
        ASSERT_TRUE(file.open(all.c_str(), "w"));
        writeXMLHeader(file);
        constraints.writeAll(file);
        file.close();
        XMLFile second;
        ASSERT_TRUE(second.open(activeOnly.c_str(), "w"));
        constraints.writeActive(second);
        second.close();
    }
    constraints.clear();
    {
        XMLFile in;
        ASSERT_TRUE(openAtConstraints(in, all));
        EXPECT_TRUE(constraints.readAll(in));
        EXPECT_TRUE(in.elementStack.empty());
    }
    ASSERT_EQ(3, constraints.getConstraintCount());
    EXPECT_EQ("TRANY<=0.5", constraints.getConstraintText(2));
    EXPECT_TRUE(constraints.isConstraintActive(0));
    EXPECT_FALSE(constraints.isConstraintActive(1));
    EXPECT_TRUE(constraints.isConstraintActive(2));

    constraints.deactivateAll();
    constraints.setConstraintActive(1, true);
    {
        XMLFile in;
        ASSERT_TRUE(openAtConstraints(in, activeOnly));
        EXPECT_TRUE(constraints.readActive(in));
    }
    EXPECT_EQ(3, constraints.getConstraintCount());
    EXPECT_TRUE(constraints.isConstraintActive(0));
    EXPECT_FALSE(constraints.isConstraintActive(1));
    EXPECT_TRUE(constraints.isConstraintActive(2));
}

TEST_F(ConstraintTest, DuplicatesKeepTheirBitAndNestingErrorsStop)
{
    const std::string path = dir.file("form1.xml");
    std::ofstream(path) << "<?xml version='1.0' ?>\n<FaultConstraints>\n"
                           "<Equation><![CDATA[TRANX<1]]></Equation>\n<IsActive>YES</IsActive>\n"
                           "<Equation><![CDATA[TRANX < 1]]></Equation>\n<IsActive>NO</IsActive>\n"
                           "<Equation><![CDATA[PORO>1]]></Equation>\n<IsActive>MAYBE</IsActive>\n"
                           "<Equation><![CDATA[BAD]]></Equation>\n<IsActive>YES</IsActive>\n"
                           "</FaultConstraints>\n";
    {
        XMLFile in;
        ASSERT_TRUE(openAtConstraints(in, path));
        EXPECT_TRUE(constraints.readAll(in));
    }
    ASSERT_EQ(2, constraints.getConstraintCount());
    EXPECT_TRUE(constraints.isConstraintActive(0)); // the duplicate's NO leaves it
    EXPECT_FALSE(constraints.isConstraintActive(1));

    captureMessages();
    std::ofstream(path) << "<FaultConstraints>\n<Equation><![CDATA[TRANX<1]]></IsActive>\n</FaultConstraints>\n";
    XMLFile in;
    ASSERT_TRUE(openAtConstraints(in, path));
    EXPECT_FALSE(constraints.readAll(in));
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ("XML error on line 2", messages[0]);
    EXPECT_EQ(1, constraints.getConstraintCount());
}
