// Sequential unformatted records written byte by byte, in either byte
// order, for fixtures of formats that have no public samples.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace xyreaderstest {

class RecordWriter {
public:
    explicit RecordWriter(bool bigEndian = true) : m_bigEndian(bigEndian) {}

    // One record: its length, the payload, its length again.
    RecordWriter& record(const std::string& payload)
    {
        const std::string length = i32(static_cast<std::int32_t>(payload.size()));
        m_bytes += length + payload + length;
        return *this;
    }

    std::string i32(std::int32_t value) const { return ordered(&value, 4); }
    std::string f32(float value) const { return ordered(&value, 4); }
    std::string f64(double value) const { return ordered(&value, 8); }
    // The text cut or blank-padded to the width.
    static std::string text(const std::string& value, std::size_t width)
    {
        std::string padded = value.substr(0, width);
        padded.resize(width, ' ');
        return padded;
    }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string ordered(const void* value, std::size_t size) const
    {
        std::string bytes(static_cast<const char*>(value), size);
        const std::uint16_t probe = 1;
        const bool littleMachine = *reinterpret_cast<const unsigned char*>(&probe) == 1;
        if (littleMachine == m_bigEndian)
            bytes.assign(bytes.rbegin(), bytes.rend());
        return bytes;
    }

    bool m_bigEndian;
    std::string m_bytes;
};

} // namespace xyreaderstest
