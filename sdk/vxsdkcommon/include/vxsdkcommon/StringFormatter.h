#pragma once
// Turns a double into display text in one of the engine's number formats
// (NumberFormat_e): 0 integer, 1 fixed, 2 exponential, 3 general, 4
// exponential written as a power of ten in HTML superscript markup, 6 the
// value rounded to a whole number in general notation, 9 general notation
// as printed. Every other format gives an empty text.

#include <vxsdkcommon/vxsdkcommon_export.h>

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <string>

class VXSDKCOMMON_EXPORT StringFormatter {
public:
    StringFormatter();

    StringFormatter& formatting(NumberFormat_e format);
    // Digits after the decimal point of the fixed and exponential formats.
    StringFormatter& precision(uint64_t digits);

    std::string format(double value) const;

private:
    std::string convertToString(double value) const;
    // Two exponent digits below 100, as printed on every platform.
    void fixExponentDigits(std::string& text) const;
    void convertToSuperScript(std::string& text) const;
    // At most 16,383 characters of output.
    std::string formatString(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    // The format as its integer: a format from outside may be none of the
    // enumerators.
    int m_formatting;
    uint64_t m_precision;
};
