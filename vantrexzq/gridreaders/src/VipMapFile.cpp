// FileVIPGrid: opening, records and the searches over them (the header
// readers and writers are in VipMapHeaders.cpp).
#include <zqgridreaders/VipMapFile.h>

#include <zqgrid/GridGeometry.h>

#include <zqcorebase/FileFortran.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace vantrexzq {

namespace {

constexpr int kBroken = 2;
constexpr int kWriteFailed = 38;
constexpr std::int32_t kLongestKeywordRecord = 1024;
constexpr std::string_view kTextTrim = " \t\r\n";

bool holdsAt(const char* block, std::size_t size, const char* text, std::size_t lastOffset)
{
    const std::size_t length = std::strlen(text);
    for (std::size_t offset = 0; offset <= lastOffset && offset + length <= size; ++offset)
        if (std::memcmp(block + offset, text, length) == 0)
            return true;
    return false;
}

} // namespace

FileVIPGrid::FileVIPGrid() = default;

FileVIPGrid::~FileVIPGrid()
{
    close();
}

int FileVIPGrid::open(const std::string& path, bool showProgress, int& byteOrder)
{
    close();
    m_path = replaceExtension(path, "map");
    if (!fileExists(m_path))
        m_path = replaceExtension(path, "MAP");
    FileHandle probe = openShared(m_path, "rb", false, ByteOrderLittleEndian);
    if (!probe)
        return 1;
    char block[36] = {};
    probe->read(block, 1, sizeof block);
    probe->close();
    if (holdsAt(block, sizeof block, "FORM", 31))
        return 5;
    if (!holdsAt(block, sizeof block, "BIN", 32))
        return 14;
    m_file = openShared(m_path, "rb", showProgress, ByteOrderLittleEndian);
    if (!m_file)
        return 1;
    m_byteOrder = ByteOrderLittleEndian;
    if (testByteOrder() != 0)
        setByteOrder(ByteOrderBigEndian);
    rewind();
    m_showProgress = showProgress;
    byteOrder = m_byteOrder;
    return 0;
}

int FileVIPGrid::openForWrite(const std::string& path)
{
    close();
    auto file = std::make_shared<FileAbstract>(ByteOrderBigEndian, false);
    if (!file->openReplacing(path))
        return 1;
    m_file = std::move(file);
    m_writing = true;
    m_path = path;
    m_byteOrder = ByteOrderBigEndian;
    return 0;
}

int FileVIPGrid::commit()
{
    const bool committed = m_file && m_writing && m_file->commit();
    m_file.reset();
    m_writing = false;
    return committed ? 0 : kWriteFailed;
}

void FileVIPGrid::close()
{
    if (m_file)
        m_file->close();
    m_file.reset();
    m_writing = false;
}

int FileVIPGrid::reopen(std::int64_t position, bool showProgress)
{
    close();
    m_file = openShared(m_path, "rb", showProgress, m_byteOrder == 255 ? ByteOrderLittleEndian : m_byteOrder);
    if (!m_file)
        return 1;
    return seek(position, FileAbstract::FromStart) == 0 ? 0 : 1;
}

int FileVIPGrid::reopenAt(std::int64_t position)
{
    return reopen(position, m_showProgress);
}

int FileVIPGrid::reopenAs(const std::string& path, std::int64_t position, int byteOrder)
{
    m_path = path;
    m_byteOrder = byteOrder;
    return reopen(position, false);
}

void FileVIPGrid::rewind()
{
    if (m_file)
        m_file->rewind();
}

bool FileVIPGrid::detectByteOrder()
{
    setByteOrder(ByteOrderLittleEndian);
    if (testByteOrder() == 0)
        return false;
    setByteOrder(ByteOrderBigEndian);
    return testByteOrder() != 0;
}

void FileVIPGrid::setByteOrder(int byteOrder)
{
    m_byteOrder = byteOrder;
    if (m_file)
        m_file->setByteOrder(byteOrder);
}

int FileVIPGrid::testByteOrder()
{
    if (!m_file)
        return -1;
    m_file->rewind();
    std::int32_t word = 0;
    if (!m_file->readInt32Array(&word, 1))
        return -1;
    if (word <= m_recoveryWindow)
        return 0;
    const auto bits = static_cast<std::uint32_t>(word);
    const auto swapped = static_cast<std::int32_t>((bits >> 24) | ((bits >> 8) & 0xFF00u) | ((bits << 8) & 0xFF0000u)
                                                   | (bits << 24));
    return swapped < m_recoveryWindow ? 1 : -1;
}

