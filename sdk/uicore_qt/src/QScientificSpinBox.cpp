#include <uicore_qt/QScientificSpinBox.h>

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include <cfloat>
#include <cmath>

namespace vantrex {
namespace ui {

namespace {

// The most decimals QDoubleSpinBox accepts: with it the base class keeps
// every value as given.
constexpr int kUnroundedDecimals = DBL_MAX_10_EXP + DBL_DIG;

bool isPlainMagnitude(double value)
{
    const double magnitude = std::fabs(value);
    return magnitude >= 1e-4 && magnitude < 1e6;
}

// Removes trailing zeros of the mantissa, and the point when nothing stays
// behind it: "1.2500e+03" -> "1.25e+03", "14.000" -> "14".
QString trimMantissa(const QString& text, QChar point)
{
    int exponent = text.indexOf(QLatin1Char('e'));
    if (exponent < 0)
        exponent = text.indexOf(QLatin1Char('E'));
    QString mantissa = exponent < 0 ? text : text.left(exponent);
    const QString rest = exponent < 0 ? QString() : text.mid(exponent);
    if (mantissa.contains(point)) {
        while (mantissa.endsWith(QLatin1Char('0')))
            mantissa.chop(1);
        if (mantissa.endsWith(point))
            mantissa.chop(1);
    }
    return mantissa + rest;
}

int mantissaDecimals(const QString& text, QChar point)
{
    const int at = text.indexOf(point);
    if (at < 0)
        return 0;
    int count = 0;
    for (int i = at + 1; i < text.size() && text.at(i).isDigit(); ++i)
        ++count;
    return count;
}

} // namespace

QScientificSpinBox::QScientificSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    QDoubleSpinBox::setDecimals(kUnroundedDecimals);
}

QScientificSpinBox::~QScientificSpinBox() = default;

void QScientificSpinBox::setDecimals(int decimals)
{
    m_decimals = decimals < 0 ? 0 : decimals;
    // Shows the text again with the new digit count; the value and its
    // signals are untouched.
    setSpecialValueText(specialValueText());
}

QString QScientificSpinBox::textFromValue(double value) const
{
    if (value == 0.0)
        value = 0.0; // no "-0"
    QLocale format = locale();
    QLocale::NumberOptions options = format.numberOptions();
    if (!isGroupSeparatorShown())
        options |= QLocale::OmitGroupSeparator;
    options &= ~QLocale::IncludeTrailingZeroesAfterDot;
    format.setNumberOptions(options);

    const char style = value == 0.0 || isPlainMagnitude(value) ? 'f' : 'e';
    QString text = format.toString(value, style, QLocale::FloatingPointShortest);
    if (m_decimals > 0 && mantissaDecimals(text, format.decimalPoint()) > m_decimals)
        text = trimMantissa(format.toString(value, style, m_decimals), format.decimalPoint());
    return text;
}

QString QScientificSpinBox::numberPart(const QString& text) const
{
    QString number = text;
    if (!prefix().isEmpty() && number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    return number.trimmed();
}

bool QScientificSpinBox::parse(const QString& number, double* value) const
{
    if (number.isEmpty())
        return false;
    // Group separators are not taken: in many locales they look like the
    // "C" decimal point, which is read as such.
    QLocale widgetLocale = locale();
    widgetLocale.setNumberOptions(widgetLocale.numberOptions() | QLocale::RejectGroupSeparator);
    QLocale cLocale = QLocale::c();
    cLocale.setNumberOptions(cLocale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    double parsed = widgetLocale.toDouble(number, &ok);
    if (!ok)
        parsed = cLocale.toDouble(number, &ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

double QScientificSpinBox::valueFromText(const QString& text) const
{
    const QString number = numberPart(text);
    if (number == textFromValue(value()))
        return value();
    double parsed = 0.0;
    return parse(number, &parsed) ? parsed : value();
}

QValidator::State QScientificSpinBox::validate(QString& text, int& /*pos*/) const
{
    const QString number = numberPart(text);
    double parsed = 0.0;
    if (parse(number, &parsed))
        return parsed >= minimum() && parsed <= maximum() ? QValidator::Acceptable
                                                          : QValidator::Intermediate;
    // The beginnings of a number: a sign, digits, a point (the locale's or
    // "."), an exponent mark with its sign.
    const QString point = QRegularExpression::escape(QString(locale().decimalPoint()));
    static const QString shape = QStringLiteral("^[+-]?\\d*(?:(?:%1|\\.)\\d*)?(?:[eE][+-]?\\d*)?$");
    const QRegularExpression partial(shape.arg(point));
    return partial.match(number).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void QScientificSpinBox::fixup(QString& text) const
{
    // A number out of range is brought into it only when the box corrects
    // to the nearest value; otherwise the box goes back to its last value.
    double parsed = 0.0;
    if (!parse(numberPart(text), &parsed))
        return;
    if (parsed < minimum() || parsed > maximum()) {
        if (correctionMode() != QAbstractSpinBox::CorrectToNearestValue)
            return;
        parsed = qBound(minimum(), parsed, maximum());
    }
    text = prefix() + textFromValue(parsed) + suffix();
}

} // namespace ui
} // namespace vantrex
