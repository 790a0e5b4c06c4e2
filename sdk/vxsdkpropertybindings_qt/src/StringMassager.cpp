#include <vxsdkpropertybindings_qt/StringMassager.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

StringMassager::StringMassager(const QLocale& locale) : m_locale(locale) {}

void StringMassager::prepareText(const vantrex::PropertyAbstract<double>&, QString& text) const
{
    text = text.trimmed();
    const QChar point = m_locale.decimalPoint();
    if (point != QLatin1Char('.') && !text.contains(point))
        text.replace(QLatin1Char('.'), point);
}

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
