#include <uicore_qt/IntegralSpinBox.h>
#include <uicore_qt/QScientificSpinBox.h>

#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using vantrex::ui::IntegralSpinBox;
using vantrex::ui::QScientificSpinBox;

namespace {

// A box with the full range of finite doubles, in the "C" locale.
class ScientificBox : public QScientificSpinBox {
public:
    explicit ScientificBox(int decimals = 0)
    {
        setLocale(QLocale::c());
        setRange(-1.7976931348623157e308, 1.7976931348623157e308);
        setDecimals(decimals);
    }
    using QScientificSpinBox::lineEdit;
};

} // namespace

TEST(QScientificSpinBox, WritesPlainOrScientificText)
{
    ScientificBox box;
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},           {-0.0, "0"},         {14.0, "14"},          {0.25, "0.25"},
        {1e-4, "0.0001"},     {123456.5, "123456.5"}, {1e6, "1e+06"},     {1.5e8, "1.5e+08"},
        {2e-7, "2e-07"},      {-3.75e-5, "-3.75e-05"}, {1.79769e308, "1.79769e+308"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(box.textFromValue(c.value).toStdString(), c.text) << c.value;
}

TEST(QScientificSpinBox, TextsReadBackAsTheSameValue)
{
    ScientificBox box;
    const double values[] = {0.1, 1.0 / 3.0, M_PI * 1e-20, -2.5e-310, 1.7976931348623157e308, 123456.789012345,
                             6.02214076e23, -42.0};
    for (double value : values) {
        const QString text = box.textFromValue(value);
        EXPECT_EQ(box.valueFromText(text), value) << text.toStdString();
        box.setValue(value);
        EXPECT_EQ(box.value(), value) << "the box rounded " << value;
        EXPECT_EQ(box.text(), text);
    }
}

TEST(QScientificSpinBox, DecimalsLimitTheTextNotTheValue)
{
    ScientificBox box(4);
    EXPECT_EQ(box.decimals(), 4);
    EXPECT_EQ(box.textFromValue(14.123456).toStdString(), "14.1235");
    EXPECT_EQ(box.textFromValue(1.23456789e10).toStdString(), "1.2346e+10");
    EXPECT_EQ(box.textFromValue(14.0).toStdString(), "14");
    EXPECT_EQ(box.textFromValue(2.5e-9).toStdString(), "2.5e-09");

    box.setValue(14.123456);
    EXPECT_EQ(box.value(), 14.123456);
    EXPECT_EQ(box.text().toStdString(), "14.1235");
    // Committing the text shown keeps the value held.
    QSignalSpy changes(&box, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    box.interpretText();
    EXPECT_EQ(box.value(), 14.123456);
    EXPECT_EQ(changes.count(), 0);

    // Changing the decimals shows the value again, without touching it.
    box.setDecimals(0);
    EXPECT_EQ(box.text().toStdString(), "14.123456");
    EXPECT_EQ(changes.count(), 0);
    box.setDecimals(-3);
    EXPECT_EQ(box.decimals(), 0);
}

TEST(QScientificSpinBox, ZeroDecimalsKeepFractions)
{
    // As the plot option forms set them up: 0 decimals, 0 up to nearly the
    // largest double.
    QScientificSpinBox box;
    box.setLocale(QLocale::c());
    box.setDecimals(0);
    box.setMinimum(0.0);
    box.setMaximum(1.79769e+308);
    box.setValue(0.4);
    EXPECT_EQ(box.value(), 0.4);
    EXPECT_EQ(box.text().toStdString(), "0.4");
    box.setValue(-1.0);
    EXPECT_EQ(box.value(), 0.0);
}

TEST(QScientificSpinBox, ValidatesTypedText)
{
    ScientificBox box;
    box.setRange(-10.0, 1e6);
    const struct {
        const char* text;
        QValidator::State state;
    } cases[] = {
        {"1e5", QValidator::Acceptable},   {"-2.5", QValidator::Acceptable}, {"1E+3", QValidator::Acceptable},
        {".5", QValidator::Acceptable},    {"1e", QValidator::Intermediate}, {"1.5e+", QValidator::Intermediate},
        {"-", QValidator::Intermediate},   {"", QValidator::Intermediate},   {"2e6", QValidator::Intermediate},
        {"-11", QValidator::Intermediate}, {"abc", QValidator::Invalid},     {"1e5x", QValidator::Invalid},
        {"1..2", QValidator::Invalid},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        int pos = text.size();
        EXPECT_EQ(box.validate(text, pos), c.state) << c.text;
    }
}

TEST(QScientificSpinBox, ReadsTheLocalesAndTheCDecimalPoint)
{
    ScientificBox box;
    box.setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(box.valueFromText(QStringLiteral("1,5e3")), 1500.0);
    EXPECT_EQ(box.valueFromText(QStringLiteral("1.5e3")), 1500.0);
    EXPECT_EQ(box.textFromValue(0.25).toStdString(), "0,25");
    EXPECT_EQ(box.valueFromText(box.textFromValue(1.25e-12)), 1.25e-12);
}

TEST(QScientificSpinBox, PrefixAndSuffixAreKeptOutOfTheNumber)
{
    ScientificBox box;
    box.setPrefix(QStringLiteral("x="));
    box.setSuffix(QStringLiteral(" m"));
    box.setValue(2.5e-6);
    EXPECT_EQ(box.text().toStdString(), "x=2.5e-06 m");
    EXPECT_EQ(box.valueFromText(QStringLiteral("x=3e2 m")), 300.0);
    QString typed = QStringLiteral("x=7e m");
    int pos = 0;
    EXPECT_EQ(box.validate(typed, pos), QValidator::Intermediate);
}

TEST(QScientificSpinBox, TypedValuesAreCommitted)
{
    ScientificBox box;
    box.setRange(0.0, 1e10);
    box.lineEdit()->setText(QStringLiteral("2.5e3"));
    box.interpretText();
    EXPECT_EQ(box.value(), 2500.0);
    box.lineEdit()->setText(QStringLiteral("1e12")); // above the range
    box.interpretText();
    EXPECT_EQ(box.value(), 2500.0);
    box.setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    box.lineEdit()->setText(QStringLiteral("1e12"));
    box.interpretText();
    EXPECT_EQ(box.value(), 1e10);
}

TEST(IntegralSpinBox, IsAnIntegerSpinBox)
{
    IntegralSpinBox box(nullptr);
    box.setRange(0, 8);
    box.setAlignment(Qt::AlignRight);
    box.setKeyboardTracking(false);
    box.setValue(5);
    EXPECT_EQ(box.text().toStdString(), "5");
    box.setValue(12);
    EXPECT_EQ(box.value(), 8);
    box.setValue(3);
    EXPECT_EQ(box.cleanText().toInt(), 3);
    EXPECT_FALSE(box.keyboardTracking());
}
