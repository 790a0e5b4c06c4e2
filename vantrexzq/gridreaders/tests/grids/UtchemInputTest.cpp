#include "GridsTestSupport.h"
#include "UtchemRunWriter.h"

#include <zqgridreaders/UtchemInputFile.h>

#include <zqgrid/GenericGridRecords.h>
#include <zqgrid/SolutionFileRecords.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace utchemtest;
using gridstest::TempDir;

namespace {

constexpr char kHeaderError[] = "Header data (IMODE and/or NX lines) were not in expected format.\nCheck to ensure "
                                "you have the correct number of data values (12 and 5).";
constexpr char kCoordinateError[] = "Only Cartesian coordinate (ICOORD = 1) \n and Curvilinear/corner point "
                                    "(ICOORD = 4) \n grids are supported at this time.";
constexpr char kDimensionError[] = "Error encountered when reading grid\ndimensions from INPUT file.";
constexpr char kPropertyError[] = "Error encountered when reading static grid properties.";

struct Converted {
    TempDir folder{"utchem"};
    FileUtChemInput reader;
    bool result = false;

    explicit Converted(const UtchemInput& input, const std::string& extraFile = "", const std::string& extraText = "")
        : reader(folder.file("INPUT"), folder.file("RUN"))
    {
        writeFile(folder.file("INPUT"), input.text());
        if (!extraFile.empty())
            writeFile(folder.file(extraFile), extraText);
        result = reader.convert();
    }
};

struct GridCells {
    GenericGridHeader header;
    GenericGridRecord grid;
    std::vector<std::int32_t> numbers;
    std::vector<std::array<float, 6>> blocks;
    std::vector<std::array<float, 24>> corners;
};

GridCells readGrid(const std::string& path)
{
    GridCells out;
    FileAbstract file;
    EXPECT_TRUE(file.open(path, "rb"));
    EXPECT_EQ(0, readGenericGridHeader(file, out.header));
    EXPECT_TRUE(readGenericGridRecord(file, out.grid));
    file.seek(4 * std::int64_t(out.grid.dimensions[0]) * out.grid.dimensions[1], FileAbstract::FromPosition);
    while (true) {
        std::int32_t number = 0, value = 0;
        if (out.header.blockCentred) {
            std::array<float, 6> block{};
            if (readGenericBlockCell(file, number, value, block.data(), block.data() + 3) != GenericCellRead::Cell)
                break;
            out.blocks.push_back(block);
        } else {
            std::array<float, 24> corner{};
            if (readGenericCornerCell(file, number, value, corner.data()) != GenericCellRead::Cell)
                break;
            out.corners.push_back(corner);
        }
        out.numbers.push_back(number);
    }
    return out;
}

// The static-property file: the names and values of its records.
std::vector<std::pair<std::string, std::vector<float>>> readProperties(const std::string& path)
{
    std::vector<std::pair<std::string, std::vector<float>>> out;
    FileAbstract file;
    EXPECT_TRUE(file.open(path, "rb"));
    std::int32_t grids = 0, dateTime[6];
    double time = 0;
    int order = 0;
    EXPECT_TRUE(readSolutionHeader(file, grids, dateTime, time, order));
    EXPECT_EQ(1900, dateTime[0]);
    std::string name, units;
    while (readVariableName(file, name, units)) {
        std::int32_t grid = 0, count = 0;
        file.readInt32Array(&grid, 1);
        file.readInt32Array(&count, 1);
        std::vector<float> values(static_cast<std::size_t>(count));
        file.readFloatArray(values.data(), values.size());
        out.emplace_back(name, values);
    }
    return out;
}

} // namespace

TEST(UtchemInput, CartesianGridAndProperties)
{
    UtchemInput input;
    Converted run(input);
    ASSERT_TRUE(run.result) << run.reader.errorText();
    EXPECT_EQ(2, run.reader.componentCount());
    EXPECT_EQ("COMPONENT 1", run.reader.componentNames().front());

    const GridCells grid = readGrid(run.folder.file("RUN.vexgrid"));
    EXPECT_EQ(8, grid.header.gridKind);
    EXPECT_TRUE(grid.header.blockCentred);
    EXPECT_EQ("GLOBAL", grid.grid.name);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 4}), grid.numbers);
    const std::array<float, 6> expected[4] = {
        {5, 10, 2.5, 10, 20, 5}, {15, 10, 2.5, 10, 20, 5}, {5, 10, 7.5, 10, 20, 5}, {15, 10, 7.5, 10, 20, 5}};
    ASSERT_EQ(4u, grid.blocks.size());
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(expected[n], grid.blocks[static_cast<std::size_t>(n)]) << "cell " << n + 1;

    const auto properties = readProperties(run.folder.file("RUN.vexinit"));
    ASSERT_EQ(4u, properties.size());
    EXPECT_EQ("POROSITY", properties[0].first);
    EXPECT_EQ(std::vector<float>(4, 0.25f), properties[0].second);
    EXPECT_EQ("PERMZ", properties[3].first);
    EXPECT_EQ(std::vector<float>(4, 10.0f), properties[3].second);
}

