#include <zqgridreaders/MorvaneFileInterfaces.h>

#include <zqcorebase/FileAscii.h>

namespace vantrexzq {

ZQAsciiFileInterface::~ZQAsciiFileInterface() = default;

ZQAsciiFile::ZQAsciiFile() : m_reader(std::make_unique<FileAscii>()) {}

ZQAsciiFile::~ZQAsciiFile() = default;

bool ZQAsciiFile::open(const std::string& path)
{
    return m_reader->open(path);
}

std::string ZQAsciiFile::path() const
{
    return m_reader->getFileName();
}

std::vector<float> ZQAsciiFile::readFloats(std::int64_t n)
{
    std::vector<float> values;
    if (!m_reader->readFloats(values, n, false))
        values.clear();
    return values;
}

void ZQAsciiFile::skipLines(std::int64_t n)
{
    if (n > 0)
        m_reader->skipLines(n);
}

std::int64_t ZQAsciiFile::tell() const
{
    return m_reader->isOpen() ? m_reader->tell() : 0;
}

void ZQAsciiFile::seek(std::int64_t position)
{
    if (m_reader->isOpen())
        m_reader->seek(position);
}

int ZQAsciiFile::lineNumber() const
{
    return m_reader->getLineCount();
}

} // namespace vantrexzq
