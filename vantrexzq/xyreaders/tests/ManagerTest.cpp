// The readers through the XY data manager: every file kind finds its reader,
// and the real summaries load through the factory, switch, plot and export.
#include "ReaderTestSupport.h"
#include "SummaryFixtures.h"

#include <zqxy_testsupport/EngineReadback.h>
#include <zqxy_testsupport/TestServices.h>
#include <zqxy_testsupport/XYTestFiles.h>

#include <zqxyreaders/XYReaders.h>

#include <zqxy/Collection.h>
#include <zqxy/EclipseHistoryXYLoader.h>
#include <zqxy/XYData.h>
#include <zqxy/XYLoaderFactory.h>

#include <zqcore/RuntimeValues.h>

#include <zqcore_testsupport/FakeServices.h>

#include <vxsdkbase/VexUtil.h>

#include <QImage>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

TEST(XYReaderRegistration, EveryKindHasItsReader)
{
    EXPECT_FALSE(XYLoaderAbstractFactory::hasLoader(XYKindLAS));
    {
        ScopedXYReaders readers;
        const std::vector<std::pair<const char*, int>> files = {
            {"a.UNSMRY", 1}, {"a.hist", 2},  {"a.csv", 3},  {"a.FRFT", 4},  {"a.user", 5},  {"a.txt", 6},
            {"a.prn", 6},    {"a.plt", 7},   {"a.las", 9},  {"a.f61", 14},  {"a.waf", 15},  {"a.alloc", 16},
            {"a.zqwaf", 18}, {"a.obsh", 21}, {"a.OVERAL", 23}};
        for (const auto& file : files) {
            const int kind = XYLoaderAbstractFactory::getFileKind(file.first);
            EXPECT_EQ(kind, file.second) << file.first;
            EXPECT_TRUE(XYLoaderAbstractFactory::createLoader(kind, nullptr)) << file.first;
        }
        Field source(nullptr);
        const std::unique_ptr<XYLoaderInterface> history = XYLoaderAbstractFactory::createLoader(1, &source);
        EXPECT_TRUE(dynamic_cast<EclipseHistoryXYLoader*>(history.get())) << "a summary's history";
    }
    EXPECT_FALSE(XYLoaderAbstractFactory::hasLoader(XYKindLAS)) << "the registrations are undone";
}

namespace {

// The manager with the neighbours' stand-ins, as the program has them.
class ManagerTest : public ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        m_user = std::make_unique<xytest::ScopedUserFolder>();
        m_registrations.push_back(std::make_unique<xytest::Registered<XYPlotStyleInterface>>(&style));
        m_registrations.push_back(std::make_unique<xytest::Registered<PlotOptionsInterface>>(&coreOptions));
        m_registrations.push_back(std::make_unique<xytest::Registered<XYLayoutInterface>>(&layout));
        m_registrations.push_back(std::make_unique<xytest::Registered<XYProjectInterface>>(&project));
        m_registrations.push_back(std::make_unique<xytest::Registered<XYGridViewInterface>>(&grid));
        setCurrentPlotKind(0);
    }
    void TearDown() override
    {
        manager->releaseAll();
        m_registrations.clear();
        setCurrentPlotKind(0);
        m_user.reset();
        ReaderTest::TearDown();
    }
    int loadThroughManager(const std::string& name)
    {
        bool appended = false;
        bool noToAll = false;
        return manager->loadFile(XYLoaderAbstractFactory::getFileKind(path(name)), path(name), "", 0, true, true,
                                 false, true, false, false, appended, noToAll, false);
    }

    ScopedXYReaders readers;
    xytest::TestPlotStyle style;
    zqcoretest::FakePlotOptions coreOptions;
    xytest::TestLayout layout;
    xytest::TestProject project;
    xytest::TestGridView grid;

private:
    std::vector<std::shared_ptr<void>> m_registrations;
    std::unique_ptr<xytest::ScopedUserFolder> m_user;
};

} // namespace

