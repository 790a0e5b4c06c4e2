// Date and time texts of date axis values.
//
// A value counts days from 30 December 1899 (day 0), its fraction the time
// of day. Format codes, in any letter case:
//   yyyy yy            year (four digits, last two digits)
//   mmmm mmm mm m      month name, abbreviation, two digits, number; after
//                      an hour code or before a seconds code mm and m are
//                      minutes
//   dddd ddd dd d      weekday name, abbreviation, day of month
//   hh h  ss s         hour (12-hour clock when am/pm is in the format),
//                      seconds
//   [d] [h] [m] [s]    elapsed days, hours, minutes, seconds of the value
//   am/pm a/p          the half of the day
// Text in double quotes and a character after a backslash are copied as
// they are; every other character is copied.
#include "core/DateFormat.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace vx {
namespace {

const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char *const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

struct Token {
    enum Kind { Literal, Year4, Year2, MonthName, MonthAbbr, Month2, Month1, WeekdayName, WeekdayAbbr, Day2, Day1,
                Hour2, Hour1, Minute2, Minute1, Second2, Second1, ElapsedDays, ElapsedHours, ElapsedMinutes,
                ElapsedSeconds, AmPm, AP } kind = Literal;
    std::string text;
};

// Civil date of a day count from 1970-01-01 (proleptic Gregorian).
void civil(long long z, long long &y, int &m, int &d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y += m <= 2;
}

size_t run(const std::string &f, size_t i, char c)
{
    size_t n = 0;
    while (i + n < f.size() && std::tolower(static_cast<unsigned char>(f[i + n])) == c)
        ++n;
    return n;
}

bool startsWithNoCase(const std::string &f, size_t i, const char *word)
{
    for (size_t k = 0; word[k]; ++k)
        if (i + k >= f.size() || std::tolower(static_cast<unsigned char>(f[i + k])) != word[k])
            return false;
    return true;
}

std::vector<Token> tokenize(const std::string &f)
{
    std::vector<Token> out;
    auto literal = [&out](const std::string &s) {
        if (!out.empty() && out.back().kind == Token::Literal)
            out.back().text += s;
        else
            out.push_back({Token::Literal, s});
    };
    for (size_t i = 0; i < f.size();) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(f[i])));
        if (f[i] == '"') {
            const size_t end = f.find('"', i + 1);
            literal(f.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
            i = end == std::string::npos ? f.size() : end + 1;
        } else if (f[i] == '\\' && i + 1 < f.size()) {
            literal(f.substr(i + 1, 1));
            i += 2;
        } else if (startsWithNoCase(f, i, "[d]") || startsWithNoCase(f, i, "[h]") ||
                   startsWithNoCase(f, i, "[m]") || startsWithNoCase(f, i, "[s]")) {
            const char u = static_cast<char>(std::tolower(static_cast<unsigned char>(f[i + 1])));
            out.push_back({u == 'd'   ? Token::ElapsedDays
                           : u == 'h' ? Token::ElapsedHours
                           : u == 'm' ? Token::ElapsedMinutes
                                      : Token::ElapsedSeconds,
                           ""});
            i += 3;
        } else if (startsWithNoCase(f, i, "am/pm")) {
            out.push_back({Token::AmPm, ""});
            i += 5;
        } else if (startsWithNoCase(f, i, "a/p")) {
            out.push_back({Token::AP, ""});
            i += 3;
        } else if (c == 'y') {
            const size_t n = run(f, i, 'y');
            out.push_back({n >= 3 ? Token::Year4 : Token::Year2, ""});
            i += n;
        } else if (c == 'm') {
            const size_t n = run(f, i, 'm');
            out.push_back({n >= 4 ? Token::MonthName : n == 3 ? Token::MonthAbbr : n == 2 ? Token::Month2
                                                                                         : Token::Month1,
                           ""});
            i += n;
        } else if (c == 'd') {
            const size_t n = run(f, i, 'd');
            out.push_back({n >= 4 ? Token::WeekdayName : n == 3 ? Token::WeekdayAbbr : n == 2 ? Token::Day2
                                                                                            : Token::Day1,
                           ""});
            i += n;
        } else if (c == 'h') {
            const size_t n = run(f, i, 'h');
            out.push_back({n >= 2 ? Token::Hour2 : Token::Hour1, ""});
            i += n;
        } else if (c == 's') {
            const size_t n = run(f, i, 's');
            out.push_back({n >= 2 ? Token::Second2 : Token::Second1, ""});
            i += n;
        } else {
            literal(f.substr(i, 1));
            ++i;
        }
    }
    // Months next to hours or seconds are minutes.
    for (size_t k = 0; k < out.size(); ++k) {
        if (out[k].kind != Token::Month2 && out[k].kind != Token::Month1)
            continue;
        auto isTimeBefore = [&](size_t j) {
            for (size_t p = j; p-- > 0;)
                if (out[p].kind != Token::Literal)
                    return out[p].kind == Token::Hour1 || out[p].kind == Token::Hour2 ||
                           out[p].kind == Token::ElapsedHours;
            return false;
        };
        auto isSecondsAfter = [&](size_t j) {
            for (size_t p = j + 1; p < out.size(); ++p)
                if (out[p].kind != Token::Literal)
                    return out[p].kind == Token::Second1 || out[p].kind == Token::Second2 ||
                           out[p].kind == Token::ElapsedSeconds;
            return false;
        };
        if (isTimeBefore(k) || isSecondsAfter(k))
            out[k].kind = out[k].kind == Token::Month2 ? Token::Minute2 : Token::Minute1;
    }
    return out;
}

