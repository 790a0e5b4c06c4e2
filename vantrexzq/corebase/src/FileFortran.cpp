#include <zqcorebase/FileFortran.h>

#include <zqcorebase/LoaderErrors.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantrexzq {

namespace {

constexpr double emptyMinimum = 9.99e99;
constexpr double emptyMaximum = -9.99e99;
constexpr std::int64_t markerBytes = 4;

template <typename T>
bool readItems(FileAbstract& file, T* items, std::size_t count);

template <>
bool readItems(FileAbstract& file, std::int32_t* items, std::size_t count)
{
    return file.readInt32Array(items, count);
}

template <>
bool readItems(FileAbstract& file, float* items, std::size_t count)
{
    return file.readFloatArray(items, count);
}

template <>
bool readItems(FileAbstract& file, double* items, std::size_t count)
{
    return file.readDoubleArray(items, count);
}

template <typename T>
bool writeItems(FileAbstract& file, const T* items, std::size_t count);

template <>
bool writeItems(FileAbstract& file, const std::int32_t* items, std::size_t count)
{
    return file.writeInt32Array(items, count);
}

template <>
bool writeItems(FileAbstract& file, const float* items, std::size_t count)
{
    return file.writeFloatArray(items, count);
}

template <>
bool writeItems(FileAbstract& file, const double* items, std::size_t count)
{
    return file.writeDoubleArray(items, count);
}

} // namespace

FileFortran::FileFortran() = default;

FileFortran::~FileFortran()
{
    close();
}

int FileFortran::open(const std::string& path, const char* mode, bool showProgress)
{
    close();
    FileHandle file = openShared(path, mode, showProgress, ByteOrderBigEndian);
    if (!file)
        return CannotOpen;
    m_file = std::move(file);
    m_fileName = path;
    return Success;
}

int FileFortran::openReplacing(const std::string& path)
{
    close();
    auto file = std::make_shared<FileAbstract>(ByteOrderBigEndian, false);
    if (!file->openReplacing(path))
        return CannotOpen;
    m_file = std::move(file);
    m_fileName = path;
    return Success;
}

bool FileFortran::commit()
{
    if (!m_file)
        return false;
    const bool committed = m_file->commit();
    close();
    return committed;
}

void FileFortran::close()
{
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
}

bool FileFortran::isOpen() const
{
    return m_file != nullptr;
}

void FileFortran::rewind()
{
    if (m_file)
        rewindFile(m_file);
}

bool FileFortran::isEof() const
{
    return !m_file || m_file->isEof();
}

std::int64_t FileFortran::tell() const
{
    return m_file ? m_file->tell() : 0;
}

void FileFortran::seek(std::int64_t position)
{
    if (m_file)
        m_file->seek(position, FileAbstract::FromStart);
}

const FileHandle& FileFortran::file() const
{
    return m_file;
}

int FileFortran::getByteOrder() const
{
    return m_file ? m_file->getByteOrder() : ByteOrderBigEndian;
}

void FileFortran::setByteOrder(int byteOrder)
{
    if (m_file)
        m_file->setByteOrder(byteOrder);
}

const std::string& FileFortran::getFileName() const
{
    return m_fileName;
}

void FileFortran::setFileName(const std::string& name)
{
    m_fileName = name;
}

std::int32_t FileFortran::readRecordMarker()
{
    return m_file ? m_file->readInt32() : 0;
}

bool FileFortran::recordMarkerDiffers(std::int32_t expected)
{
    if (!m_file)
        return true;
    std::int32_t marker = 0;
    if (!m_file->readInt32Array(&marker, 1))
        return true;
    return marker != expected;
}

bool FileFortran::readLeadingMarker(std::int32_t& length)
{
    length = 0;
    if (!m_file || !m_file->readInt32Array(&length, 1))
        return false;
    // The data and the trailing marker must lie within the file.
    return length >= 0 && static_cast<std::int64_t>(length) + markerBytes <= m_file->remainingBytes();
}

