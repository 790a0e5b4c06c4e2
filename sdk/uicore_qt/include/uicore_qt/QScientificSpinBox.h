#pragma once
// A double spin box that shows and reads numbers in scientific notation.
//
// Unlike QDoubleSpinBox, the value is never rounded to a number of decimal
// places: decimals() only limits how many mantissa digits the text shows.
// With 0 decimals (the default) the text is the shortest one that reads back
// as exactly the value held. Values of magnitude from 1e-4 up to below 1e6
// are written plainly ("0.25", "14"), others with an exponent ("1.5e+08",
// "2e-07"). Typed text may use either form, the widget's locale or the "C"
// locale's decimal point. Committing the text shown unchanged keeps the
// value held, even when the text shows fewer digits.

#include <uicore_qt/uicore_qt_export.h>

#include <QDoubleSpinBox>

namespace vantrex {
namespace ui {

class UICORE_QT_EXPORT QScientificSpinBox : public QDoubleSpinBox {
    Q_OBJECT
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
public:
    explicit QScientificSpinBox(QWidget* parent = nullptr);
    ~QScientificSpinBox() override;

    // Most mantissa digits after the point shown; 0 for as many as the
    // value needs. Negative values count as 0. Hides
    // QDoubleSpinBox::setDecimals, which would round the value.
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;

private:
    // The text without prefix, suffix and surrounding blanks.
    QString numberPart(const QString& text) const;
    bool parse(const QString& number, double* value) const;

    int m_decimals = 0;
};

} // namespace ui
} // namespace vantrex
