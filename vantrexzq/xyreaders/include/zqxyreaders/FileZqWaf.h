#pragma once
// FileZqWaf: the program's own well allocation file ("zqwaf"): keyword
// records, one a line, tokens split at blanks, commas and tabs. The header
// (ZQVERSION 5001, STARTDATE, VARIABLES n names... starting with WAF, UNITS
// n texts) ends at the first TIMESTEP record; then TIMESTEP time, PRODUCER
// or INJECTOR well, and CHILD well values... records. A parent's values
// are the sums of its children's. The start date comes from STARTDATE,
// else the first TIMESTEP's date, else 1 January 1900.
//
// Failures are thrown as FileIOError: 1 no file, 14 a header that is not of
// this format, 4 too few variables, 24 a count, time or value that is no
// number (with the line). Records without a time step or a parent are
// passed over.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxyreaders/WellAllocationFile.h>

#include <vector>

namespace vantrexzq {

class ZQXYREADERS_EXPORT FileZqWaf : public WellAllocationFile {
public:
    FileZqWaf();
    ~FileZqWaf() override;

    void load(const XYLoadOptions& options, Field* store) override;

    bool parseVariables(const std::vector<std::string>& tokens);
    bool parseUnits(const std::vector<std::string>& tokens);

protected:
    int scanHeader() override;
    void readData(Collection& collection) override;
    bool needsOpenFile() const override { return true; }

private:
    std::string lineText(const std::string& path) const;
};

} // namespace vantrexzq
