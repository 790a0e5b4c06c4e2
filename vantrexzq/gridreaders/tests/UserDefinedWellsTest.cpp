// User-defined wells in the project file: the block written for the wells
// defined by cells, read back into records, and the wells rebuilt on the
// cells of a grid.
#include "EclipseGridSupport.h"

#include <zqgridreaders/UserDefinedWells.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/WellStates.h>

#include <zqcorebase/FileMessages.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

std::shared_ptr<WellNodes> userWell(const std::string& name, const std::vector<std::array<std::int32_t, 5>>& nodes)
{
    auto well = std::make_shared<WellNodes>(1);
    well->setName(name);
    well->markDefinedByCells();
    for (const auto& n : nodes) {
        auto node = well->addNewNode();
        node->setIJK(n[0], n[1], n[2]);
        node->setGrid(static_cast<std::int16_t>(n[3]));
        node->setBranch(n[4]);
    }
    return well;
}

// Reads the block of the file (its opening tag pushed first).
bool readBlock(const std::string& path, std::vector<UserDefinedWellRecord>& records)
{
    XMLFile reader;
    if (!reader.open(path, "r"))
        return false;
    std::string text;
    int kind = 0;
    while (reader.readToken(text, kind)) {
        if (kind == XmlOpenTagToken && reader.openElement(text) == XmlUserDefinedWells)
            return readUserDefinedWells(reader, records);
    }
    return false;
}

// The file messages while it lives.
class Messages {
public:
    Messages() { m_previous = setFileMessageHandler([this](int, const std::string& text) { texts.push_back(text); }); }
    ~Messages() { setFileMessageHandler(std::move(m_previous)); }
    std::vector<std::string> texts;

private:
    FileMessageHandler m_previous;
};

} // namespace

TEST(UserDefinedWells, WrittenAndReadBackInOrder)
{
    TempFolder folder;
    auto states = WellStates::create();
    states->addWell(userWell("U1", {{12, 7, 3, 0, 1}, {12, 7, 4, 0, 0}}));
    auto simulated = std::make_shared<WellNodes>(1);
    simulated->setName("PROD");
    states->addWell(simulated);
    states->addWell(userWell("U2", {{1, 2, 3, 1, 0}}));
    {
        XMLFile out;
        ASSERT_TRUE(out.open(folder.file("wells.xml").c_str(), "w"));
        writeUserDefinedWells(out, *states);
    }
    const std::string text = readBytes(folder.file("wells.xml"));
    EXPECT_NE(text.find("<Node>12 7 3 0 1 </Node>"), std::string::npos) << text;
    EXPECT_EQ(text.find("PROD"), std::string::npos);
    EXPECT_NE(text.find("<Version>1</Version>"), std::string::npos);
    std::vector<UserDefinedWellRecord> records;
    ASSERT_TRUE(readBlock(folder.file("wells.xml"), records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "U1");
    ASSERT_EQ(records[0].nodes.size(), 2u);
    EXPECT_EQ(records[0].nodes[0].i, 12);
    EXPECT_EQ(records[0].nodes[0].j, 7);
    EXPECT_EQ(records[0].nodes[0].k, 3);
    EXPECT_EQ(records[0].nodes[0].fifth, 1);
    EXPECT_EQ(records[1].name, "U2");
    EXPECT_EQ(records[1].nodes[0].grid, 1);

    // No user-defined well: no block.
    auto plain = WellStates::create();
    plain->addWell(simulated);
    XMLFile out;
    ASSERT_TRUE(out.open(folder.file("none.xml").c_str(), "w"));
    writeUserDefinedWells(out, *plain);
    out.close();
    EXPECT_EQ(readBytes(folder.file("none.xml")), "");
}

TEST(UserDefinedWells, DamagedBlocks)
{
    TempFolder folder;
    const std::string head = "<UserDefinedWells>\n<Version>1</Version>\n<UserDefinedWell>\n<Name>A</Name>\n<Nodes>\n"
                             "<Node>1 1 1 0 0 </Node>\n</Nodes>\n</UserDefinedWell>\n<UserDefinedWell>\n";
    const struct {
        const char* label;
        std::string body;
        bool ok;
        std::size_t records;
    } cases[] = {
        {"complete", "<Name>B</Name>\n<Nodes>\n</Nodes>\n</UserDefinedWell>\n</UserDefinedWells>\n", true, 2},
        {"four numbers", "<Name>B</Name>\n<Nodes>\n<Node>1 2 3 4</Node>\n</Nodes>\n", false, 1},
        {"six numbers", "<Name>B</Name>\n<Nodes>\n<Node>1 2 3 4 5 6</Node>\n</Nodes>\n", false, 1},
        {"not a number", "<Name>B</Name>\n<Nodes>\n<Node>1 2 x 4 5</Node>\n</Nodes>\n", false, 1},
        {"no name", "<Nodes>\n</Nodes>\n</UserDefinedWell>\n", false, 1},
        {"mismatched closing tag", "<Name>B</Name>\n</Nodes>\n", false, 1},
    };
    for (const auto& c : cases) {
        writeBytes(folder.file("block.xml"), head + c.body);
        Messages messages;
        std::vector<UserDefinedWellRecord> records;
        EXPECT_EQ(readBlock(folder.file("block.xml"), records), c.ok) << c.label;
        EXPECT_EQ(records.size(), c.records) << c.label;
    }
}

TEST(UserDefinedWells, RebuiltOnTheGridsCells)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", {}, result);
    ASSERT_EQ(result, 0);
    UserDefinedWellRecord record;
    record.name = "U1";
    record.nodes = {{1, 1, 1, 0, 0}, {2, 2, 2, 0, 0}, {9, 9, 9, 0, 0}, {1, 1, 1, 5, 0}};
    WellNodes well(1);
    createUserDefinedWell("U1", well, *grid, record);
    EXPECT_EQ(well.getName(), "U1");
    EXPECT_TRUE(well.isDefinedByCells());
    EXPECT_EQ(well.getStoredType(), WellStateSurveyWell);
    EXPECT_TRUE(well.isOpen());
    ASSERT_EQ(well.getPathNodeCount(), 4);
    const HexCell cell = grid->getGeometry(0)->getCell(2, 2, 2);
    ASSERT_TRUE(cell);
    const Point3d centre = cell.centroid();
    double x = 0, y = 0, z = 0;
    well.getNode(2)->getPosition(x, y, z);
    EXPECT_FLOAT_EQ(static_cast<float>(x), static_cast<float>(centre.x));
    EXPECT_FLOAT_EQ(static_cast<float>(z), static_cast<float>(centre.z));
    EXPECT_TRUE(well.getNode(2)->isPositionSet());
    for (int n : {3, 4}) {
        EXPECT_FALSE(well.getNode(n)->getCellHandle()) << n;
        EXPECT_FALSE(well.getNode(n)->isPositionSet()) << "no computed position outside the grid";
    }
}
