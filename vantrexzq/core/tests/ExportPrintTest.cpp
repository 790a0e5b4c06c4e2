#include <zqcore_testsupport/EngineFixture.h>

#include <zqcore/EngineLock.h>
#include <zqcore/ExportPrint.h>

using namespace vantrexzq;

namespace {

class ExportPrint : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
        addPageAndFrame();
    }
    ZQAppLock lock;
};

} // namespace

TEST_F(ExportPrint, OptionSettersAnswerWhetherTheEngineTookTheValue)
{
    EXPECT_TRUE(setExportOptionText("ExportFName", "/tmp/frame 1.png"));
    EXPECT_TRUE(setExportOptionInt("ImageWidth", 800, ""));
    EXPECT_TRUE(setExportOptionInt("EPSPreviewImage", 2, "ImageType"));
    EXPECT_TRUE(setExportOptionBool("UseSuperSampleAntiAliasing", true));
    EXPECT_TRUE(setExportOptionDouble("AnimationSpeed", 12.5));
    EXPECT_TRUE(setPrintOptionInt("ImageResolution", 300));
    EXPECT_EQ(styleEntries("ExportSetup/ExportFName"),
              std::vector<std::string>{"ExportSetup/ExportFName = text '/tmp/frame 1.png'"});
    EXPECT_EQ(styleEntries("ExportSetup/ImageWidth"), std::vector<std::string>{"ExportSetup/ImageWidth = int 800"});
    EXPECT_EQ(styleEntries("ExportSetup/EPSPreviewImage/ImageType"),
              std::vector<std::string>{"ExportSetup/EPSPreviewImage/ImageType = int 2"});
    EXPECT_EQ(styleEntries("ExportSetup/AnimationSpeed"),
              std::vector<std::string>{"ExportSetup/AnimationSpeed = double 12.5"});
    EXPECT_EQ(styleEntries("PrintSetup/ImageResolution"),
              std::vector<std::string>{"PrintSetup/ImageResolution = int 300"});

    EXPECT_FALSE(setExportOptionInt("ImageWidth", 0, ""));   // below the engine's range
    EXPECT_FALSE(setExportOptionInt("ExportFormat", 5, "")); // not an export format
    EXPECT_FALSE(setExportOptionBool("", true));
}

TEST_F(ExportPrint, ExportsReportAFailureTheEngineDidNotShow)
{
    VXTEST_SKIP_UNLESS_REAL("VexUtilExport");
    VXTEST_SKIP_UNLESS_REAL("VexUtilExportStart");
    setExportOptionText("ExportFName", "/nonexistent-folder/x.png");
    EXPECT_FALSE(exportImage());
    ASSERT_FALSE(shown().empty());
}

TEST(SeriesColors, FixedCyclesByNumber)
{
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 1}, {20, 4},
                                                    {21, 4}, {22, 5}, {33, 1}, {35, 2}, {44, 3}, {47, 1},
                                                    {48, 3}, {52, 1}};
    for (const auto& [n, index] : cases)
        EXPECT_EQ(seriesColorIndex(n), index) << n;
    EXPECT_EQ(seriesColor(1), 1);
    EXPECT_EQ(seriesColor(24), 0); // index 7
    EXPECT_EQ(seriesColor(4), 6);
}

TEST(SeriesColors, TheAutomaticChoiceRunsThroughAllSeven)
{
    EXPECT_EQ(seriesColorIndex(-1), 1);
    std::vector<int> indexes;
    for (int i = 0; i < 7; ++i)
        indexes.push_back(seriesColorIndex(0));
    EXPECT_EQ(indexes, (std::vector<int>{2, 4, 5, 6, 7, 1, 3}));
    seriesColorIndex(-1);
}
