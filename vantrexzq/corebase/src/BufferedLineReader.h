#pragma once
// Lines of a file read through one large buffer: no copy per line, lines of
// any length (the buffer grows to hold the longest). At least
// linePadding readable bytes follow every line handed out, so that scanners
// may load whole words at its end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrexzq::detail {

class BufferedLineReader {
public:
    static constexpr std::size_t linePadding = 16;

    BufferedLineReader() = default;
    BufferedLineReader(const BufferedLineReader&) = delete;
    BufferedLineReader& operator=(const BufferedLineReader&) = delete;
    ~BufferedLineReader();

    bool open(const std::string& path);
    // False when closing failed.
    bool close();
    bool isOpen() const;
    // Byte position of the next line.
    std::int64_t tell() const;
    bool seek(std::int64_t position);

    // The bytes up to the next line feed (which is consumed, not returned).
    // metEnd tells that the end of the file came first: the line is then
    // the rest of the file, possibly empty. False only when the file is not
    // open. The view is valid until the next call.
    bool nextLine(std::string_view& line, bool& metEnd);

private:
    // Moves the unread bytes to the front, grows the buffer when full and
    // reads more; sets m_exhausted at the end of the file or on an error.
    void fill();
    // The bytes the buffer holds; its vector has linePadding more.
    std::size_t capacity() const { return m_buffer.size() - linePadding; }

    int m_fd = -1;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    std::int64_t m_bufferOffset = 0;
    bool m_exhausted = false;
};


} // namespace vantrexzq::detail
