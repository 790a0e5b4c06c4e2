#include <vxsdkintegrationmanager_qt/services/MessageBoxService.h>

#include <vxsdkintegrationmanager_qt/GLDrawArea.h>

#include <uicore_qt/OverrideCursor.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {
namespace {

const QEvent::Type kMarkerEvent = static_cast<QEvent::Type>(2812);

// Discards the mouse presses that reach a widget until the events queued
// when it was made have been delivered.
class MousePressSwallower : public QObject {
public:
    explicit MousePressSwallower(QWidget* target) : QObject(nullptr), m_target(target), m_marker(new QWidget)
    {
        if (m_target)
            m_target->installEventFilter(this);
        m_marker->installEventFilter(this);
        QCoreApplication::postEvent(m_marker, new QEvent(kMarkerEvent), Qt::NormalEventPriority);
    }
    ~MousePressSwallower() override
    {
        removeFilters();
        delete m_marker;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_marker && event->type() == kMarkerEvent) {
            removeFilters();
            return false;
        }
        if (m_target && watched == m_target.data() && event->type() == QEvent::MouseButtonPress)
            return true;
        return false;
    }

private:
    void removeFilters()
    {
        if (m_target)
            m_target->removeEventFilter(this);
        m_marker->removeEventFilter(this);
    }

    QPointer<QWidget> m_target;
    QWidget* m_marker;
};

QWidget* messageBoxParent()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* widget : tops)
        if (qobject_cast<QMainWindow*>(widget))
            return widget;
    return tops.isEmpty() ? nullptr : tops.first();
}

MessageBoxReply_e replyOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return MessageBoxReply_Yes;
    case QMessageBox::No:
        return MessageBoxReply_No;
    case QMessageBox::Cancel:
        return MessageBoxReply_Cancel;
    case QMessageBox::Ok:
        return MessageBoxReply_Ok;
    default:
        return MessageBoxReply_Invalid;
    }
}

} // namespace

struct MessageBoxService::Holder {
    std::unique_ptr<MousePressSwallower> swallower;
};

MessageBoxService::MessageBoxService() : m_holder(new Holder) {}

MessageBoxService::~MessageBoxService()
{
    // Widgets cannot be deleted once the application object is gone.
    if (!QCoreApplication::instance())
        (void)m_holder->swallower.release();
    delete m_holder;
}

MessageBoxReply_e MessageBoxService::displayMessageBox(const char* message, MessageBoxType_e type)
{
    GLContextSaveRestore keepContext;
    QWidget* parent = messageBoxParent();
    const QString text = QString::fromUtf8(message ? message : "");

    std::unique_ptr<ui::OverrideCursor> arrow;
    if (const QCursor* current = QGuiApplication::overrideCursor())
        if (current->shape() != Qt::ArrowCursor)
            arrow.reset(new ui::OverrideCursor(Qt::ArrowCursor));

    const QMessageBox::StandardButtons kOk(QMessageBox::Ok);
    QMessageBox::StandardButton pressed = QMessageBox::NoButton;
    bool shown = true;
    switch (static_cast<int>(type)) {
    case 0:
        pressed = QMessageBox::critical(parent, QStringLiteral("Error"), text, kOk, QMessageBox::NoButton);
        break;
    case 1:
        pressed = QMessageBox::warning(parent, QStringLiteral("Warning"), text, kOk, QMessageBox::NoButton);
        break;
    case 2:
        pressed = QMessageBox::information(parent, QStringLiteral("Information"), text, kOk, QMessageBox::NoButton);
        break;
    case 3:
        pressed = QMessageBox::question(parent, QStringLiteral("Question"), text,
                                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        break;
    case 4:
        pressed = QMessageBox::question(parent, QStringLiteral("Question"), text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::Yes);
        break;
    case 5:
        pressed = QMessageBox::question(parent, QStringLiteral("Question"), text,
                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                        QMessageBox::Cancel);
        break;
    case 6:
        pressed = QMessageBox::warning(parent, QStringLiteral("Information"), text,
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        break;
    default:
        shown = false;
        break;
    }
    const MessageBoxReply_e reply = shown ? replyOf(pressed) : MessageBoxReply_Invalid;

    QWidget* focus = QApplication::focusWidget();
    m_holder->swallower.reset(focus ? new MousePressSwallower(focus) : nullptr);
    arrow.reset();
    return reply;
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
