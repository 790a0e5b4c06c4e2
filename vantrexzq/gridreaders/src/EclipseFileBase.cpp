#include <zqgridreaders/EclipseFileBase.h>

#include <zqcorebase/ByteSwap.h>
#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

namespace vantrexzq {

namespace {

constexpr double emptyMinimum = 9.99e99;
constexpr double emptyMaximum = -9.99e99;
constexpr std::int32_t headerLength = 16;

std::int64_t secondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int32_t fromFileOrder(std::int32_t value, const FileAbstract& file)
{
    return file.needsSwap() ? byteSwappedValue(value) : value;
}

bool readItems(FileAbstract& file, float* items, std::size_t count)
{
    return file.readFloatArray(items, count);
}

bool readItems(FileAbstract& file, std::int32_t* items, std::size_t count)
{
    return file.readInt32Array(items, count);
}

} // namespace

EclipseFileBase::EclipseFileBase()
    : m_startTime(secondsNow())
{
}

EclipseFileBase::~EclipseFileBase() = default;

// ---- files -------------------------------------------------------------------------

void EclipseFileBase::detectByteOrder()
{
    if (!file())
        return;
    rewind();
    file()->setByteOrder(ByteOrderLittleEndian);
    if (file()->readInt32() != headerLength)
        file()->setByteOrder(ByteOrderBigEndian);
    rewind();
}

int EclipseFileBase::openForReading(const std::string& path, int kind, bool showProgress)
{
    if (const int code = open(path, "rb", showProgress))
        return code;
    detectByteOrder();
    if (checkFileKind(kind))
        return Ok;
    close();
    setFileName(std::string());
    return WrongKind;
}

int EclipseFileBase::openWithByteOrder(const std::string& path, int byteOrder, bool showProgress)
{
    if (const int code = open(path, "rb", showProgress))
        return code;
    setByteOrder(byteOrder);
    return Ok;
}

int EclipseFileBase::openForWriting(const std::string& path, int byteOrder)
{
    m_writing = false;
    if (const int code = openReplacing(path))
        return code;
    setByteOrder(byteOrder);
    m_writing = true;
    return Ok;
}

int EclipseFileBase::finishWriting()
{
    if (!m_writing)
        return WriteFailed;
    m_writing = false;
    return commit() ? Ok : WriteFailed;
}

bool EclipseFileBase::isBinaryKeywordFile(const std::string& path)
{
    FileAbstract probe;
    if (!probe.open(path, "rb"))
        return false;
    std::int32_t first = 0;
    if (!probe.readBytes(&first, sizeof first))
        return false;
    return first == headerLength || byteSwappedValue(first) == headerLength;
}

void EclipseFileBase::resetTimer()
{
    m_startTime = secondsNow();
}

std::int64_t EclipseFileBase::elapsedSeconds() const
{
    return secondsNow() - m_startTime;
}

// ---- headers -------------------------------------------------------------------------

int EclipseFileBase::keywordCode(std::string_view name)
{
    return eclipseKeywordCode(name);
}

int EclipseFileBase::typeCode(std::string_view text, int& code)
{
    std::int64_t width = m_characterWidth;
    if (!eclipseTypeCode(text, code, width))
        return BadRecord;
    m_characterWidth = width;
    return Ok;
}

int EclipseFileBase::kindAccepts(int kind, int code, std::int64_t count)
{
    return eclipseKindAccepts(kind, code, count);
}

int EclipseFileBase::readRecordHeader(int& code, std::int32_t& count, int& type, std::string* name)
{
    code = EclNoHeader;
    count = 0;
    type = EclNoType;
    const FileHandle& handle = file();
    if (!handle)
        return Ok;
    std::int32_t length = 0;
    if (!handle->readInt32Array(&length, 1) || length <= 0)
        return Ok;
    if (handle->isEof())
        return Ok;
    if (length != headerLength)
        return BadRecord;
    // Name, count, type and the trailing length in one read.
    char record[20];
    if (!handle->readBytes(record, sizeof record))
        return BadRecord;
    char* zero = static_cast<char*>(std::memchr(record, '\0', 8));
    if (zero)
        std::fill(zero, record + 8, ' ');
    const std::string_view keyword(record, 8);
    if (name)
        name->assign(keyword);
    code = eclipseKeywordCode(keyword);
    std::int32_t value = 0;
    std::memcpy(&value, record + 8, 4);
    count = fromFileOrder(value, *handle);
    int result = typeCode(std::string_view(record + 12, 4), type);
    std::memcpy(&value, record + 16, 4);
    if (fromFileOrder(value, *handle) != headerLength)
        result = BadRecord;
    return result;
}

bool EclipseFileBase::checkFileKind(int kind)
{
    if (!file())
        return false;
    rewind();
    int code = EclNoHeader;
    std::int32_t count = 0;
    int type = EclNoType;
    std::string name;
    const int result = readRecordHeader(code, count, type, &name);
    rewind();
    if (result != Ok || code == EclNoHeader)
        return false;
    return isPerformanceKeyword(name) || kindAccepts(kind, code, count) == 0;
}

int EclipseFileBase::writeRecordHeader(std::int32_t count, int type, std::string_view name, std::int64_t width)
{
    char typeText[4];
    if (!file() || !eclipseTypeText(type, width, typeText))
        return WriteFailed;
    char padded[8];
    std::fill(padded, padded + 8, ' ');
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), 8), padded);
    FileAbstract& out = *file();
    const bool written = out.writeInt32(headerLength) && out.writeBytes(padded, 8) && out.writeInt32(count)
        && out.writeBytes(typeText, 4) && out.writeInt32(headerLength);
    return written ? Ok : WriteFailed;
}

