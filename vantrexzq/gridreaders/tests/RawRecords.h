#pragma once
// Hand-made record bytes for files the keyword writer would never write.

#include <cstdint>
#include <cstring>
#include <string>

namespace zqgridreaderstest {

inline std::string int32Bytes(std::int32_t value, bool bigEndian)
{
    std::string bytes(4, '\0');
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (bigEndian ? 8 * (3 - i) : 8 * i)) & 0xFF);
    return bytes;
}

inline std::string floatBytes(float value, bool bigEndian)
{
    std::int32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    return int32Bytes(bits, bigEndian);
}

// A record framed by its length (lengths of its own when given).
inline std::string record(const std::string& payload, bool bigEndian, std::int32_t leading = -1,
                          std::int32_t trailing = -1)
{
    const auto length = static_cast<std::int32_t>(payload.size());
    return int32Bytes(leading < 0 ? length : leading, bigEndian) + payload
        + int32Bytes(trailing < 0 ? length : trailing, bigEndian);
}

// A keyword header record of any name, count and type text.
inline std::string header(const std::string& name, std::int32_t count, const std::string& type, bool bigEndian)
{
    std::string padded = name;
    padded.resize(8, ' ');
    std::string typeText = type;
    typeText.resize(4, ' ');
    return record(padded + int32Bytes(count, bigEndian) + typeText, bigEndian);
}

inline std::string intRecord(std::initializer_list<std::int32_t> values, bool bigEndian)
{
    std::string payload;
    for (const std::int32_t v : values)
        payload += int32Bytes(v, bigEndian);
    return record(payload, bigEndian);
}

} // namespace zqgridreaderstest
