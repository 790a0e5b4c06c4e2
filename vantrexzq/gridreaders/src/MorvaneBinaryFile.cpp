#include <zqgridreaders/MorvaneFileInterfaces.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileFortran.h>

#include <algorithm>
#include <limits>

namespace vantrexzq {

ZQFileInterface::~ZQFileInterface() = default;

ZQBinaryFile::ZQBinaryFile() : m_reader(std::make_unique<FileFortran>()) {}

ZQBinaryFile::~ZQBinaryFile() = default;

int ZQBinaryFile::open(const std::string& path, const std::string& mode, bool flag)
{
    m_path = path;
    return m_reader->open(path, mode.c_str(), flag) == FileFortran::Success ? 0 : 1;
}

void ZQBinaryFile::close()
{
    m_reader->close();
}

bool ZQBinaryFile::atEnd() const
{
    const FileAbstract* handle = file();
    return !handle || handle->getPosition() >= handle->getSize() || handle->isEof();
}

FileAbstract* ZQBinaryFile::file() const
{
    return m_reader->file().get();
}

std::string ZQBinaryFile::path() const
{
    return m_path;
}

std::vector<std::int32_t> ZQBinaryFile::readInts(std::int64_t n, bool records)
{
    std::vector<std::int32_t> values;
    FileAbstract* handle = file();
    if (!handle || n <= 0 || !handle->fitsInRemaining(n, 4))
        return values;
    bool read = false;
    if (records) {
        read = m_reader->readIntRecords(n, values) == FileFortran::Success;
    } else {
        values.resize(static_cast<std::size_t>(n));
        read = handle->readInt32Array(values.data(), values.size());
    }
    if (!read)
        values.clear();
    return values;
}

bool ZQBinaryFile::readDoubles(double* buffer, std::int64_t n, bool records)
{
    FileAbstract* handle = file();
    if (!handle || n < 0)
        return false;
    return records ? m_reader->readDoubleRecords(n, buffer) == FileFortran::Success
                   : handle->readDoubleArray(buffer, static_cast<std::size_t>(n));
}

std::string ZQBinaryFile::readText(std::int64_t n)
{
    FileAbstract* handle = file();
    if (!handle || n <= 0)
        return std::string();
    // No more than the file holds is set aside; a short read gives nothing.
    std::string text(static_cast<std::size_t>(std::min(n, handle->remainingBytes())), '\0');
    const std::size_t read = handle->read(text.data(), 1, text.size());
    return static_cast<std::int64_t>(read) == n ? text : std::string();
}

std::string ZQBinaryFile::readTextRecord()
{
    const std::int64_t length = readMarker();
    if (length <= 0)
        return std::string();
    std::string text = readText(length);
    if (text.empty() || readMarker() != length)
        return std::string();
    return text;
}

std::int32_t ZQBinaryFile::readInt()
{
    FileAbstract* handle = file();
    return handle ? handle->readInt32() : 0;
}

double ZQBinaryFile::readDouble()
{
    FileAbstract* handle = file();
    double value = 0.0;
    if (!handle || !handle->readDoubleArray(&value, 1))
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

std::int64_t ZQBinaryFile::readMarker()
{
    return readInt();
}

bool ZQBinaryFile::markerDiffers(std::int32_t expected)
{
    return m_reader->recordMarkerDiffers(expected);
}

int ZQBinaryFile::skipRecords(int itemSize, std::int64_t count)
{
    return m_reader->skipRecords(itemSize, count);
}

int ZQBinaryFile::seek(std::int64_t offset, int origin)
{
    FileAbstract* handle = file();
    return handle ? handle->seek(offset, origin) : -1;
}

void ZQBinaryFile::rewind()
{
    if (file())
        rewindFile(m_reader->file());
}

void ZQBinaryFile::setByteOrder(int byteOrder)
{
    m_reader->setByteOrder(byteOrder);
}

int ZQBinaryFile::byteOrder() const
{
    return m_reader->getByteOrder();
}

std::int64_t ZQBinaryFile::position() const
{
    const FileAbstract* handle = file();
    return handle ? handle->tell() : 0;
}

void ZQBinaryFile::setPosition(std::int64_t position)
{
    if (FileAbstract* handle = file())
        handle->seek(position, FileAbstract::FromStart);
}

bool ZQBinaryFile::scanDoubleRange(std::int64_t n, double& minimum, double& maximum)
{
    return m_reader->readDoubleRange(n, minimum, maximum) == FileFortran::Success;
}

bool ZQBinaryFile::readDoublesAt(std::int64_t position, std::int64_t first, std::int64_t n, double* buffer)
{
    return m_reader->readDoubleRecordsAt(position, first, n, buffer) == FileFortran::Success;
}

} // namespace vantrexzq