// ---- data after a header ----------------------------------------------------------------

bool EclipseFileBase::readLength(std::int32_t& length)
{
    length = 0;
    const FileHandle& handle = file();
    if (!handle || !handle->readInt32Array(&length, 1))
        return false;
    return length >= 0 && static_cast<std::int64_t>(length) + 4 <= handle->remainingBytes();
}

int EclipseFileBase::skipData(std::int32_t count, int type)
{
    if (count <= 0)
        return Ok;
    const std::int64_t size = eclipseElementSize(type, m_characterWidth);
    if (size <= 0)
        return BadRecord;
    return skipRecords(static_cast<int>(size), count);
}

int EclipseFileBase::readStrings(std::int32_t count, std::int64_t width, std::vector<std::string>& strings)
{
    if (count <= 0) {
        strings.clear();
        return Ok;
    }
    if (width <= 0)
        return BadRecord;
    std::vector<std::string> collected;
    collected.reserve(static_cast<std::size_t>(
        std::min<std::int64_t>(count, file() ? file()->remainingBytes() / width + 1 : 0)));
    std::string payload;
    while (static_cast<std::int64_t>(collected.size()) < count) {
        std::int32_t length = 0;
        if (!readLength(length) || length % width != 0)
            return BadRecord;
        payload.resize(static_cast<std::size_t>(length));
        if (!file()->readBytes(payload.data(), payload.size()))
            return BadRecord;
        for (std::int64_t at = 0; at < length; at += width)
            collected.emplace_back(payload, static_cast<std::size_t>(at), static_cast<std::size_t>(width));
        if (recordMarkerDiffers(length))
            return BadRecord;
        if (length == 0 && file()->isEof())
            return BadRecord;
    }
    strings.swap(collected);
    return Ok;
}

int EclipseFileBase::readStringsOfType(std::int32_t count, int type, std::vector<std::string>& strings)
{
    return readStrings(count, type == EclCharN ? m_characterWidth : 8, strings);
}

int EclipseFileBase::readLgrName(std::int32_t count, int type, std::string& name, std::string& parent)
{
    parent = "GLOBAL";
    std::vector<std::string> strings;
    const int result = readStringsOfType(count, type, strings);
    if (result != Ok)
        return result;
    constexpr std::string_view blanks = " \t\r\n";
    if (!strings.empty())
        name = trimmedCopy(strings[0], blanks);
    if (count >= 2 && strings.size() >= 2)
        parent = trimmedCopy(strings[1], blanks);
    return Ok;
}

int EclipseFileBase::readWords(std::int32_t count, char* words)
{
    return readBytes(static_cast<std::int64_t>(std::max(count, 0)) * 8, words) == Ok ? Ok : BadRecord;
}

