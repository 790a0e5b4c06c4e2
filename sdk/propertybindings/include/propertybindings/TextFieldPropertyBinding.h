#pragma once
// A stand-alone line edit bound to a property: the text shows the value
// through a boost.format pattern ("%1%", a double with six significant
// digits), the user's edits are committed as LineEditPropertyBindingAbstract
// does, and for a property with UI state the line edit follows its
// visibility and sensitivity. The line edit must not be null and must
// outlive the binding.

#include <propertybindings/LineEditPropertyBindingAbstract.h>

#include <boost/format.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

template <typename T>
class TextFieldPropertyBinding : public LineEditPropertyBindingAbstract<T> {
public:
    TextFieldPropertyBinding(QLineEdit* lineEdit, boost::shared_ptr<vantrex::PropertyAbstract<T>> property)
        : LineEditPropertyBindingAbstract<T>(lineEdit, std::move(property)), m_widget(lineEdit), m_format("%1%"),
          m_cursorFlag(1)
    {
        updateWidget();
    }
    ~TextFieldPropertyBinding() override = default;

    void updateWidget() override
    {
        const std::string text = (boost::format(m_format) % this->property().value()).str();
        m_widget->setText(QString::fromUtf8(text.c_str()));
        if (m_cursorFlag == 0)
            m_widget->home(false);
    }

    void updateVisibility() override { m_widget->setVisible(this->uiProperty().isVisible()); }
    void updateSensitivity() override { m_widget->setEnabled(this->uiProperty().isSensitive()); }

private:
    QLineEdit* m_widget;
    std::string m_format;
    int m_cursorFlag;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
