#include <zqgrid/LoaderException.h>

#include <boost/format.hpp>

namespace vantrexzq {

LoaderException::LoaderException(int code) : m_code(code) {}

LoaderException::LoaderException(const std::string& fileName, const std::string& message)
    : m_code(kMessageCode), m_fileName(fileName), m_message(message)
{
}

LoaderException::~LoaderException() = default;

const char* LoaderException::what() const noexcept
{
    return "Unknown exception";
}

std::string LoaderException::fullMessage() const
{
    try {
        boost::format format(m_message + "\nFile: %1%");
        format.exceptions(boost::io::no_error_bits);
        format % m_fileName;
        return format.str();
    } catch (const std::exception&) {
        return m_message + "\nFile: " + m_fileName;
    }
}

} // namespace vantrexzq
