// Size, position and tab memory within one run.

#include <vxsdkdialogs_common_qt/dialog/SizePositionPersistence.h>
#include <vxsdkdialogs_common_qt/dialog/TabWidgetPersistence.h>

#include <QDialog>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Each test uses dialog classes of its own: the tables live as long as the
// process.
template <int N>
class Dialog : public QDialog {
public:
    explicit Dialog(QWidget* parent) : QDialog(parent) {}
};

QWidget* page(QTabWidget& tabs, const char* name)
{
    auto* w = new QWidget;
    w->setObjectName(name);
    tabs.addTab(w, name);
    return w;
}

} // namespace

TEST(SizePositionPersistence, TheNextDialogOfTheClassTakesSizeAndWithTheSameParentPosition)
{
    QWidget main, other;
    {
        Dialog<1> first(&main);
        SizePositionPersistence state(first);
        state.restore(); // nothing saved yet
        first.resize(321, 123);
        first.move(40, 50);
        state.save();
    }
    {
        Dialog<1> second(&main);
        SizePositionPersistence(second).restore();
        EXPECT_EQ(second.size(), QSize(321, 123));
        EXPECT_EQ(second.pos(), QPoint(40, 50));
    }
    {
        Dialog<1> elsewhere(&other);
        elsewhere.move(7, 8);
        SizePositionPersistence(elsewhere).restore();
        EXPECT_EQ(elsewhere.size(), QSize(321, 123));
        EXPECT_EQ(elsewhere.pos(), QPoint(7, 8)) << "another parent: placed by Qt";
    }
    {
        Dialog<2> unrelated(&main);
        unrelated.resize(99, 88);
        SizePositionPersistence(unrelated).restore();
        EXPECT_EQ(unrelated.size(), QSize(99, 88)) << "another class shares nothing";
    }
}

TEST(TabWidgetPersistence, KeysFollowTheObjectNamesAndTheCurrentPageComesBack)
{
    QWidget main;
    main.setObjectName("main");
    auto makeTabs = [&](const char* dialogName, QDialog& dialog) {
        dialog.setObjectName(dialogName);
        auto* tabs = new QTabWidget(&dialog);
        tabs->setObjectName("tabs");
        page(*tabs, "first");
        page(*tabs, "second");
        return tabs;
    };
    QDialog dlg(&main), other(&main), again(&main);
    QTabWidget* tabs = makeTabs("dlg", dlg);
    QTabWidget* otherTabs = makeTabs("other", other);
    TabWidgetPersistence state(*tabs);
    TabWidgetPersistence otherState(*otherTabs);
    EXPECT_EQ(state.key(), "main/dlg/tabs");
    EXPECT_NE(state.key(), otherState.key());

    tabs->setCurrentIndex(1); // saved at the change
    QTabWidget* againTabs = makeTabs("dlg", again);
    TabWidgetPersistence againState(*againTabs);
    EXPECT_EQ(againState.key(), state.key());
    againState.restore();
    EXPECT_EQ(againTabs->currentWidget()->objectName(), "second");
    otherState.restore();
    EXPECT_EQ(otherTabs->currentIndex(), 0) << "nothing saved under its key";

    // A remembered page that the tab widget lacks leaves the current page
    // alone.
    QDialog fewerDialog(&main);
    fewerDialog.setObjectName("dlg");
    auto* fewer = new QTabWidget(&fewerDialog);
    fewer->setObjectName("tabs");
    page(*fewer, "first");
    page(*fewer, "third");
    TabWidgetPersistence fewerState(*fewer);
    fewer->blockSignals(true);
    fewer->setCurrentIndex(1);
    fewer->blockSignals(false);
    fewerState.restore();
    EXPECT_EQ(fewer->currentWidget()->objectName(), "third");
}
