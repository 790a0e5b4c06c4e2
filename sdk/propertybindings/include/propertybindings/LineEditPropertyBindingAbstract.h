#pragma once
// The part every binding with a line edit shares: it gives the line edit a
// validator of the bound type (unless the dialog installed one of its
// own), and when the user has finished editing (Return, Enter, focus out)
// it validates the text, converts it and writes it into the property,
// under the engine parent lock. It never writes while the user types. How
// the value is shown is the derived binding's. The line edit may be null
// (a combo box that is not editable): then nothing is committed.
//
// A commit that fails leaves the property as it was: text the validator
// does not accept is replaced by the property's value and the line edit
// takes the focus again; text that does not convert stays as typed; a
// value the property refuses shows the property's message (when it has
// one) and is replaced by the property's value.

#include <propertybindings/UIPropertyBindingAbstract.h>
#include <propertybindings/intern/StringConverter.h>

#include <vxsdkpropertybindings_qt/BindingFailure.h>
#include <vxsdkpropertybindings_qt/StringMassager.h>
#include <vxsdkpropertybindings_qt/qwidgetobservable/QTextFieldObservable.h>

#include <vxsdkcommon/AppLock.h>

#include <property/InvalidPropertyValueException.h>

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>

#include <memory>
#include <string>
#include <type_traits>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

// The object name of the validators the bindings install.
inline const char* installedValidatorName()
{
    return "VantrexBindingInstalledValidator";
}

template <typename T>
class LineEditPropertyBindingAbstract : public UIPropertyBindingAbstract<T> {
public:
    LineEditPropertyBindingAbstract(QLineEdit* lineEdit, boost::shared_ptr<vantrex::PropertyAbstract<T>> property)
        : UIPropertyBindingAbstract<T>(std::move(property), BindingInterface::WidgetUpdateMode_OnIdle),
          m_lineEdit(lineEdit)
    {
        if (!m_lineEdit)
            return;
        const QValidator* current = m_lineEdit->validator();
        if (!current || current->objectName() == QLatin1String(installedValidatorName())) {
            if (QValidator* validator = makeValidator()) {
                validator->setObjectName(QLatin1String(installedValidatorName()));
                m_lineEdit->setValidator(validator);
            }
        }
        m_textObservable = std::make_unique<qwidgetobservable::QTextFieldObservable>(
            m_lineEdit, std::bind(&LineEditPropertyBindingAbstract::commitText, this));
    }

    ~LineEditPropertyBindingAbstract() override { m_textObservable.reset(); }

    // Takes the line edit's text into the property; true when it was taken.
    bool commitText()
    {
        vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Allow);
        const QValidator* validator = m_lineEdit->validator();
        QString copy = m_lineEdit->text();
        StringMassager massager;
        if constexpr (std::is_same_v<T, double>)
            massager.prepareText(this->property(), copy);
        if (validator) {
            int position = 0;
            QValidator::State state = validator->validate(copy, position);
            if (state == QValidator::Invalid) {
                validator->fixup(copy);
                state = validator->validate(copy, position);
            }
            if (state != QValidator::Acceptable) {
                resetAndRefocus();
                return false;
            }
        }
        T value{};
        try {
            intern::StringConverter(m_lineEdit->text().toUtf8().toStdString()).convert(value);
        } catch (const vantrex::InvalidArgumentException&) {
            return false; // the typed text stays
        }
        try {
            this->property().setValue(value);
        } catch (const vantrex::InvalidPropertyValueException& refused) {
            showBindingFailure(refused);
            resetAndRefocus();
            return false;
        }
        this->updateWidget();
        return true;
    }

protected:
    QLineEdit* lineEdit() const { return m_lineEdit; }

private:
    QValidator* makeValidator() const
    {
        if constexpr (std::is_same_v<T, double>)
            return new QDoubleValidator(m_lineEdit);
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, long long> || std::is_enum_v<T>)
            return new QIntValidator(m_lineEdit);
        else
            return nullptr;
    }

    void resetAndRefocus()
    {
        this->updateWidget();
        m_lineEdit->activateWindow();
        m_lineEdit->setFocus();
    }

    std::unique_ptr<qwidgetobservable::QTextFieldObservable> m_textObservable;
    QLineEdit* m_lineEdit;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
