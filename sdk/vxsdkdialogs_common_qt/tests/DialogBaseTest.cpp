// The dialog base: launching, finishing and self-deletion, dropping on
// relevance and shutdown, the focus-out preventer, the Help button and the
// default button.

#include <sdkqt_testsupport/QtEngineTest.h>
#include <sdkqt_testsupport/TestRelevance.h>

#include <vxsdkdialogs_common_qt/dialog/QtDialogAbstract.h>
#include <vxsdkdialogs_common_qt/dialog/TabWidgetPersistence.h>

#include <boost/make_shared.hpp>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

using vantrex::dialogs::common::QtDialogAbstract;

namespace {

class FocusCountingEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    int focusOuts = 0;

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        ++focusOuts;
        QLineEdit::focusOutEvent(event);
    }
};

class CountingState : public vantrex::common::SerializerInterface {
public:
    void save() const override { ++saves; }
    void restore() const override { ++restores; }
    mutable int saves = 0;
    mutable int restores = 0;
};

// A dialog with a line edit above a button box.
class TestDialog : public QtDialogAbstract {
public:
    TestDialog(QWidget& parent, boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface> relevance,
               QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel)
        : QtDialogAbstract(parent, std::move(relevance))
    {
        auto* layout = new QVBoxLayout(this);
        edit = new FocusCountingEdit(this);
        box = new QDialogButtonBox(buttons, this);
        layout->addWidget(edit);
        layout->addWidget(box);
    }
    using QtDialogAbstract::addPersistentState;

    FocusCountingEdit* edit;
    QDialogButtonBox* box;
};

class OtherDialog : public TestDialog {
public:
    using TestDialog::TestDialog;
};

class DialogBaseTest : public sdkqttest::QtEngineTest {
protected:
    // A dialog that has passed the main-loop marker, so that it deletes
    // itself at once when it finishes.
    template <typename D = TestDialog>
    QPointer<D> makeDialog(boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface> relevance = {},
                           QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel)
    {
        QPointer<D> dialog = new D(parent, std::move(relevance), buttons);
        flushDeletes();
        return dialog;
    }

    QWidget parent;
};

} // namespace

TEST_F(DialogBaseTest, ANullRelevanceNeverDropsButTheEngineShutdownDoes)
{
    QPointer<TestDialog> dialog = makeDialog();
    idle();
    EXPECT_FALSE(dialog.isNull());
    announceEngineShutdown();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(DialogBaseTest, ARelevanceFalseAtIdleDestroysTheDialogOnceForABurst)
{
    auto relevance = boost::make_shared<sdkqttest::TestRelevance>(true);
    QPointer<TestDialog> dialog = makeDialog(relevance);
    EXPECT_EQ(relevance->hooks, 1);

    relevance->set(false);
    relevance->set(true); // a burst: only the answer at idle counts
    EXPECT_EQ(relevance->listeners(), 0u) << "the dropper stops listening until the idle check";
    const int asked = relevance->asked;
    idle();
    EXPECT_EQ(relevance->asked, asked + 1);
    EXPECT_FALSE(dialog.isNull());
    EXPECT_EQ(relevance->listeners(), 1u) << "still relevant: it listens again";
    EXPECT_EQ(relevance->hooks, 2);

    relevance->set(false);
    EXPECT_FALSE(dialog.isNull()) << "dropped only at idle";
    idle();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(DialogBaseTest, CloseInAModelessDialogAcceptsAndLetsTheFocusedEditCommit)
{
    struct Case {
        QDialogButtonBox::StandardButton button;
        bool modal;
        int result;
        int focusOuts;
    };
    const Case cases[] = {
        {QDialogButtonBox::Close, false, QDialog::Accepted, 1},
        {QDialogButtonBox::Cancel, false, QDialog::Rejected, 0},
        {QDialogButtonBox::Close, true, QDialog::Rejected, 0}, // modal dialogs never record Close
    };
    for (const Case& c : cases) {
        QPointer<TestDialog> dialog = makeDialog({}, QDialogButtonBox::Ok | c.button);
        if (c.modal)
            dialog->setWindowModality(Qt::ApplicationModal);
        int result = -1;
        QObject::connect(dialog.data(), &QDialog::finished, [&](int r) { result = r; });
        dialog->show();
        QApplication::setActiveWindow(dialog);
        dialog->edit->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), dialog->edit);
        dialog->box->button(c.button)->click();
        EXPECT_EQ(result, c.result) << c.button;
        EXPECT_EQ(dialog->edit->focusOuts, c.focusOuts) << c.button;
        flushDeletes();
        EXPECT_TRUE(dialog.isNull()) << "a finished dialog deletes itself";
    }
}

