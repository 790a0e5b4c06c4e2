#pragma once
// Flow tables: the bottom-hole pressure of a well as a function of several
// parameters (rate, wellhead pressure, water and gas ratios ...), loaded
// from flow-table files ("*.flot") into the process-wide FlowTableStore and
// plotted one table at a time: BHP against the table's last parameter, one
// curve per chosen value of one parameter (MULTIPARAM), every other
// parameter fixed at one value (SINGLEPARAM).
//
// File format (text; "*" lines are comments):
//   INCLUDE "other.flot"              another file, read at this point
//   <n> <type> <code> ... BHP          record 1: table n, PRD or another type
//   <count> <count> ...                record 2: the values of each parameter
//   <values of parameter 1> ...        one or more lines per parameter
//   <table values ...>                 first parameter varying fastest
// INCLUDE names are read relative to the including file; nesting is bounded
// and a file that includes itself is refused. Problems are shown in message
// boxes; a table that cannot be read is discarded and stops the reading.

#include <zqxyreaders/zqxyreaders_export.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;

struct FlowTableValue {
    double number = 0.0;
    // As written in the file.
    std::string text;
};

struct FlowTableParameter {
    std::string name;
    std::vector<FlowTableValue> values;
    int valueCount = 0;
    int position = 0;
    // 1-based positions of the values drawn as separate curves.
    std::vector<int> multiSelection;
    // 1-based position of the value the parameter is fixed at.
    int singleSelection = 1;
};

class ZQXYREADERS_EXPORT FlowTable {
public:
    static constexpr std::size_t kMaxSummaryLength = 511;

    FlowTable();

    FlowTableParameter* findParameter(const std::string& name);
    // Name, then the values drawn as curves; false with a message box at the
    // first bad argument.
    bool setMultiParameter(const std::vector<std::string>& arguments);
    // Pairs of name and value; false with a message box at the first bad one.
    bool setSingleParameters(const std::vector<std::string>& arguments);
    // "%d", with " [<file base name>]" when withFile.
    std::string label(bool withFile) const;
    // p0 + c0 (p1 + c1 (p2 + ...)) over the first n counts and positions.
    static long long linearIndex(int n, const int* counts, const int* positions);

    // Both setups, then the plot when there is something to plot (under the
    // engine lock).
    void setupAndPlot(const std::vector<std::string>& multi, const std::vector<std::string>& single);
    // The plot of the present selections; false with a message box when it
    // could not be made.
    bool createPlot();

    std::vector<double> values;
    std::vector<FlowTableParameter> parameters;
    std::string sourcePath;
    std::string fileBaseName;
    int number = 0;
    // 0 producer (PRD), 1 any other type, 2 before the type is read.
    int type = 2;
    std::string summary;
    std::string multiParameterName;
};

class ZQXYREADERS_EXPORT FlowTableStore {
public:
    // Nested INCLUDE files beyond this depth are refused.
    static constexpr int kMaxIncludeDepth = 16;

    static FlowTableStore& getInstance();
    // An empty store with the display names (tests use their own).
    FlowTableStore();

    // False when the file cannot be opened (no message) or a parse error
    // stopped the reading.
    bool loadFile(const std::string& path);
    // Frees a loaded table and starts a new layout; other numbers change
    // nothing.
    void removeTable(int number);
    FlowTable* findTable(int number) const;
    const std::vector<std::unique_ptr<FlowTable>>& tables() const { return m_tables; }
    // The display name of a variable code, or the code itself.
    std::string displayName(const std::string& code) const;
    void initDisplayNames();

private:
    struct Reader;
    bool parseFile(FileAbstract& file, const std::string& path, std::vector<std::string>& includeChain);

    std::vector<std::unique_ptr<FlowTable>> m_tables;
    std::map<int, FlowTable*> m_byNumber;
    std::map<std::string, std::string> m_displayNames;
};

} // namespace vantrexzq