std::int64_t FileVIPGrid::position() const
{
    return m_file ? m_file->getPosition() : 0;
}

std::int64_t FileVIPGrid::fileSize() const
{
    return m_file ? m_file->getSize() : 0;
}

int FileVIPGrid::seek(std::int64_t offset, int origin)
{
    return m_file ? m_file->seek(offset, origin) : -1;
}

// ---- records ------------------------------------------------------------------------

bool FileVIPGrid::readLength(std::int32_t& length)
{
    length = 0;
    if (!m_file || !m_file->readInt32Array(&length, 1))
        return false;
    return length >= 0 && static_cast<std::int64_t>(length) + 4 <= m_file->remainingBytes();
}

bool FileVIPGrid::trailingMatches(std::int32_t length)
{
    std::int32_t trailing = 0;
    return m_file && m_file->readInt32Array(&trailing, 1) && trailing == length;
}

int FileVIPGrid::readStringRecord(std::string& text)
{
    std::int32_t length = 0;
    if (!readLength(length) || length <= 0)
        return kBroken;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!m_file->readBytes(bytes.data(), bytes.size()))
        return kBroken;
    text = trimmedCopy(bytes, kTextTrim);
    return trailingMatches(length) ? 0 : kBroken;
}

int FileVIPGrid::readIntRecord(std::int32_t& value)
{
    std::int32_t length = 0;
    if (!readLength(length) || length != 4 || !m_file->readInt32Array(&value, 1))
        return kBroken;
    return trailingMatches(length) ? 0 : kBroken;
}

int FileVIPGrid::readIntArrayRecord(std::vector<std::int32_t>& values)
{
    std::int32_t length = 0;
    if (!readLength(length) || length <= 0)
        return kBroken;
    values.resize(static_cast<std::size_t>(length / 4));
    if (!m_file->readInt32Array(values.data(), values.size())
        || m_file->seek(length % 4, FileAbstract::FromPosition) != 0)
        return kBroken;
    return trailingMatches(length) ? 0 : kBroken;
}

int FileVIPGrid::readFloatArrayRecord(std::vector<float>& values)
{
    std::int32_t length = 0;
    if (!readLength(length) || length <= 0)
        return kBroken;
    values.resize(static_cast<std::size_t>(length / 4));
    if (!m_file->readFloatArray(values.data(), values.size())
        || m_file->seek(length % 4, FileAbstract::FromPosition) != 0)
        return kBroken;
    return trailingMatches(length) ? 0 : kBroken;
}

std::int64_t FileVIPGrid::readFloatArrayRecord(std::vector<float>& values, std::int64_t expected, int& status)
{
    status = readFloatArrayRecord(values);
    const auto count = static_cast<std::int64_t>(values.size());
    if (status != 0)
        return 0;
    if (count != expected)
        status = kBroken;
    return count;
}

int FileVIPGrid::writeStringRecord(const std::string& text)
{
    if (!m_file)
        return kWriteFailed;
    const auto length = static_cast<std::int32_t>(text.size());
    const bool written = m_file->writeInt32(length) && writeFileString(text, *m_file) == text.size()
        && m_file->writeInt32(length);
    return written ? 0 : kWriteFailed;
}

int FileVIPGrid::writeIntRecord(std::int32_t value)
{
    const bool written = m_file && m_file->writeInt32(4) && m_file->writeInt32(value) && m_file->writeInt32(4);
    return written ? 0 : kWriteFailed;
}

int FileVIPGrid::writeFloatArrayRecord(std::int64_t count, const float* values)
{
    if (!m_file || count < 0 || count > std::numeric_limits<std::int32_t>::max() / 4)
        return kWriteFailed;
    const auto length = static_cast<std::int32_t>(4 * count);
    const bool written = m_file->writeInt32(length)
        && m_file->writeFloatArray(values, static_cast<std::size_t>(count)) && m_file->writeInt32(length);
    return written ? 0 : kWriteFailed;
}

int FileVIPGrid::skipRecord()
{
    std::int32_t length = 0;
    if (!readLength(length) || m_file->seek(length, FileAbstract::FromPosition) != 0)
        return kBroken;
    return trailingMatches(length) ? 0 : kBroken;
}

int FileVIPGrid::skipCornerCells(std::int64_t count)
{
    if (!m_file || count < 0 || count > m_file->remainingBytes() / kCornerCellBytes)
        return kBroken;
    return m_file->seek(count * kCornerCellBytes, FileAbstract::FromPosition) == 0 ? 0 : kBroken;
}

