#pragma once
// FileChearsCSV: the CSV time series of a CHEARS run. A run writes up to
// three files side by side, <stem>prd.csv, <stem>lyr.csv and
// <stem>cmp.csv (and <stem>.csv); opening any of them reads every one that
// exists (names looked up without regard to letter case). Line 1 names the
// columns (known ones such as TIME, DATE, CATEGORY, NAME, I, J, K, and the
// variables), line 2 holds the variables' units, every further line is a
// row whose CATEGORY (WELL, FIELD, GROUP, LAYER ...) decides the origin
// kind. A kind's collection gets TIME, DATE and the variables that hold a
// number in some row of that kind; a kind read from an earlier file is not
// read again from a later one.
//
// Failures are thrown as FileIOError: 1 when no file opens, 24 with the
// reader's text otherwise (no companion file, a header without variables
// or time, an unknown category, no data row); a file that fails leaves
// the others to be read, and the last file read decides the outcome.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxyreaders/FileXYAscii.h>

#include <zqxy/XYLoaderInterface.h>

#include <string>
#include <vector>

namespace vantrexzq {

class Collection;

class ZQXYREADERS_EXPORT FileChearsCSV : public FileXYAscii, public XYLoaderInterface {
public:
    FileChearsCSV();
    ~FileChearsCSV() override;

    void load(const XYLoadOptions& options, Field* store) override;

    // The files of the run the path belongs to, in reading order: the stem
    // is the file name up to its first "prd.", else "cmp.", else "lyr.",
    // else ".csv" (letter case ignored).
    static std::vector<std::string> findDataFiles(const std::string& path);

    // 0 or 1; throws the failures with their texts.
    int loadFiles(const std::string& path, Field& store);

private:
    int scanFile();
    int setupCollection(Collection& collection, int kind);
    int readRows(Collection& collection, int kind, int slots);

    // Per header column: 0 to 20 a known column, -n the n-th variable.
    std::vector<int> m_columnCodes;
    // Per variable: the origin kinds of the rows where it held a number.
    std::vector<int> m_variableKinds;
    // Per variable: its slot in the collection being read (-1 none).
    std::vector<int> m_variableSlots;
    // The text of the last scan that failed.
    std::string m_message;
    int m_kindsPresent = 0;
    int m_kindCount = 0;
};

} // namespace vantrexzq
