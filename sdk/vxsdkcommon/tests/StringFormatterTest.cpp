// Number formats as a table of format, precision, value and text.
#include <vxsdkcommon/SerializerInterface.h>
#include <vxsdkcommon/StringFormatter.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(StringFormatterTest, NewFormatterUsesGeneralFormat)
{
    const StringFormatter formatter;
    EXPECT_EQ(formatter.format(1234.5), "1234.5");
    EXPECT_EQ(formatter.format(1e20), "1E+20");
    EXPECT_EQ(formatter.format(-0.000125), "-0.000125");
}

TEST(StringFormatterTest, Formats)
{
    struct Case {
        int format;
        uint64_t precision;
        double value;
        std::string text;
    };
    const Case cases[] = {
        {0, 0, 3e9, "2000000000"},
        {0, 0, -3e9, "-2000000000"},
        {0, 0, -7.7, "-8"},
        {0, 0, 0.4, "0"},
        {0, 0, 2.5, "2"},
        {0, 0, 2.501, "3"},
        {0, 0, -2.5, "-2"},
        {0, 5, 1e-300, "0"},
        {1, 3, 2.0, "2.000"},
        {1, 0, 2.6, "3"},
        {1, 2, -1234.567, "-1234.57"},
        {1, 2, 1e22, "10000000000000000000000.00"},
        {2, 1, 12345, "1.2E+04"},
        {2, 3, -0.0012345, "-1.234E-03"},
        {2, 0, 1e300, "1E+300"},
        {3, 9, 0.5, "0.5"},
        {3, 0, 1e-20, "1E-20"},
        {4, 0, 5e-7, "5x10<sup>-07</sup>"},
        {4, 2, 12345, "1.23x10<sup>+04</sup>"},
        {4, 1, 1e150, "1.0x10<sup>+150</sup>"},
        {6, 0, 2.5, "2"},
        {6, 0, 2.501, "3"},
        {6, 0, -2.6, "-2"},
        {6, 0, 123456789.0, "1.23457E+08"},
        {9, 0, 1e-5, "1E-05"},
        {9, 4, 0.25, "0.25"},
        {5, 3, 1.0, ""},
        {7, 3, 1.0, ""},
        {8, 3, 1.0, ""},
        {42, 3, 1.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("format " + std::to_string(c.format) + " precision " + std::to_string(c.precision) + " value " +
                     std::to_string(c.value));
        StringFormatter formatter;
        formatter.formatting(static_cast<NumberFormat_e>(c.format)).precision(c.precision);
        EXPECT_EQ(formatter.format(c.value), c.text);
    }
}

TEST(StringFormatterTest, OutOfRangeValuesGiveTheLowestWholeNumber)
{
    StringFormatter formatter;
    formatter.formatting(NumberFormat_LogSuperScript);
    EXPECT_EQ(formatter.format(1e10), "-2.14748E+09");
    EXPECT_EQ(formatter.format(std::numeric_limits<double>::quiet_NaN()), "-2.14748E+09");
    formatter.formatting(NumberFormat_Integer);
    EXPECT_EQ(formatter.format(std::numeric_limits<double>::quiet_NaN()), "2000000000");
    EXPECT_EQ(formatter.format(std::numeric_limits<double>::infinity()), "2000000000");
}

TEST(StringFormatterTest, LongOutputIsCut)
{
    StringFormatter formatter;
    formatter.formatting(NumberFormat_FixedFloat).precision(uint64_t(1) << 40);
    const std::string text = formatter.format(1.0);
    EXPECT_EQ(text.size(), 16383u);
    EXPECT_EQ(text.substr(0, 4), "1.00");
}

TEST(StringFormatterTest, SerializerInterfaceIsImplementable)
{
    struct Counter : vantrex::common::SerializerInterface {
        mutable int saves = 0, restores = 0;
        void save() const override { ++saves; }
        void restore() const override { ++restores; }
    };
    Counter counter;
    const vantrex::common::SerializerInterface& serializer = counter;
    serializer.save();
    serializer.restore();
    serializer.restore();
    EXPECT_EQ(counter.saves, 1);
    EXPECT_EQ(counter.restores, 2);
}
