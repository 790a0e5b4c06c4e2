// The road of loading XY files: kinds, readers, companions, history data
// sets, list files, folders, swapping, releasing and the append question.
#include "XYFixture.h"

#include <zqxy/XYLoaderFactory.h>

#include <zqcorebase/FileIOError.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using xytest::XYFixture;

namespace {

int load(XYData& data, int kind, const std::string& path, bool loadCompanions = true, bool appendWithoutAsking = false,
         bool loadHistory = false)
{
    bool appended = false;
    bool noToAll = false;
    return data.loadFile(kind, path, "", 0, false, loadCompanions, appendWithoutAsking, loadHistory, false, false,
                         appended, noToAll, false);
}

const char* const kRftText = "KIND 256 AXES 1\nVARS DEPTH PRESSURE\nSURVEY P1 2451942 31\n1000 200\n1010 205\n";

} // namespace

TEST(XYFileKinds, ByExtension)
{
    xytest::TestLoaders loaders;
    testsupport::TempDir dir;
    const std::string vip = dir.file("run.rft");
    testsupport::writeFile(vip, "header\nVIP-EXEC RFT report\n");
    const std::string plain = dir.file("case.RFT");
    testsupport::writeFile(plain, "a\nVIP-EXEC\nb\nVIP-EXEC RFT\n");
    struct Case {
        std::string path;
        int kind;
    };
    const std::vector<Case> cases = {
        {"a/CASE.UNSMRY", 1}, {"case.Usy", 1},   {"list.XYMULTI", 10}, {"model.EPC", 24}, {"a.b.csv", 3},
        {"x.unknown", 255},   {"noextension", 255}, {"/db/model.vdb/", 12}, {"/db/model.vdb", 12},
        {vip, 13},            {plain, 4},       {dir.file("missing.rft"), 4}, {"f.61", 14}, {"w.zqwaf", 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XYLoaderAbstractFactory::getFileKind(c.path), c.kind) << c.path;
    EXPECT_EQ(xyFileKindName(19), "ZRM");
    EXPECT_EQ(xyFileKindName(25), "ZRM");
    for (int kind : {20, 24, 255})
        EXPECT_EQ(xyFileKindName(kind), "Unknown");
}

TEST(XYLoaderFactory, RegisteredReadersAndTheDefaultReload)
{
    EXPECT_FALSE(XYLoaderAbstractFactory::createLoader(7, nullptr));
    {
        ScopedLoaderRegistration registration(7, [](Field*) { return std::make_unique<xytest::TestTextLoader>(); });
        EXPECT_TRUE(XYLoaderAbstractFactory::createLoader(7, nullptr));
    }
    EXPECT_FALSE(XYLoaderAbstractFactory::hasLoader(7));
    struct Plain : XYLoaderInterface {
        void load(const XYLoadOptions&, Field*) override {}
    } loader;
    try {
        loader.reload();
        FAIL() << "reload must throw";
    } catch (const FileIOError& error) {
        EXPECT_EQ(error.code(), 255);
        EXPECT_STREQ(error.what(), "Reloading is not supported for the active file type.");
    }
}

class XYDataLoad : public XYFixture {};

TEST_F(XYDataLoad, FirstLoadedDataSetBecomesActive)
{
    const std::string first = writeData("A.txt", wellsText());
    const std::string second = writeData("B.txt", wellsText(2.0));
    EXPECT_EQ(load(*data, 6, first), 0);
    EXPECT_EQ(load(*data, 6, second), 0);
    ASSERT_EQ(data->getDataSetCount(), 2);
    EXPECT_EQ(data->getActiveDataSet(), data->getDataSetAt(0));
    EXPECT_EQ(data->getActiveDataSet()->getFileName(), "A.txt");
    EXPECT_EQ(data->getActiveDataSet()->getFileKind(), 6);
    EXPECT_EQ(data->getActiveDataSet()->getSelectedEntityCount(), 3) << "the default selection was built";
    EXPECT_GE(project.modified, 2);
    EXPECT_EQ(load(*data, 6, writeData("C.prn", "not a keyword\n")), 14);
    EXPECT_EQ(load(*data, 6, folder() + "/missing.txt"), 1);
    EXPECT_EQ(load(*data, 9, first), 5) << "no reader for LAS files";
    EXPECT_EQ(data->getDataSetCount(), 2);
}

TEST_F(XYDataLoad, CompanionsAreFoundWithoutRegardToLetterCase)
{
    const std::string summary = writeData("CASE.UNSMRY", wellsText());
    writeData("CASE.RFT", kRftText);
    writeData("case.frft", "KIND 256 AXES 1\nVARS DEPTH\nSURVEY X 2451942 31\n1\n");
    writeData("CASE.WAF", "KIND 32768 AXES 1\nVARS DATE WAF\nENTITY PROD : P1\nTAG 0\n2451911 100\n");
    ASSERT_EQ(load(*data, 1, summary), 0);
    const Field* store = data->getActiveDataSet();
    ASSERT_TRUE(store->findCollection(OriginRft));
    EXPECT_TRUE(store->findCollection(OriginRft)->findEntity("P1")) << "rft before frft";
    EXPECT_EQ(store->getRftFileName(), folder() + "/CASE.RFT");
    EXPECT_EQ(store->getWafFileName(), folder() + "/CASE.WAF");
    EXPECT_TRUE(store->findCollection(OriginWellAllocs));
    // Companions only follow summaries.
    ASSERT_EQ(load(*data, 6, writeData("OTHER.txt", wellsText())), 0);
    EXPECT_FALSE(data->getDataSetAt(1)->findCollection(OriginRft));
}

TEST_F(XYDataLoad, RftFilesJoinTheActiveDataSetOrAsk)
{
    ASSERT_EQ(load(*data, 6, writeData("A.txt", wellsText())), 0);
    xytest::TestAppendQuestion question;
    xytest::Registered<XYAppendQuestionInterface> registered(&question);
    const std::string rft = writeData("A.rft", kRftText);
    bool appended = false;
    bool noToAll = false;
    question.answer = XYAppendQuestionInterface::NoToAll;
    EXPECT_EQ(data->loadFile(4, rft, "", 0, false, false, false, false, false, false, appended, noToAll, false), 0);
    EXPECT_FALSE(appended);
    EXPECT_TRUE(noToAll);
    ASSERT_EQ(question.asked.size(), 1U);
    EXPECT_NE(question.asked[0].find("RFT data may be appended"), std::string::npos);
    EXPECT_EQ(data->getDataSetCount(), 2) << "a separate data set";
    data->setActiveDataSet(0);
    // Asked no more after No to All; appended without asking when told so.
    data->loadFile(4, rft, "", 0, false, false, false, false, false, false, appended, noToAll, false);
    EXPECT_EQ(question.asked.size(), 1U);
    noToAll = false;
    data->loadFile(4, rft, "", 0, false, false, true, false, false, false, appended, noToAll, false);
    EXPECT_TRUE(appended);
    EXPECT_EQ(data->getActiveDataSet()->getRftFileName(), rft);
    // A store holding RFT data takes no second RFT file.
    Field& store = *data->getActiveDataSet();
    EXPECT_FALSE(store.askAppendPolicy(OriginRft, true, rft, noToAll));
    EXPECT_FALSE(store.askAppendPolicy(OriginGroups, true, rft, noToAll));
}

TEST_F(XYDataLoad, HistoryDataSetsAndLoadFileAs)
{
    const std::string summary = writeData("CASE.UNSMRY", wellsText());
    ASSERT_EQ(load(*data, 1, summary, false, false, true), 0);
    ASSERT_EQ(data->getDataSetCount(), 2);
    const Field* history = data->getDataSetAt(1);
    EXPECT_TRUE(history->isHistoryDataSet());
    EXPECT_EQ(history->getFileName(), "CASE_history");
    EXPECT_EQ(data->getActiveIndex(), 0) << "the history data set is not made active";
    EXPECT_TRUE(history->findCollection(OriginWells));

    EXPECT_EQ(data->loadFileAs(writeData("D.txt", wellsText()), "Shown", "", 0, false, false, true), 0);
    EXPECT_EQ(data->getDataSetAt(2)->getFileName(), "Shown");
    EXPECT_EQ(data->loadFileAs(folder() + "/x.unknown", "X", "", 0, false, false, true), 5);
    EXPECT_EQ(data->loadFileAs(folder() + "/missing.txt", "X", "", 0, false, false, true), 2);
}

TEST_F(XYDataLoad, ListFilesNameFilesAndCustomPlots)
{
    const std::string a = writeData("A.txt", wellsText());
    writeData("B.txt", wellsText());
    const std::string list = writeData("runs.xymulti", "# comment\n-- dashes\n" + a + "\n" + folder() +
                                                           "/B. txt  \r\n" + folder() +
                                                           "/plots.ZQC\n/db/model.vdb\n\n");
    EXPECT_EQ(load(*data, 10, list), 0);
    EXPECT_EQ(data->getDataSetCount(), 2) << "blanks inside a path are removed";
    ASSERT_EQ(layout.loaded.size(), 1U);
    EXPECT_EQ(layout.loaded[0], folder() + "/plots.ZQC");
    EXPECT_EQ(data->loadMultiFileList(folder() + "/none.xymulti", false), 14);
}

TEST_F(XYDataLoad, FoldersLoadMainFilesWithCompanions)
{
    writeData("case.unsmry", wellsText());
    writeData("CASE.rft", kRftText);
    writeData("case.waf", "KIND 32768 AXES 1\nVARS DATE WAF\nENTITY PROD : P1\n2451911 100\n");
    writeData("lonely.rft", kRftText);
    writeData("table.csv", "not loadable from a folder\n");
    std::vector<std::string> mains;
    std::vector<int> kinds;
    std::vector<std::string> rfts;
    std::vector<std::string> wafs;
    const std::vector<std::string> names{"case.unsmry", "CASE.rft", "case.waf", "lonely.rft", "table.csv"};
    EXPECT_EQ(data->sortFolderFiles(names, mains, kinds, rfts, wafs), 2);
    EXPECT_EQ(mains, (std::vector<std::string>{"case.unsmry", "lonely.rft"}));
    EXPECT_EQ(rfts[0], "CASE.rft");
    EXPECT_EQ(wafs[0], "case.waf");
    EXPECT_EQ(data->loadFolder(folder()), 2);
    EXPECT_TRUE(data->getDataSetAt(0)->findCollection(OriginRft));
    EXPECT_TRUE(data->getDataSetAt(0)->findCollection(OriginWellAllocs));

    XYData empty;
    testsupport::TempDir csvOnly("csvonly");
    testsupport::writeFile(csvOnly.file("a.csv"), "x\n");
    EXPECT_EQ(empty.loadFolder(csvOnly.path()), 0);
}

TEST_F(XYDataLoad, SwappingReplacesTheFileOfADataSet)
{
    ASSERT_EQ(load(*data, 6, writeData("A.txt", wellsText())), 0);
    const std::string other = writeData("B.txt", wellsText(3.0));
    EXPECT_TRUE(data->swapDataSetFile(other, 0));
    EXPECT_EQ(data->getActiveDataSet()->getSourcePath(), other);
    EXPECT_DOUBLE_EQ(data->getActiveDataSet()->findCollection(OriginWells)->getEntityAt(0)->valueAt(0, 2), 300.0);
    EXPECT_FALSE(data->swapDataSetFile(folder() + "/x.unknown", 0));
    EXPECT_FALSE(data->swapDataSetFile(other, 5));
    EXPECT_THROW(data->reloadDataSetFile(folder() + "/none.txt"), FileIOError);
}

TEST_F(XYDataLoad, RemovingADataSetKeepsTheCompareOrderAligned)
{
    for (const char* name : {"A.txt", "B.txt", "C.txt", "D.txt"})
        ASSERT_EQ(load(*data, 6, writeData(name, wellsText())), 0);
    ASSERT_TRUE(data->setComparedDataSets({2, 3}));
    EXPECT_EQ(data->getComparedDataSetCount(), 2);
    EXPECT_EQ(data->getComparedDataSet(0), data->getDataSetAt(2));
    EXPECT_TRUE(data->removeDataSet(1));
    ASSERT_EQ(data->getDataSetCount(), 3);
    EXPECT_EQ(data->getCompareOrder(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(data->getComparedDataSet(0)->getFileName(), "C.txt");
    EXPECT_EQ(data->getComparedDataSet(1)->getFileName(), "D.txt");
    EXPECT_FALSE(data->removeDataSet(7));
    EXPECT_FALSE(data->removeDataSet(-1));
}

TEST_F(XYDataLoad, ReleasingSavesStateFilesAndEmptiesTheList)
{
    ASSERT_EQ(load(*data, 6, writeData("A.txt", wellsText())), 0);
    data->findOrAddRftDetails("P1");
    data->releaseAll();
    EXPECT_EQ(data->getDataSetCount(), 0);
    EXPECT_FALSE(data->hasActiveDataSet());
    EXPECT_EQ(data->getRftDetailsCount(), 0);
    EXPECT_FALSE(testsupport::readFile(m_user->file("A.zqxsx")).empty());
}

TEST_F(XYDataLoad, ReloadAllReportsReadersThatCannotReload)
{
    const int before = xytest::TestTextLoader::reloads;
    bool appended = false;
    bool noToAll = false;
    ASSERT_EQ(data->loadFile(1, writeData("A.unsmry", wellsText()), "", 0, true, false, false, false, false, false,
                             appended, noToAll, false),
              0);
    bool reloaded = false;
    EXPECT_EQ(data->reloadAll(reloaded), 1);
    EXPECT_TRUE(reloaded);
    EXPECT_EQ(xytest::TestTextLoader::reloads, before + 1);
}
