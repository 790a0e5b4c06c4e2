#pragma once
// FileHist: history data files ("hist"): a header line of column keywords
// (NAME or WELLNAME, ENTITYTYPE, TIME, DATE, cumulative and other columns)
// and one data line per entity and date. Every origin kind met gets a
// collection with the same variables: TIME, DATE, each column's variable
// with, after a cumulative column, its rate (CUMOILP gives OPC and OPR), and
// the ratios OCT, WCT, WOR (with water) and GOR (with gas). Rates and ratios
// are derived after the read; a file without FIELD rows and with one time
// column gets a FIELD entity totalling the wells.
//
// Failures are shown in an error box and thrown as FileIOError 32 with the
// same text; lines that do not fit the header are skipped and counted in a
// warning after the load.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxy/XYLoaderInterface.h>

#include <zqcorebase/FileAscii.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

namespace xyreaders {
struct HistoryHeader;
}

class ZQXYREADERS_EXPORT FileHist : public XYLoaderInterface, public FileAscii {
public:
    FileHist();
    ~FileHist() override;

    void load(const XYLoadOptions& options, Field* store) override;

    // The column code of a header word (any case): 0 to 8 the cumulatives,
    // 9 any other word, 10 NAME / WELLNAME, 11 TIME, 12 DATE, 13
    // ENTITYTYPE, 14 to 20 the other known columns.
    static int columnCodeOf(const std::string& word);
    // The origin kind of an ENTITYTYPE word (any case); -1 when none.
    static int entityKindOf(const std::string& word);

    // After a load: the variables of the collections made.
    const std::vector<std::string>& variableNames() const;
    const std::vector<std::string>& variableUnits() const;

private:
    // The failure text, empty when the header was read.
    std::string readHeader();

    std::string m_path;
    std::unique_ptr<xyreaders::HistoryHeader> m_header;
    int m_mismatchedLines = 0;
};

} // namespace vantrexzq
