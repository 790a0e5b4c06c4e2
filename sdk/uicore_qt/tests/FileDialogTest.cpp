#include "TestSupport.h"

#include <uicore_qt/ExtendedFileDialog.h>
#include <uicore_qt/ExtendedWinFileDialog.h>
#include <uicore_qt/LaunchFileDialog.h>
#include <uicore_qt/QExtendedFileDialog.h>
#include <uicore_qt/ScriptedFileDialogAnswers.h>

#include <property/InvalidPropertyValueException.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

using vantrex::ui::ScriptedFileDialogAnswer;

namespace {

using Kind = ScriptedFileDialogAnswer::Kind;

class BoolProperty : public vantrex::PropertyAbstract<bool> {
public:
    explicit BoolProperty(bool value) : m_value(value) {}

private:
    void storeValue(const bool& value) override { m_value = value; }
    bool retrieveValue() const override { return m_value; }
    bool m_value;
};

QStringList paths(const Folder& folder, const QStringList& names)
{
    QStringList result;
    for (const QString& name : names)
        result << folder.path(name);
    return result;
}

const std::string kTextFilters = "Text files (*.txt);;All files (*)";

} // namespace

TEST(ScriptedFileDialogAnswers, ParsesAnswerLines)
{
    const struct {
        const char* line;
        Kind kind;
        QStringList names;
        int filter;
        int option;
    } cases[] = {
        {"cancel", Kind::Cancel, {}, -1, -1},
        {" Yes ", Kind::Yes, {}, -1, -1},
        {"no", Kind::No, {}, -1, -1},
        {"a.txt", Kind::Accept, {"a.txt"}, -1, -1},
        {"/abs/x y.txt|b.txt", Kind::Accept, {"/abs/x y.txt", "b.txt"}, -1, -1},
        {"filter=2;out", Kind::Accept, {"out"}, 2, -1},
        {"option=1;filter=0;a|b", Kind::Accept, {"a", "b"}, 0, 1},
        {"filter=1;", Kind::Accept, {}, 1, -1},
        {"filters=1;a", Kind::Accept, {"filters=1;a"}, -1, -1},
    };
    for (const auto& c : cases) {
        const ScriptedFileDialogAnswer answer = vantrex::ui::parseScriptedFileDialogAnswer(QString::fromUtf8(c.line));
        EXPECT_EQ(answer.kind, c.kind) << c.line;
        EXPECT_EQ(answer.names, c.names) << c.line;
        EXPECT_EQ(answer.filterIndex, c.filter) << c.line;
        EXPECT_EQ(answer.acceptOption, c.option) << c.line;
        EXPECT_EQ(answer.hasAcceptOption, c.option >= 0) << c.line;
    }
}

TEST(ScriptedFileDialogAnswers, TakesAnswersFromTheVariable)
{
    EXPECT_FALSE(vantrex::ui::scriptedFileDialogAnswersActive());
    ScriptedAnswers answers({"first.txt", "", "cancel", "yes"});
    EXPECT_TRUE(vantrex::ui::scriptedFileDialogAnswersActive());
    EXPECT_EQ(vantrex::ui::takeScriptedFileDialogAnswer().names, QStringList{"first.txt"});
    EXPECT_EQ(ScriptedAnswers::remaining(), "\ncancel\nyes");
    EXPECT_EQ(vantrex::ui::takeScriptedFileDialogAnswer().kind, Kind::Cancel);
    EXPECT_TRUE(vantrex::ui::askFileDialogQuestion(nullptr, "t", "question?"));
    // Exhausted: dialogs cancel, questions answer no, the variable stays set.
    EXPECT_EQ(vantrex::ui::takeScriptedFileDialogAnswer().kind, Kind::Cancel);
    EXPECT_FALSE(vantrex::ui::askFileDialogQuestion(nullptr, "t", "question?"));
    EXPECT_TRUE(vantrex::ui::scriptedFileDialogAnswersActive());
    EXPECT_EQ(ScriptedAnswers::remaining(), "");
}

