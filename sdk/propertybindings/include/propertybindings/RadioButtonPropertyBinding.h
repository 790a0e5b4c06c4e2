#pragma once
// One radio button standing for one value of a property: the button is
// checked exactly when the property holds that value (updated at the
// engine's next idle), and checking it stores the value. A group of such
// bindings, one per button, serves one property. A value the property
// refuses shows the property's message (when it has one); the property
// keeps its value. The button must outlive the binding.

#include <propertybindings/UIPropertyBindingAbstract.h>

#include <vxsdkpropertybindings_qt/BindingFailure.h>
#include <vxsdkpropertybindings_qt/qwidgetobservable/QButtonObservable.h>

#include <QAbstractButton>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

template <typename T>
class RadioButtonPropertyBinding : public UIPropertyBindingAbstract<T> {
public:
    RadioButtonPropertyBinding(QAbstractButton* button, boost::shared_ptr<vantrex::PropertyAbstract<T>> property,
                               const T& value)
        : UIPropertyBindingAbstract<T>(std::move(property), BindingInterface::WidgetUpdateMode_OnIdle)
        , m_button(button)
        , m_value(value)
        , m_buttonObservable(std::make_unique<qwidgetobservable::QButtonObservable>(button))
        , m_buttonListener(*this)
    {
        m_buttonObservable->addListener(&m_buttonListener);
        updateWidget();
    }

    ~RadioButtonPropertyBinding() override
    {
        m_buttonObservable->removeListener(&m_buttonListener);
        m_buttonObservable.reset();
    }

    void updateWidget() override
    {
        m_button->setChecked(this->property().value() == m_value);
        m_button->update();
    }
    void updateVisibility() override { m_button->setVisible(this->uiProperty().isVisible()); }
    void updateSensitivity() override { m_button->setEnabled(this->uiProperty().isSensitive()); }

private:
    class QButtonListener : public qwidgetobservable::QButtonListenerInterface {
    public:
        explicit QButtonListener(RadioButtonPropertyBinding& binding) : m_binding(binding) {}
        void buttonChanged(QAbstractButton&) override { m_binding.buttonChanged(); }

    private:
        RadioButtonPropertyBinding& m_binding;
    };

    void buttonChanged()
    {
        if (!m_button->isChecked())
            return;
        runReportingFailure([this] { this->property().setValue(m_value); });
    }

    QAbstractButton* m_button;
    T m_value;
    std::unique_ptr<qwidgetobservable::QButtonObservable> m_buttonObservable;
    QButtonListener m_buttonListener;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
