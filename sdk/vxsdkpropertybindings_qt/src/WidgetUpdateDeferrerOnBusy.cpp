#include <vxsdkpropertybindings_qt/WidgetUpdateDeferrerOnBusy.h>

#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <vxsdkbase/VexUtil.h>

#include <QEvent>
#include <QWidget>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

class WidgetUpdateDeferrerOnBusy::Impl {
public:
    explicit Impl(QWidget& widget) : widget(widget), repaint([this] { this->widget.update(); }) {}

    QWidget& widget;
    vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot repaint;
};

WidgetUpdateDeferrerOnBusy::WidgetUpdateDeferrerOnBusy(QWidget& widget)
    : QObject(&widget), m_impl(std::make_unique<Impl>(widget))
{
    widget.installEventFilter(this);
}

WidgetUpdateDeferrerOnBusy::~WidgetUpdateDeferrerOnBusy() = default;

bool WidgetUpdateDeferrerOnBusy::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Paint || VexUtilIsBusy() != TRUE)
        return false;
    m_impl->repaint.enableNotification();
    return true;
}

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
