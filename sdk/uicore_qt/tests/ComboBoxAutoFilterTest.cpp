#include <uicore_qt/ComboBoxAutoFilter.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QItemDelegate>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using vantrex::ui::ComboBoxAutoFilter;

namespace {

const QStringList kEntries = {QStringLiteral("Contour"), QStringLiteral("None"), QStringLiteral("Net"),
                              QStringLiteral("Mesh"), QStringLiteral("Scatter")};

// A combo set up as the zone style editors set up a filtered one.
class FilteredCombo : public ::testing::Test {
protected:
    void SetUp() override
    {
        combo.setCompleterAttributes(true, QCompleter::PopupCompletion, Qt::CaseInsensitive, Qt::ElideRight,
                                     Qt::MatchContains);
        combo.setList(kEntries);
        combo.show();
        combo.activateWindow();
        combo.setFocus();
    }

    void type(const QString& text)
    {
        combo.lineEdit()->clear();
        QTest::keyClicks(&combo, text);
    }

    ComboBoxAutoFilter combo;
};

} // namespace

TEST(ComboBoxAutoFilter, UserPropertyIsTheCurrentIndex)
{
    ComboBoxAutoFilter combo;
    EXPECT_STREQ(combo.metaObject()->userProperty().name(), "currentIndex");
    combo.setList(kEntries);
    combo.setCurrentIndex(2);

    // What an item delegate writes to its model is the entry's number.
    QStandardItemModel model(1, 1);
    QItemDelegate delegate;
    delegate.setModelData(&combo, &model, model.index(0, 0));
    EXPECT_EQ(model.index(0, 0).data(Qt::EditRole), QVariant(2));
}

TEST(ComboBoxAutoFilter, SetListReplacesTheEntries)
{
    ComboBoxAutoFilter combo;
    combo.setList(kEntries);
    EXPECT_EQ(combo.count(), kEntries.size());
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.setList({QStringLiteral("A")});
    EXPECT_EQ(combo.count(), 1);
    combo.setList({});
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(ComboBoxAutoFilter, CompleterAttributes)
{
    ComboBoxAutoFilter combo;
    combo.setList(kEntries);
    combo.setCompleterAttributes(true, QCompleter::PopupCompletion, Qt::CaseInsensitive, Qt::ElideRight,
                                 Qt::MatchContains);
    ASSERT_TRUE(combo.isEditable());
    ASSERT_NE(combo.completer(), nullptr);
    EXPECT_EQ(combo.completer()->filterMode(), Qt::MatchContains);
    EXPECT_EQ(combo.completer()->caseSensitivity(), Qt::CaseInsensitive);
    EXPECT_EQ(combo.completer()->completionMode(), QCompleter::PopupCompletion);
    EXPECT_EQ(combo.completer()->popup()->textElideMode(), Qt::ElideRight);
    EXPECT_EQ(combo.insertPolicy(), QComboBox::NoInsert);

    combo.setCompleterAttributes(false, QCompleter::PopupCompletion, Qt::CaseInsensitive, Qt::ElideRight,
                                 Qt::MatchContains);
    EXPECT_FALSE(combo.isEditable());
    EXPECT_EQ(combo.lineEdit(), nullptr);
}

TEST_F(FilteredCombo, TypingFiltersByAnyPartIgnoringCase)
{
    const struct {
        const char* typed;
        int matches;
    } cases[] = {{"ne", 2}, {"ON", 2}, {"t", 3}, {"sh", 1}, {"xyz", 0}};
    for (const auto& c : cases) {
        type(QString::fromLatin1(c.typed));
        combo.completer()->setCompletionPrefix(combo.lineEdit()->text());
        EXPECT_EQ(combo.completer()->completionCount(), c.matches) << c.typed;
    }
    // Typing never adds entries.
    type(QStringLiteral("Brand new"));
    QTest::keyClick(&combo, Qt::Key_Return);
    EXPECT_EQ(combo.count(), kEntries.size());
}

TEST_F(FilteredCombo, ValidateEntrySettlesTheTypedText)
{
    const struct {
        const char* typed;
        int index;
        const char* shown;
    } cases[] = {
        {"none", 1, "None"},  // equal ignoring case
        {"mes", 3, "Mesh"},   // contained
        {"xyz", 3, "Mesh"},   // nothing: the current entry again
        {"ne", 1, "None"},    // the first entry that contains it
        {"", 1, "None"},
    };
    for (const auto& c : cases) {
        combo.lineEdit()->setText(QString::fromLatin1(c.typed));
        combo.validateEntry();
        EXPECT_EQ(combo.currentIndex(), c.index) << c.typed;
        EXPECT_EQ(combo.lineEdit()->text().toStdString(), c.shown) << c.typed;
    }
}

TEST_F(FilteredCombo, ReturnCompletesTheSelectionOnce)
{
    QSignalSpy complete(&combo, &ComboBoxAutoFilter::selectionComplete);
    QSignalSpy canceled(&combo, &ComboBoxAutoFilter::editingCanceled);
    type(QStringLiteral("scat"));
    if (combo.completer()->popup()->isVisible())
        combo.completer()->popup()->hide();
    QTest::keyClick(&combo, Qt::Key_Return);
    EXPECT_EQ(combo.currentIndex(), 4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return complete.count() > 0; }, 30000));
    QTest::qWait(20);
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(canceled.count(), 0);
}

