// The preprocessor program on SENSOR map files written by the tests' map
// writer: its texts, exit status and the files it writes.
#include "PreprocessProgramRun.h"
#include "grids/SensorMapWriter.h"

#include <zqgridreaders/SensorIndex.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace vantrexzq;
using namespace sensortest;
using zqgridreaderstest::TempFolder;
using zqpreprocesstest::kBanner;
using zqpreprocesstest::runProgram;

namespace {

// 3 x 2 x 2 cells with a step-0 array and pressures at steps 1 and 2.
SensorMap smallRun(bool bigEndian)
{
    SensorMap map;
    map.bigEndian = bigEndian;
    map.ni = 3;
    map.nj = 2;
    map.layers = 2;
    map.fillRegular();
    const std::size_t cells = static_cast<std::size_t>(map.cellCount());
    map.sections = {arraySection("KX", 0, cells, 7.0), arraySection("PRES", 1, cells, 200.0),
                    arraySection("PRES", 2, cells, 250.0)};
    return map;
}

} // namespace

TEST(PreprocessSensorRun, WritesTheCacheAndBothIndexes)
{
    for (const char* name : {"RUN.f71", "RUN.71"}) {
        const bool bigEndian = name[4] == '7';
        SCOPED_TRACE(name);
        TempFolder folder;
        smallRun(bigEndian).write(folder.file(name));
        std::string output;
        ASSERT_EQ(runProgram({folder.file(name)}, folder.file("output.txt"), output), 0) << output;
        EXPECT_EQ(output, kBanner + "Successfully created ZQGRID file \n\n\nResult: success!\n");
        EXPECT_TRUE(std::filesystem::exists(folder.file("RUN.zqgrid")));
        FileSensorIndex restart(false);
        ASSERT_TRUE(restart.readIndexFile(folder.file("RUN.zqmap71r")));
        EXPECT_EQ(restart.stepCount(), 2);
        FileSensorIndex initial(true);
        ASSERT_TRUE(initial.readIndexFile(folder.file("RUN.zqmap71i")));
        EXPECT_EQ(initial.stepCount(), 1);
    }
}

TEST(PreprocessSensorRun, MissingAndBrokenMapFilesFail)
{
    TempFolder folder;
    {
        std::ofstream text(folder.file("TEXT.71"));
        text << "not a map file at all";
    }
    struct Case {
        const char* name;
        std::string tail;
    };
    const Case cases[] = {
        {"NONE.71", "Unable to locate file " + folder.file("NONE.71") + "\n\nUnable to open file.\n\nResult: failure.\n"},
        {"TEXT.71", "Unable to save ZQGRID file \n\nError during file read.\n\nResult: failure.\n"},
    };
    for (const Case& c : cases) {
        std::string output;
        EXPECT_EQ(runProgram({folder.file(c.name)}, folder.file("output.txt"), output), 2) << c.name;
        EXPECT_EQ(output, kBanner + c.tail) << c.name;
    }
    for (const char* name : {"NONE.zqgrid", "TEXT.zqgrid", "TEXT.zqmap71r", "TEXT.zqmap71i"})
        EXPECT_FALSE(std::filesystem::exists(folder.file(name))) << name;
}
