#pragma once
// Calendar dates held as a Julian day number and the fraction of the day, and
// written as YYYYMMDD.f (year x 10000 + month x 100 + day + fraction).

#include <sr3access/sr3access_export.h>

#include <cstdint>

namespace SR3Core {

struct SR3ACCESS_EXPORT CalendarDate {
    uint32_t julianDay = 0;
    double fraction = 0.0;
    int32_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;

    static CalendarDate fromPacked(double packed);
    static CalendarDate fromJulianDay(uint32_t julianDay, double fraction);
    // Gregorian day number of a year, month and day (1901-01-01 is 2415386).
    static uint32_t julianDayOf(int32_t year, int32_t month, int32_t day);
    // 1901-01-01 00:00, the reference day of runs without calendar dates.
    static CalendarDate referenceDay();

    double packed() const;
    CalendarDate minusDays(double days) const;
    CalendarDate plusDays(double days) const;
    // Recomputes year, month and day from the day number.
    void refreshFields();
};

} // namespace SR3Core

namespace SR3Core {

// Steps a date by calendar months: the month wraps into the year, the day
// stays as it is (a day beyond the new month's length falls into the
// following month's day number) and the day number is recomputed.
SR3ACCESS_EXPORT CalendarDate addMonths(const CalendarDate& date, int32_t months);

} // namespace SR3Core
