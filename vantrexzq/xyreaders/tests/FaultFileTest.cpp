// Fault definition files read into the faults of a small grid.
#include "ReaderTestSupport.h"

#include <zqxyreaders/FileGeneric.h>

#include <zqgrid_testsupport/TestGrid.h>

#include <zqgrid/FaultData.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

// A grid of 3 x 3 x 2 cells that reads nothing.
class SmallGrid : public gridtest::TestGrid {
public:
    SmallGrid() { getOrCreateGeometry(0)->setDimensions(3, 3, 2); }
};

struct FaultFile {
    bool ok = false;
    std::string message;
    // name -> (cell, face code) of root grid faces
    std::map<std::string, std::vector<std::pair<int, int>>> faces;
};

FaultFile readFaultText(const std::string& path, const std::string& text)
{
    writeFile(path, text);
    SmallGrid grid;
    FaultData faults(grid);
    FileGeneric reader;
    FaultFile result;
    EXPECT_TRUE(reader.open(path));
    result.ok = reader.readFaults(faults, result.message);
    for (int n = 0; n < faults.getFaultCount(); ++n) {
        auto& list = result.faces[faults.getFaultNames()[n]];
        if (const auto fault = faults.getFaults(0)->find(n))
            for (const FaultFace& face : fault->getFaces())
                list.emplace_back(face.cellIndex, face.faceCode);
    }
    return result;
}

class FaultFileTest : public ::testing::Test {
protected:
    FaultFile read(const std::string& text) { return readFaultText(dir.file("faults.inc"), text); }
    testsupport::TempDir dir{"faultfiles"};
};

} // namespace

TEST_F(FaultFileTest, FaultsSections)
{
    const FaultFile f = read("-- deck comment\nFAULTS\nF1 1 3 2 2 1 1 X /\n'F2' 2 2 1 1 2 2 'Y-' /\n/\n"
                             "GRID\nFAULTS\nF1 1 1 1 1 1 2 Z /\n/\n");
    EXPECT_TRUE(f.ok) << f.message;
    // X+ (code 8) of (1,2,1), (2,2,1) and (3,2,1); Z+ (32) of (1,1,1) and (1,1,2).
    EXPECT_EQ(f.faces.at("F1"), (std::vector<std::pair<int, int>>{{3, 8}, {4, 8}, {5, 8}, {0, 32}, {9, 32}}));
    EXPECT_EQ(f.faces.at("F2"), (std::vector<std::pair<int, int>>{{10, 2}}));
}

TEST_F(FaultFileTest, BoxesBeyondTheGridStayInside)
{
    const FaultFile f = read("FAULTS\nBIG 0 2000000000 1 1 1 1 X /\n/\n");
    EXPECT_TRUE(f.ok) << f.message;
    EXPECT_EQ(f.faces.at("BIG").size(), 3u);
}

TEST_F(FaultFileTest, FaultdefBlocks)
{
    const FaultFile f = read("* comment\nFAULTDEF\nX CELL 1 1 1\nz- window 1 2 1 1 2 2\nEND FAULTDEF\n"
                             "FAULTDEF North\nY+ CELL 3 3 2\nEND FAULTDEF\n");
    EXPECT_TRUE(f.ok) << f.message;
    EXPECT_EQ(f.faces.at("Unnamed1"), (std::vector<std::pair<int, int>>{{0, 8}, {9, 4}, {10, 4}}));
    EXPECT_EQ(f.faces.at("North"), (std::vector<std::pair<int, int>>{{17, 16}}));
}

TEST_F(FaultFileTest, ProblemsAreCountedAndTheFirstNamed)
{
    struct Case {
        const char* text;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {"FAULTS\nF1 1 1 1 1 1 1 X / extra\nF1 1 1 1 1 1 1 Q /\nF2 1 1 /\nF3 1 1 1 1 1 1 X /\n/\n", false,
         "Incomplete data for fault 'F1'.\n\n3 fault(s) skipped due to error."},
        {"FAULTS\nF1 1 1 1 1 1 1 'Q' /\n/\n", false, "No faults found."},
        {"FAULTDEF F1\nQ CELL 1 1 1\nX CELL 1 1 1\nEND FAULTDEF\n", false,
         "Invalid cell face 'Q'.\n\n1 fault(s) skipped due to error."},
        {"FAULTDEF F1\nX WINDOW 1 1 1\nY CELL 1 1 1\nEND FAULTDEF\n", false,
         "Incomplete data for fault 'F1'.\n\n1 fault(s) skipped due to error."},
        {"* only comments\n* more\n", false, "No faults found."},
        {"FAULTDEF F1\nX CELL 1 1 1\nEND FAULTDEF\n", true, "unchanged"},
    };
    for (const Case& c : cases) {
        FaultFile f;
        f.message = "unchanged";
        writeFile(dir.file("faults.inc"), c.text);
        SmallGrid grid;
        FaultData faults(grid);
        FileGeneric reader;
        ASSERT_TRUE(reader.open(dir.file("faults.inc")));
        EXPECT_EQ(reader.readFaults(faults, f.message), c.ok) << c.text;
        EXPECT_EQ(f.message, c.message) << c.text;
    }
}
