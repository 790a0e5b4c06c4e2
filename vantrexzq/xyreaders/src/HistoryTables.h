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

// "Is a comment line": empty after trimming, or starting with one of the
// characters.
bool isCommentLine(const std::string& trimmed, const std::string& commentStarts);

} // namespace xyreaders

} // namespace vantrexzq
