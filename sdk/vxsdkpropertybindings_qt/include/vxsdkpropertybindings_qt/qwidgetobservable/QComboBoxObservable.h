#pragma once
// Reports every change of a combo box's current row to its listeners (-1:
// no current item), whoever made it. The combo box must outlive the
// observable.

#include <vxsdkpropertybindings_qt/vxsdkpropertybindings_qt_export.h>

#include <vxsdkpropertybindings_qt/qwidgetobservable/ListenerList.h>

#include <QObject>


class QComboBox;

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace qwidgetobservable {

class VXSDKPROPERTYBINDINGS_QT_EXPORT QComboBoxListenerInterface {
public:
    QComboBoxListenerInterface() = default;
    QComboBoxListenerInterface(const QComboBoxListenerInterface&) = delete;
    QComboBoxListenerInterface& operator=(const QComboBoxListenerInterface&) = delete;

    virtual void rowSelected(int row) = 0;
    virtual ~QComboBoxListenerInterface();
};

class VXSDKPROPERTYBINDINGS_QT_EXPORT QComboBoxObservable : public QObject {
    Q_OBJECT
public:
    explicit QComboBoxObservable(QComboBox* comboBox);
    ~QComboBoxObservable() override;

    void addListener(QComboBoxListenerInterface* listener);
    void removeListener(QComboBoxListenerInterface* listener);

private slots:
    void currentIndexChanged(int row);

private:
    ListenerList<QComboBoxListenerInterface> m_listeners;
};

} // namespace qwidgetobservable
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
