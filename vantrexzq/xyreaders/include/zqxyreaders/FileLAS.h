#pragma once
// FileLAS: well logs in the Log ASCII Standard ("las"). The curve section
// names the curves (DEPT becomes DEPTH; curves with a {A...} or {S...}
// format are text and left out), the version section sets the wrap mode
// and the delimiter, the well section the well name, the null value and the
// date, and the data section holds one depth step per row. The log is one
// survey of the RFT DATA collection (kind 256): the well's chain link for
// the log's date (1 January 1900 without one), one row per depth step, one
// variable per numeric curve, in single precision. A value equal to the
// file's NULL value is missing (-999999).
//
// Failures are thrown as FileIOError: 1 no file, 4 no collection, 14 no
// numeric curve (or more than 32000), 24 a log with a single numeric curve
// (nothing to plot against depth).

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxy/XYLoaderInterface.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/ZqItemList.h>

#include <string>
#include <vector>

namespace vantrexzq {

class Collection;

class ZQXYREADERS_EXPORT FileLAS : public XYLoaderInterface {
public:
    enum Section { NoSection, VersionSection, WellSection, ParameterSection, CurveSection, DataSection, OtherSection };
    struct HeaderLine {
        std::string mnemonic;
        std::string units;
        std::string value;
        std::string description;
        std::string format;
    };

    FileLAS();
    ~FileLAS() override;

    void load(const XYLoadOptions& options, Field* store) override;

    static Section sectionKind(const std::string& line);
    static HeaderLine parseHeaderLine(const std::string& line);

    const ZqStringList& curveNames() const { return m_names; }
    const ZqStringList& curveUnits() const { return m_units; }
    float nullValue() const { return m_null; }
    double date() const { return m_date; }
    const std::string& wellName() const { return m_wellName; }

private:
    // The next line that is not empty or a comment; false at the end.
    bool nextLine(std::string& line);
    // Reads on to the next section line (or the end); its kind.
    Section skipToSection(std::string& line);
    int numericCurveCount() const;
    void scanCurves();
    void readLog(Collection& collection);
    Section readVersionSection(std::string& line);
    Section readWellSection(std::string& line);
    // 0 a row was read, 1 a section line came first, 2 the end came first.
    int readRow(std::vector<double>& slots, std::string& line);

    FileAbstract m_file;
    float m_version = 0.0f;
    bool m_wrap = false;
    char m_delimiter = ' ';
    ZqStringList m_names;
    ZqStringList m_units;
    ZqIntList m_numeric;
    float m_null = 0.0f;
    bool m_hasNull = false;
    std::string m_wellName;
    std::string m_wellTexts[5];
    double m_date = 2415021.0;
};

} // namespace vantrexzq
