// Number texts of tick labels and legends, by the "NumFormat" values of the
// style store: "Formatting" (NumberFormat_e), "Precision" and, for dates,
// "TimeDateFormat" (days from 30 December 1899, as VexUtilFormatTimeDateString
// formats them).
//
//   0 integer            rounded to a whole number
//   1 fixed float        Precision digits after the point
//   2 exponential        Precision digits after the point, e notation
//   3 best float         Precision significant digits, fixed or e notation
//   4 superscript        m×10ⁿ with Precision significant digits in m
//   5 custom label, 7 range best float, 8 dynamic label: as best float
//   6 log superscript    10ⁿ for whole powers of ten, else as superscript
//   9 time and date      the date format; values out of the date range as
//                        best float
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

struct NumberFormat {
    int formatting = NumberFormat_BestFloat;
    int precision = 6;
    std::string timeDateFormat = "mm/dd/yyyy";
};

std::string formatNumber(double value, const NumberFormat &format);

} // namespace vx
