#pragma once
// The frame of the property bindings that are QObjects (the slider
// binding): an updater built on the frame of UIPropertyBindingAbstract
// listens to the property and its UI state and calls this binding's update
// operations, at once or at the engine's next idle after the mode.

#include <propertybindings/UIPropertyBindingAbstract.h>

#include <QObject>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

template <typename T>
class QObjectPropertyBinding : public QObject, public virtual PropertyBindingInterface {
public:
    // Calls the owner's update operations.
    class PropertyBindingUpdater : public UIPropertyBindingAbstract<T> {
    public:
        PropertyBindingUpdater(QObjectPropertyBinding* owner, boost::shared_ptr<vantrex::PropertyAbstract<T>> property,
                               WidgetUpdateMode_e mode)
            : UIPropertyBindingAbstract<T>(std::move(property), mode), m_owner(owner)
        {
        }
        PropertyBindingUpdater(QObjectPropertyBinding* owner, propertymanager::UIStylePropertyAbstract<T>& property,
                               WidgetUpdateMode_e mode)
            : UIPropertyBindingAbstract<T>(property, mode), m_owner(owner)
        {
        }
        ~PropertyBindingUpdater() override = default;

        void updateWidget() override { static_cast<PropertyBindingInterface*>(m_owner)->updateWidget(); }
        void updateVisibility() override { static_cast<PropertyBindingInterface*>(m_owner)->updateVisibility(); }
        void updateSensitivity() override { static_cast<PropertyBindingInterface*>(m_owner)->updateSensitivity(); }

        using UIPropertyBindingAbstract<T>::startListeningToProperty;
        using UIPropertyBindingAbstract<T>::stopListeningToProperty;

    private:
        QObjectPropertyBinding* m_owner;
    };

    QObjectPropertyBinding(boost::shared_ptr<vantrex::PropertyAbstract<T>> property, WidgetUpdateMode_e mode)
        : QObject(nullptr), m_widgetUpdateMode(mode), m_updater(new PropertyBindingUpdater(this, std::move(property), mode))
    {
    }

    QObjectPropertyBinding(propertymanager::UIStylePropertyAbstract<T>& property, WidgetUpdateMode_e mode)
        : QObject(nullptr), m_widgetUpdateMode(mode), m_updater(new PropertyBindingUpdater(this, property, mode))
    {
    }

    ~QObjectPropertyBinding() override { delete m_updater; }

    propertymanager::UIPropertyInterface& uiProperty() { return m_updater->uiProperty(); }
    vantrex::PropertyAbstract<T>& property() { return m_updater->property(); }

protected:
    WidgetUpdateMode_e widgetUpdateMode() const { return m_widgetUpdateMode; }
    PropertyBindingUpdater& updater() { return *m_updater; }

private:
    const WidgetUpdateMode_e m_widgetUpdateMode;
    PropertyBindingUpdater* m_updater;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
