#pragma once
// Calendar periods of the periodic production summaries: week, two weeks,
// month, quarter and year, from a day number (Julian day) on.

#include <zqxy/zqxy_export.h>

#include <string>

namespace vantrexzq {

enum PeriodType : int { PeriodWeekly = 0, PeriodBiweekly = 1, PeriodMonthly = 2, PeriodQuarterly = 3, PeriodYearly = 4 };

// Day number minus this is the spreadsheet serial day.
constexpr double kSerialDayOffset = 2415019.0;

// The period starting at startDay: its end (limited to lastDay) and label
// ("1 Jan 2001 - 8 Jan 2001", "Mar 2004", "Q2 2004", "2004"); the number of
// days, end - start.
ZQXY_EXPORT double periodBounds(int periodType, double startDay, double lastDay, double& endDay,
                                std::string& label);
// "_Weekly", "_Biweekly", "_Monthly", "_Quarterly", "_Yearly"; empty for
// another type.
ZQXY_EXPORT std::string periodFileSuffix(int periodType);

} // namespace vantrexzq
