#pragma once
// Dates as Julian day numbers (1 January 2000 is 2451545; a double carries the
// time of day as its fraction), decimal years, date numbers (YYYYMMDD.fraction)
// and serial days (Julian day - 2415019); reading and writing them as text.
// Years are clamped to 1601..9999 when converted to a day number. No state.

#include <zqcorebase/zqcorebase_export.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrexzq {

// Year, month (1-12), day, hour, minute, second.
struct DateTimeFields {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
};

// --- day numbers -----------------------------------------------------------

// Gregorian day number. A year below 1000 is read as 20xx below 20, else
// 19xx; years are clamped to 1601..9999. Day and month are not checked (day 0
// is the last day of the month before).
ZQCOREBASE_EXPORT std::int32_t julianDayFromDate(int day, int month, int year);
ZQCOREBASE_EXPORT void julianDayToDate(std::int32_t dayNumber, int& day, int& month, int& year);
// The fraction is dropped first (values beyond the int range are clamped).
ZQCOREBASE_EXPORT void julianDayToDate(double dayNumber, int& day, int& month, int& year);
ZQCOREBASE_EXPORT double julianDayFromDateTime(const DateTimeFields& fields);
// A value above 1721119 is already a day number; else a (decimal) year, where
// a year below 1000 is 20xx below 30 and 19xx otherwise, and the fraction
// counts 365.25 days.
ZQCOREBASE_EXPORT double julianDayFromDecimalYear(double value);
ZQCOREBASE_EXPORT std::int32_t wholeJulianDayFromDecimalYear(double value);
// Day number - 2415019.
ZQCOREBASE_EXPORT double julianDayToSerialDate(double dayNumber);
ZQCOREBASE_EXPORT float julianDayToSerialDate(float dayNumber);
// Date numbers: YYYYMMDD with the time of day as fraction; a value below 101
// gets 101 added, then one below 16000101 gets 20000000 added (two-digit
// years are 20xx).
ZQCOREBASE_EXPORT std::int32_t julianDayFromDateNumber(double dateNumber);
ZQCOREBASE_EXPORT std::int32_t julianDayFromDateNumberWithFraction(double dateNumber, double& fraction);
ZQCOREBASE_EXPORT double dayNumberFromDateNumber(double dateNumber);
ZQCOREBASE_EXPORT void dateTimeFromDateNumber(double dateNumber, DateTimeFields& fields);
ZQCOREBASE_EXPORT void splitDateNumber(double dateNumber, int& day, int& month, int& year);
// b - a.
ZQCOREBASE_EXPORT double dayDifference(double a, double b);

// --- reading ---------------------------------------------------------------

// "3", "03", "MAR", "March", "mar" give 3; 0 when unknown (also for "").
ZQCOREBASE_EXPORT int monthFromText(std::string_view token);
// Reads "15/03/2020", "15-Mar-20", "15 MARCH 2020", "2020-03-15", "Mar 2020",
// "2005" (a decimal year) or "2451545" (a day number). dayFirst chooses
// day/month or month/day order. True when day, month and year are all above 0.
ZQCOREBASE_EXPORT bool parseDate(std::string_view text, bool dayFirst, int& day, int& month, int& year);
// On success the day number becomes that of the date (else it keeps its
// value); true when the day number is above 1721119.
ZQCOREBASE_EXPORT bool parseDateToJulianDay(std::string_view text, bool dayFirst, double& dayNumber);
// "hh:mm:ss" (any leading parts) as a fraction of a day.
ZQCOREBASE_EXPORT double parseTimeOfDay(std::string_view text);
// A day-first date, optionally followed after its last blank by a time of
// day; 0 (plus any time) for an unreadable date.
ZQCOREBASE_EXPORT double parseDateTime(std::string_view text, bool withTime);

// --- writing ---------------------------------------------------------------

// "Jan" .. "Dec"; empty outside 1..12.
ZQCOREBASE_EXPORT std::string monthAbbreviation(int month);
// "5 Mar 2020".
ZQCOREBASE_EXPORT std::string formatDate(int day, int month, int year);
// formatDate into a buffer of `capacity` bytes, cut to capacity - 1 bytes and
// terminated; false when it had to be cut (nothing written for capacity 0).
ZQCOREBASE_EXPORT bool formatDateToBuffer(int day, int month, int year, char* buffer, std::size_t capacity);
ZQCOREBASE_EXPORT std::string formatJulianDay(double dayNumber);
ZQCOREBASE_EXPORT bool formatJulianDayToBuffer(double dayNumber, char* buffer, std::size_t capacity);
// A value below 1721119 is a decimal year, else a day number.
ZQCOREBASE_EXPORT bool formatDateValue(double value, char* buffer, std::size_t capacity);
// "Mar 2020".
ZQCOREBASE_EXPORT std::string formatMonthYear(int month, int year);
ZQCOREBASE_EXPORT int quarterOfMonth(int month);
ZQCOREBASE_EXPORT int firstMonthOfQuarter(int quarter);
// "Q3 2020".
ZQCOREBASE_EXPORT std::string formatQuarter(int quarter, int year);
ZQCOREBASE_EXPORT void hoursToClock(double hours, int& wholeHours, int& minutes, int& seconds);
ZQCOREBASE_EXPORT double clockToHours(int hours, int minutes, int seconds);

// The name, upper-cased and trimmed, is "DATE" / "TIME".
ZQCOREBASE_EXPORT bool isDateName(std::string_view name);
ZQCOREBASE_EXPORT bool isTimeName(std::string_view name);

} // namespace vantrexzq
