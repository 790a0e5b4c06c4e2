#include <vxsdkdialogs_common_qt/dialog/FocusedWidgetUpdatesPreventer.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

FocusedWidgetUpdatesPreventer::FocusedWidgetUpdatesPreventer() : QObject(nullptr), m_widget(QApplication::focusWidget())
{
    if (m_widget) {
        m_widget->installEventFilter(this);
        connect(m_widget, &QObject::destroyed, this, &FocusedWidgetUpdatesPreventer::widgetWasDestroyed);
    }
}

FocusedWidgetUpdatesPreventer::~FocusedWidgetUpdatesPreventer()
{
    if (m_widget)
        m_widget->removeEventFilter(this);
}

bool FocusedWidgetUpdatesPreventer::eventFilter(QObject*, QEvent* event)
{
    return event->type() == QEvent::FocusOut;
}

void FocusedWidgetUpdatesPreventer::widgetWasDestroyed()
{
    if (m_widget)
        m_widget->removeEventFilter(this);
    m_widget = nullptr;
}
