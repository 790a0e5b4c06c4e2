#include <zqgrid/LoaderException.h>

namespace vantrexzq {

LoaderException::LoaderException(int resultCode) : code(resultCode), fullMessage(getFullMessage()) {}

LoaderException::LoaderException(const std::string& file, const std::string& text)
    : code(kMessageCode), fileName(file), message(text), fullMessage(getFullMessage())
{
}

LoaderException::~LoaderException() = default;

std::string LoaderException::getFullMessage() const
{
    return message + "\nFile: " + fileName;
}

} // namespace vantrexzq