int EclipseFileBase::readBytes(std::int64_t byteCount, char* bytes)
{
    std::int64_t done = 0;
    while (done < byteCount) {
        std::int32_t length = 0;
        if (!readLength(length) || length > byteCount - done)
            return BadRecord;
        if (!file()->readBytes(bytes + done, static_cast<std::size_t>(length)))
            return BadRecord;
        done += length;
        if (recordMarkerDiffers(length))
            return BadRecord;
        if (length == 0 && file()->isEof())
            return BadRecord;
    }
    return Ok;
}

int EclipseFileBase::copyRecord(std::int32_t count, int type, std::string_view name, EclipseFileBase& target)
{
    if (const int code = target.writeRecordHeader(count, type, name, 0))
        return code;
    if (count <= 0)
        return Ok;
    switch (type) {
    case EclInte:
    case EclLogi: {
        std::vector<std::int32_t> values;
        if (const int code = readIntRecords(count, values))
            return code;
        return target.writeIntRecords(count, values.data()) == Ok ? Ok : WriteFailed;
    }
    case EclReal: {
        std::vector<float> values;
        if (const int code = readFloatRecords(count, values))
            return code;
        return target.writeFloatRecords(count, values.data()) == Ok ? Ok : WriteFailed;
    }
    case EclDoub: {
        std::vector<double> values;
        if (const int code = readDoubleRecords(count, values))
            return code;
        return target.writeDoubleRecords(count, values.data()) == Ok ? Ok : WriteFailed;
    }
    case EclChar: {
        if (!file() || !file()->fitsInRemaining(count, 8))
            return BadRecord;
        std::vector<char> words(static_cast<std::size_t>(count) * 8);
        if (const int code = readWords(count, words.data()))
            return code;
        return target.writeWords(count, words.data());
    }
    case EclMess:
        return BadRecord;
    default:
        return WriteFailed;
    }
}

int EclipseFileBase::copyIntRecord(int nameCode, std::int32_t count, FileAbstract& target)
{
    std::vector<std::int32_t> values;
    const int code = readIntRecords(count, values);
    if (code == Ok) {
        target.writeInt32(nameCode);
        target.writeInt32(count);
        target.writeInt32Array(values.data(), values.size());
    }
    return code;
}

int EclipseFileBase::writeWords(std::int64_t count, const char* words)
{
    if (!file())
        return WriteFailed;
    FileAbstract& out = *file();
    for (std::int64_t done = 0; done < count;) {
        const std::int64_t n = std::min(count - done, wordsPerRecord);
        const auto length = static_cast<std::int32_t>(n * 8);
        if (!out.writeInt32(length) || !out.writeBytes(words + done * 8, static_cast<std::size_t>(length))
            || !out.writeInt32(length))
            return WriteFailed;
        done += n;
    }
    return Ok;
}

int EclipseFileBase::writeStrings(std::string_view name, std::int32_t count, int type,
                                  const std::vector<std::string>& strings)
{
    if (!file() || count < 0 || static_cast<std::size_t>(count) > strings.size())
        return WriteFailed;
    std::int64_t width = 8;
    if (type == EclCharN) {
        for (std::int32_t i = 0; i < count; ++i)
            width = std::max<std::int64_t>(width, static_cast<std::int64_t>(strings[static_cast<std::size_t>(i)].size()));
    }
    const std::int64_t perRecord = wordsPerRecord;
    if (const int code = writeRecordHeader(count, type, name, width))
        return code;
    FileAbstract& out = *file();
    std::string record;
    for (std::int64_t done = 0; done < count;) {
        const std::int64_t n = std::min<std::int64_t>(count - done, perRecord);
        record.clear();
        for (std::int64_t i = 0; i < n; ++i) {
            std::string element = strings[static_cast<std::size_t>(done + i)].substr(0, static_cast<std::size_t>(width));
            element.resize(static_cast<std::size_t>(width), ' ');
            record += element;
        }
        const auto length = static_cast<std::int32_t>(record.size());
        const bool ok = out.writeInt32(length) && out.writeBytes(record.data(), record.size());
        if (!out.writeInt32(length) || !ok)
            return WriteFailed;
        done += n;
    }
    return Ok;
}

int EclipseFileBase::writeIntKeyword(std::string_view name, const std::vector<std::int32_t>& values, int type)
{
    const auto count = static_cast<std::int32_t>(values.size());
    if (const int code = writeRecordHeader(count, type, name, 0))
        return code;
    return writeIntRecords(count, values.data()) == Ok ? Ok : WriteFailed;
}