std::string two(long long v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%02lld", v);
    return b;
}

std::string format(double value, const std::string &f)
{
    const std::vector<Token> tokens = tokenize(f);
    bool twelveHour = false;
    for (const Token &t : tokens)
        twelveHour = twelveHour || t.kind == Token::AmPm || t.kind == Token::AP;
    // Whole seconds, rounded, so that 0.99999999 of a day is midnight next day.
    const long long seconds = std::llround(value * 86400.0);
    const long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const long long daySeconds = seconds - days * 86400;
    const int hour = static_cast<int>(daySeconds / 3600);
    const int minute = static_cast<int>(daySeconds / 60 % 60);
    const int second = static_cast<int>(daySeconds % 60);
    long long year = 0;
    int month = 1, day = 1;
    civil(days - 25569, year, month, day); // day 0 is 30 December 1899
    const int weekday = static_cast<int>(((days + 6) % 7 + 7) % 7); // day 0 was a Saturday
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    std::string out;
    for (const Token &t : tokens) {
        switch (t.kind) {
        case Token::Literal:
            out += t.text;
            break;
        case Token::Year4:
            out += std::to_string(year);
            break;
        case Token::Year2:
            out += two(((year % 100) + 100) % 100);
            break;
        case Token::MonthName:
            out += kMonths[month - 1];
            break;
        case Token::MonthAbbr:
            out += std::string(kMonths[month - 1]).substr(0, 3);
            break;
        case Token::Month2:
            out += two(month);
            break;
        case Token::Month1:
            out += std::to_string(month);
            break;
        case Token::WeekdayName:
            out += kDays[weekday];
            break;
        case Token::WeekdayAbbr:
            out += std::string(kDays[weekday]).substr(0, 3);
            break;
        case Token::Day2:
            out += two(day);
            break;
        case Token::Day1:
            out += std::to_string(day);
            break;
        case Token::Hour2:
            out += two(twelveHour ? hour12 : hour);
            break;
        case Token::Hour1:
            out += std::to_string(twelveHour ? hour12 : hour);
            break;
        case Token::Minute2:
            out += two(minute);
            break;
        case Token::Minute1:
            out += std::to_string(minute);
            break;
        case Token::Second2:
            out += two(second);
            break;
        case Token::Second1:
            out += std::to_string(second);
            break;
        case Token::ElapsedDays:
            out += std::to_string(days);
            break;
        case Token::ElapsedHours:
            out += std::to_string(seconds / 3600);
            break;
        case Token::ElapsedMinutes:
            out += std::to_string(seconds / 60);
            break;
        case Token::ElapsedSeconds:
            out += std::to_string(seconds);
            break;
        case Token::AmPm:
            out += hour < 12 ? "AM" : "PM";
            break;
        case Token::AP:
            out += hour < 12 ? "A" : "P";
            break;
        }
    }
    return out;
}

} // namespace

std::string formatTimeDate(double dateValue, const std::string &f)
{
    return format(dateValue, f);
}

} // namespace vx