TEST_F(DialogBaseTest, StatesRestoreAtTheFirstShowAndSaveAtEveryFinish)
{
    QPointer<TestDialog> dialog = makeDialog();
    auto state = boost::make_shared<CountingState>();
    dialog->addPersistentState(state);
    dialog->show();
    dialog->hide();
    dialog->show();
    EXPECT_EQ(state->restores, 1);
    EXPECT_EQ(state->saves, 0);
    dialog->drop(); // finishes, then closes: saved twice
    EXPECT_EQ(state->saves, 2);
    flushDeletes();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(DialogBaseTest, ADialogFinishedBeforeTheEventLoopRanWaitsForTheMarker)
{
    QPointer<TestDialog> early = new TestDialog(parent, {});
    early->done(QDialog::Rejected);
    EXPECT_FALSE(early.isNull());
    QPointer<TestDialog> late = makeDialog();
    late->done(QDialog::Rejected);
    EXPECT_FALSE(late.isNull()) << "deleteLater";
    flushDeletes();
    flushDeletes();
    EXPECT_TRUE(early.isNull());
    EXPECT_TRUE(late.isNull());
}

TEST_F(DialogBaseTest, AModalLaunchShowsTheArrowOverAWaitCursorDuringExec)
{
    for (const bool withWait : {true, false}) {
        if (withWait)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        QPointer<TestDialog> dialog = makeDialog();
        dialog->setModal(true);
        int during = -1;
        QTimer::singleShot(0, [&] {
            const QCursor* c = QApplication::overrideCursor();
            during = c ? c->shape() : -1;
            dialog->reject();
        });
        dialog->launch();
        EXPECT_EQ(during, withWait ? Qt::ArrowCursor : -1);
        const QCursor* after = QApplication::overrideCursor();
        EXPECT_EQ(after ? after->shape() : -1, withWait ? Qt::WaitCursor : -1);
        if (withWait)
            QApplication::restoreOverrideCursor();
        flushDeletes();
        EXPECT_TRUE(dialog.isNull());
    }
}

TEST_F(DialogBaseTest, AModelessLaunchShowsTheDialog)
{
    QPointer<TestDialog> dialog = makeDialog();
    dialog->launch();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    dialog->drop();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(DialogBaseTest, TheDefaultButtonFollowsTheRoleOrder)
{
    struct Case {
        std::vector<std::pair<QString, QDialogButtonBox::ButtonRole>> buttons;
        int expected; // index of the default button, -1 none
    };
    const Case cases[] = {
        {{{"OK", QDialogButtonBox::AcceptRole}, {"Cancel", QDialogButtonBox::RejectRole}}, 0},
        {{{"OK", QDialogButtonBox::AcceptRole}, {"Cancel", QDialogButtonBox::RejectRole},
          {"Apply now", QDialogButtonBox::ActionRole}},
         2},
        {{{"Cancel", QDialogButtonBox::RejectRole}, {"No", QDialogButtonBox::NoRole}}, 1},
        {{{"Help", QDialogButtonBox::HelpRole}}, -1},
    };
    for (const Case& c : cases) {
        QDialogButtonBox box;
        std::vector<QPushButton*> buttons;
        for (const auto& b : c.buttons) {
            buttons.push_back(box.addButton(b.first, b.second));
            buttons.back()->setAutoDefault(true);
        }
        QtDialogAbstract::setDefaultButton(box, nullptr);
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            EXPECT_EQ(buttons[i]->isDefault(), i == c.expected) << buttons[i]->text().toStdString();
            EXPECT_EQ(buttons[i]->autoDefault(), i == c.expected) << buttons[i]->text().toStdString();
        }
    }
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QtDialogAbstract::setDefaultButton(box, box.button(QDialogButtonBox::Cancel));
    EXPECT_TRUE(box.button(QDialogButtonBox::Cancel)->isDefault());
    EXPECT_FALSE(box.button(QDialogButtonBox::Ok)->isDefault());
}

TEST_F(DialogBaseTest, TheHelpButtonFollowsTheHelpAction)
{
    QPointer<TestDialog> dialog = makeDialog();
    QAction help(nullptr);
    int triggered = 0;
    QObject::connect(&help, &QAction::triggered, [&] { ++triggered; });
    dialog->show();
    EXPECT_EQ(dialog->box->button(QDialogButtonBox::Help), nullptr);
    dialog->setHelpAction(&help);
    QPushButton* button = dialog->box->button(QDialogButtonBox::Help);
    ASSERT_NE(button, nullptr) << "added at once to a visible dialog";
    button->click();
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(dialog->box->button(QDialogButtonBox::Ok)->isDefault());
    dialog->setHelpAction(nullptr);
    EXPECT_EQ(dialog->box->button(QDialogButtonBox::Help), nullptr);
    dialog->drop();
}

TEST_F(DialogBaseTest, TheSizeHintIsTheMinimumSize)
{
    QPointer<TestDialog> dialog = makeDialog();
    dialog->setMinimumSize(220, 90);
    EXPECT_EQ(dialog->sizeHint(), QSize(220, 90));
    dialog->drop();
}

TEST_F(DialogBaseTest, ADialogWithoutParentUnderTheAutomationReportsAnError)
{
    qputenv("SQUISH_RUN", "1");
    QPointer<TestDialog> dialog = makeDialog();
    dialog->setParent(nullptr);
    dialog->setWindowTitle("Export");
    QString reported;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            reported = box->text();
            box->accept();
        }
    });
    dialog->show();
    qunsetenv("SQUISH_RUN");
    EXPECT_EQ(reported.toStdString(), "Export: the dialog being created without a parent.");
    EXPECT_TRUE(dialog->isVisible());
    dialog->drop();
    flushDeletes();
}

