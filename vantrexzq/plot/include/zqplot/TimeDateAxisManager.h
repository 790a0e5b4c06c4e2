#pragma once
// Date and time formats of the XY axes of the current frame. XY data sets
// keep dates as day numbers; the engine's time/date labels count days from
// 30 December 1899 (day number 2415019). After a plot is built, refresh
// formats the axes that carry "DATE" (and, when asked, "TIME"), converts the
// frame's date values to the engine's day count and lowers the ranges of
// the axes that carry only dates to match. A value is converted once: a
// zone remembers its converted variables, missing values stay missing, and
// only a range still in day numbers is lowered. Main thread; engine calls
// take the engine lock.

#include <zqplot/zqplot_export.h>

#include <boost/signals2/signal.hpp>

#include <string>

namespace vantrexzq {

class ZQPLOT_EXPORT TimeDateAxisManager {
public:
    // The day number of 30 December 1899.
    static constexpr double kEngineDayZero = 2415019.0;

    TimeDateAxisManager();
    virtual ~TimeDateAxisManager();
    TimeDateAxisManager(const TimeDateAxisManager&) = delete;
    TimeDateAxisManager& operator=(const TimeDateAxisManager&) = delete;

    // Stored lower-cased.
    void setDateFormat(const std::string& format);
    // Stored lower-cased; switches the time format on.
    void setTimeFormat(const std::string& format);
    void setUseTimeFormat(bool use) { useTimeFormat = use; }
    bool getUseTimeFormat() const { return useTimeFormat; }
    const std::string& getDateFormat() const { return dateFormat; }
    const std::string& getTimeFormat() const { return timeFormat; }
    // Dates are always formatted.
    bool getUseFormattedDate() const { return true; }

    // Nothing without a data set; else formats, converts, shifts and emits
    // both signals.
    void refresh();
    // The axis formats alone.
    void applyFormats();

    boost::signals2::signal<void(const std::string&)> timeFormatChanged;
    boost::signals2::signal<void(const std::string&)> dateFormatChanged;

private:
    void convertDateValues();
    void shiftDateAxisRanges();

    bool useTimeFormat = false;
    std::string timeFormat = "[d] hh:mm";
    std::string dateFormat = "mm/dd/yyyy";
};

// The grid spacing a date axis keeps after its range was lowered: the
// spacing kept for the same number of divisions, or 1461 (four years) for a
// spacing between 1058.5 and 1861.5 days.
ZQPLOT_EXPORT double shiftedDateSpacing(double minimum, double maximum, double spacing);

} // namespace vantrexzq
