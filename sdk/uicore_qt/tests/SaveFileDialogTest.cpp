#include "TestSupport.h"

#include <uicore_qt/ExtendedFileDialog.h>
#include <uicore_qt/ExtendedWinFileDialog.h>
#include <uicore_qt/SaveFileDialog.h>

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <sys/fsuid.h>
#include <unistd.h>
#include <vector>

namespace {

// Records what the dialog asks of it; checks the file the test names, or
// the chosen one.
class RecordingHandler : public vantrex::SaveFileMessageHandlerInterface {
public:
    struct Log {
        std::vector<std::string> checked;
        std::vector<std::string> messages;
    };

    RecordingHandler(std::shared_ptr<Log> log, std::string redirect = {})
        : m_log(std::move(log))
        , m_redirect(std::move(redirect))
    {
    }

    std::string filenameToCheck(const std::string& chosenName) override
    {
        m_log->checked.push_back(chosenName);
        m_target = m_redirect.empty() ? chosenName : m_redirect;
        return m_target;
    }
    std::string okToOverwriteMessage() const override
    {
        m_log->messages.push_back("exists " + m_target);
        return "exists?";
    }
    std::string unableToOverwriteMessage() const override
    {
        m_log->messages.push_back("unable " + m_target);
        return "unable?";
    }
    std::string systemAccessError(const std::string& errorText) const override
    {
        m_log->messages.push_back("access " + m_target + ": " + errorText);
        return "access?";
    }

private:
    std::shared_ptr<RecordingHandler::Log> m_log;
    std::string m_redirect;
    std::string m_target;
};

// While it lives, the file system sees this thread as an ordinary user, so
// that permission bits count when the tests run as root.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        if (::geteuid() != 0)
            return;
        ::setfsuid(65534);
        m_switched = ::setfsuid(static_cast<uid_t>(-1)) == 65534;
    }
    ~AsOrdinaryUser()
    {
        if (::geteuid() == 0)
            ::setfsuid(0);
    }
    bool works() const { return ::geteuid() != 0 || m_switched; }

private:
    bool m_switched = false;
};

const QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

enum class Variant { Qt, Native };

std::unique_ptr<SaveFileDialogAbstract> makeDialog(Variant variant, const Folder& folder,
                                                   std::unique_ptr<vantrex::SaveFileMessageHandlerInterface> handler)
{
    const std::vector<std::string> filters{"PNG Files (*.png)", "JPEG Files (*.jpg)"};
    if (variant == Variant::Qt)
        return std::make_unique<SaveFileQtDialog>(nullptr, "Select Export File", folder.stdPath(), "export.png",
                                                  filters, 0, "export_save.html", std::move(handler));
    return std::make_unique<SaveFileWinDialog>(nullptr, "Select Export File", folder.stdPath(), "export.png", filters,
                                               0, "export_save.html", std::move(handler));
}

class SaveFileChecks : public ::testing::TestWithParam<Variant> {};

} // namespace

