#pragma once
// Reading one indexed record of an Eclipse INIT or restart file: the file
// reopened by name at the record's position in the byte order found when it
// was indexed, and the record's header read.

#include <zqgridreaders/FileEclipseRST.h>

#include <cstdint>
#include <string>

namespace vantrexzq {

struct IndexedRecord {
    int code = EclNoHeader;
    std::int32_t count = 0;
    int type = EclNoType;
    std::string name;
};

// False, with the reason in failure, when the file cannot be opened or
// positioned or the record header cannot be read.
inline bool openIndexedRecord(FileEclipseRST& reader, const std::string& path, bool init, int byteOrder, int source,
                              std::uint64_t position, IndexedRecord& record, std::string& failure)
{
    const int opened = reader.reopenAt(path, static_cast<std::int64_t>(position), byteOrder, init, source);
    if (opened != 0) {
        failure = opened == 1 ? "the file cannot be opened" : "the indexed position lies outside the file";
        return false;
    }
    if (reader.readRecordHeader(record.code, record.count, record.type, &record.name) != 0
        || record.code == EclNoHeader || record.count <= 0) {
        failure = "no array starts at the indexed position";
        return false;
    }
    return true;
}

} // namespace vantrexzq