TEST_F(ManagerTest, RealSummariesLoadSwitchPlotAndExport)
{
    if (!std::filesystem::is_directory(sharedEclipseFolder()))
        GTEST_SKIP() << "no shared data";
    copyShared("spe1rft", {"SPE1RFT.SMSPEC", "SPE1RFT.UNSMRY", "SPE1RFT.RFT"});
    copyShared("spe5", {"SPE5CASE1.SMSPEC", "SPE5CASE1.UNSMRY"});
    ASSERT_EQ(loadThroughManager("SPE1RFT.UNSMRY"), 0);
    ASSERT_EQ(loadThroughManager("SPE5CASE1.UNSMRY"), 0);
    ASSERT_EQ(manager->getDataSetCount(), 2);
    Field* spe1 = manager->getDataSetAt(0);
    Field* spe5 = manager->getDataSetAt(1);
    EXPECT_EQ(manager->getActiveDataSet(), spe1);
    EXPECT_TRUE(spe1->findCollection(OriginRft)) << "the RFT file beside the summary joins it";
    EXPECT_TRUE(spe1->hasLoader()) << "a summary can be reloaded";
    EXPECT_TRUE(spe5->findCollection(OriginWells)->findEntity("INJG"));
    ASSERT_TRUE(manager->setActiveDataSet(1));
    EXPECT_EQ(manager->getActiveDataSet(), spe5);
    ASSERT_TRUE(manager->setActiveDataSet(0));

    if (std::string reason; !xytest::canExportPictures(reason))
        GTEST_SKIP() << reason;
    manager->setFirstVariableIndex(spe1->setYVariableByName("OPR"));
    spe1->setPlotEntities({spe1->getSelectedPosition("PROD", 0), spe1->getSelectedPosition("FIELD", 0)});
    setCurrentPlotKind(PlotKindXYEntities);
    manager->plotXYEntities();
    ASSERT_EQ(VexUtilDataSetGetNumZones(), 2);
    ASSERT_EQ(VexUtilLineMapGetCount(), 2);
    const QImage image = xytest::exportCurrentFrame(path("rates.png"), 600);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 600);
    // SPE1 has one producer: the field's rate is the well's, and its curve
    // covers the well's, which shows in the legend.
    using xytest::basicColor;
    EXPECT_GT(xytest::pixelsOf(image, basicColor(style.lineColor("ST2"))).count, 200) << "the field's curve is drawn";
    EXPECT_GT(xytest::pixelsOf(image, basicColor(style.lineColor("ST1"))).count, 10) << "the well is in the legend";
}

TEST_F(ManagerTest, ASummarysHistoryVectorsBecomeTheirOwnDataSet)
{
    // WOPRH is the observed twin of WOPR; WBHP has none.
    const std::vector<SummaryVector> vectors = {
        {"WOPR", "P1", 0, "SM3/DAY"}, {"WOPRH", "P1", 0, "SM3/DAY"}, {"WBHP", "P1", 0, "BARSA"}};
    writeSummaryCase(path("HIST"), summaryOf(vectors, {0.0f, 31.0f, 59.0f}, [](std::size_t v, float t) {
                         return v == 0 ? 100.0f + t : v == 1 ? 90.0f + 2.0f * t : 250.0f;
                     }));
    ASSERT_EQ(loadThroughManager("HIST.UNSMRY"), 0);
    ASSERT_EQ(manager->getDataSetCount(), 2);
    Field* summary = manager->getDataSetAt(0);
    Field* history = manager->getDataSetAt(1);
    EXPECT_EQ(manager->getActiveDataSet(), summary);
    EXPECT_FALSE(summary->isHistoryDataSet());
    ASSERT_TRUE(history->isHistoryDataSet());
    EXPECT_EQ(history->getFileName(), "HIST_history");
    const Collection* wells = history->findCollection(OriginWells);
    ASSERT_TRUE(wells);
    const int column = wells->findVariableOrAlias("OPR");
    ASSERT_GE(column, 0);
    EXPECT_LT(wells->findVariableOrAlias("BHP"), 0) << "a vector without history stays out";
    const XYEntity* p1 = wells->findEntity("P1");
    ASSERT_TRUE(p1);
    ASSERT_EQ(p1->rowCount(), 3);
    const float times[] = {0.0f, 31.0f, 59.0f};
    for (int row = 0; row < 3; ++row)
        EXPECT_FLOAT_EQ(p1->valueAt(row, column), 90.0f + 2.0f * times[row]) << "row " << row;
}
