#pragma once
// Holds a widget's repaints back while the engine is busy and repaints it
// once at the engine's next idle. Made with new on the widget, whose child
// it becomes; it goes with the widget.

#include <vxsdkpropertybindings_qt/vxsdkpropertybindings_qt_export.h>

#include <QObject>

#include <memory>

class QWidget;

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

class VXSDKPROPERTYBINDINGS_QT_EXPORT WidgetUpdateDeferrerOnBusy : public QObject {
    Q_OBJECT
public:
    explicit WidgetUpdateDeferrerOnBusy(QWidget& widget);
    ~WidgetUpdateDeferrerOnBusy() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
