#pragma once
// Whole records of sequential unformatted files (a 4-byte length before and
// after the payload, in the file's byte order) for the readers that take
// records apart themselves (VIP plot files, SENSOR output): one record read
// into memory with its lengths checked against each other and against the
// file, and the typed items of a payload.

#include <zqcorebase/ByteSwap.h>
#include <zqcorebase/FileAbstract.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace vantrexzq::xyreaders {

enum class RecordRead {
    Ok,
    // No further record: the end of the file.
    End,
    // A length outside [minimum, maximum] or beyond the file, a short read,
    // or a closing length that differs.
    Broken,
};

// The next record's payload, of minimum to maximum bytes.
inline RecordRead readRecord(FileAbstract& file, std::string& payload, std::int64_t minimum, std::int64_t maximum)
{
    payload.clear();
    std::int32_t length = 0;
    if (file.remainingBytes() < 4)
        return file.remainingBytes() == 0 ? RecordRead::End : RecordRead::Broken;
    if (!file.readInt32Array(&length, 1))
        return RecordRead::Broken;
    if (length < minimum || length > maximum || !file.fitsInRemaining(static_cast<std::int64_t>(length) + 4, 1))
        return RecordRead::Broken;
    payload.resize(static_cast<std::size_t>(length));
    if (length > 0 && !file.readBytes(payload.data(), payload.size()))
        return RecordRead::Broken;
    std::int32_t closing = 0;
    if (!file.readInt32Array(&closing, 1) || closing != length)
        return RecordRead::Broken;
    return RecordRead::Ok;
}

// Item n of the payload as a value of the file's byte order (the caller
// keeps n within the payload).
template <typename T>
T itemAt(const std::string& payload, std::size_t offset, const FileAbstract& file)
{
    T value{};
    std::memcpy(&value, payload.data() + offset, sizeof value);
    return file.needsSwap() ? byteSwappedValue(value) : value;
}

} // namespace vantrexzq::xyreaders
