#include <sr3access/core/CalendarDate.h>

#include <cmath>

namespace SR3Core {

uint32_t CalendarDate::julianDayOf(int32_t year, int32_t month, int32_t day)
{
    const int64_t a = month <= 2 ? 1 : 0;
    const int64_t y = year + 4800 - a;
    const int64_t m = month + 12 * a - 3;
    return static_cast<uint32_t>(day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045);
}

CalendarDate CalendarDate::fromJulianDay(uint32_t julianDay, double fraction)
{
    CalendarDate date;
    date.julianDay = julianDay;
    date.fraction = fraction;
    date.refreshFields();
    return date;
}

void CalendarDate::refreshFields()
{
    const int64_t a = static_cast<int64_t>(julianDay) + 32044;
    const int64_t b = (4 * a + 3) / 146097;
    const int64_t c = a - 146097 * b / 4;
    const int64_t d = (4 * c + 3) / 1461;
    const int64_t e = c - 1461 * d / 4;
    const int64_t m = (5 * e + 2) / 153;
    day = static_cast<uint8_t>(e - (153 * m + 2) / 5 + 1);
    month = static_cast<uint8_t>(m + 3 - 12 * (m / 10));
    year = static_cast<int32_t>(100 * b + d - 4800 + m / 10);
}

CalendarDate CalendarDate::fromPacked(double packed)
{
    double x = packed;
    CalendarDate date;
    date.year = static_cast<int32_t>(std::floor(std::floor(x) / 10000.0));
    x -= date.year * 10000.0;
    const int32_t month = static_cast<int32_t>(std::floor(std::floor(x) / 100.0));
    x -= month * 100.0;
    const int32_t day = static_cast<int32_t>(std::floor(x));
    date.fraction = x - day;
    date.month = static_cast<uint8_t>(month);
    date.day = static_cast<uint8_t>(day);
    date.julianDay = julianDayOf(date.year, month, day);
    return date;
}

CalendarDate CalendarDate::referenceDay()
{
    return fromJulianDay(2415386, 0.0);
}

double CalendarDate::packed() const
{
    return year * 10000.0 + month * 100.0 + day + fraction;
}

CalendarDate CalendarDate::minusDays(double days) const
{
    CalendarDate date = *this;
    const double whole = std::floor(days);
    date.fraction -= days - whole;
    if (date.fraction < 0.0) {
        date.julianDay -= 1;
        date.fraction += 1.0;
    }
    date.julianDay -= static_cast<uint32_t>(static_cast<int64_t>(whole));
    date.refreshFields();
    return date;
}

CalendarDate CalendarDate::plusDays(double days) const
{
    CalendarDate date = *this;
    const double whole = std::floor(days);
    const double sum = (days - whole) + date.fraction;
    date.fraction = sum;
    if (sum > 1.0 || std::fabs(sum - 1.0) <= 1e-8 * std::fabs(sum + 1.0)) {
        date.julianDay += 1;
        date.fraction -= 1.0;
    }
    date.julianDay += static_cast<uint32_t>(static_cast<int64_t>(whole));
    date.refreshFields();
    return date;
}

} // namespace SR3Core

namespace SR3Core {

CalendarDate addMonths(const CalendarDate& date, int32_t months)
{
    CalendarDate result = date;
    const int32_t m = date.month + months;
    if (m > 12) {
        result.month = static_cast<uint8_t>((m - 1) % 12 + 1);
        result.year += (m - 1) / 12;
    } else if (m <= 0) {
        const int32_t a = -m;
        result.month = static_cast<uint8_t>(12 - a % 12);
        result.year -= a / 12 + 1;
    } else {
        result.month = static_cast<uint8_t>(m);
    }
    result.julianDay = CalendarDate::julianDayOf(result.year, result.month, result.day);
    return result;
}

} // namespace SR3Core
