// The well, connection, segment and group arrays of a restart report step,
// sized by the step's INTEHEAD and reduced to the items the program uses.
#include <zqgridreaders/FileEclipseRST.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cstdio>

namespace vantrexzq {

namespace {

constexpr int groupMismatch = 19;
constexpr int openStatus = 5;
constexpr int shutStatus = 6;
constexpr int dumpedSteps = 5;

// a x b x c when every factor is non-negative and the product fits 32 bits;
// -1 otherwise (no record count can equal it).
std::int64_t expectedCount(std::int64_t a, std::int64_t b, std::int64_t c = 1)
{
    if (a < 0 || b < 0 || c < 0)
        return -1;
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product) || __builtin_mul_overflow(product, c, &product))
        return -1;
    return product;
}

// Item n (1-based) of a record of size items starting at first; 0 beyond the
// record.
std::int32_t itemOf(const std::vector<std::int32_t>& values, std::int64_t first, std::int64_t size, int n)
{
    return n <= size ? values[static_cast<std::size_t>(first + n - 1)] : 0;
}

// Reads count integers (2 unless count is expected): records of size items
// each, of which fill keeps `kept` integers per record into out (out is
// emptied first, and stays empty for a count of 0).
template <typename Fill>
int readReducedRecords(FileEclipseRST& file, std::int32_t count, std::int64_t expected, std::int64_t records,
                       std::int64_t size, int kept, std::vector<std::int32_t>& out, Fill&& fill)
{
    out.clear();
    if (count != expected)
        return FileEclipseRST::BadRecord;
    if (count == 0)
        return FileEclipseRST::Ok;
    std::vector<std::int32_t> items;
    if (const int code = file.readIntRecords(count, items))
        return code;
    out.assign(static_cast<std::size_t>(records * kept), 0);
    for (std::int64_t r = 0; r < records; ++r) {
        const auto item = [&](int n) { return itemOf(items, r * size, size, n); };
        fill(item, out.data() + r * kept);
    }
    return FileEclipseRST::Ok;
}

std::string formatLine(const char* format, std::int64_t value)
{
    char line[96];
    std::snprintf(line, sizeof line, format, static_cast<long long>(value));
    return line;
}

} // namespace

int FileEclipseRST::readIwel(std::int32_t count)
{
    const RestartHeader& h = m_header;
    return readReducedRecords(*this, count, expectedCount(h.wellCount, h.itemsPerWell), h.wellCount, h.itemsPerWell,
                              wellRecordSize, m_wellData, [](const auto& item, std::int32_t* record) {
                                  record[0] = item(1);
                                  record[1] = item(2);
                                  record[2] = item(3) == 0 ? 1 : item(3);
                                  record[3] = item(5);
                                  record[4] = item(6);
                                  record[5] = std::clamp(item(7), 1, 4);
                                  record[6] = item(11) > 0 ? 1 : 0;
                                  record[7] = item(43);
                                  record[8] = item(71);
                              });
}

int FileEclipseRST::readZwel(std::int32_t count, int type)
{
    const RestartHeader& h = m_header;
    if (count != expectedCount(h.wellCount, h.wordsPerWell))
        return BadRecord;
    if (count == 0)
        return Ok;
    std::vector<std::string> words;
    if (const int code = readStringsOfType(count, type, words))
        return code;
    const bool joinWords = !simulatorIs100Or300Or500(h.simulator);
    int dummy = 1;
    for (std::int64_t w = 0; w < h.wellCount; ++w) {
        const std::size_t first = static_cast<std::size_t>(w * h.wordsPerWell);
        std::string name = words[first];
        if (joinWords) {
            for (std::int32_t n = 1; n < h.wordsPerWell; ++n)
                name += words[first + static_cast<std::size_t>(n)];
        }
        name = trimmedCopy(name, " \t\n");
        if (name.empty())
            name = "DUMMY-" + std::to_string(dummy++);
        addWellName(name);
    }
    return Ok;
}

int FileEclipseRST::readIcon(std::int32_t count)
{
    const RestartHeader& h = m_header;
    const std::int64_t size = h.itemsPerConnection;
    return readReducedRecords(*this, count, expectedCount(h.wellCount, h.connectionsPerWell, size),
                              std::int64_t(h.wellCount) * h.connectionsPerWell, size, connectionRecordSize,
                              m_connectionData, [size](const auto& item, std::int32_t* record) {
                                  for (int n = 0; n < 4; ++n)
                                      record[n] = item(n + 1);
                                  if (size > 5)
                                      record[4] = item(6);
                                  if (size > 14) {
                                      record[5] = item(14);
                                      record[6] = item(15);
                                  }
                              });
}