TEST(QExtendedFileDialog, OpensTheAnsweredFile)
{
    Folder folder;
    folder.write("a.txt");
    folder.write("b.txt");
    folder.write("sub/c.txt");
    QExtendedFileDialog dialog(nullptr, "Open", folder.stdPath(), kTextFilters, "dataread.html",
                               QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Open");
    EXPECT_EQ(dialog.helpPage(), "dataread.html");
    EXPECT_EQ(dialog.nameFilters().size(), 2);
    ASSERT_NE(dialog.fileNameEdit(), nullptr);

    const struct {
        QStringList answers;
        int result;
        QStringList files;
        const char* left;
    } cases[] = {
        {{"a.txt"}, QDialog::Accepted, {"a.txt"}, ""},
        {{"missing.txt", "b.txt", "later"}, QDialog::Accepted, {"b.txt"}, "later"}, // refused, then the next
        {{"sub", "c.txt"}, QDialog::Accepted, {"sub/c.txt"}, ""},                     // a folder is entered
        {{"cancel", "a.txt"}, QDialog::Rejected, {}, "a.txt"},
        {{"missing.txt"}, QDialog::Rejected, {}, ""}, // answers run out
        {{"yes"}, QDialog::Rejected, {}, ""},         // not a file answer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.join(QLatin1Char(',')).toStdString());
        dialog.setDirectory(folder.path());
        ScriptedAnswers answers(c.answers);
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_EQ(dialog.result(), c.result);
        if (c.result == QDialog::Accepted) {
            EXPECT_EQ(dialog.selectedFiles(), paths(folder, c.files));
        }
        EXPECT_EQ(ScriptedAnswers::remaining(), c.left);
    }
}

TEST(QExtendedFileDialog, RefusesMissingFilesWithAReason)
{
    Folder folder;
    QExtendedFileDialog dialog(nullptr, "Open", folder.stdPath(), kTextFilters, "", QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    ScriptedAnswers answers({"missing.txt", "cancel"});
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(dialog.lastValidationMessage().contains(QStringLiteral("missing.txt")));
    EXPECT_TRUE(dialog.lastValidationMessage().contains(QStringLiteral("File not found")));
}

TEST(QExtendedFileDialog, SeveralFilesFiltersAndNoValidation)
{
    Folder folder;
    folder.write("a.txt");
    folder.write("b.dat");
    Folder other;
    other.write("far.txt");
    QExtendedFileDialog dialog(nullptr, "Load Data", folder.stdPath(), kTextFilters, "", QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    {
        ScriptedAnswers answers({"filter=1;a.txt|b.dat|" + other.path("far.txt")});
        ASSERT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.selectedFiles(), QStringList({folder.path("a.txt"), folder.path("b.dat"), other.path("far.txt")}));
        EXPECT_EQ(dialog.selectedNameFilter().toStdString(), "All files (*)");
    }
    {
        // Nothing typed is accepted only without validation.
        ScriptedAnswers answers({"filter=0;", "filter=0;"});
        dialog.performSelectedFileValidation(false);
        EXPECT_FALSE(dialog.selectedFileValidation());
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(ScriptedAnswers::remaining(), "filter=0;");
        dialog.performSelectedFileValidation(true);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
}

TEST(QExtendedFileDialog, StartsInTheFolderOfAStartFile)
{
    Folder folder;
    folder.write("layout.lay");
    QExtendedFileDialog dialog(nullptr, "Open", folder.stdPath("layout.lay"), "", "", QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.directory().absolutePath(), folder.path());
    EXPECT_EQ(dialog.fileNameEdit()->text().toStdString(), "layout.lay");
}

TEST(QExtendedFileDialog, SaveModeAsksBeforeReplacing)
{
    Folder folder;
    folder.write("old.txt");
    QExtendedFileDialog dialog(nullptr, "Save", folder.stdPath(), kTextFilters, "", QFileDialog::AcceptSave);
    {
        ScriptedAnswers answers({"old.txt", "no", "new"});
        ASSERT_EQ(dialog.exec(), QDialog::Accepted);
        // A name without suffix takes the filter's.
        EXPECT_EQ(dialog.selectedFiles(), QStringList{folder.path("new.txt")});
    }
    {
        ScriptedAnswers answers({"old.txt", "yes"});
        ASSERT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.selectedFiles(), QStringList{folder.path("old.txt")});
    }
    {
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        ScriptedAnswers answers({"old.txt", "no"});
        ASSERT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(ScriptedAnswers::remaining(), "no");
    }
}

TEST(QExtendedFileDialog, RemembersItsGeometry)
{
    Folder folder;
    {
        QExtendedFileDialog dialog(nullptr, "Open", folder.stdPath(), "", "", QFileDialog::AcceptOpen);
        dialog.setDefaultSize(QSize(500, 400));
        dialog.setGeometryPersistenceKey(QStringLiteral("UicoreQtTest/Geometry"));
        EXPECT_EQ(dialog.size(), QSize(500, 400));
        dialog.show();
        dialog.resize(640, 480);
        dialog.done(QDialog::Rejected);
    }
    QExtendedFileDialog again(nullptr, "Open", folder.stdPath(), "", "", QFileDialog::AcceptOpen);
    again.setDefaultSize(QSize(300, 200));
    again.setGeometryPersistenceKey(QStringLiteral("UicoreQtTest/Geometry"));
    EXPECT_EQ(again.size(), QSize(640, 480));
}

TEST(ExtendedWinFileDialog, FilterIndexIsAPropertyFromOne)
{
    Folder folder;
    ExtendedWinFileDialog dialog(nullptr, "Load Data", folder.stdPath(), "Vantrex (*.plt *.dat)", "dataread.html",
                                 QFileDialog::AcceptOpen, true);
    EXPECT_EQ(dialog.currentFilterIndex().value(), 1);

    std::vector<int> seen;
    dialog.currentFilterIndex().connectSignalValueChanged([&seen](const int& index) { seen.push_back(index); });
    dialog.setNameFilters({"First (*.a)", "Second (*.b)", "Third (*.c)"});
    dialog.selectNameFilter(QStringLiteral("Third (*.c)"));
    EXPECT_EQ(dialog.currentFilterIndex().value(), 3);
    dialog.currentFilterIndex().setValue(2);
    EXPECT_EQ(dialog.selectedNameFilter().toStdString(), "Second (*.b)");
    EXPECT_EQ(seen.back(), 2);
    EXPECT_THROW(dialog.currentFilterIndex().setValue(4), vantrex::InvalidPropertyValueException);
    EXPECT_THROW(dialog.currentFilterIndex().setValue(0), vantrex::InvalidPropertyValueException);
    EXPECT_EQ(dialog.currentFilterIndex().value(), 2);
}

TEST(ExtendedWinFileDialog, AcceptOptions)
{
    Folder folder;
    folder.write("a.txt");
    ExtendedWinFileDialog dialog(nullptr, "Load Data", folder.stdPath(), kTextFilters, "", QFileDialog::AcceptOpen,
                                 true);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);
    QPushButton* open = box->button(QDialogButtonBox::Open);
    ASSERT_NE(open, nullptr);

    EXPECT_EQ(dialog.selectedAcceptMenuOption(), -1);
    dialog.addAcceptMenuOption(QStringLiteral("&Open..."), 1);
    EXPECT_EQ(open->menu(), nullptr);
    dialog.clearAcceptMenuOptions();
    dialog.addAcceptMenuOption(QStringLiteral("&Open"), 0);
    dialog.addAcceptMenuOption(QStringLiteral("Open using &Advanced Options..."), 1);
    ASSERT_NE(open->menu(), nullptr);
    EXPECT_EQ(open->menu()->actions().size(), 2);

    const struct {
        const char* answer;
        int option;
    } cases[] = {{"a.txt", 0}, {"option=1;a.txt", 1}, {"option=7;a.txt", 0}};
    for (const auto& c : cases) {
        ScriptedAnswers answers({c.answer});
        ASSERT_EQ(dialog.exec(), QDialog::Accepted) << c.answer;
        EXPECT_EQ(dialog.selectedAcceptMenuOption(), c.option) << c.answer;
    }

    dialog.clearAcceptMenuOptions();
    EXPECT_EQ(open->menu(), nullptr);
    ScriptedAnswers answers({"a.txt"});
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedAcceptMenuOption(), -1);
}

