#include <vxsdkintegrationmanager_qt/StopButton.h>

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>

namespace vantrex {
namespace sdk {
namespace integration {

class StopButton::Impl : public QObject {
public:
    explicit Impl(QAbstractButton* button) : QObject(nullptr), m_button(button)
    {
        if (m_button)
            m_button->installEventFilter(this);
    }
    ~Impl() override
    {
        if (m_arrowPushed)
            QGuiApplication::restoreOverrideCursor();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Enter) {
            const QCursor* current = QGuiApplication::overrideCursor();
            if (current && current->shape() != Qt::ArrowCursor) {
                QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
                m_arrowPushed = true;
            }
        } else if (event->type() == QEvent::Leave) {
            if (m_arrowPushed) {
                QGuiApplication::restoreOverrideCursor();
                m_arrowPushed = false;
            }
        }
        return false;
    }

    QPointer<QAbstractButton> m_button;
    bool m_arrowPushed = false;
};

StopButton::StopButton(QAbstractButton* button) : m_impl(new Impl(button)) {}

StopButton::~StopButton()
{
    delete m_impl;
}

bool StopButton::isActive() const
{
    QAbstractButton* button = m_impl->m_button.data();
    return button && button->isVisible() && button->isEnabled();
}

bool StopButton::isEqual(const void* object) const
{
    if (m_impl->m_button)
        return object == static_cast<const void*>(m_impl->m_button.data());
    return object == nullptr;
}

} // namespace integration
} // namespace sdk
} // namespace vantrex
