// The file-name memory: the simple manager's one remembered path, the
// strategy that owns the manager, and the engine's layout-name callback.
#include <vxsdkbase_testsupport/EngineSpy.h>

#include <vxsdkcommon/FilenameManagerSimple.h>
#include <vxsdkcommon/FilenameStrategy.h>

#include <vxsdkbase/VexTypes.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace vantrex::common;

namespace {

// The remembered path belongs to the library; each test starts from a known
// one.
class FilenameTest : public ::testing::Test {
protected:
    void SetUp() override { manager.depositFilePath(FileType::Export, ""); }
    FilenameManagerSimple manager;
};

class CountingManager : public FilenameManagerSimple {
public:
    explicit CountingManager(int& deposits, int& destroyed) : m_deposits(deposits), m_destroyed(destroyed) {}
    ~CountingManager() override { ++m_destroyed; }
    void depositFilePath(FileType type, const std::string& path) override
    {
        ++m_deposits;
        FilenameManagerSimple::depositFilePath(type, path);
    }

private:
    int& m_deposits;
    int& m_destroyed;
};

} // namespace

TEST_F(FilenameTest, DepositedFolderComesBackWithThePlaceholderName)
{
    struct Case {
        std::string folder;
        std::string filePath;
        std::string folderPath;
    };
    const Case cases[] = {
        {"/data/runs", "/data/runs/fileName$", "/data/runs"},
        {"/data/runs/", "/data/runs/fileName$", "/data/runs"},
        {"runs", "runs/fileName$", "runs"},
        {"/", "/fileName$", "/"},
        {"", "fileName$", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        manager.depositFolderPath(FileType::Export, c.folder);
        EXPECT_EQ(manager.filePath(FileType::Export), c.filePath);
        EXPECT_EQ(manager.folderPath(FileType::Layout), c.folderPath);
        EXPECT_EQ(manager.fileExtension(FileType::Export), "");
    }
}

TEST_F(FilenameTest, DepositedFileGivesFolderAndExtensionForEveryType)
{
    struct Case {
        std::string path;
        std::string folder;
        std::string extension;
    };
    const Case cases[] = {
        {"/data/runs/case.sr3", "/data/runs", ".sr3"},
        {"/data/runs/case.tar.gz", "/data/runs", ".gz"},
        {"/data/runs.old/case", "/data/runs.old", ""},
        {"picture.png", "", ".png"},
        {"/top.lay", "/", ".lay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        manager.depositFileOrFolderPath(FileType::Export, c.path, true);
        for (FileType type : {FileType::Export, FileType::Layout}) {
            EXPECT_EQ(manager.filePath(type), c.path);
            EXPECT_EQ(manager.folderPath(type), c.folder);
            EXPECT_EQ(manager.fileExtension(type), c.extension);
        }
    }
    EXPECT_EQ(manager.fileOpenName(FileType::Export), "");
    EXPECT_EQ(manager.fileSaveName(FileType::Export), "untitled");
}

TEST_F(FilenameTest, ResetFileNameKeepsTheFolder)
{
    manager.resetFileName(FileType::Export);
    EXPECT_EQ(manager.filePath(FileType::Export), "");
    manager.depositFilePath(FileType::Export, "case.sr3");
    manager.resetFileName(FileType::Export);
    EXPECT_EQ(manager.filePath(FileType::Export), "case.sr3");
    manager.depositFilePath(FileType::Export, "/data/case.sr3");
    manager.resetFileName(FileType::Export);
    EXPECT_EQ(manager.filePath(FileType::Export), "/data/fileName$");
    EXPECT_EQ(manager.folderPath(FileType::Export), "/data");
}

TEST_F(FilenameTest, RemoveFromMRUForgetsOnlyLayoutNames)
{
    manager.depositFilePath(FileType::Layout, "/data/a.lay");
    manager.removeFileNameMRU(FileType::Export, "/data/a.lay");
    EXPECT_EQ(manager.filePath(FileType::Layout), "/data/a.lay");
    manager.removeFileNameMRU(FileType::Layout, "/elsewhere/b.lay");
    EXPECT_EQ(manager.filePath(FileType::Layout), "");
}

TEST_F(FilenameTest, EveryManagerSharesTheRememberedPath)
{
    manager.depositFilePath(FileType::Export, "/data/shared.png");
    FilenameManagerSimple other;
    EXPECT_EQ(other.filePath(FileType::Layout), "/data/shared.png");
}

TEST_F(FilenameTest, StrategyReplacesTheManagerAndRegistersTheEngineCallbackOnce)
{
    spy::Recording rec;
    FilenameStrategy::getManager(); // the first use may register
    const size_t firstRegistrations = rec.startingWith("VexEngMRULayoutFilenameRegisterCallback").size();
    EXPECT_LE(firstRegistrations, 1u);
    ASSERT_NE(spy::registered().mruLayoutFilename, nullptr);
    if (firstRegistrations == 1) {
        EXPECT_EQ(rec.calls().front(), "VexEngMRULayoutFilenameRegisterCallback 0");
    }

    rec.clear();
    int deposits = 0, destroyed = 0;
    FilenameStrategy::setManager(std::make_unique<CountingManager>(deposits, destroyed));
    FilenameStrategy::setManager(std::make_unique<CountingManager>(deposits, destroyed));
    EXPECT_EQ(destroyed, 1);
    FilenameStrategy::setManager(nullptr);
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(rec.calls().empty());

    // A fresh default manager still sees the remembered path.
    manager.depositFilePath(FileType::Export, "/data/kept.png");
    EXPECT_EQ(FilenameStrategy::getManager().filePath(FileType::Export), "/data/kept.png");
    EXPECT_TRUE(rec.calls().empty());
}

TEST_F(FilenameTest, EngineLayoutNameFeedsTheManager)
{
    FilenameStrategy::getManager();
    const VexMRULayoutFilenameCallback_pf callback = spy::registered().mruLayoutFilename;
    ASSERT_NE(callback, nullptr);

    int deposits = 0, destroyed = 0;
    FilenameStrategy::setManager(std::make_unique<CountingManager>(deposits, destroyed));
    callback("/layouts/plot.lay", TRUE);
    EXPECT_EQ(deposits, 1);
    EXPECT_EQ(FilenameStrategy::getManager().filePath(FileType::Layout), "/layouts/plot.lay");
    callback("/layouts", FALSE);
    EXPECT_EQ(deposits, 1);
    EXPECT_EQ(FilenameStrategy::getManager().filePath(FileType::Layout), "/layouts/fileName$");

    // Without a manager the callback installs the default one.
    FilenameStrategy::setManager(nullptr);
    callback("/layouts/other.lay", 2);
    EXPECT_EQ(FilenameStrategy::getManager().filePath(FileType::Layout), "/layouts/other.lay");
    callback(nullptr, TRUE);
    EXPECT_EQ(FilenameStrategy::getManager().filePath(FileType::Layout), "");
}
