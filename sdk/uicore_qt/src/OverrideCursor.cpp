#include <uicore_qt/OverrideCursor.h>

#include <QGuiApplication>

namespace vantrex {
namespace ui {

OverrideCursor::OverrideCursor(Qt::CursorShape shape)
    : OverrideCursor(QCursor(shape))
{
}

OverrideCursor::OverrideCursor(const QCursor& cursor)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(cursor);
        m_active = true;
    }
}

OverrideCursor::~OverrideCursor()
{
    restore();
}

void OverrideCursor::restore()
{
    if (!m_active)
        return;
    m_active = false;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
} // namespace vantrex
