#pragma once
// HistoryLineSplitter: one data line of a history or observed history file
// into exactly one token per header column. Fields are separated by blanks,
// tabs or commas and may be quoted; the entity name may hold blanks (WELL A)
// and the date may take several tokens (15 JAN 1995 12:00:00). The splitter
// finds the date from its column on by the form the file writes dates in,
// joins its tokens and then those of the name, and pads a short line with
// "0." tokens. A line that cannot be split so is refused (false). A name
// before the date never takes the tokens of the columns between them.
//
// The four patterns are compiled once per process, case-insensitive and
// matched against whole tokens. A file without a date column (dateColumn
// -1) gives the name the tokens the line has beyond the columns.

#include <zqxyreaders/zqxyreaders_export.h>

#include <cstddef>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQXYREADERS_EXPORT HistoryLineSplitter {
public:
    enum DateForm {
        // day month year as three tokens, optionally followed by hh:mm:ss
        SplitDayMonthYear = 0,
        // one decimal-year token (1995.5)
        DecimalYear = 1,
        // a decimal year or a day-month-year date in one token (15-JAN-1995)
        YearOrDate = 2,
    };

    // Columns are 0-based; dateColumn -1 for a file without one.
    HistoryLineSplitter(int columnCount, int nameColumn, int dateColumn, int dateForm);

    bool split(const std::string& line, std::vector<std::string>& tokens) const;
    // The steps of split from locating the date on, on tokens already made.
    bool splitTokens(const std::vector<std::string>& input, std::vector<std::string>& tokens) const;
    // Quoted groups (double quote or apostrophe) joined with blanks, their
    // quotes and outer blanks removed; a group left open drops its tokens.
    static std::vector<std::string> joinQuotedTokens(const std::vector<std::string>& tokens);
    bool locateDate(const std::vector<std::string>& tokens, std::size_t& position, std::size_t& count) const;
    void locateName(const std::vector<std::string>& tokens, std::size_t datePosition, std::size_t& position,
                    std::size_t& count) const;
    // Token first becomes tokens first .. first + count - 1 joined by blanks.
    static void joinTokens(std::size_t first, std::size_t count, std::vector<std::string>& tokens);
    // Two to four digits, a point and digits, and above 1700.
    static bool isDecimalYear(const std::string& token);
    static bool isTimeOfDay(const std::string& token);
    static bool isDayMonthYear(const std::string& token);

private:
    std::size_t m_columnCount;
    std::size_t m_nameColumn;
    int m_dateColumn;
    int m_dateForm;
    bool m_nameOrDateLast;
};

} // namespace vantrexzq
