#include "BufferedLineReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vantrexzq::detail {

namespace {

constexpr std::size_t initialBufferSize = 1u << 18;

} // namespace

BufferedLineReader::~BufferedLineReader()
{
    close();
}

bool BufferedLineReader::open(const std::string& path)
{
    close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    m_fd = fd;
    if (m_buffer.size() < initialBufferSize + linePadding)
        m_buffer.resize(initialBufferSize + linePadding);
    m_begin = m_end = 0;
    m_bufferOffset = 0;
    m_exhausted = false;
    return true;
}

bool BufferedLineReader::close()
{
    if (m_fd < 0)
        return true;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    m_begin = m_end = 0;
    m_bufferOffset = 0;
    m_exhausted = true;
    return closed;
}

bool BufferedLineReader::isOpen() const
{
    return m_fd >= 0;
}

std::int64_t BufferedLineReader::tell() const
{
    return m_fd < 0 ? 0 : m_bufferOffset + static_cast<std::int64_t>(m_begin);
}

bool BufferedLineReader::seek(std::int64_t position)
{
    if (m_fd < 0 || position < 0)
        return false;
    const std::int64_t bufferEnd = m_bufferOffset + static_cast<std::int64_t>(m_end);
    if (position >= m_bufferOffset && position <= bufferEnd) {
        m_begin = static_cast<std::size_t>(position - m_bufferOffset);
        return true;
    }
    if (::lseek(m_fd, static_cast<off_t>(position), SEEK_SET) < 0)
        return false;
    m_begin = m_end = 0;
    m_bufferOffset = position;
    m_exhausted = false;
    return true;
}

void BufferedLineReader::fill()
{
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_bufferOffset += static_cast<std::int64_t>(m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_end == capacity())
        m_buffer.resize(capacity() * 2 + linePadding);
    for (;;) {
        const ssize_t got = ::read(m_fd, m_buffer.data() + m_end, capacity() - m_end);
        if (got > 0) {
            m_end += static_cast<std::size_t>(got);
            return;
        }
        if (got < 0 && errno == EINTR)
            continue;
        m_exhausted = true;
        return;
    }
}

bool BufferedLineReader::nextLine(std::string_view& line, bool& metEnd)
{
    metEnd = false;
    if (m_fd < 0) {
        line = std::string_view();
        metEnd = true;
        return false;
    }
    std::size_t scanned = 0;
    for (;;) {
        const char* start = m_buffer.data() + m_begin;
        const std::size_t available = m_end - m_begin;
        if (const void* found = std::memchr(start + scanned, '\n', available - scanned)) {
            const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(found) - start);
            line = std::string_view(start, length);
            m_begin += length + 1;
            return true;
        }
        scanned = available;
        if (m_exhausted) {
            line = std::string_view(start, available);
            m_begin = m_end;
            metEnd = true;
            return true;
        }
        fill();
    }
}

} // namespace vantrexzq::detail
