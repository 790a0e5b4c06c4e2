#include <zqxy/RestartSegments.h>

#include <zqcorebase/FileFortran.h>

#include <cstdint>

namespace vantrexzq {

namespace {

struct RecordHeader {
    std::string keyword;
    std::int64_t count = 0;
    std::string type;
};

// The 16-byte header record: keyword, item count, item type.
bool readHeader(FileFortran& file, RecordHeader& header)
{
    if (file.readRecordMarker() != 16)
        return false;
    const FileHandle& stream = file.file();
    char keyword[8];
    char type[4];
    if (!stream->readBytes(keyword, sizeof keyword))
        return false;
    const std::int32_t count = stream->readInt32();
    if (!stream->readBytes(type, sizeof type))
        return false;
    if (file.recordMarkerDiffers(16) || count < 0)
        return false;
    header.keyword.assign(keyword, sizeof keyword);
    header.keyword.erase(header.keyword.find_last_not_of(' ') + 1);
    header.count = count;
    header.type.assign(type, sizeof type);
    return true;
}

int itemSize(const std::string& type)
{
    if (type == "INTE" || type == "REAL" || type == "LOGI")
        return 4;
    if (type == "DOUB" || type == "CHAR")
        return 8;
    if (type.size() == 4 && type[0] == 'C' && type[1] == '0')
        return (type[2] - '0') * 10 + (type[3] - '0');
    return 0;
}

bool skip(FileFortran& file, const RecordHeader& header)
{
    const int size = itemSize(header.type);
    return header.count == 0 || size == 0 || file.skipRecords(size, header.count) == FileFortran::Success;
}

} // namespace

bool readRestartSegmentTable(const std::string& path, RestartSegmentTable& table)
{
    table = RestartSegmentTable();
    if (path.empty())
        return false;
    FileFortran file;
    if (file.open(path, "rb", false) != FileFortran::Success)
        return false;
    // First pass: where the last report step starts.
    std::int64_t lastStep = 0;
    RecordHeader header;
    while (!file.isEof()) {
        const std::int64_t position = file.tell();
        if (!readHeader(file, header))
            break;
        if (header.keyword == "SEQNUM")
            lastStep = position;
        if (!skip(file, header))
            return false;
    }
    file.seek(lastStep);
    while (!file.isEof()) {
        if (!readHeader(file, header))
            return false;
        if (header.keyword == "INTEHEAD") {
            if (header.count < 12)
                return false;
            std::vector<std::int32_t> items;
            if (file.readIntRecords(header.count, items) != FileFortran::Success)
                return false;
            if (header.count > 178) {
                table.maxSegmentedWells = items[175];
                table.maxSegmentsPerWell = items[176];
                table.itemsPerSegment = items[178];
            }
        } else if (header.keyword == "ISEG" && header.count > 0) {
            const std::int64_t expected = static_cast<std::int64_t>(table.maxSegmentedWells) *
                                          table.maxSegmentsPerWell * table.itemsPerSegment;
            if (header.count != expected || table.itemsPerSegment < 4)
                return false;
            std::vector<std::int32_t> items;
            if (file.readIntRecords(header.count, items) != FileFortran::Success)
                return false;
            for (std::int64_t slot = 0; slot + table.itemsPerSegment <= header.count; slot += table.itemsPerSegment)
                table.segments.emplace_back(items[slot + 3], items[slot + 1]);
            return true;
        } else if (!skip(file, header)) {
            return false;
        }
    }
    return true;
}

} // namespace vantrexzq