TEST_F(DialogBaseTest, ASecondLaunchOfTheClassRestoresGeometryUnlessPersistenceIsOff)
{
    QPointer<OtherDialog> first = makeDialog<OtherDialog>();
    first->launch();
    first->resize(410, 230);
    first->move(30, 20);
    first->drop();
    flushDeletes();
    ASSERT_TRUE(first.isNull());

    QPointer<OtherDialog> second = makeDialog<OtherDialog>();
    second->launch();
    EXPECT_EQ(second->size(), QSize(410, 230));
    EXPECT_EQ(second->pos(), QPoint(30, 20));
    second->resize(300, 200);
    second->setPersistSizeAndPosition(false);
    second->drop();

    QPointer<OtherDialog> third = makeDialog<OtherDialog>();
    third->launch();
    EXPECT_EQ(third->size(), QSize(410, 230)) << "the second one saved nothing";
    third->drop();
}

namespace {

// A dialog with two tab pages whose current page it remembers.
class TabbedDialog : public QtDialogAbstract {
public:
    TabbedDialog(QWidget& parent, boost::shared_ptr<const vantrex::sdk::ui::propertymanager::RelevanceInterface> relevance,
                 QDialogButtonBox::StandardButtons buttons)
        : QtDialogAbstract(parent, std::move(relevance))
    {
        setObjectName("tabbed");
        auto* layout = new QVBoxLayout(this);
        tabs = new QTabWidget(this);
        tabs->setObjectName("tabs");
        for (const char* name : {"general", "advanced"}) {
            auto* page = new QWidget;
            page->setObjectName(name);
            tabs->addTab(page, name);
        }
        layout->addWidget(tabs);
        layout->addWidget(new QDialogButtonBox(buttons, this));
        addPersistentState(boost::shared_ptr<TabWidgetPersistence>(new TabWidgetPersistence(*tabs)));
    }
    QTabWidget* tabs;
};

} // namespace

TEST_F(DialogBaseTest, ASecondLaunchShowsTheTabOfTheFirst)
{
    QPointer<TabbedDialog> first = makeDialog<TabbedDialog>();
    first->launch();
    first->tabs->setCurrentIndex(1);
    first->drop();
    flushDeletes();
    QPointer<TabbedDialog> second = makeDialog<TabbedDialog>();
    EXPECT_EQ(second->tabs->currentIndex(), 0);
    second->launch();
    EXPECT_EQ(second->tabs->currentWidget()->objectName(), "advanced");
    second->drop();
}
