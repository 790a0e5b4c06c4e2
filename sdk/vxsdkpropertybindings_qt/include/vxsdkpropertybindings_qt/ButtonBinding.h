#pragma once
// Runs a function when a button is clicked. A failure of the function is
// shown to the user (see BindingFailure.h); it never leaves the click.

#include <vxsdkpropertybindings_qt/BindingInterface.h>

#include <boost/function.hpp>

#include <QObject>

class QAbstractButton;

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

class VXSDKPROPERTYBINDINGS_QT_EXPORT ButtonBinding : public QObject, public virtual BindingInterface {
    Q_OBJECT
public:
    // The button must outlive the binding.
    ButtonBinding(QAbstractButton* button, const boost::function<void()>& function);
    ~ButtonBinding() override;

private slots:
    void clicked();

private:
    boost::function<void()> m_function;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
