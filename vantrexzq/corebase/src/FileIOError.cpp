#include <zqcorebase/FileIOError.h>

#include <zqcorebase/FileMessages.h>
#include <zqcorebase/LoaderErrors.h>

namespace vantrexzq {

FileIOError::FileIOError()
    : m_code(noCode)
{
}

FileIOError::FileIOError(const std::string& message)
    : m_code(noCode)
    , m_message(message)
{
}

FileIOError::FileIOError(int code)
    : m_code(code)
{
}

FileIOError::FileIOError(int code, const std::string& message)
    : m_code(code)
    , m_message(message)
{
    if (code == customMessageCode)
        setLoaderReaderMessage(message);
}

FileIOError::~FileIOError() = default;

void FileIOError::composeMessage() const
{
    if (m_message.empty())
        m_message = loaderErrorMessage(m_code);
    if (m_message.empty())
        m_message = "Error during file read.";
}

const char* FileIOError::what() const noexcept
{
    try {
        composeMessage();
    } catch (...) {
        return "Error during file read.";
    }
    return m_message.c_str();
}

void FileIOError::report() const
{
    composeMessage();
    showFileMessage(FileMessageInformation, m_message);
}

int FileIOError::code() const
{
    return m_code;
}

const std::string& FileIOError::message() const
{
    return m_message;
}

std::string FileIOError::customMessage()
{
    return loaderReaderMessage();
}

VDBError::VDBError(int code)
    : FileIOError(code)
{
}

VDBError::VDBError(int code, const std::string& message)
    : FileIOError(code, message)
{
}

VDBError::VDBError(const std::string& message)
    : FileIOError(message)
{
}

VDBError::~VDBError() = default;

} // namespace vantrexzq
