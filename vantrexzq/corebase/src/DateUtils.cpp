#include <zqcorebase/DateUtils.h>

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include "CText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace vantrexzq {

namespace {

constexpr double firstDayNumber = 1721119.0; // above it a value is a day number
constexpr std::int32_t serialDayOffset = 2415019;

// The whole part of a value as an int, clamped to the int range (NaN gives 0).
int wholePart(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    if (whole <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (whole >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(whole);
}

int readersYear(int year)
{
    if (year < 1000)
        return year + (year < 30 ? 2000 : 1900);
    return year;
}

// Copies text into a buffer of capacity bytes, cut and terminated.
bool copyToBuffer(const std::string& text, char* buffer, std::size_t capacity)
{
    if (buffer == nullptr || capacity == 0)
        return false;
    const std::size_t length = std::min(text.size(), capacity - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return length == text.size();
}

// The date number after its adjustments, with its whole YYYYMMDD part split.
struct SplitDateNumber {
    double adjusted = 0.0;
    std::int64_t whole = 0;
    int day = 0;
    int month = 0;
    int year = 0;
};

SplitDateNumber splitAdjusted(double dateNumber)
{
    SplitDateNumber split;
    double value = std::isnan(dateNumber) ? 0.0 : std::clamp(dateNumber, -1e12, 1e12);
    if (value < 101.0)
        value += 101.0;
    if (value < 16000101.0)
        value += 20000000.0;
    split.adjusted = value;
    split.whole = static_cast<std::int64_t>(value + 0.00001);
    split.day = static_cast<int>(split.whole % 100);
    split.month = static_cast<int>((split.whole / 100) % 100);
    split.year = static_cast<int>(split.whole / 10000);
    return split;
}

} // namespace

// --- day numbers -----------------------------------------------------------

std::int32_t julianDayFromDate(int day, int month, int year)
{
    std::int64_t y = year;
    if (y < 1000)
        y += y < 20 ? 2000 : 1900;
    y = std::clamp<std::int64_t>(y, 1601, 9999);
    std::int64_t monthIndex = 0;
    if (month > 2) {
        monthIndex = static_cast<std::int64_t>(month) - 3;
    } else {
        monthIndex = static_cast<std::int64_t>(month) + 9;
        y -= 1;
    }
    const std::int64_t century = y / 100;
    const std::int64_t yearOfCentury = y - 100 * century;
    const std::int64_t dayNumber = (146097 * century) / 4 + (1461 * yearOfCentury) / 4
        + (153 * monthIndex + 2) / 5 + day + 1721119;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(dayNumber, INT32_MIN, INT32_MAX));
}

void julianDayToDate(std::int32_t dayNumber, int& day, int& month, int& year)
{
    std::int64_t j = static_cast<std::int64_t>(dayNumber) - 1721119;
    std::int64_t y = (4 * j - 1) / 146097;
    j = 4 * j - 1 - 146097 * y;
    std::int64_t d = j / 4;
    j = (4 * d + 3) / 1461;
    d = 4 * d + 3 - 1461 * j;
    d = (d + 4) / 4;
    std::int64_t m = (5 * d - 3) / 153;
    d = 5 * d - 3 - 153 * m;
    d = (d + 5) / 5;
    y = 100 * y + j;
    if (m < 10) {
        m += 3;
    } else {
        m -= 9;
        y += 1;
    }
    day = static_cast<int>(d);
    month = static_cast<int>(m);
    year = static_cast<int>(y);
}

void julianDayToDate(double dayNumber, int& day, int& month, int& year)
{
    julianDayToDate(static_cast<std::int32_t>(wholePart(dayNumber)), day, month, year);
}

double julianDayFromDateTime(const DateTimeFields& fields)
{
    return julianDayFromDate(fields.day, fields.month, fields.year)
        + (fields.hour + fields.minute / 60.0 + fields.second / 3600.0) / 24.0;
}

double julianDayFromDecimalYear(double value)
{
    if (value > firstDayNumber)
        return value;
    if (value < 1000.0)
        value += value < 30.0 ? 2000.0 : 1900.0;
    const int whole = wholePart(value);
    const double fraction = value - whole;
    return julianDayFromDate(1, 1, whole) + fraction * 365.25;
}

std::int32_t wholeJulianDayFromDecimalYear(double value)
{
    if (value > firstDayNumber)
        return wholePart(value);
    if (value < 1000.0)
        value += value < 30.0 ? 2000.0 : 1900.0;
    const int whole = wholePart(value);
    const double fraction = value - whole;
    return julianDayFromDate(1, 1, whole) + wholePart(fraction * 365.25 + 0.5);
}

double julianDayToSerialDate(double dayNumber)
{
    return dayNumber - serialDayOffset;
}

float julianDayToSerialDate(float dayNumber)
{
    return static_cast<float>(static_cast<double>(dayNumber) - serialDayOffset);
}

std::int32_t julianDayFromDateNumber(double dateNumber)
{
    const SplitDateNumber split = splitAdjusted(dateNumber);
    return julianDayFromDate(split.day, split.month, split.year);
}

std::int32_t julianDayFromDateNumberWithFraction(double dateNumber, double& fraction)
{
    const SplitDateNumber split = splitAdjusted(dateNumber);
    fraction = split.adjusted - static_cast<double>(split.whole);
    return julianDayFromDate(split.day, split.month, split.year);
}

double dayNumberFromDateNumber(double dateNumber)
{
    double fraction = 0.0;
    const std::int32_t day = julianDayFromDateNumberWithFraction(dateNumber, fraction);
    return day + fraction;
}

void dateTimeFromDateNumber(double dateNumber, DateTimeFields& fields)
{
    const SplitDateNumber split = splitAdjusted(dateNumber);
    fields.year = split.year;
    fields.month = split.month;
    fields.day = split.day;
    double rest = (split.adjusted - static_cast<double>(split.whole)) * 24.0;
    fields.hour = wholePart(rest);
    rest = (rest - fields.hour) * 60.0;
    fields.minute = wholePart(rest);
    rest = (rest - fields.minute) * 60.0;
    fields.second = wholePart(rest);
}

void splitDateNumber(double dateNumber, int& day, int& month, int& year)
{
    const SplitDateNumber split = splitAdjusted(dateNumber);
    day = split.day;
    month = split.month;
    year = split.year;
}

double dayDifference(double a, double b)
{
    return b - a;
}

// --- reading ---------------------------------------------------------------

int monthFromText(std::string_view token)
{
    const int number = detail::cAtoi(token);
    if (number >= 1 && number <= 12)
        return number;
    if (token.empty())
        return 0;
    static constexpr std::string_view months = "JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC ";
    const std::string name = toUpperCopy(token.substr(0, 3));
    const std::size_t at = months.find(name);
    return at == std::string_view::npos ? 0 : static_cast<int>(at / 4 + 1);
}

bool parseDate(std::string_view text, bool dayFirst, int& day, int& month, int& year)
{
    std::vector<std::string> tokens;
    splitString(toUpperCopy(text), tokens, "-/ ");
    switch (tokens.size()) {
    case 1: {
        const double value = detail::cAtof(tokens[0]);
        if (value > 1700.0) {
            julianDayToDate(julianDayFromDecimalYear(value), day, month, year);
        } else {
            day = 0;
            month = 0;
            year = 0;
        }
        break;
    }
    case 2:
        day = 1;
        month = monthFromText(tokens[0]);
        year = readersYear(detail::cAtoi(tokens[1]));
        break;
    case 3:
        if (dayFirst) {
            day = detail::cAtoi(tokens[0]);
            month = monthFromText(tokens[1]);
        } else {
            month = monthFromText(tokens[0]);
            day = detail::cAtoi(tokens[1]);
        }
        year = detail::cAtoi(tokens[2]);
        if (day > 31 && year < 32)
            std::swap(day, year);
        year = readersYear(year);
        break;
    default:
        day = 0;
        month = 0;
        year = 2000;
        break;
    }
    return day > 0 && month > 0 && year > 0;
}

bool parseDateToJulianDay(std::string_view text, bool dayFirst, double& dayNumber)
{
    int day = 0;
    int month = 0;
    int year = 0;
    if (parseDate(text, dayFirst, day, month, year))
        dayNumber = julianDayFromDate(day, month, year);
    return dayNumber > firstDayNumber;
}

double parseTimeOfDay(std::string_view text)
{
    std::vector<std::string> parts;
    splitString(text, parts, ":");
    static constexpr double divisors[] = {24.0, 1440.0, 86400.0};
    double fraction = 0.0;
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i)
        fraction += detail::cAtof(parts[i]) / divisors[i];
    return fraction;
}

double parseDateTime(std::string_view text, bool withTime)
{
    std::string_view datePart = text;
    std::string_view timePart;
    if (withTime && !text.empty()) {
        const std::size_t blank = text.rfind(' ');
        if (blank != std::string_view::npos) {
            datePart = text.substr(0, blank);
            timePart = text.substr(blank + 1);
        }
    }
    int day = 0;
    int month = 0;
    int year = 0;
    double dayNumber = 0.0;
    if (parseDate(datePart, true, day, month, year))
        dayNumber = julianDayFromDate(day, month, year);
    if (withTime)
        dayNumber += parseTimeOfDay(timePart);
    return dayNumber;
}

// --- writing ---------------------------------------------------------------

std::string monthAbbreviation(int month)
{
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return (month >= 1 && month <= 12) ? names[month - 1] : std::string();
}

std::string formatDate(int day, int month, int year)
{
    return std::to_string(day) + ' ' + monthAbbreviation(month) + ' ' + std::to_string(year);
}

bool formatDateToBuffer(int day, int month, int year, char* buffer, std::size_t capacity)
{
    return copyToBuffer(formatDate(day, month, year), buffer, capacity);
}

std::string formatJulianDay(double dayNumber)
{
    int day = 0;
    int month = 0;
    int year = 0;
    julianDayToDate(dayNumber, day, month, year);
    return formatDate(day, month, year);
}

bool formatJulianDayToBuffer(double dayNumber, char* buffer, std::size_t capacity)
{
    return copyToBuffer(formatJulianDay(dayNumber), buffer, capacity);
}

bool formatDateValue(double value, char* buffer, std::size_t capacity)
{
    if (value < firstDayNumber)
        value = julianDayFromDecimalYear(value);
    return formatJulianDayToBuffer(value, buffer, capacity);
}

std::string formatMonthYear(int month, int year)
{
    return monthAbbreviation(month) + ' ' + std::to_string(year);
}

int quarterOfMonth(int month)
{
    return (month - 1) / 3 + 1;
}

int firstMonthOfQuarter(int quarter)
{
    return 3 * quarter - 2;
}

std::string formatQuarter(int quarter, int year)
{
    return 'Q' + std::to_string(quarter) + ' ' + std::to_string(year);
}

void hoursToClock(double hours, int& wholeHours, int& minutes, int& seconds)
{
    wholeHours = wholePart(hours);
    double rest = (hours - wholeHours) * 60.0;
    minutes = wholePart(rest);
    rest = (rest - minutes) * 60.0;
    seconds = wholePart(rest);
}

double clockToHours(int hours, int minutes, int seconds)
{
    return hours + minutes / 60.0 + seconds / 3600.0;
}

bool isDateName(std::string_view name)
{
    return detail::spaceTrimmed(toUpperCopy(name)) == "DATE";
}

bool isTimeName(std::string_view name)
{
    return detail::spaceTrimmed(toUpperCopy(name)) == "TIME";
}

} // namespace vantrexzq
