#pragma once
// File3DslWaf: the well allocation factor files of the 3DSL streamline
// simulator ("waf"). Comment lines starting with "%" carry the start date
// ("STARTDATE=") and the column header (the line holding "WI# CHILD
// WELLNAME", whose fifth token is WAF, followed by three parent-to-child and
// three child-to-parent pairs of name and units); then, per time step, "%"
// lines with TIMESTEP and TIME, PARENT lines (TO in token 10 makes an
// injector), the parent's TOTAL line and one line per connected well.
// Variables: TIME, DATE (with a start date), WAF and the six P2C_ and C2P_
// columns. Lines that fit nowhere (before a time step or a parent) are
// passed over. Header failures: FileIOError 2 (and 4 for too few variables).

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxyreaders/WellAllocationFile.h>

namespace vantrexzq {

class ZQXYREADERS_EXPORT File3DslWaf : public WellAllocationFile {
public:
    File3DslWaf();
    ~File3DslWaf() override;

    // True when the line is a usable column header (its variables added).
    bool parseColumnHeader(const std::string& line);

protected:
    int scanHeader() override;
    void readData(Collection& collection) override;
};

} // namespace vantrexzq