TEST(UtchemInput, HeaderAndGridErrors)
{
    struct Case {
        const char* name;
        std::string imode;
        std::string nx;
        const char* error;
    };
    const Case cases[] = {
        {"IMODE of 11 values", "1 0 0 0 0 0 0 1 0 0 0", "2 1 2 0 0", kHeaderError},
        {"IMODE of 13 values", "1 0 0 0 0 0 0 1 0 0 0 0 0", "2 1 2 0 0", kHeaderError},
        {"NX line of 4 values", "1 0 0 0 0 0 0 1 0 0 0 0", "2 1 2 0", kHeaderError},
        {"NX of 0", "1 0 0 0 0 0 0 1 0 0 0 0", "0 1 2 0 0", kHeaderError},
        {"IDXYZ of 3", "1 0 0 0 0 0 0 1 0 0 0 0", "2 1 2 3 0", kHeaderError},
        {"ICOORD of 0", "1 0 0 0 0 0 0 0 0 0 0 0", "2 1 2 0 0", kHeaderError},
        {"ICOORD of 5", "1 0 0 0 0 0 0 5 0 0 0 0", "2 1 2 0 0", kHeaderError},
        {"ICOORD of 2", "1 0 0 0 0 0 0 2 0 0 0 0", "2 1 2 0 0", kCoordinateError},
        {"ICOORD of 3", "1 0 0 0 0 0 0 3 0 0 0 0", "2 1 2 0 0", kCoordinateError},
        {"more cells than records count", "1 0 0 0 0 0 0 1 0 0 0 0", "2000 2000 2000 0 0", kHeaderError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UtchemInput input;
        input.imodeLine = c.imode;
        input.nxLine = c.nx;
        Converted run(input);
        EXPECT_FALSE(run.result);
        EXPECT_EQ(c.error, run.reader.errorText());
        EXPECT_FALSE(FileAbstract::fileExists(run.folder.file("RUN.vexgrid")));
    }
    // The reader's text is the loader's message of code 24.
    UtchemInput input;
    input.nxLine = "0 1 2 0 0";
    Converted run(input);
    run.reader.publishError();
    EXPECT_NE(std::string::npos, loaderErrorMessage(24).find("IMODE and/or NX"));
}

TEST(UtchemInput, SpacingOfRangeLinesAndValueLists)
{
    struct Case {
        const char* name;
        std::string nxLine;
        std::string spacing;
        bool converts;
        std::vector<float> x;
    };
    const std::string dyz = comments(3) + "1 1 20.0\n" + comments(3) + "1 2 5.0\n";
    const Case cases[] = {
        {"ranges", "10 1 2 1 0", comments(3) + "1 4 10.0\n5 10 20.0\n" + dyz, true,
         {10, 10, 10, 10, 20, 20, 20, 20, 20, 20}},
        {"a range line of two values", "10 1 2 1 0", comments(3) + "1 4 10.0\n10 20.0\n" + dyz, false, {}},
        {"a range beyond the list", "10 1 2 1 0", comments(3) + "1 400000000 10.0\n" + dyz, false, {}},
        {"repeat tokens", "4 1 2 2 0", comments(3) + "3*2.5 7\n" + comments(3) + "20\n" + comments(3) + "2*5\n", true,
         {2.5, 2.5, 2.5, 7}},
        {"a token of three parts adds nothing", "4 1 2 2 0",
         comments(3) + "3*2.5*1 1 2 3 4\n" + comments(3) + "20\n" + comments(3) + "2*5\n", true, {1, 2, 3, 4}},
        {"more repeats than cells", "4 1 2 2 0", comments(3) + "900000000*2.5\n" + dyz, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UtchemInput input;
        input.nxLine = c.nxLine;
        input.spacing = c.spacing;
        Converted run(input);
        EXPECT_EQ(c.converts, run.result) << run.reader.errorText();
        if (c.converts) {
            EXPECT_EQ(c.x, run.reader.xValues());
        } else {
            EXPECT_EQ(kDimensionError, run.reader.errorText());
        }
    }
}

TEST(UtchemInput, CornerPointCrossSection)
{
    UtchemInput input;
    input.imodeLine = "1 0 0 0 0 0 0 4 0 0 0 0";
    input.nxLine = "1 2 1 0 0";
    // Nodes (i, k): (0, 0) (1, 0) (0, 1) (1, 1) as x, z pairs; DY 30.
    input.spacing = comments(3) + "0 100\n10 101\n0 104\n10 106\n30\n";
    Converted run(input);
    ASSERT_TRUE(run.result) << run.reader.errorText();
    const GridCells grid = readGrid(run.folder.file("RUN.vexgrid"));
    EXPECT_FALSE(grid.header.blockCentred);
    ASSERT_EQ(2u, grid.corners.size());
    const std::array<float, 24> second = {0, 30, 100, 10, 30, 101, 10, 60, 101, 0, 60, 100,
                                          0, 30, 104, 10, 30, 106, 10, 60, 106, 0, 60, 104};
    EXPECT_EQ(second, grid.corners[1]) << "row 2: y from 30 to 60";
}

TEST(UtchemInput, PropertyOptions)
{
    struct Case {
        const char* name;
        std::string optionLine;
        std::string properties;
        bool converts;
        std::vector<float> porosity;
        std::vector<float> permY;
    };
    const std::string permX = comments(3) + "100\n";
    const std::string permZ = comments(3) + "10\n";
    const Case cases[] = {
        {"per layer, per cell, factor", "1 2 3 0 0",
         comments(3) + "0.1 0.2\n" + comments(3) + "2*100 2*200\n" + comments(3) + "0.1\n" + permZ, true,
         {0.1f, 0.1f, 0.2f, 0.2f}, {10, 10, 20, 20}},
        {"seven values on the option line", "0 0 1 0 0 0 0",
         comments(3) + "0.3\n" + permX + comments(3) + "5 6\n" + permZ, true, {0.3f, 0.3f, 0.3f, 0.3f}, {5, 5, 6, 6}},
        {"six values on the option line", "0 0 0 0 0 0", comments(3) + "0.3\n" + permX + permX + permZ, false, {}, {}},
        {"a factor for porosity", "3 0 0 0 0", comments(3) + "0.3\n" + permX + permX + permZ, false, {}, {}},
        {"a file that is not there", "0 4 0 0 0", comments(3) + "0.3\n" + permX + permZ, false, {}, {}},
        {"a file beside the INPUT file", "0 0 4 0 0", comments(3) + "0.3\n" + permX + permZ, true,
         {0.3f, 0.3f, 0.3f, 0.3f}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UtchemInput input;
        input.optionLine = c.optionLine;
        input.properties = c.properties;
        Converted run(input, "PERMY", "permeability in y\n1 2 3 4\n");
        EXPECT_EQ(c.converts, run.result) << run.reader.errorText();
        if (!c.converts) {
            EXPECT_EQ(kPropertyError, run.reader.errorText());
            EXPECT_FALSE(FileAbstract::fileExists(run.folder.file("RUN.vexinit"))) << "no partial file";
            continue;
        }
        const auto properties = readProperties(run.folder.file("RUN.vexinit"));
        ASSERT_EQ(4u, properties.size());
        EXPECT_EQ(c.porosity, properties[0].second);
        EXPECT_EQ(c.permY, properties[2].second);
    }
}

TEST(UtchemInput, ObservationLinesAndComponentErrors)
{
    UtchemInput input;
    input.observationFlag = 1;
    input.observations = comments(3) + "2\n" + comments(3) + "1 1 1\n2 1 2\n";
    Converted run(input);
    EXPECT_TRUE(run.result) << run.reader.errorText();

    UtchemInput broken;
    broken.observationFlag = 1;
    broken.observations = comments(3) + "x y\n";
    Converted failed(broken);
    EXPECT_FALSE(failed.result);
    EXPECT_EQ("Error encountered when reading NOBS value", failed.reader.errorText());
    EXPECT_TRUE(FileAbstract::fileExists(failed.folder.file("RUN.vexgrid"))) << "the grid file is complete before";
}
