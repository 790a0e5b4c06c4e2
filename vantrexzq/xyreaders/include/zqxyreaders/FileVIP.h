#pragma once
// FileVIP: the unformatted plot file of the VIP simulator ("plt"). Records
// are big-endian Fortran records. The header: five title records, the kind
// count with the start date, the kinds' keywords (WELL, WLLYR, GATHER,
// FLOSTA, AREA, REGION, FIELD, TARGET, NODE, CONN, CONNLIST, PATBAL), their
// variable counts and names. Then blocks until STOP: a keyword, a record of
// step number, time and entity count, and per entity a record of eight
// text fields (name, number, layer count, I, J, -, -, tag) followed by its
// values (for WLLYR one record per layer, each after a record naming the
// layer). Each kind is one collection; every entity gets one row per time
// step with TIME (whole days) and DATE (start date + TIME) first.
//
// Failures are thrown as FileIOError: 1 no file, 2 an unreadable block, 4 a
// block of a kind without collection, 13 cancelled, 24 a header that cannot
// be read (a damaged file or a text file). Counts read from the file are
// bounded by its size; entity numbers by the collection's limit.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxy/XYLoaderInterface.h>

#include <zqcorebase/FileFortran.h>

#include <map>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQXYREADERS_EXPORT FileVIP : public FileFortran, public XYLoaderInterface {
public:
    // The message of a header that cannot be read.
    static constexpr const char* kUnreadableHeader =
        "Unable to load this file.\n\nThe file may be corrupt OR it may be in ASCII format.\nOnly binary files are "
        "supported.";

    explicit FileVIP(double baseDay = 2415021.0);
    ~FileVIP() override;

    void load(const XYLoadOptions& options, Field* store) override;

    // The origin kind of a block keyword (exact, trimmed); 0 unknown, -2
    // STOP.
    static int kindOf(const std::string& keyword);
    double baseDay() const { return m_baseDay; }

private:
    bool readHeader(Field& store);
    int readBlocks(Field& store);
    // Names of one record of count equal-width names; false when broken.
    bool readNameRecord(int count, std::vector<std::string>& names);

    double m_baseDay;
};

} // namespace vantrexzq
