#pragma once
// The interfaces of every widget binding: owners keep bindings as
// BindingInterface pointers and delete them through it; a property binding
// brings its widget's value, visibility and sensitivity up to date.

#include <vxsdkpropertybindings_qt/vxsdkpropertybindings_qt_export.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

class VXSDKPROPERTYBINDINGS_QT_EXPORT BindingInterface {
public:
    // When a widget follows a property change: inside the change
    // notification, or once at the engine's next idle for any number of
    // changes before it.
    enum WidgetUpdateMode_e { WidgetUpdateMode_Immediate = 0, WidgetUpdateMode_OnIdle = 1 };
    // When a property follows its widget: only when asked, or at every
    // change of the widget (a selection change, say).
    enum ModelUpdateMode { ModelUpdateMode_OnRequest = 0, ModelUpdateMode_OnWidgetChange = 1 };

    BindingInterface() = default;
    BindingInterface(const BindingInterface&) = delete;
    BindingInterface& operator=(const BindingInterface&) = delete;
    virtual ~BindingInterface();
};

class VXSDKPROPERTYBINDINGS_QT_EXPORT PropertyBindingInterface : public virtual BindingInterface {
public:
    PropertyBindingInterface() = default;
    ~PropertyBindingInterface() override;

    virtual void updateWidget() = 0;
    virtual void updateVisibility() = 0;
    virtual void updateSensitivity() = 0;
};

// Keeps a widget that shows several values (a list view's selection, say)
// and a property in step, in both directions.
class VXSDKPROPERTYBINDINGS_QT_EXPORT WidgetPropertySynchronizerInterface {
public:
    WidgetPropertySynchronizerInterface() = default;
    WidgetPropertySynchronizerInterface(const WidgetPropertySynchronizerInterface&) = delete;
    WidgetPropertySynchronizerInterface& operator=(const WidgetPropertySynchronizerInterface&) = delete;
    virtual ~WidgetPropertySynchronizerInterface();

    virtual void updateWidgetFromProperty() = 0;
    virtual void updatePropertyFromWidget() = 0;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
