#pragma once
// What the history and observed history readers share: the variable layout
// they build from a header, the row of a data line, the FIELD totals of the
// wells, and the rates and ratios derived from the cumulative columns.

#include <zqxy/XYValueRows.h>

#include <functional>
#include <string>
#include <vector>

namespace vantrexzq {

class Collection;
class FileAscii;
class Field;
class XYEntity;

namespace xyreaders {

// The variables every collection of one history file gets.
struct HistoryVariables {
    std::vector<std::string> names;
    std::vector<std::string> units;
    // Per header column the variable it fills; -1 when not stored.
    std::vector<int> columnVariable;
    // The cumulative variables; each one's rate is the variable after it.
    std::vector<int> cumulatives;
    // Axis variables (TIME, DATE) among the first ones.
    std::vector<int> axes;
};

// One variable column of a history header: its variable and, for a
// cumulative, the rate variable that follows it.
struct HistoryColumn {
    std::string variable;
    std::string units;
    std::string rate;
    std::string rateUnits;
};

// How one format's header words are read.
struct HistoryLayout {
    enum Role { NameRole, TimeRole, DateRole, TypeRole, VariableRole };
    std::function<Role(const std::string& word)> role;
    // The variable of a variable column (unknown words name themselves).
    std::function<HistoryColumn(const std::string& word)> column;
    // TIME is variable 0 also without a TIME column.
    bool timeAlways = false;
};

// The columns of a header and the variables they make: TIME, DATE, each
// column's variable (a cumulative followed by its rate), then OCT, WCT, WOR
// with a water rate and GOR with a gas rate. When a role heads several
// columns the last one is read.
struct HistoryHeader {
    int timeColumn = -1;
    int dateColumn = -1;
    int nameColumn = -1;
    int typeColumn = -1;
    int columnCount = 0;
    HistoryVariables variables;
};

// False when the header lacks a time or date column, a name column or a
// variable column.
bool parseHistoryHeader(const std::string& line, const HistoryLayout& layout, HistoryHeader& header);

// The next line that is not empty or a comment (starting with one of the
// characters), trimmed; false at the end of the file.
bool nextHistoryLine(FileAscii& file, const std::string& commentStarts, std::string& line);

// The data lines into rows of the store's collections by entity type;
// lines the splitter refuses are counted. dateValue converts the date
// column's token.
void readHistoryData(FileAscii& file, const std::string& commentStarts, Field& store, const HistoryHeader& header,
                     int dateForm, const std::function<double(const std::string&)>& dateValue, int& mismatchedLines);

// The origin kind of an entity type word (WELL, FIELD, GROUP, REGION,
// MTBREG, COMPLETION, any case); -1 for another word.
int historyEntityKind(const std::string& word);

// Sizes and names a new collection of the kind (one entity, one row).
void initHistoryCollection(Collection& collection, int kind, const HistoryVariables& variables);

// A new zero-filled row of the named entity (of chain position n for
// completions) in the kind's collection, made when missing.
XYValueRow appendHistoryRow(Field& store, int kind, const std::string& name, int chainPosition,
                            const HistoryVariables& variables);

// When the store has no FIELD collection but wells: a FIELD entity with one
// row per distinct abscissa value of the wells' rows, holding the sum of the
// wells' values of every variable from firstSummed on (interpolated at that
// abscissa, the last value held beyond a well's last row, 0 before its
// first). Returns the FIELD entity, or null when none was made.
XYEntity* addWellTotals(Field& store, int abscissa, int firstSummed, const HistoryVariables& variables);

// Rates from the cumulatives, then the ratios of the rates (WOR, GOR, WCT,
// OCT) of every used entity of the collection and its chains.
void computeHistoryRates(Collection& collection, int timeVariable, const std::vector<int>& cumulatives);

// Cuts the name at its last colon and returns the number after it (a
// leading C or c skipped; 0 without digits); 0 without a colon.
int splitCompletionSuffix(std::string& name);

} // namespace xyreaders

} // namespace vantrexzq
