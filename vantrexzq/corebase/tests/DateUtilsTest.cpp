#include <zqcorebase/DateUtils.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace vantrexzq;

namespace {

constexpr std::int32_t jan1st2000 = 2451545;

struct Date {
    int day;
    int month;
    int year;
};

std::string text(const Date& d)
{
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

} // namespace

TEST(DateUtils, JulianDayNumbers)
{
    struct Case {
        Date date;
        std::int32_t dayNumber;
    };
    const std::vector<Case> cases = {
        {{1, 1, 2000}, jan1st2000},
        {{30, 12, 1899}, 2415019},
        {{31, 12, 1999}, jan1st2000 - 1},
        {{1, 3, 2000}, jan1st2000 + 60}, // 2000 is a leap year
        {{1, 3, 1900}, 2415080},         // 1900 is not
        {{1, 1, 1601}, 2305814},
        {{31, 12, 9999}, 5373484},
        {{15, 3, 2020}, 2458924},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.date));
        EXPECT_EQ(c.dayNumber, julianDayFromDate(c.date.day, c.date.month, c.date.year));
        int day = 0, month = 0, year = 0;
        julianDayToDate(c.dayNumber, day, month, year);
        EXPECT_EQ(c.date.day, day);
        EXPECT_EQ(c.date.month, month);
        EXPECT_EQ(c.date.year, year);
    }
}

TEST(DateUtils, InverseHoldsDayByDay)
{
    for (std::int32_t dayNumber = 2305814; dayNumber <= 5373484; dayNumber += 97) {
        int day = 0, month = 0, year = 0;
        julianDayToDate(dayNumber, day, month, year);
        ASSERT_EQ(dayNumber, julianDayFromDate(day, month, year)) << day << "." << month << "." << year;
    }
    int day = 0, month = 0, year = 0;
    julianDayToDate(jan1st2000 + 0.99, day, month, year); // the fraction is dropped
    EXPECT_EQ(1, day);
    julianDayToDate(std::numeric_limits<double>::quiet_NaN(), day, month, year); // no undefined cast
    julianDayToDate(1e300, day, month, year);
}

TEST(DateUtils, YearsAreReadAndClamped)
{
    struct Case {
        Date date;
        Date same;
    };
    const std::vector<Case> cases = {
        {{1, 1, 19}, {1, 1, 2019}},
        {{1, 1, 20}, {1, 1, 1920}},
        {{1, 1, 999}, {1, 1, 2899}},
        {{1, 1, 1500}, {1, 1, 1601}},
        {{1, 1, 1600}, {1, 1, 1601}},
        {{1, 1, 1000}, {1, 1, 1601}},
        {{31, 12, 10000}, {31, 12, 9999}},
        {{1, 1, 123456}, {1, 1, 9999}},
        {{0, 3, 2021}, {28, 2, 2021}},  // day 0 is the last of the month before
        {{31, 2, 2021}, {3, 3, 2021}},
        {{31, 2, 2020}, {2, 3, 2020}},
        {{1, 13, 2020}, {1, 1, 2021}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.date));
        EXPECT_EQ(julianDayFromDate(c.same.day, c.same.month, c.same.year),
                  julianDayFromDate(c.date.day, c.date.month, c.date.year));
    }
}

TEST(DateUtils, DecimalYearsAndSerialDays)
{
    EXPECT_DOUBLE_EQ(jan1st2000 + 182.625, julianDayFromDecimalYear(2000.5));
    EXPECT_EQ(jan1st2000 + 183, wholeJulianDayFromDecimalYear(2000.5));
    EXPECT_DOUBLE_EQ(jan1st2000, julianDayFromDecimalYear(2000.0));
    EXPECT_DOUBLE_EQ(julianDayFromDate(1, 1, 2005), julianDayFromDecimalYear(5.0));
    EXPECT_DOUBLE_EQ(julianDayFromDate(1, 1, 1995), julianDayFromDecimalYear(95.0));
    EXPECT_DOUBLE_EQ(julianDayFromDate(1, 1, 2029), julianDayFromDecimalYear(29.0)); // readers: below 30
    EXPECT_DOUBLE_EQ(2451545.75, julianDayFromDecimalYear(2451545.75));
    EXPECT_EQ(2451545, wholeJulianDayFromDecimalYear(2451545.75));

    DateTimeFields fields;
    fields.year = 2000;
    fields.month = 1;
    fields.day = 1;
    fields.hour = 6;
    fields.minute = 30;
    fields.second = 36;
    EXPECT_DOUBLE_EQ(jan1st2000 + (6.0 + 0.5 + 0.01) / 24.0, julianDayFromDateTime(fields));

    EXPECT_DOUBLE_EQ(0.0, julianDayToSerialDate(2415019.0));
    EXPECT_DOUBLE_EQ(36526.5, julianDayToSerialDate(2451545.5));
    EXPECT_FLOAT_EQ(36526.0f, julianDayToSerialDate(2451545.0f));
    EXPECT_DOUBLE_EQ(3.5, dayDifference(10.0, 13.5));
}

