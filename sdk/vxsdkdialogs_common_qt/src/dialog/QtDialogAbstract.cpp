#include <vxsdkdialogs_common_qt/dialog/DialogDropper.h>
#include <vxsdkdialogs_common_qt/dialog/FocusedWidgetUpdatesPreventer.h>
#include <vxsdkdialogs_common_qt/dialog/QtDialogAbstract.h>
#include <vxsdkdialogs_common_qt/dialog/SizePositionPersistence.h>

#include <uicore_qt/OverrideCursor.h>
#include <vxsdkcommon/AppLock.h>

#include <QAction>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace vantrex {
namespace dialogs {
namespace common {

using vantrex::common::SerializerInterface;
using vantrex::sdk::ui::propertymanager::RelevanceInterface;

class QtDialogAbstract::Impl {
public:
    Impl(QtDialogAbstract& dialog, boost::shared_ptr<const RelevanceInterface> relevance)
        : dialog(dialog)
        , dropper(new DialogDropper(&dialog, std::move(relevance)))
        , mainUILoopMarker(new QObject)
        , sizePositionPersistence(boost::shared_ptr<SizePositionPersistence>(new SizePositionPersistence(dialog)))
    {
        // Deleted once control is back in the event loop.
        mainUILoopMarker->deleteLater();
    }

    ~Impl() { preventer.reset(); }

    QtDialogAbstract& dialog;
    bool restored = false;
    std::unique_ptr<DialogDropper> dropper;
    QAction* helpAction = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    std::vector<boost::shared_ptr<SerializerInterface>> persistentStates;
    bool closeClicked = false;
    std::unique_ptr<FocusedWidgetUpdatesPreventer> preventer;
    QPointer<QObject> mainUILoopMarker;
    bool deletePending = false;
    boost::shared_ptr<SizePositionPersistence> sizePositionPersistence;

    void setUpButtonBox();
    void setUpHelpButton();
    void finish();
};

void QtDialogAbstract::Impl::setUpButtonBox()
{
    buttonBox = dialog.findChild<QDialogButtonBox*>();
    if (!buttonBox)
        return;
    if (dialog.windowModality() == Qt::NonModal)
        QObject::connect(buttonBox, &QDialogButtonBox::clicked, &dialog, &QtDialogAbstract::dialogButtonBoxClicked,
                         Qt::UniqueConnection);
    for (QAbstractButton* button : buttonBox->buttons())
        button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, &dialog, &QDialog::accept, Qt::UniqueConnection);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, &dialog, &QDialog::reject, Qt::UniqueConnection);
    setUpHelpButton();
}

void QtDialogAbstract::Impl::setUpHelpButton()
{
    if (helpAction) {
        if (!buttonBox->button(QDialogButtonBox::Help))
            buttonBox->addButton(QDialogButtonBox::Help);
        setDefaultButton(*buttonBox, nullptr);
        QObject::disconnect(buttonBox, &QDialogButtonBox::helpRequested, nullptr, nullptr);
        QObject::connect(buttonBox, &QDialogButtonBox::helpRequested, helpAction, &QAction::trigger);
    } else if (QPushButton* help = buttonBox->button(QDialogButtonBox::Help)) {
        buttonBox->removeButton(help);
        delete help;
    }
}

