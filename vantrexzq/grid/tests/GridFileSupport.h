// Temporary folders and hand-made file bytes for the grid-file tests.
#pragma once

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace gridtest {

// A fresh folder removed with everything in it at the end of the scope.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zqgrid-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void touch(const std::string& path)
{
    writeBytes(path, "x");
}

// Sets the file's modification time to the given seconds since the epoch.
inline void setModificationTime(const std::string& path, long seconds)
{
    const auto time = std::filesystem::file_time_type::clock::now()
                      - std::chrono::seconds(std::time(nullptr) - seconds);
    std::filesystem::last_write_time(path, time);
}

// Builds file contents value by value in one byte order.
class Bytes {
public:
    explicit Bytes(bool bigEndian = false) : m_big(bigEndian) {}

    Bytes& i32(std::int32_t value) { return raw(&value, 4); }
    Bytes& i64(std::int64_t value) { return raw(&value, 8); }
    Bytes& f32(float value) { return raw(&value, 4); }
    Bytes& f64(double value) { return raw(&value, 8); }
    // The text's bytes, NUL-padded (or cut) to width; width 0: as it is.
    Bytes& text(const std::string& value, std::size_t width = 0)
    {
        std::string field = value;
        if (width)
            field.resize(width, '\0');
        m_bytes += field;
        return *this;
    }
    const std::string& str() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }

private:
    Bytes& raw(const void* value, std::size_t n)
    {
        char buffer[8];
        std::memcpy(buffer, value, n);
        if (m_big)
            for (std::size_t i = 0; i < n / 2; ++i)
                std::swap(buffer[i], buffer[n - 1 - i]);
        m_bytes.append(buffer, n);
        return *this;
    }

    bool m_big;
    std::string m_bytes;
};

inline int byteOrderCode(bool bigEndian)
{
    return bigEndian ? vantrexzq::ByteOrderBigEndian : vantrexzq::ByteOrderLittleEndian;
}

} // namespace gridtest