int EclipseFileBase::writeFloatKeyword(std::string_view name, const std::vector<float>& values)
{
    const auto count = static_cast<std::int32_t>(values.size());
    if (const int code = writeRecordHeader(count, EclReal, name, 0))
        return code;
    return writeFloatRecords(count, values.data()) == Ok ? Ok : WriteFailed;
}

int EclipseFileBase::writeDoubleKeyword(std::string_view name, const std::vector<double>& values)
{
    const auto count = static_cast<std::int32_t>(values.size());
    if (const int code = writeRecordHeader(count, EclDoub, name, 0))
        return code;
    return writeDoubleRecords(count, values.data()) == Ok ? Ok : WriteFailed;
}

int EclipseFileBase::writeMessKeyword(std::string_view name)
{
    return writeRecordHeader(0, EclMess, name, 0);
}

int EclipseFileBase::writeBytes(std::int64_t count, const char* bytes)
{
    if (!file())
        return BadRecord;
    FileAbstract& out = *file();
    for (std::int64_t done = 0; done < count;) {
        const std::int64_t n = std::min(count - done, bytesPerRecord);
        const auto length = static_cast<std::int32_t>(n);
        if (!out.writeInt32(length) || !out.writeBytes(bytes + done, static_cast<std::size_t>(n))
            || !out.writeInt32(length))
            return BadRecord;
        done += n;
    }
    return Ok;
}

void EclipseFileBase::dumpIntRecord(FileAbstract& text, std::string_view name, std::int32_t count, int perLine,
                                    int linesPerGroup)
{
    // Only as many values as the file can hold are printed.
    const std::int64_t fitting = file() ? file()->remainingBytes() / 4 : 0;
    const std::int32_t shown = static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, fitting));
    std::vector<std::int32_t> values(static_cast<std::size_t>(shown), 0);
    if (shown > 0 && readIntRecords(shown, values.data()) != Ok)
        std::fill(values.begin(), values.end(), 0);
    char line[64];
    std::snprintf(line, sizeof line, ", %d, INT\n", count);
    writeFileString(std::string(name) + line, text);
    perLine = std::max(perLine, 1);
    std::int64_t lines = 0;
    for (std::int32_t i = 0; i < shown; ++i) {
        const bool endsLine = (i + 1) % perLine == 0;
        std::snprintf(line, sizeof line, "%d %s", values[static_cast<std::size_t>(i)], endsLine ? "\n" : ", ");
        writeFileString(line, text);
        if (endsLine && linesPerGroup > 0 && ++lines % linesPerGroup == 0)
            writeFileString("\n", text);
    }
}

template <typename T>
int EclipseFileBase::readRanges(std::int32_t count, double& min1, double& max1, double& min2, double& max2)
{
    min1 = min2 = emptyMinimum;
    max1 = max2 = emptyMaximum;
    const std::int64_t half = count / 2;
    std::vector<T> values;
    std::int64_t position = 0;
    while (position < count) {
        std::int32_t length = 0;
        if (!readLength(length) || length % 4 != 0 || length / 4 > count - position)
            return BadRecord;
        const std::int64_t n = length / 4;
        values.resize(static_cast<std::size_t>(n));
        if (n > 0 && !readItems(*file(), values.data(), values.size()))
            return BadRecord;
        for (const T item : values) {
            const double value = static_cast<double>(item);
            if (!isUndefinedValue(value)) {
                double& low = position < half ? min1 : min2;
                double& high = position < half ? max1 : max2;
                low = std::min(low, value);
                high = std::max(high, value);
            }
            ++position;
        }
        if (recordMarkerDiffers(length))
            return BadRecord;
        if (n == 0 && file()->isEof())
            return BadRecord;
    }
    return Ok;
}

int EclipseFileBase::readFloatRanges(std::int32_t count, double& min1, double& max1, double& min2, double& max2)
{
    return readRanges<float>(count, min1, max1, min2, max2);
}

int EclipseFileBase::readIntRanges(std::int32_t count, double& min1, double& max1, double& min2, double& max2)
{
    return readRanges<std::int32_t>(count, min1, max1, min2, max2);
}

} // namespace vantrexzq
