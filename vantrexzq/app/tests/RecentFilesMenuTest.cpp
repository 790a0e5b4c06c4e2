#include <zqapp/RecentFilesMenu.h>

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

using Files = std::list<std::string>;

struct Listener : RecentFilesMenuListenerInterface {
    std::vector<std::string> chosen;
    void recentFileSelected(const std::string& name) override { chosen.push_back(name); }
};

TEST(RecentFilesMenu, NewestOnTopAndTenAtMost)
{
    RecentFilesMenu menu(nullptr);
    for (int i = 1; i <= 11; ++i)
        menu.addFile("/data/run" + std::to_string(i) + ".zqprj");
    const Files files = menu.files();
    ASSERT_EQ(files.size(), 10u);
    EXPECT_EQ(files.front(), "/data/run11.zqprj");
    EXPECT_EQ(files.back(), "/data/run2.zqprj");
    EXPECT_EQ(menu.entries()[0]->text(), "&1 /data/run11.zqprj");
    EXPECT_EQ(menu.entries()[9]->text().left(4), "1&0 ");
    EXPECT_EQ(menu.file(0), "/data/run11.zqprj");
    EXPECT_EQ(menu.file(10), "");

    menu.addFile("/data/run5.zqprj");
    EXPECT_EQ(menu.files().front(), "/data/run5.zqprj");
    EXPECT_EQ(menu.files().size(), 10u);
    menu.addFile("");
    EXPECT_EQ(menu.files().size(), 10u);
}

TEST(RecentFilesMenu, EntriesCarryTheFullNameAndHideWhenEmpty)
{
    RecentFilesMenu menu(nullptr);
    const std::string longName = "/very/long/folder/name/with/many/parts/project.zqprj";
    menu.addFile(longName);
    QAction* first = menu.entries()[0];
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->data().toString().toStdString(), longName);
    EXPECT_EQ(first->statusTip().toStdString(), longName);
    EXPECT_NE(first->text().indexOf("..."), -1);
    EXPECT_FALSE(menu.entries()[1]->isVisible());

    QMenu real;
    menu.addActionsTo(&real);
    EXPECT_EQ(real.actions().size(), RecentFilesMenu::kEntryCount);

    menu.clear();
    EXPECT_TRUE(menu.files().empty());
    EXPECT_FALSE(first->isVisible());
}

TEST(RecentFilesMenu, RemoveSignalsEvenWhenNothingWasRemoved)
{
    RecentFilesMenu menu(nullptr);
    int removed = 0;
    menu.signalFileRemoved.connect([&] { ++removed; });
    menu.addFile("/a/b.zqprj");
    menu.removeFile("/a/c.zqprj");
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(menu.files().size(), 1u);
    menu.removeFile("/a/b.zqprj");
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(menu.files().empty());
}

TEST(RecentFilesMenu, ChoosingPassesTheStoredNameUnchanged)
{
    RecentFilesMenu menu(nullptr);
    Listener listener;
    menu.setListener(&listener);
    const std::string name = "/daten/b\xc3\xa4r\\x.zqprj";
    menu.addFile(name);
    menu.entries()[0]->trigger();
    EXPECT_EQ(listener.chosen, (std::vector<std::string>{name}));
    EXPECT_EQ(menu.files().front(), name);
}

} // namespace