int FileEclipseRST::readIseg(std::int32_t count)
{
    const RestartHeader& h = m_header;
    return readReducedRecords(*this, count, expectedCount(h.segmentedWells, h.segmentsPerWell, h.itemsPerSegment),
                              std::int64_t(h.segmentedWells) * h.segmentsPerWell, h.itemsPerSegment,
                              segmentRecordSize, m_segmentData, [](const auto& item, std::int32_t* record) {
                                  record[0] = item(4);
                                  record[1] = item(2);
                              });
}

int FileEclipseRST::checkIgrp(std::int32_t count, bool force)
{
    std::vector<std::int32_t> items;
    const int code = readIntRecords(std::max(count, 0), items);
    if (force || count != expectedCount(m_header.groupCount, m_header.itemsPerGroup))
        return groupMismatch;
    return code;
}

int FileEclipseRST::checkZgrp(std::int32_t count, int type)
{
    if (type != EclChar || count != expectedCount(m_header.groupCount, m_header.wordsPerGroup))
        return groupMismatch;
    std::vector<std::string> words;
    return readStrings(count, 8, words);
}

int FileEclipseRST::readTwoIntFlag(std::int32_t count, bool& flag)
{
    if (count < 2)
        return BadRecord;
    std::vector<std::int32_t> items;
    if (const int code = readIntRecords(count, items))
        return code;
    flag = items[1] > 0;
    return Ok;
}

void FileEclipseRST::addWellName(const std::string& name)
{
    if (std::find(m_wellNames.begin(), m_wellNames.end(), name) == m_wellNames.end())
        m_wellNames.push_back(name);
}

const std::string& FileEclipseRST::wellName(int index) const
{
    static const std::string none;
    return index >= 0 && index < wellNameCount() ? m_wellNames[static_cast<std::size_t>(index)] : none;
}

void FileEclipseRST::clearWellNames()
{
    m_wellNames.clear();
}

void FileEclipseRST::fillWellNode(int well, std::int16_t grid, RestartWellNode& node) const
{
    if (node.entries.empty())
        node.entries.emplace_back();
    if (well < 0 || static_cast<std::size_t>(well + 1) * wellRecordSize > m_wellData.size())
        return;
    const RestartHeader& h = m_header;
    const std::int32_t* record = m_wellData.data() + std::int64_t(well) * wellRecordSize;
    const bool useSegments = !m_segmentData.empty() && record[8] >= 1;
    if (record[0] > 0 && record[1] > 0 && record[2] > 0) {
        RestartWellEntry& head = node.entries[0];
        head.i = record[0];
        head.j = record[1];
        head.k = record[2] > h.nz ? record[2] - h.nz : record[2];
        head.grid = grid;
        node.type = record[5];
        node.open = record[6];
    }
    const std::int64_t slots = h.connectionsPerWell;
    for (std::int64_t c = 0; c < slots; ++c) {
        const std::size_t at = static_cast<std::size_t>((std::int64_t(well) * slots + c) * connectionRecordSize);
        if (at + connectionRecordSize > m_connectionData.size())
            break;
        const std::int32_t* connection = m_connectionData.data() + at;
        const std::int32_t index = connection[0];
        if (index < 0 || connection[1] <= 0 || connection[2] <= 0 || connection[3] <= 0)
            continue;
        const bool fracture = connection[3] > h.nz;
        const std::int32_t k = fracture ? connection[3] - h.nz : connection[3];
        auto found = std::find_if(node.entries.begin() + 1, node.entries.end(), [&](const RestartWellEntry& entry) {
            return entry.i == connection[1] && entry.j == connection[2] && entry.k == k && entry.grid == grid;
        });
        RestartWellEntry* entry = nullptr;
        if (found != node.entries.end()) {
            entry = &*found;
        } else if (index != 0 && index <= slots) {
            // Connection indices above the slots per well would only make
            // empty entries: they are appended as index 0 is.
            if (node.entries.size() < static_cast<std::size_t>(index) + 1)
                node.entries.resize(static_cast<std::size_t>(index) + 1);
            entry = &node.entries[static_cast<std::size_t>(index)];
        } else {
            entry = &node.entries.emplace_back();
        }
        entry->i = connection[1];
        entry->j = connection[2];
        entry->k = k;
        entry->grid = grid;
        entry->flags |= fracture ? 2 : 1;
        (fracture ? entry->fractureStatus : entry->matrixStatus) = connection[4] > 0 ? openStatus : shutStatus;
        const std::int32_t segment = connection[6];
        if (useSegments && segment > 0) {
            const std::int64_t pair = std::int64_t(record[8] - 1) * h.segmentsPerWell + (segment - 1);
            if (pair >= 0 && static_cast<std::size_t>(2 * pair) < m_segmentData.size())
                entry->segment = m_segmentData[static_cast<std::size_t>(2 * pair)];
        }
    }
}