TEST_F(FilteredCombo, PickingFromTheCompleterCompletes)
{
    QSignalSpy complete(&combo, &ComboBoxAutoFilter::selectionComplete);
    type(QStringLiteral("sca"));
    QCompleter* completer = combo.completer();
    completer->setCompletionPrefix(combo.lineEdit()->text());
    ASSERT_EQ(completer->completionCount(), 1);
    emit completer->activated(completer->completionModel()->index(0, 0));
    EXPECT_EQ(combo.currentIndex(), 4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return complete.count() > 0; }, 30000));
    QTest::qWait(20);
    EXPECT_EQ(complete.count(), 1);
}

TEST_F(FilteredCombo, EscapeCancels)
{
    QSignalSpy complete(&combo, &ComboBoxAutoFilter::selectionComplete);
    QSignalSpy canceled(&combo, &ComboBoxAutoFilter::editingCanceled);
    type(QStringLiteral("me"));
    if (combo.completer()->popup()->isVisible())
        combo.completer()->popup()->hide();
    QTest::keyClick(&combo, Qt::Key_Escape);
    EXPECT_EQ(canceled.count(), 1);
    QTest::qWait(20);
    EXPECT_EQ(complete.count(), 0);
}

TEST_F(FilteredCombo, SetSelectedTextPicksTheEntry)
{
    combo.setSelectedText(QStringLiteral("scatter"));
    EXPECT_EQ(combo.currentIndex(), 4);
    EXPECT_EQ(combo.lineEdit()->text().toStdString(), "scatter");
    EXPECT_EQ(combo.lineEdit()->selectedText().toStdString(), "scatter");
    combo.setSelectedText(QStringLiteral("unknown"));
    EXPECT_EQ(combo.currentIndex(), 4);
}

TEST(ComboBoxAutoFilter, PlainListCompletesOnActivation)
{
    ComboBoxAutoFilter combo;
    combo.setCompleterAttributes(false, QCompleter::PopupCompletion, Qt::CaseInsensitive, Qt::ElideRight,
                                 Qt::MatchContains);
    combo.setList(kEntries);
    QSignalSpy complete(&combo, &ComboBoxAutoFilter::selectionComplete);
    emit combo.activated(2);
    emit combo.activated(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return complete.count() > 0; }, 30000));
    QTest::qWait(20);
    EXPECT_EQ(complete.count(), 1);
}