bool FileFortran::readRecordOfItems(std::int64_t wanted, std::int64_t itemSize, std::int32_t& length,
                                    std::int64_t& items)
{
    if (!readLeadingMarker(length))
        return false;
    items = length / itemSize;
    return items <= wanted && items * itemSize == length;
}

template <typename Each>
int FileFortran::walkRecords(std::int64_t count, std::int64_t itemSize, Each&& each)
{
    std::int64_t n = 0;
    while (n < count) {
        std::int32_t length = 0;
        std::int64_t k = 0;
        if (!readRecordOfItems(count - n, itemSize, length, k) || !each(n, k))
            return BrokenRecord;
        n += k;
        if (recordMarkerDiffers(length))
            return BrokenRecord;
    }
    return Success;
}

template <typename T>
int FileFortran::readRecords(std::int64_t count, T* destination)
{
    if (count <= 0)
        return count == 0 ? Success : BrokenRecord;
    return walkRecords(count, static_cast<std::int64_t>(sizeof(T)), [&](std::int64_t first, std::int64_t k) {
        return readItems(*m_file, destination + first, static_cast<std::size_t>(k));
    });
}

template <typename T>
int FileFortran::readRecordsInto(std::int64_t count, std::vector<T>& destination)
{
    if (count < 0 || !m_file || !m_file->fitsInRemaining(count, static_cast<std::int64_t>(sizeof(T))))
        return BrokenRecord;
    destination.resize(static_cast<std::size_t>(count));
    return readRecords(count, destination.data());
}

int FileFortran::readIntRecords(std::int64_t count, std::int32_t* destination)
{
    return readRecords(count, destination);
}

int FileFortran::readFloatRecords(std::int64_t count, float* destination)
{
    return readRecords(count, destination);
}

int FileFortran::readDoubleRecords(std::int64_t count, double* destination)
{
    return readRecords(count, destination);
}

int FileFortran::readIntRecords(std::int64_t count, std::vector<std::int32_t>& destination)
{
    return readRecordsInto(count, destination);
}

int FileFortran::readFloatRecords(std::int64_t count, std::vector<float>& destination)
{
    return readRecordsInto(count, destination);
}

int FileFortran::readDoubleRecords(std::int64_t count, std::vector<double>& destination)
{
    return readRecordsInto(count, destination);
}

template <typename T>
int FileFortran::writeRecords(std::int64_t count, const T* source)
{
    if (count <= 0)
        return count == 0 ? Success : BrokenRecord;
    if (!m_file)
        return BrokenRecord;
    constexpr std::int64_t itemSize = static_cast<std::int64_t>(sizeof(T));
    for (std::int64_t n = 0; n < count;) {
        const std::int64_t k = std::min(count - n, itemsPerRecord);
        const std::int32_t length = static_cast<std::int32_t>(k * itemSize);
        if (!m_file->writeInt32(length) || !writeItems(*m_file, source + n, static_cast<std::size_t>(k)))
            return BrokenRecord;
        if (!m_file->writeInt32(length))
            return BrokenRecord;
        n += k;
    }
    return Success;
}

int FileFortran::writeIntRecords(std::int64_t count, const std::int32_t* source)
{
    return writeRecords(count, source);
}

int FileFortran::writeFloatRecords(std::int64_t count, const float* source)
{
    return writeRecords(count, source);
}

int FileFortran::writeDoubleRecords(std::int64_t count, const double* source)
{
    return writeRecords(count, source);
}

int FileFortran::skipRecords(int itemSize, std::int64_t count)
{
    if (count <= 0)
        return Success;
    if (itemSize <= 0)
        return BrokenRecord;
    std::int64_t n = 0;
    while (n < count) {
        std::int32_t length = 0;
        if (!readLeadingMarker(length))
            return BrokenRecord;
        const std::int64_t k = length / itemSize;
        if (k > count - n)
            return BrokenRecord;
        if (m_file->seek(length, FileAbstract::FromPosition) != 0)
            return BrokenRecord;
        n += k;
        if (recordMarkerDiffers(length))
            return BrokenRecord;
    }
    return Success;
}

