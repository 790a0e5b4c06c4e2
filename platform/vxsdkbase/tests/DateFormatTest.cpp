// Date and time texts of date axis values.
#include "TestSupport.h"

#include <cmath>

using vxtest::EngineText;

TEST(DateFormat, FormatsDayCountsWithTheFormatCodes)
{
    struct Case {
        double value;
        const char *format;
        const char *expected;
    };
    const Case cases[] = {
        {43905.25, "mm/dd/yyyy", "03/15/2020"},
        {43905.25, "MM/DD/YYYY", "03/15/2020"},
        {43905.25, "[d] hh:mm", "43905 06:00"},
        {1.5, "[d] hh:mm", "1 12:00"},
        {1.5, "[h]:mm", "36:00"},
        {43905.25, "dd-mmm-yy hh:mm:ss", "15-Mar-20 06:00:00"},
        {43905.25, "dddd, mmmm d, yyyy", "Sunday, March 15, 2020"},
        {43905.75, "h:mm AM/PM", "6:00 PM"},
        {43905.0, "h:mm a/p", "12:00 A"},
        {43905.25, "\"Day\" d", "Day 15"},
        {43905.25, "\\d d", "d 15"},
        {1.99999999, "[d] hh:mm", "2 00:00"},
        {0.0, "mm/dd/yyyy", "12/30/1899"},
        {36526.0, "yyyy-mm-dd ddd", "2000-01-01 Sat"},
        {-1.0, "mm/dd/yyyy", "12/29/1899"},
        {43905.0, "", ""},
    };
    for (const Case &c : cases) {
        EngineText out;
        ASSERT_EQ(VexUtilFormatTimeDateString(c.value, c.format, out.out()), TRUE) << c.format;
        EXPECT_EQ(out.str(), c.expected) << c.value << " " << c.format;
    }
}

TEST(DateFormat, RefusesWhatIsNoDate)
{
    EngineText out;
    EXPECT_EQ(VexUtilFormatTimeDateString(std::nan(""), "mm/dd/yyyy", out.out()), FALSE);
    EXPECT_EQ(VexUtilFormatTimeDateString(1e12, "mm/dd/yyyy", out.out()), FALSE);
    EXPECT_EQ(VexUtilFormatTimeDateString(1.0, nullptr, out.out()), FALSE);
    EXPECT_EQ(VexUtilFormatTimeDateString(1.0, "yyyy", nullptr), FALSE);
    EXPECT_EQ(out.get(), nullptr);
}
