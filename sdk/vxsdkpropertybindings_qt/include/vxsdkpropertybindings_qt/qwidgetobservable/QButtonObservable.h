#pragma once
// Reports the check-state changes of a button to its listeners, with the
// button that changed. The button must outlive the observable.

#include <vxsdkpropertybindings_qt/vxsdkpropertybindings_qt_export.h>

#include <vxsdkpropertybindings_qt/qwidgetobservable/ListenerList.h>

#include <QObject>


class QAbstractButton;

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace qwidgetobservable {

class VXSDKPROPERTYBINDINGS_QT_EXPORT QButtonListenerInterface {
public:
    QButtonListenerInterface() = default;
    QButtonListenerInterface(const QButtonListenerInterface&) = delete;
    QButtonListenerInterface& operator=(const QButtonListenerInterface&) = delete;

    virtual void buttonChanged(QAbstractButton& button) = 0;
    virtual ~QButtonListenerInterface();
};

class VXSDKPROPERTYBINDINGS_QT_EXPORT QButtonObservable : public QObject {
    Q_OBJECT
public:
    explicit QButtonObservable(QAbstractButton* button);
    ~QButtonObservable() override;

    // A listener is added once; listeners are called in the order added.
    void addListener(QButtonListenerInterface* listener);
    void removeListener(QButtonListenerInterface* listener);

private slots:
    void toggled();

private:
    QAbstractButton* m_button;
    ListenerList<QButtonListenerInterface> m_listeners;
};

} // namespace qwidgetobservable
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