TEST(ExtendedWinFileDialog, CloseEndsTheRunAsAccepted)
{
    Folder folder;
    folder.write("a.txt");
    ExtendedWinFileDialog dialog(nullptr, "Load Data", folder.stdPath(), kTextFilters, "", QFileDialog::AcceptOpen,
                                 true);
    dialog.addAcceptMenuOption(QStringLiteral("&Open"), 0);
    // As a loader that collects its own files does: picking its file type
    // closes the dialog.
    dialog.currentFilterIndex().connectSignalValueChanged([&dialog](const int& index) {
        if (index == 2)
            dialog.close();
    });
    ScriptedAnswers answers({"filter=1;a.txt", "left over"});
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedAcceptMenuOption(), -1);
    EXPECT_EQ(ScriptedAnswers::remaining(), "left over");
}

TEST(ExtendedWinFileDialog, CustomCheckBoxesFollowTheirProperties)
{
    Folder folder;
    ExtendedWinFileDialog dialog(nullptr, "Save Layout", folder.stdPath(), "Linked Data (*.lay)", "",
                                 QFileDialog::AcceptSave, false);
    auto relative = boost::make_shared<BoolProperty>(true);
    auto preview = boost::make_shared<BoolProperty>(false);
    auto* relativeBox = qobject_cast<QCheckBox*>(dialog.addCustomCheckBox(QStringLiteral("&Use relative paths"), relative));
    auto* previewBox = qobject_cast<QCheckBox*>(dialog.addCustomCheckBox(QStringLiteral("&Include preview image"), preview));
    ASSERT_NE(relativeBox, nullptr);
    ASSERT_NE(previewBox, nullptr);
    EXPECT_EQ(relativeBox->text().toStdString(), "&Use relative paths");
    EXPECT_TRUE(relativeBox->isChecked());
    EXPECT_FALSE(previewBox->isChecked());
    EXPECT_EQ(relativeBox->window(), &dialog);

    previewBox->click();
    EXPECT_TRUE(preview->value());
    relative->setValue(false);
    EXPECT_FALSE(relativeBox->isChecked());
}

