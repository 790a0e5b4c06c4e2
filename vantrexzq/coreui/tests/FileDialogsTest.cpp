#include <zqcore_testsupport/EngineFixture.h>

#include <zqcoreui/FileDialogs.h>

#include <vxtoolbox/StringList.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <functional>
#include <memory>

using namespace vantrexzq;
using vantrex::toolbox::StringList;

namespace {

// Runs the action on the next modal file dialog once it is shown (polling
// for at most 30 seconds); the action accepts or rejects it.
void whenDialogOpens(std::function<void(QFileDialog&)> action)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [action, clock, poll] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            action(*dialog);
            *poll = nullptr;
            return;
        }
        if (clock->elapsed() < 30000)
            QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

class FileDialogs : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
        ASSERT_TRUE(folder.isValid());
    }
    std::string makeFile(const char* name)
    {
        const std::string path = folder.filePath(name).toStdString();
        std::ofstream(path) << "x";
        return path;
    }
    QTemporaryDir folder;
};

} // namespace

TEST(FileFilters, TextsOfTheEngineFacingDialogs)
{
    EXPECT_EQ(fileNameDialogFilter("Layout files", "*.lay"), QStringLiteral("Layout files(*.lay)"));
    EXPECT_EQ(fileNameDialogFilter("Layout files", nullptr), QStringLiteral("Layout files"));
    EXPECT_EQ(makeFileFilterEntry("Grid files", "*.egrid *.grid"), QStringLiteral("Grid files (*.egrid *.grid);;"));
}

TEST_F(FileDialogs, FilterTextListsEachPairThenAllFiles)
{
    const StringList patterns("*.lay", "*.plt");
    const StringList descriptions("Layouts", "Data");
    EXPECT_EQ(makeFileFilterText(patterns.getRef(), descriptions.getRef()),
              QStringLiteral("Layouts (*.lay);;Data (*.plt);;All Files (*)"));
    EXPECT_EQ(makeFileFilterText(nullptr, nullptr), QStringLiteral("All Files (*)"));
}

TEST_F(FileDialogs, SaveDialogForTheEngineGivesAnEngineString)
{
    const std::string chosen = folder.filePath("new.lay").toStdString();
    whenDialogOpens([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog.nameFilters(), QStringList{"Save Layout(*.lay)"});
        dialog.selectFile(QString::fromStdString(chosen));
        static_cast<QDialog&>(dialog).accept();
    });
    char* result = nullptr;
    ASSERT_TRUE(getFileNameDialog(true, &result, "Save Layout", folder.path().toUtf8().constData(), "*.lay"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(std::string(result), chosen);
    VexUtilStringDealloc(&result);
}

TEST_F(FileDialogs, ACancelledDialogLeavesTheResultAlone)
{
    whenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
    char* result = nullptr;
    EXPECT_FALSE(getFileNameDialog(false, &result, "Open", folder.path().toUtf8().constData(), nullptr));
    EXPECT_EQ(result, nullptr);

    whenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
    std::string name = "kept";
    EXPECT_FALSE(getSaveFileNameDialog("Save", folder.path().toStdString(), "", name));
    EXPECT_EQ(name, "kept");
}

TEST_F(FileDialogs, OpenDialogShowsOnePairAndAllFiles)
{
    const std::string grid = makeFile("case.egrid");
    const StringList start(grid.c_str());
    const StringList patterns("*.egrid");
    const StringList descriptions("Grid files");
    whenDialogOpens([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open File"));
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Grid files (*.egrid)", "All Files (*)"}));
        dialog.selectFile(QString::fromStdString(grid));
        static_cast<QDialog&>(dialog).accept();
    });
    StringList_s* result = nullptr;
    ASSERT_TRUE(getOpenFileNamesDialog(false, start.getRef(), patterns.getRef(), descriptions.getRef(), 0, &result));
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(VexUtilStringListGetCount(result), 1);
    EXPECT_EQ(std::string(VexUtilStringListGetRawStringPtr(result, 1)), grid);
    VexUtilStringListDealloc(&result);
}

TEST_F(FileDialogs, DirectoryAndPlainSaveDialogsGiveUtf8Paths)
{
    QDir(folder.path()).mkdir(QStringLiteral("résultats"));
    const QString inner = folder.filePath(QStringLiteral("résultats"));
    whenDialogOpens([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
        dialog.selectFile(inner);
        static_cast<QDialog&>(dialog).accept();
    });
    std::string chosen;
    ASSERT_TRUE(chooseDirectory("Folder", folder.path().toStdString(), chosen));
    EXPECT_EQ(chosen, inner.toUtf8().toStdString());

    const QString target = folder.filePath(QStringLiteral("out.csv"));
    whenDialogOpens([&](QFileDialog& dialog) {
        dialog.selectFile(target);
        static_cast<QDialog&>(dialog).accept();
    });
    std::string saved;
    ASSERT_TRUE(getSaveFileNameDialog("Save", folder.path().toStdString(), "CSV (*.csv)", saved));
    EXPECT_EQ(saved, target.toStdString());
}

namespace {

// Scripted answers for the dialogs of uicore_qt while the object lives.
class ScriptedAnswers {
public:
    explicit ScriptedAnswers(const QString& answers)
    {
        qputenv("ZQ_TEST_FILE_DIALOG_ANSWERS", answers.toUtf8());
    }
    ~ScriptedAnswers() { qunsetenv("ZQ_TEST_FILE_DIALOG_ANSWERS"); }
};

} // namespace

TEST_F(FileDialogs, TheRememberedDialogStartsWhereTheLastOneEnded)
{
    const std::string key = "ExportDialog/lastFile";
    QSettings().remove(QString::fromStdString(key));
    const QString first = folder.filePath("first.png");
    const QString second = folder.filePath("second.png");
    const std::vector<std::string> filters = {"PNG (*.png)", "JPEG (*.jpg)"};
    {
        ScriptedAnswers answers("filter=1;" + first + "\nsecond.png\ncancel\n"); // relative to the remembered folder
        std::string result;
        int filterIndex = 0;
        ASSERT_TRUE(launchRememberedFileDialog(result, filterIndex, "Export", filters, folder.path().toStdString(), key));
        EXPECT_EQ(result, first.toStdString());
        EXPECT_EQ(filterIndex, 1);
        EXPECT_EQ(QSettings().value(QString::fromStdString(key)).toString(), first);

        ASSERT_TRUE(launchRememberedFileDialog(result, filterIndex, "Export", filters, "/elsewhere", key));
        EXPECT_EQ(result, second.toStdString());

        std::string kept = "kept";
        EXPECT_FALSE(launchRememberedFileDialog(kept, filterIndex, "Export", filters, "", key));
        EXPECT_EQ(kept, "kept");
        EXPECT_EQ(QSettings().value(QString::fromStdString(key)).toString(), second);
    }
    QSettings().remove(QString::fromStdString(key));
}
