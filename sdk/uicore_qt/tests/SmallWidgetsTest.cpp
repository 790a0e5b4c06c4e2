#include <uicore_qt/ComboBoxPresentation.h>
#include <uicore_qt/CorrectFontCommandLinkButton.h>
#include <uicore_qt/MainWindow.h>
#include <uicore_qt/OverrideCursor.h>
#include <uicore_qt/QtSignalConnectionCollection.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QListView>
#include <QMainWindow>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using vantrex::ui::CorrectFontCommandLinkButton;
using vantrex::ui::OverrideCursor;

namespace {

int overrideShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? static_cast<int>(cursor->shape()) : -1;
}

} // namespace

TEST(OverrideCursor, NestedScopesRestoreInOrder)
{
    ASSERT_EQ(overrideShape(), -1);
    {
        OverrideCursor wait;
        EXPECT_TRUE(wait.isActive());
        EXPECT_EQ(overrideShape(), Qt::WaitCursor);
        {
            OverrideCursor arrow(Qt::ArrowCursor);
            EXPECT_EQ(overrideShape(), Qt::ArrowCursor);
            {
                OverrideCursor cross(QCursor(Qt::CrossCursor));
                EXPECT_EQ(overrideShape(), Qt::CrossCursor);
            }
            EXPECT_EQ(overrideShape(), Qt::ArrowCursor);
        }
        EXPECT_EQ(overrideShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(overrideShape(), -1);
}

TEST(OverrideCursor, EarlyRestorePopsOnce)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::IBeamCursor));
    {
        OverrideCursor wait;
        wait.restore();
        EXPECT_FALSE(wait.isActive());
        EXPECT_EQ(overrideShape(), Qt::IBeamCursor);
        wait.restore();
        EXPECT_EQ(overrideShape(), Qt::IBeamCursor);
    }
    EXPECT_EQ(overrideShape(), Qt::IBeamCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(overrideShape(), -1);
}

TEST(QtSignalConnectionCollection, DisconnectsTogether)
{
    QTimer first;
    QTimer second;
    int calls = 0;
    {
        QtSignalConnectionCollection connections;
        connections.add(QObject::connect(&first, &QTimer::objectNameChanged, [&calls] { ++calls; }));
        connections << QObject::connect(&second, &QTimer::objectNameChanged, [&calls] { ++calls; });
        // A failed connection is not kept.
        connections.add(QObject::connect(&first, "2noSuchSignal()", &second, "1start()"));
        EXPECT_EQ(connections.size(), 2u);

        first.setObjectName(QStringLiteral("a"));
        second.setObjectName(QStringLiteral("b"));
        EXPECT_EQ(calls, 2);

        connections.clear();
        EXPECT_TRUE(connections.empty());
        first.setObjectName(QStringLiteral("c"));
        EXPECT_EQ(calls, 2);

        connections.add(QObject::connect(&first, &QTimer::objectNameChanged, [&calls] { ++calls; }));
        first.setObjectName(QStringLiteral("d"));
        EXPECT_EQ(calls, 3);
    }
    // The end of the collection disconnected the last one.
    first.setObjectName(QStringLiteral("e"));
    EXPECT_EQ(calls, 3);
}

TEST(QtSignalConnectionCollection, SurvivesItsSendersEnd)
{
    QtSignalConnectionCollection connections;
    auto sender = std::make_unique<QTimer>();
    connections.add(QObject::connect(sender.get(), &QTimer::timeout, [] {}));
    sender.reset();
    connections.clear();
    EXPECT_TRUE(connections.empty());
}

TEST(FindMainWindow, PrefersAVisibleMainWindow)
{
    EXPECT_EQ(vantrex::ui::findMainWindow(false), nullptr);
    QWidget plain;
    plain.show();
    EXPECT_EQ(vantrex::ui::findMainWindow(false), nullptr);

    QMainWindow hidden;
    EXPECT_EQ(vantrex::ui::findMainWindow(false), &hidden);
    EXPECT_EQ(vantrex::ui::findMainWindow(true), nullptr);

    QMainWindow shown;
    shown.show();
    EXPECT_EQ(vantrex::ui::findMainWindow(false), &shown);
    EXPECT_EQ(vantrex::ui::findMainWindow(true), &shown);
}

TEST(FixQComboBoxPresentation, ListIsAsWideAsTheWidestEntry)
{
    vantrex::ui::fixQComboBoxPresentation(nullptr);
    QComboBox combo;
    const QString longest = QStringLiteral("Eclipse and INTERSECT restart and summary files (*.UNRST *.X0001 *.SMSPEC)");
    combo.addItems({QStringLiteral("Short"), longest, QStringLiteral("Other")});
    combo.setMaximumWidth(120);
    vantrex::ui::fixQComboBoxPresentation(&combo);
    auto* list = qobject_cast<QListView*>(combo.view());
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->minimumWidth(), QFontMetrics(list->font()).horizontalAdvance(longest));
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
    EXPECT_EQ(combo.sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

TEST(CorrectFontCommandLinkButton, FollowsTheWidgetFont)
{
    const QString title = QStringLiteral("Replace data in all shared frames and retain style");
    CorrectFontCommandLinkButton small(title);
    CorrectFontCommandLinkButton large(title, QStringLiteral("Keeps the style of every frame."));
    QFont font = small.font();
    font.setPointSize(8);
    small.setFont(font);
    font.setPointSize(20);
    large.setFont(font);

    EXPECT_TRUE(small.titleFont().bold());
    EXPECT_EQ(small.titleFont().pointSize(), 8);
    EXPECT_EQ(large.titleFont().pointSize(), 20);
    EXPECT_GT(large.sizeHint().height(), small.sizeHint().height());
    for (const CorrectFontCommandLinkButton* button : {&small, &large}) {
        const int titleWidth = QFontMetrics(button->titleFont()).horizontalAdvance(title);
        EXPECT_GE(button->minimumSizeHint().width(), titleWidth);
        EXPECT_GE(button->sizeHint().width(), button->minimumSizeHint().width());
    }
    EXPECT_FALSE(small.hasHeightForWidth());
    EXPECT_TRUE(large.hasHeightForWidth());
    // A narrower button wraps its description onto more lines.
    EXPECT_GT(large.heightForWidth(large.minimumSizeHint().width() / 2 + 40),
              large.heightForWidth(large.sizeHint().width()));

    large.resize(large.sizeHint());
    EXPECT_FALSE(large.grab().isNull());
}
