#pragma once
// The frame of every property binding that is not a QObject: it keeps the
// property (and, for a property with UI state, listens to its visibility
// and sensitivity), and brings the widget up to date when they change, at
// once or, any number of changes giving one update, at the engine's next
// idle. The concrete binding shows the value in its widget and writes the
// user's edits into the property; the frame catches nothing.

#include <vxsdkpropertybindings_qt/BindingInterface.h>

#include <signals/SignalConnectionCollection.h>
#include <vxsdkpropertymanager/UIStylePropertyAbstract.h>
#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <property/PropertyAbstract.h>

#include <boost/bind/bind.hpp>
#include <boost/shared_ptr.hpp>

#include <memory>
#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

template <typename T>
class UIPropertyBindingAbstract : public virtual PropertyBindingInterface {
public:
    // A plain property, kept alive by the binding; it has no UI state.
    UIPropertyBindingAbstract(boost::shared_ptr<vantrex::PropertyAbstract<T>> property, WidgetUpdateMode_e mode)
        : m_widgetUpdateMode(mode)
        , m_uiStyleProperty(nullptr)
        , m_property(property.get())
        , m_propertyHolder(std::move(property))
        , m_valueUpdatePerformer(boost::bind(&PropertyBindingInterface::updateWidget, this))
    {
        startListeningToProperty();
    }

    // A property with UI state; the caller keeps it alive.
    UIPropertyBindingAbstract(propertymanager::UIStylePropertyAbstract<T>& property, WidgetUpdateMode_e mode)
        : m_widgetUpdateMode(mode)
        , m_uiStyleProperty(&property)
        , m_property(&property)
        , m_valueUpdatePerformer(boost::bind(&PropertyBindingInterface::updateWidget, this))
        , m_visibilityUpdatePerformer(std::make_unique<vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot>(
              boost::bind(&PropertyBindingInterface::updateVisibility, this)))
        , m_sensitivityUpdatePerformer(std::make_unique<vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot>(
              boost::bind(&PropertyBindingInterface::updateSensitivity, this)))
    {
        startListeningToProperty();
    }

    ~UIPropertyBindingAbstract() override { m_propertyConnections.clear(); }

    UIPropertyBindingAbstract(const UIPropertyBindingAbstract&) = delete;
    UIPropertyBindingAbstract& operator=(const UIPropertyBindingAbstract&) = delete;

    // Only for a binding built on a property with UI state.
    propertymanager::UIPropertyInterface& uiProperty() const { return *m_uiStyleProperty; }
    vantrex::PropertyAbstract<T>& property() const { return *m_property; }

protected:
    // Arms the value update whatever the mode: for a widget that needs a
    // new display although the value did not change.
    virtual void updateValueOnIdle() { m_valueUpdatePerformer.enableNotification(); }

    void startListeningToProperty()
    {
        m_propertyConnections.add(
            m_property->connectSignalValueChanged(boost::bind(&UIPropertyBindingAbstract::valueChanged, this)));
        if (m_uiStyleProperty) {
            m_propertyConnections.add(m_uiStyleProperty->connectToVisibilityChanged(
                boost::bind(&UIPropertyBindingAbstract::visibilityChanged, this)));
            m_propertyConnections.add(m_uiStyleProperty->connectToSensitivityChanged(
                boost::bind(&UIPropertyBindingAbstract::sensitivityChanged, this)));
        }
    }

    void stopListeningToProperty() { m_propertyConnections.clear(); }

    WidgetUpdateMode_e widgetUpdateMode() const { return m_widgetUpdateMode; }

private:
    void valueChanged()
    {
        if (m_widgetUpdateMode == WidgetUpdateMode_Immediate)
            updateWidget();
        else
            m_valueUpdatePerformer.enableNotification();
    }

    void visibilityChanged()
    {
        if (m_widgetUpdateMode == WidgetUpdateMode_Immediate)
            updateVisibility();
        else
            m_visibilityUpdatePerformer->enableNotification();
    }

    void sensitivityChanged()
    {
        if (m_widgetUpdateMode == WidgetUpdateMode_Immediate)
            updateSensitivity();
        else
            m_sensitivityUpdatePerformer->enableNotification();
    }

    const WidgetUpdateMode_e m_widgetUpdateMode;
    propertymanager::UIStylePropertyAbstract<T>* const m_uiStyleProperty;
    vantrex::PropertyAbstract<T>* const m_property;
    boost::shared_ptr<vantrex::PropertyAbstract<T>> m_propertyHolder;
    vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot m_valueUpdatePerformer;
    std::unique_ptr<vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot> m_visibilityUpdatePerformer;
    std::unique_ptr<vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot> m_sensitivityUpdatePerformer;
    SignalConnectionCollection m_propertyConnections;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
