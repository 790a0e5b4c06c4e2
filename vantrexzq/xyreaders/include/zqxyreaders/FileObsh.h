#pragma once
// FileObsh: observed history files ("obsh"): a unit-system line
// (CHEARS_FIELD, ECLIPSE_FIELD or ECLIPSE_METRIC), a date-format line (DMY:
// dates as "15 JAN 1995 [hh:mm:ss]", YFR: decimal years), a header of long
// column keywords (OIL_PRODUCTION_CUML ...) and one data line per entity
// and date. Like the history data files (FileHist) every origin kind met
// gets a collection of the same variables, here always starting with TIME
// (days since the entity's first date), then DATE; rates, ratios and the
// FIELD totals of the wells follow the read. Units follow the unit system.
//
// A file that cannot be opened or whose first three lines are not as above
// fails with FileIOError 24 and its text; lines that do not fit the header
// are skipped and counted in a warning after the load. The whole load holds
// the engine lock.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxy/XYLoaderInterface.h>

#include <zqcorebase/FileAscii.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQXYREADERS_EXPORT FileObsh : public XYLoaderInterface, public FileAscii {
public:
    FileObsh();
    ~FileObsh() override;

    void load(const XYLoadOptions& options, Field* store) override;

    // 0 to 5 the cumulatives, 6 any other word, 7 NAME / WELL, 8 TIME, 9
    // DATE, 10 TYPE, 11 BOTTOM_HOLE_PRESSURE, 12 TUBING_HEAD_PRESSURE.
    static int columnCodeOf(const std::string& word);
    // CHEARS_FIELD 0, ECLIPSE_FIELD 1, ECLIPSE_METRIC 2; 255 none.
    static int unitSystemOf(const std::string& word);
    // DMY 0, YFR 1; 255 none.
    static int dateFormatOf(const std::string& word);

    const std::vector<std::string>& variableNames() const;
    const std::vector<std::string>& variableUnits() const;

private:
    struct Header;
    // The failure text, empty when the header was read.
    std::string readHeader();

    std::string m_path;
    std::unique_ptr<Header> m_header;
    int m_mismatchedLines = 0;
};

} // namespace vantrexzq
