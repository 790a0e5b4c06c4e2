// The confirmation dialog, the small dialog widgets and the selection
// relevance.

#include <sdkqt_testsupport/QtEngineTest.h>

#include <vxsdkdialogs_common_qt/dialog/DialogWidgets.h>
#include <vxsdkdialogs_common_qt/dialog/MessageBoxDialog.h>
#include <vxsdkdialogs_common_qt/state/NonEmptySelectionRelevance.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vantrex::dialogs::common;

namespace {

using DialogPartsTest = sdkqttest::QtEngineTest;

QPointer<MessageBoxDialog> confirmation(QWidget& parent, const boost::function<void()>& action)
{
    QPointer<MessageBoxDialog> dialog = new MessageBoxDialog(parent, action, "Delete the selected zones?", {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog;
}

} // namespace

TEST_F(DialogPartsTest, OKRunsTheActionOnceAndCancelDoesNot)
{
    QWidget parent;
    struct Case {
        QDialogButtonBox::StandardButton button;
        int result;
        int runs;
    };
    for (const Case c : {Case{QDialogButtonBox::Ok, QDialog::Accepted, 1}, Case{QDialogButtonBox::Cancel, QDialog::Rejected, 0}}) {
        int runs = 0;
        QPointer<MessageBoxDialog> dialog = confirmation(parent, [&] { ++runs; });
        EXPECT_EQ(dialog->findChild<QLabel*>("messageText")->text(), "Delete the selected zones?");
        EXPECT_EQ(dialog->windowTitle(), "Dialog");
        int result = -1;
        QObject::connect(dialog.data(), &QDialog::finished, [&](int r) { result = r; });
        dialog->show();
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(c.button)->click();
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(result, c.result);
        flushDeletes();
        EXPECT_TRUE(dialog.isNull());
    }
}

TEST_F(DialogPartsTest, TheActionButtonTextAndTheDestroyedSignal)
{
    QWidget parent;
    QPointer<MessageBoxDialog> dialog = confirmation(parent, [] {});
    dialog->setActionButtonText("Delete");
    auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
    EXPECT_EQ(box->button(QDialogButtonBox::Ok)->text(), "Delete");
    EXPECT_NE(box->button(QDialogButtonBox::Cancel)->text(), "Delete");
    QString seen;
    MessageBoxDialog* raw = dialog;
    dialog->connectDestroyed([&] { seen = raw->findChild<QLabel*>("messageText")->text(); });
    delete dialog;
    EXPECT_EQ(seen, "Delete the selected zones?");
}

TEST_F(DialogPartsTest, AFailingActionIsShownAndTheDialogStaysOpen)
{
    QWidget parent;
    QPointer<MessageBoxDialog> dialog = confirmation(parent, boost::function<void()>());
    dialog->show();
    EXPECT_NO_THROW(dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(shown().size(), 1u);
    dialog->drop();
}

TEST_F(DialogPartsTest, ReturnInTheLineEditDoesNotCloseTheDialog)
{
    QWidget parent;
    QPointer<MessageBoxDialog> dialog = confirmation(parent, [] {});
    auto* edit = new EnterKeySwallowingLineEdit(dialog);
    dialog->layout()->addWidget(edit);
    dialog->show();
    QSignalSpy returns(edit, &QLineEdit::returnPressed);
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(returns.count(), 2);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(edit->text(), "ab") << "other keys as in a plain line edit";
    dialog->drop();
}

TEST_F(DialogPartsTest, TheFilterButtonSwitchesBetweenFilterAndClear)
{
    QWidget parent;
    auto* edit = new MatchPatternLineEdit(parent);
    std::vector<std::string> heard;
    edit->connectTextChanged([&](const std::string& text) { heard.push_back(text); });
    EXPECT_EQ(edit->filterButton()->toolTip(), "") << "no placeholder yet";
    EXPECT_EQ(edit->filterButton()->objectName(), "ClearButton");
    edit->filterButton()->click();
    EXPECT_TRUE(heard.empty()) << "an empty field: nothing to clear";
    edit->setPlaceholderText("Filter zones");
    QTest::keyClicks(edit, "w");
    EXPECT_EQ(edit->filterButton()->toolTip(), "Clear filter");
    QTest::keyClicks(edit, "e");
    EXPECT_EQ(edit->filterButton()->toolTip(), "Clear filter");
    edit->filterButton()->click();
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(edit->filterButton()->toolTip(), "Filter zones");
    EXPECT_EQ(heard, (std::vector<std::string>{"w", "we", ""}));

    ClearButtonLineEdit clearable(&parent);
    EXPECT_EQ(clearable.clearButton()->toolTip(), "Clear");
    EXPECT_TRUE(clearable.clearButton()->isHidden());
    EXPECT_GE(clearable.minimumHeight(), clearable.clearButton()->sizeHint().height());
}

TEST_F(DialogPartsTest, TheTablesSizeHintShowsThePreferredRows)
{
    struct View : TableViewWithPreferredDimensions {
        using TableViewWithPreferredDimensions::TableViewWithPreferredDimensions;
        using TableViewWithPreferredDimensions::sizeHintForRow;
    };
    QWidget parent;
    View view(&parent);
    QStandardItemModel model(3, 2);
    view.setModel(&model);
    const QSize scrollArea = view.QAbstractScrollArea::sizeHint();
    EXPECT_EQ(view.sizeHint(), scrollArea) << "fewer rows and columns than preferred";
    model.setRowCount(6);
    view.setPreferredNumberOfColumns(2);
    int row = view.sizeHintForRow(0);
    if (view.verticalHeader()->sectionResizeMode(0) == QHeaderView::Interactive)
        row = std::max(row, view.verticalHeader()->defaultSectionSize());
    EXPECT_EQ(view.sizeHint().height(), 5 * row + view.horizontalHeader()->sizeHint().height());
    int width = view.verticalHeader()->sizeHint().width();
    for (int i = 0; i < 2; ++i)
        width += std::max(view.horizontalHeader()->sectionSizeHint(i), view.horizontalHeader()->defaultSectionSize());
    EXPECT_EQ(view.sizeHint().width(), width);
}

TEST_F(DialogPartsTest, ASelectionMakesTheRelevanceTrueAndEveryChangeIsAnnounced)
{
    QStandardItemModel model(3, 1);
    QItemSelectionModel selection(&model);
    NonEmptySelectionRelevance relevance(selection);
    int announced = 0;
    boost::signals2::scoped_connection c = relevance.connectToRelevanceChanged([&] { ++announced; });
    EXPECT_FALSE(relevance.isRelevant());
    selection.select(model.index(0, 0), QItemSelectionModel::Select);
    EXPECT_TRUE(relevance.isRelevant());
    EXPECT_EQ(announced, 1);
    selection.select(model.index(1, 0), QItemSelectionModel::Select);
    EXPECT_EQ(announced, 2) << "announced although the answer stays";
    selection.clearSelection();
    EXPECT_EQ(announced, 3);
    EXPECT_FALSE(relevance.isRelevant());
}