TEST_P(SaveFileChecks, AskTheHandlersQuestions)
{
    Folder folder;
    folder.write("exists.png");
    folder.mkdir("locked");
    folder.write("locked/inside.png");
    folder.write("readonly.png");
    ASSERT_TRUE(QFile::setPermissions(folder.path("locked"), kReadOnly));
    ASSERT_TRUE(QFile::setPermissions(folder.path("readonly.png"), QFileDevice::ReadOwner | QFileDevice::ReadOther));
    AsOrdinaryUser user;
    if (!user.works())
        GTEST_SKIP() << "cannot take an ordinary user's rights";

    const std::string dir = folder.stdPath();
    const struct {
        const char* what;
        QStringList answers;
        bool accepted;
        std::string selected;
        std::vector<std::string> checked;
        std::vector<std::string> messages;
        const char* left;
    } cases[] = {
        {"new file", {"out.png"}, true, dir + "/out.png", {dir + "/out.png"}, {}, ""},
        {"suffix of the filter", {"filter=1;out"}, true, dir + "/out.jpg", {dir + "/out.jpg"}, {}, ""},
        {"replace an existing file", {"exists.png", "yes"}, true, dir + "/exists.png", {dir + "/exists.png"},
         {"exists " + dir + "/exists.png"}, ""},
        {"keep it and choose again", {"exists.png", "no", "other.png"}, true, dir + "/other.png",
         {dir + "/exists.png", dir + "/other.png"}, {"exists " + dir + "/exists.png"}, ""},
        {"read-only folder, give up", {"locked/out.png", "no", "unused"}, false, "", {dir + "/locked/out.png"},
         {"unable " + dir + "/locked/out.png"}, "unused"},
        {"read-only folder, choose again", {"locked/out.png", "yes", folder.path("out.png")}, true, dir + "/out.png",
         {dir + "/locked/out.png", dir + "/out.png"}, {"unable " + dir + "/locked/out.png"}, ""},
        {"read-only file", {"readonly.png", "no"}, false, "", {dir + "/readonly.png"},
         {"unable " + dir + "/readonly.png"}, ""},
        {"existing file in a read-only folder", {"locked/inside.png", "no"}, false, "", {dir + "/locked/inside.png"},
         {"unable " + dir + "/locked/inside.png"}, ""},
        {"missing folder", {"nowhere/out.png", "no"}, false, "", {dir + "/nowhere/out.png"},
         {"access " + dir + "/nowhere/out.png: No such file or directory"}, ""},
        {"cancel", {"cancel"}, false, "", {}, {}, ""},
        {"answers run out", {"exists.png"}, false, "", {dir + "/exists.png"}, {"exists " + dir + "/exists.png"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto log = std::make_shared<RecordingHandler::Log>();
        auto dialog = makeDialog(GetParam(), folder, std::make_unique<RecordingHandler>(log));
        ScriptedAnswers answers(c.answers);
        EXPECT_EQ(dialog->launch(), c.accepted);
        EXPECT_EQ(dialog->selectedFilename(), c.selected);
        EXPECT_EQ(log->checked, c.checked);
        EXPECT_EQ(log->messages, c.messages);
        EXPECT_EQ(ScriptedAnswers::remaining(), c.left);
    }
}

TEST_P(SaveFileChecks, ChecksTheFileTheHandlerNames)
{
    Folder folder;
    folder.write("export_0001.png");
    auto log = std::make_shared<RecordingHandler::Log>();
    auto dialog =
        makeDialog(GetParam(), folder, std::make_unique<RecordingHandler>(log, folder.stdPath("export_0001.png")));
    ScriptedAnswers answers({"export.png", "no", "cancel"});
    EXPECT_FALSE(dialog->launch());
    EXPECT_EQ(log->messages, std::vector<std::string>{"exists " + folder.stdPath("export_0001.png")});
}

TEST_P(SaveFileChecks, ReportsTheSelectedFilter)
{
    Folder folder;
    auto dialog = makeDialog(GetParam(), folder, nullptr);
    EXPECT_EQ(dialog->selectedFilter(), "PNG Files (*.png)");
    EXPECT_EQ(dialog->selectedWriter(), 0);
    ScriptedAnswers answers({"filter=1;picture"});
    ASSERT_TRUE(dialog->launch());
    EXPECT_EQ(dialog->selectedFilename(), folder.stdPath("picture.jpg"));
    EXPECT_EQ(dialog->selectedFilter(), "JPEG Files (*.jpg)");
    EXPECT_EQ(dialog->selectedWriter(), 1);
}

TEST_P(SaveFileChecks, HandlerFailuresReachTheCaller)
{
    class Failing : public vantrex::DefaultSaveFileMessageHandler {
    public:
        std::string filenameToCheck(const std::string&) override { throw std::bad_alloc(); }
    };
    Folder folder;
    auto dialog = makeDialog(GetParam(), folder, std::make_unique<Failing>());
    ScriptedAnswers answers({"out.png"});
    EXPECT_THROW(dialog->launch(), std::bad_alloc);
}

INSTANTIATE_TEST_SUITE_P(BothVariants, SaveFileChecks, ::testing::Values(Variant::Qt, Variant::Native),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                             return info.param == Variant::Qt ? std::string("Qt") : std::string("Native");
                         });

TEST(SaveFileDialog, PicksTheVariantAndSplitsTheFilter)
{
    Folder folder;
    for (const bool native : {true, false}) {
        ExtendedFileDialog::setUseNativeFileDialog(native);
        SaveFileDialog dialog(nullptr, "Export KeyFrame Animation", folder.stdPath(), "movie",
                              "MPEG 4 Files (*.mp4);;Avi Files (*.avi)", "index.html");
        EXPECT_EQ(dynamic_cast<SaveFileWinDialog*>(&dialog.variant()) != nullptr, native);
        ScriptedAnswers answers({"filter=1;movie"});
        ASSERT_TRUE(dialog.launch());
        EXPECT_EQ(dialog.selectedFilename(), folder.stdPath("movie.avi"));
        EXPECT_EQ(dialog.selectedFilter(), "Avi Files (*.avi)");
    }
    ExtendedFileDialog::setUseNativeFileDialog(true);
}

TEST(SaveFileDialog, StartsBesideAFileGivenAsFolder)
{
    Folder folder;
    folder.write("current.lay");
    SaveFileDialog dialog(nullptr, "Write Data Set", folder.stdPath("current.lay"), "untitled",
                          "Binary Data Files (*.plt)", "write_data_file.html");
    // The proposed name is taken as it stands.
    ScriptedAnswers answers({"untitled"});
    ASSERT_TRUE(dialog.launch());
    EXPECT_EQ(dialog.selectedFilename(), folder.stdPath("untitled.plt"));
}

TEST(DefaultSaveFileMessageHandler, NamesTheChosenFile)
{
    vantrex::DefaultSaveFileMessageHandler handler;
    EXPECT_EQ(handler.filenameToCheck("/data/out.png"), "/data/out.png");
    EXPECT_NE(handler.okToOverwriteMessage().find("\"/data/out.png\" already exists"), std::string::npos);
    EXPECT_NE(handler.unableToOverwriteMessage().find("Unable to write to the file \"/data/out.png\""),
              std::string::npos);
    EXPECT_EQ(handler.systemAccessError("Permission denied"),
              "Unable to access the file \"/data/out.png\": Permission denied. Do you want to try again and choose "
              "a different location?");
}