int FileVIPGrid::skipArrayRecords(std::int64_t valueCount)
{
    if (!m_file || valueCount < 0)
        return kBroken;
    const std::int64_t start = position();
    std::int32_t length = 0;
    if (!readLength(length) || length <= 0)
        return kBroken;
    const std::int64_t records = valueCount * 4 / length;
    if (records > (fileSize() - start) / (static_cast<std::int64_t>(length) + 8))
        return kBroken;
    return seek(start + records * (static_cast<std::int64_t>(length) + 8), FileAbstract::FromStart) == 0 ? 0 : kBroken;
}

// ---- searches -----------------------------------------------------------------------

VipRecordKind FileVIPGrid::peekRecordKind()
{
    if (!m_file)
        return VipRecordKind::Unknown;
    const std::int64_t start = position();
    if (start == fileSize())
        return VipRecordKind::Stop;
    VipRecordKind kind = VipRecordKind::Unknown;
    std::int32_t length = 0;
    // Keywords are short: a longer record is data, not read as text.
    if (readLength(length) && length > 0 && length <= kLongestKeywordRecord) {
        seek(start, FileAbstract::FromStart);
        std::string text;
        if (readStringRecord(text) == 0) {
            const std::string keyword = text.substr(0, text.find(' '));
            if (keyword == "MAP")
                kind = VipRecordKind::MapHeader;
            else if (keyword == "CLASS")
                kind = VipRecordKind::Section;
            else if (keyword == "ARRAY")
                kind = VipRecordKind::Array;
            else if (keyword == "GRID")
                kind = VipRecordKind::Grid;
            else if (keyword == "WELL")
                kind = VipRecordKind::Well;
            else if (keyword == "STOP")
                kind = VipRecordKind::Stop;
        }
    }
    seek(start, FileAbstract::FromStart);
    return kind;
}

bool FileVIPGrid::findArray(std::int32_t gridNumber, const std::string& arrayName, bool rewindFirst,
                            VipArrayHeader& header)
{
    if (!m_file)
        return false;
    if (rewindFirst)
        rewind();
    int status = 0;
    while (status == 0) {
        switch (peekRecordKind()) {
        case VipRecordKind::MapHeader: {
            VipFileHeader scratch;
            status = readFileHeader(scratch);
            break;
        }
        case VipRecordKind::Section: {
            VipSectionHeader scratch;
            status = readSectionHeader(scratch);
            break;
        }
        case VipRecordKind::Array:
        case VipRecordKind::Grid:
            status = readArrayHeader(header);
            if (header.arrayName == arrayName && header.gridNumber == gridNumber)
                return true;
            if (status == 0) {
                if (header.arrayName == "CORP")
                    status = skipCornerCells(header.cellCount());
                else if (header.arrayName == "RCOR")
                    status = skipArrayRecords(header.size);
                else
                    status = skipRecord();
            }
            break;
        default:
            return false;
        }
    }
    return false;
}

int FileVIPGrid::readCornerCell(double corners[24])
{
    std::vector<float> values;
    if (readFloatArrayRecord(values) != 0 || values.size() < 24)
        return kBroken;
    std::copy(values.begin(), values.begin() + 24, corners);
    return 0;
}

float FileVIPGrid::readArrayValue(std::int64_t cellIndex)
{
    constexpr float missing = std::numeric_limits<float>::quiet_NaN();
    VipArrayHeader header;
    if (readArrayHeader(header) != 0 || cellIndex < 1 || cellIndex > header.cellCount())
        return missing;
    if (seek(position() + 4 * cellIndex, FileAbstract::FromStart) != 0 || m_file->remainingBytes() < 4)
        return missing;
    float value = 0.0f;
    return m_file->readFloatArray(&value, 1) ? value : missing;
}

int FileVIPGrid::readArrayRange(const GridGeometry* geometry, double& minimum, double& maximum)
{
    minimum = 9.99e99;
    maximum = -9.99e99;
    std::vector<float> values;
    if (const int status = readFloatArrayRecord(values))
        return status;
    if (!geometry)
        return 0;
    const std::vector<std::int32_t>& cells = geometry->getLayerMap();
    const std::size_t count = std::min(values.size(), cells.size());
    for (std::size_t n = 0; n < count; ++n) {
        const double value = values[n];
        if (cells[n] <= 0 || FileFortran::isUndefinedValue(value))
            continue;
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
    }
    return 0;
}

} // namespace vantrexzq