void QtDialogAbstract::Impl::finish()
{
    for (const auto& state : persistentStates)
        state->save();
    if (buttonBox) {
        QObject::disconnect(buttonBox, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::disconnect(buttonBox, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        buttonBox = nullptr;
    }
    if (mainUILoopMarker)
        deletePending = true;
    else
        dialog.deleteLater();
}

QtDialogAbstract::QtDialogAbstract(QWidget& parent, boost::shared_ptr<const RelevanceInterface> relevance)
    : QDialog(&parent, Qt::WindowFlags()), m_impl(new Impl(*this, std::move(relevance)))
{
    connect(m_impl->mainUILoopMarker.data(), &QObject::destroyed, this, &QtDialogAbstract::mainUILoopMarkerDestroyed);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_impl->persistentStates.push_back(m_impl->sizePositionPersistence);
}

QtDialogAbstract::~QtDialogAbstract()
{
    delete m_impl;
}

void QtDialogAbstract::launch()
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (windowModality() == Qt::NonModal) {
        {
            vantrex::sdk::WaitState wait;
            show();
        }
        raise();
        activateWindow();
        return;
    }
    std::unique_ptr<vantrex::ui::OverrideCursor> arrow;
    const QCursor* current = QGuiApplication::overrideCursor();
    if (current && current->shape() != Qt::ArrowCursor)
        arrow = std::make_unique<vantrex::ui::OverrideCursor>(Qt::ArrowCursor);
    exec();
}

QSize QtDialogAbstract::sizeHint() const
{
    const QSize hint = QDialog::sizeHint();
    if (hint.width() < 0 || hint.height() < 0)
        return QSize();
    return minimumSize();
}

void QtDialogAbstract::setHelpAction(QAction* action)
{
    m_impl->helpAction = action;
    if (isVisible() && m_impl->buttonBox)
        m_impl->setUpHelpButton();
}

void QtDialogAbstract::setPersistSizeAndPosition(bool persist)
{
    auto& states = m_impl->persistentStates;
    const auto found = std::find(states.begin(), states.end(), m_impl->sizePositionPersistence);
    if (persist && found == states.end())
        states.push_back(m_impl->sizePositionPersistence);
    else if (!persist && found != states.end())
        states.erase(found);
}

void QtDialogAbstract::setDefaultButton(QDialogButtonBox& box, QPushButton* button)
{
    std::map<QDialogButtonBox::ButtonRole, QPushButton*> recorded;
    for (QAbstractButton* candidate : box.buttons()) {
        auto* push = qobject_cast<QPushButton*>(candidate);
        if (!push || !(push->isDefault() || push->autoDefault()))
            continue;
        recorded[box.buttonRole(push)] = push;
        push->setAutoDefault(false);
        push->setDefault(false);
    }
    if (!button) {
        static const QDialogButtonBox::ButtonRole order[] = {
            QDialogButtonBox::ActionRole, QDialogButtonBox::AcceptRole,      QDialogButtonBox::ApplyRole,
            QDialogButtonBox::YesRole,    QDialogButtonBox::NoRole,          QDialogButtonBox::ResetRole,
            QDialogButtonBox::DestructiveRole, QDialogButtonBox::RejectRole};
        for (QDialogButtonBox::ButtonRole role : order) {
            const auto found = recorded.find(role);
            if (found != recorded.end()) {
                button = found->second;
                break;
            }
        }
    }
    if (button) {
        button->setAutoDefault(true);
        button->setDefault(true);
    }
}

void QtDialogAbstract::done(int result)
{
    if (m_impl->closeClicked)
        result = QDialog::Accepted;
    else
        m_impl->preventer = std::make_unique<FocusedWidgetUpdatesPreventer>();
    m_impl->finish();
    QDialog::done(result);
}

void QtDialogAbstract::drop()
{
    m_impl->finish();
    close();
}

void QtDialogAbstract::addPersistentState(const boost::shared_ptr<SerializerInterface>& state)
{
    m_impl->persistentStates.push_back(state);
}

void QtDialogAbstract::showEvent(QShowEvent* event)
{
    if (!parentWidget() && qEnvironmentVariableIsSet("SQUISH_RUN"))
        QMessageBox::critical(this, QStringLiteral("Error"),
                              windowTitle() + QStringLiteral(": the dialog being created without a parent."),
                              QMessageBox::Ok, QMessageBox::NoButton);
    if (!m_impl->buttonBox) {
        m_impl->setUpButtonBox();
        adjustSize();
    }
    if (!m_impl->restored) {
        m_impl->restored = true;
        for (const auto& state : m_impl->persistentStates)
            state->restore();
    }
    QDialog::showEvent(event);
}

void QtDialogAbstract::closeEvent(QCloseEvent*)
{
    m_impl->preventer = std::make_unique<FocusedWidgetUpdatesPreventer>();
    m_impl->finish();
}

void QtDialogAbstract::dialogButtonBoxClicked(QAbstractButton* button)
{
    m_impl->closeClicked = m_impl->buttonBox && button == m_impl->buttonBox->button(QDialogButtonBox::Close);
}

void QtDialogAbstract::mainUILoopMarkerDestroyed()
{
    if (m_impl->deletePending)
        deleteLater();
}

} // namespace common
} // namespace dialogs
} // namespace vantrex