void FileEclipseRST::segmentDims(std::int32_t& segmentedWells, std::int32_t& segmentsPerWell) const
{
    segmentedWells = m_header.segmentedWells;
    segmentsPerWell = m_header.segmentsPerWell;
}

void FileEclipseRST::segmentsOfWell(int segmentedWell, std::int32_t& count, std::int32_t& largest) const
{
    count = 0;
    largest = 0;
    const std::int64_t perWell = m_header.segmentsPerWell;
    for (std::int64_t s = 0; s < perWell; ++s) {
        const std::int64_t at = 2 * (std::int64_t(segmentedWell) * perWell + s);
        if (segmentedWell < 0 || static_cast<std::size_t>(at) >= m_segmentData.size())
            break;
        const std::int32_t value = m_segmentData[static_cast<std::size_t>(at)];
        if (value > 0) {
            ++count;
            largest = std::max(largest, value);
        }
    }
}

void FileEclipseRST::dumpWellData(const std::string& path)
{
    const std::string textPath = replaceExtension(path, "funrst");
    FileAbstract text;
    if (!text.openReplacing(textPath)) {
        setUnwritableFileName(textPath);
        return;
    }
    int seqnums = 0;
    while (true) {
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        if (readRecordHeader(code, count, type) != Ok || code == EclNoHeader)
            break;
        const RestartHeader& h = m_header;
        if (code == EclINTEHEAD) {
            if (readIntehead(count) != Ok)
                break;
            writeFileString(formatLine("NWELL = %lld \n", h.wellCount), text);
            writeFileString(formatLine("NIWEL = %lld \n", h.itemsPerWell), text);
            writeFileString(formatLine("NISEG = %lld \n", h.itemsPerSegment), text);
            writeFileString(formatLine("NSEGMX = %lld \n", h.segmentsPerWell), text);
            writeFileString(formatLine("NICON = %lld \n", h.itemsPerConnection), text);
            writeFileString(formatLine("NCWMA = %lld \n", h.connectionsPerWell), text);
            writeFileString(formatLine("NSWLMX = %lld\n", h.segmentedWells), text);
            writeFileString(formatLine("NSEGMX = %lld\n", h.segmentsPerWell), text);
            writeFileString(formatLine("NISEGZ = %lld\n", h.itemsPerSegment), text);
        } else if (code == EclISEG) {
            dumpIntRecord(text, "ISEG", count, h.itemsPerSegment, h.segmentsPerWell);
        } else if (code == EclIWEL) {
            dumpIntRecord(text, "IWEL", count, h.itemsPerWell, h.wellCount);
        } else if (code == EclICON) {
            dumpIntRecord(text, "ICON", count, h.itemsPerConnection, h.connectionsPerWell);
        } else if (code == EclLGR) {
            std::string name;
            std::string parent;
            if (readLgrName(count, type, name, parent) != Ok)
                break;
            writeFileString("\nLGR " + name + "\n", text);
        } else if (code == EclSEQNUM) {
            if (++seqnums > dumpedSteps)
                break;
            std::int32_t step = 0;
            if (readSeqnum(count, step) != Ok)
                break;
            // The text keeps the last step only: start it again.
            text.close();
            if (!text.openReplacing(textPath)) {
                setUnwritableFileName(textPath);
                return;
            }
            writeFileString(formatLine("\n************SEQNUM %lld**************\n", step), text);
        } else if (skipData(count, type) != Ok) {
            break;
        }
    }
    if (!text.commit())
        setUnwritableFileName(textPath);
}

} // namespace vantrexzq
