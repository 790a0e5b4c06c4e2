#pragma once
// FileSensor61: the unformatted time-series output of the SENSOR simulator
// ("61", "f61"). A header (start date, name-list sizes, number of report
// times) and two name lists, then five sections in a fixed order, each a
// title and count record followed by its entities and their value records
// (time, twelve common variables, the section's own): wells (kind 1),
// platforms (4), regions and sub-regions (8) and the field (16). With a
// start date every collection has TIME and DATE, otherwise TIME alone.
//
// The byte order is found from the first record length (48). Failures are
// thrown as FileIOError: 14 when the file does not start like this format
// or a name list is incomplete, 2 when a section is broken. Counts read
// from the file are bounded by its size.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxy/XYLoaderInterface.h>

#include <zqcorebase/FileAbstract.h>

#include <string>
#include <vector>

namespace vantrexzq {

class ZQXYREADERS_EXPORT FileSensor61 : public XYLoaderInterface {
public:
    FileSensor61();
    ~FileSensor61() override;

    void load(const XYLoadOptions& options, Field* store) override;

    bool openAndReadHeader(const std::string& path);
    // Section 1 to 5; false when it is broken.
    bool readSection(int section, Field& store);

    double startDay() const { return m_startDay; }
    int reportTimes() const { return m_counts[4]; }

private:
    bool readNameList(std::vector<std::string>& names, int count);

    FileAbstract m_file;
    int m_counts[5] = {};
    bool m_dated = false;
    double m_startDay = 0.0;
    std::vector<std::string> m_firstNames;
    std::vector<std::string> m_secondNames;
};

} // namespace vantrexzq
