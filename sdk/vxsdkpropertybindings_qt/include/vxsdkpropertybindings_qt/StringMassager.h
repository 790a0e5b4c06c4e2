#pragma once
// Prepares the text of a floating-point field for its Qt validator: blanks
// around the number go, and a point is read as the decimal separator of the
// validator's locale, so that "3.5" passes in a locale that writes "3,5".
// The text that is converted afterwards is the line edit's own.

#include <vxsdkpropertybindings_qt/vxsdkpropertybindings_qt_export.h>

#include <property/PropertyAbstract.h>

#include <QLocale>
#include <QString>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

class VXSDKPROPERTYBINDINGS_QT_EXPORT StringMassager {
public:
    explicit StringMassager(const QLocale& locale = QLocale());

    void prepareText(const vantrex::PropertyAbstract<double>& property, QString& text) const;

private:
    QLocale m_locale;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