TEST(DateUtils, DateNumbers)
{
    const std::int32_t march15 = julianDayFromDate(15, 3, 2020);
    EXPECT_EQ(march15, julianDayFromDateNumber(20200315.0));
    EXPECT_EQ(march15, julianDayFromDateNumber(200315.5)); // two-digit year
    EXPECT_EQ(march15 + 1, julianDayFromDateNumber(20200315.999999));
    EXPECT_EQ(julianDayFromDate(1, 1, 2000), julianDayFromDateNumber(0.0));

    double fraction = 0.0;
    EXPECT_EQ(march15, julianDayFromDateNumberWithFraction(20200315.25, fraction));
    EXPECT_NEAR(0.25, fraction, 1e-7);
    EXPECT_NEAR(march15 + 0.25, dayNumberFromDateNumber(20200315.25), 1e-7);

    DateTimeFields fields;
    dateTimeFromDateNumber(20200315.75, fields);
    EXPECT_EQ(2020, fields.year);
    EXPECT_EQ(3, fields.month);
    EXPECT_EQ(15, fields.day);
    EXPECT_EQ(18, fields.hour);
    EXPECT_EQ(0, fields.minute);

    int day = 0, month = 0, year = 0;
    splitDateNumber(19991231.5, day, month, year);
    EXPECT_EQ(31, day);
    EXPECT_EQ(12, month);
    EXPECT_EQ(1999, year);

    // Absurd values stay defined.
    EXPECT_NO_THROW(julianDayFromDateNumber(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_NO_THROW(julianDayFromDateNumber(1e300));
    EXPECT_NO_THROW(julianDayFromDateNumber(-1e300));
}

TEST(DateUtils, MonthFromText)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"3", 3},   {"03", 3},    {"12", 12}, {"13", 0},  {"0", 0},     {"MAR", 3}, {"march", 3},
        {"Sept", 9}, {"June", 6}, {"dec", 12}, {"XYZ", 0}, {"", 0},     {"Janvier", 1},
    };
    for (const auto& [token, month] : cases)
        EXPECT_EQ(month, monthFromText(token)) << token;
}

TEST(DateUtils, ParseDate)
{
    struct Case {
        std::string text;
        bool dayFirst;
        bool ok;
        Date date;
    };
    const std::vector<Case> cases = {
        {"15/03/2020", true, true, {15, 3, 2020}},
        {"15-Mar-20", true, true, {15, 3, 2020}},
        {"15 MARCH 2020", true, true, {15, 3, 2020}},
        {"2020-03-15", true, true, {15, 3, 2020}},
        {"Mar 2020", true, true, {1, 3, 2020}},
        {"2005", true, true, {1, 1, 2005}},
        {"2451545", true, true, {1, 1, 2000}},
        {"1700", true, false, {0, 0, 0}},
        {"03/15/2020", false, true, {15, 3, 2020}},
        {"2020-03-15", false, false, {3, 0, 2015}},
        {"1-JAN-25", true, true, {1, 1, 2025}},
        {"1-JAN-30", true, true, {1, 1, 1930}},
        {"1-JAN-25", false, false, {0, 1, 2025}},
        {"31/02/2021", true, true, {31, 2, 2021}},
        {"15/3", true, false, {1, 0, 2003}},
        {"A/B/C/D", true, false, {0, 0, 2000}},
        {"", true, false, {0, 0, 2000}},
        {"15 / 03 // 2020", true, true, {15, 3, 2020}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + (c.dayFirst ? " day first" : " month first"));
        int day = -1, month = -1, year = -1;
        EXPECT_EQ(c.ok, parseDate(c.text, c.dayFirst, day, month, year));
        EXPECT_EQ(c.date.day, day);
        EXPECT_EQ(c.date.month, month);
        EXPECT_EQ(c.date.year, year);
    }

    double dayNumber = 0.0;
    EXPECT_TRUE(parseDateToJulianDay("31/02/2021", true, dayNumber));
    EXPECT_EQ(julianDayFromDate(3, 3, 2021), dayNumber);
    dayNumber = 7.0;
    EXPECT_FALSE(parseDateToJulianDay("nonsense", true, dayNumber));
    EXPECT_EQ(7.0, dayNumber);
    dayNumber = jan1st2000;
    EXPECT_TRUE(parseDateToJulianDay("nonsense", true, dayNumber)); // kept, and a day number
    EXPECT_EQ(jan1st2000, dayNumber);
}