int FileFortran::readDoubleRecordsAt(std::int64_t position, std::int64_t skip, std::int64_t count, double* destination)
{
    if (!m_file || position < 0 || skip < 0 || count < 0)
        return BrokenRecord;
    if (m_file->seek(position, FileAbstract::FromStart) != 0)
        return BrokenRecord;
    if (count == 0)
        return Success;
    std::int64_t before = 0;
    std::int64_t read = 0;
    while (read < count) {
        std::int32_t length = 0;
        if (!readLeadingMarker(length))
            return BrokenRecord;
        const std::int64_t end = before + length / 8;
        if (skip < end) {
            const std::int64_t first = std::max(skip, before);
            if (m_file->seek((first - before) * 8, FileAbstract::FromPosition) != 0)
                return BrokenRecord;
            const std::int64_t n = std::min(count - read, end - first);
            if (!m_file->readDoubleArray(destination + read, static_cast<std::size_t>(n)))
                return BrokenRecord;
            read += n;
            if (first + n == end) {
                // The rest of a record that is no whole number of items.
                if (m_file->seek(length - (end - before) * 8, FileAbstract::FromPosition) != 0
                    || recordMarkerDiffers(length))
                    return BrokenRecord;
            }
            before = end;
        } else {
            if (m_file->seek(length, FileAbstract::FromPosition) != 0 || recordMarkerDiffers(length))
                return BrokenRecord;
            before = end;
        }
    }
    return Success;
}

template <typename T>
int FileFortran::readRange(std::int64_t count, double& minimum, double& maximum)
{
    minimum = emptyMinimum;
    maximum = emptyMaximum;
    if (count <= 0)
        return Success;
    std::vector<T> scratch(static_cast<std::size_t>(std::min<std::int64_t>(count, itemsPerRecord)));
    return walkRecords(count, static_cast<std::int64_t>(sizeof(T)), [&](std::int64_t, std::int64_t k) {
        for (std::int64_t done = 0; done < k;) {
            const std::int64_t chunk = std::min<std::int64_t>(k - done, static_cast<std::int64_t>(scratch.size()));
            if (!readItems(*m_file, scratch.data(), static_cast<std::size_t>(chunk)))
                return false;
            for (std::int64_t i = 0; i < chunk; ++i) {
                const double value = static_cast<double>(scratch[static_cast<std::size_t>(i)]);
                if (isUndefinedValue(value))
                    continue;
                minimum = std::min(minimum, value);
                maximum = std::max(maximum, value);
            }
            done += chunk;
        }
        return true;
    });
}

int FileFortran::readIntRange(std::int64_t count, double& minimum, double& maximum)
{
    return readRange<std::int32_t>(count, minimum, maximum);
}

int FileFortran::readFloatRange(std::int64_t count, double& minimum, double& maximum)
{
    return readRange<float>(count, minimum, maximum);
}

int FileFortran::readDoubleRange(std::int64_t count, double& minimum, double& maximum)
{
    return readRange<double>(count, minimum, maximum);
}

int FileFortran::readStringRecord(std::string& text)
{
    std::int32_t length = 0;
    if (!readLeadingMarker(length))
        return BrokenRecord;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!m_file->readBytes(bytes.data(), bytes.size()))
        return BrokenRecord;
    text.assign(bytes.c_str());
    return recordMarkerDiffers(length) ? BrokenRecord : Success;
}

bool FileFortran::isUndefinedValue(double value)
{
    return std::fabs(static_cast<float>(value) + 999999.0f) < 0.05f;
}

} // namespace vantrexzq