TEST(ExtendedFileDialog, SwitchChoosesTheVariant)
{
    Folder folder;
    folder.write("wells.txt");
    EXPECT_TRUE(ExtendedFileDialog::useNativeFileDialog());
    for (const bool native : {true, false}) {
        ExtendedFileDialog::setUseNativeFileDialog(native);
        ExtendedFileDialog dialog(nullptr, "Survey Wells Files", folder.stdPath(), "Survey Wells Files (*.txt)", "",
                                  QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.isNative(), native);
        EXPECT_EQ(qobject_cast<ExtendedWinFileDialog*>(dialog.dialog()) != nullptr, native);
        dialog.selectFile("wells.txt");
        ScriptedAnswers answers({"wells.txt"});
        ASSERT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.selectedFiles(), QStringList{folder.path("wells.txt")});
    }
    ExtendedFileDialog::setUseNativeFileDialog(true);
}

TEST(LaunchFileDialog, AnswersTheNamesAndTheFilter)
{
    Folder folder;
    folder.write("existing.dat");
    std::vector<std::string> selected{"untouched"};
    int filterIndex = 1;
    const std::vector<std::string> filters{"Data (*.dat);;Text (*.txt)", "All (*)"};
    {
        ScriptedAnswers answers({"cancel"});
        EXPECT_FALSE(vantrex::ui::LaunchFileDialog(selected, filterIndex, "Save", filters, {folder.stdPath()}, true,
                                                   false, 0));
        EXPECT_EQ(selected, std::vector<std::string>{"untouched"});
        EXPECT_EQ(filterIndex, 1);
    }
    {
        ScriptedAnswers answers({"out"});
        ASSERT_TRUE(vantrex::ui::LaunchFileDialog(selected, filterIndex, "Save", filters, {folder.stdPath()}, true,
                                                  false, 0));
        EXPECT_EQ(selected, std::vector<std::string>{folder.stdPath("out.txt")});
        EXPECT_EQ(filterIndex, 1);
    }
    {
        // The last folder is remembered for a bare start name.
        ScriptedAnswers answers({"filter=2;existing.dat", "yes"});
        ASSERT_TRUE(vantrex::ui::LaunchFileDialog(selected, filterIndex, "Save", filters, {"proposal.dat"}, true,
                                                  false, 0));
        EXPECT_EQ(selected, std::vector<std::string>{folder.stdPath("existing.dat")});
        EXPECT_EQ(filterIndex, 2);
        EXPECT_EQ(ScriptedAnswers::remaining(), "");
    }
    {
        folder.write("second.dat");
        ScriptedAnswers answers({"existing.dat|" + folder.path("second.dat")});
        int index = 0;
        ASSERT_TRUE(vantrex::ui::LaunchFileDialog(selected, index, "Open", {"Data (*.dat)"}, {}, false, true, 0));
        EXPECT_EQ(selected, std::vector<std::string>({folder.stdPath("existing.dat"), folder.stdPath("second.dat")}));
        EXPECT_EQ(index, 0);
    }
}

TEST(ExtendedWinFileDialog, ShownDialogTakesTheOptionFromTheMenu)
{
    Folder folder;
    folder.write("a.txt");
    ExtendedWinFileDialog dialog(nullptr, "Load Data", folder.stdPath(), kTextFilters, "", QFileDialog::AcceptOpen,
                                 true);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.addAcceptMenuOption(QStringLiteral("&Open"), 0);
    dialog.addAcceptMenuOption(QStringLiteral("Open using &Advanced Options..."), 1);
    QPushButton* open = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open);
    ASSERT_NE(open->menu(), nullptr);
    // No scripted answers: the dialog really runs; the "user" picks the
    // second option from the button's menu.
    QTimer::singleShot(0, &dialog, [&dialog, open] {
        dialog.selectFile(QStringLiteral("a.txt"));
        open->menu()->actions().at(1)->trigger();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedAcceptMenuOption(), 1);
    EXPECT_EQ(dialog.selectedFiles(), QStringList{folder.path("a.txt")});

    QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedAcceptMenuOption(), -1);

    QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}