TEST(DateUtils, TimesOfDay)
{
    EXPECT_DOUBLE_EQ(0.25, parseTimeOfDay("06:00"));
    EXPECT_DOUBLE_EQ(0.25 + 30.0 / 1440.0 + 36.0 / 86400.0, parseTimeOfDay("6:30:36"));
    EXPECT_DOUBLE_EQ(0.5, parseTimeOfDay("12"));
    EXPECT_DOUBLE_EQ(0.0, parseTimeOfDay(""));
    EXPECT_DOUBLE_EQ(0.25, parseTimeOfDay("06:00:00:99")); // further parts ignored

    const double march15 = julianDayFromDate(15, 3, 2020);
    EXPECT_DOUBLE_EQ(march15 + 0.25, parseDateTime("15/03/2020 06:00", true));
    EXPECT_DOUBLE_EQ(0.0, parseDateTime("15/03/2020 06:00", false)); // four date tokens
    EXPECT_DOUBLE_EQ(march15, parseDateTime("15 Mar 2020 00:00", true));
    EXPECT_DOUBLE_EQ(march15, parseDateTime("15/03/2020", true));
    EXPECT_DOUBLE_EQ(0.5, parseDateTime("garbage 12:00", true));
    EXPECT_DOUBLE_EQ(0.0, parseDateTime("", true));

    int hours = 0, minutes = 0, seconds = 0;
    hoursToClock(6.51, hours, minutes, seconds);
    EXPECT_EQ(6, hours);
    EXPECT_EQ(30, minutes);
    EXPECT_EQ(35, seconds); // 35.99999... truncated
    EXPECT_DOUBLE_EQ(6.51, clockToHours(6, 30, 36));
}

TEST(DateUtils, Writing)
{
    EXPECT_EQ("Jan", monthAbbreviation(1));
    EXPECT_EQ("Dec", monthAbbreviation(12));
    EXPECT_EQ("", monthAbbreviation(0));
    EXPECT_EQ("", monthAbbreviation(13));
    EXPECT_EQ("5 Mar 2020", formatDate(5, 3, 2020));
    EXPECT_EQ("5  2020", formatDate(5, 13, 2020));
    EXPECT_EQ("1 Jan 2000", formatJulianDay(jan1st2000 + 0.5));
    EXPECT_EQ("Mar 2020", formatMonthYear(3, 2020));
    EXPECT_EQ("Q3 2020", formatQuarter(3, 2020));

    const std::vector<std::pair<int, int>> quarters = {{1, 1}, {3, 1}, {4, 2}, {9, 3}, {12, 4}};
    for (const auto& [month, quarter] : quarters)
        EXPECT_EQ(quarter, quarterOfMonth(month)) << month;
    EXPECT_EQ(1, firstMonthOfQuarter(1));
    EXPECT_EQ(10, firstMonthOfQuarter(4));

    EXPECT_TRUE(isDateName(" date\t"));
    EXPECT_TRUE(isTimeName("Time"));
    EXPECT_FALSE(isDateName("DATES"));
    EXPECT_FALSE(isTimeName("TIME_1"));
}

TEST(DateUtils, BufferFormsNeverPassTheirCapacity)
{
    char buffer[16];
    EXPECT_TRUE(formatDateToBuffer(15, 3, 2020, buffer, sizeof(buffer)));
    EXPECT_STREQ("15 Mar 2020", buffer);

    char small[8];
    std::fill(std::begin(small), std::end(small), '#');
    EXPECT_FALSE(formatDateToBuffer(15, 3, 2020, small, 6));
    EXPECT_STREQ("15 Ma", small);
    EXPECT_EQ('#', small[6]);

    EXPECT_TRUE(formatJulianDayToBuffer(jan1st2000, buffer, sizeof(buffer)));
    EXPECT_STREQ("1 Jan 2000", buffer);
    EXPECT_TRUE(formatDateValue(2000.5, buffer, sizeof(buffer))); // a decimal year
    EXPECT_STREQ("1 Jul 2000", buffer);
    EXPECT_TRUE(formatDateValue(jan1st2000 + 31, buffer, sizeof(buffer)));
    EXPECT_STREQ("1 Feb 2000", buffer);

    char untouched = '#';
    EXPECT_FALSE(formatDateToBuffer(1, 1, 2000, &untouched, 0));
    EXPECT_EQ('#', untouched);
}
