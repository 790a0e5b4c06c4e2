#pragma once
// The exception a grid reader throws to abandon a load: a load status code
// (LoaderErrors.h) and, for a reader's own failure, a message and the file
// concerned (the code is then 32). The grid types' load steps catch it and
// turn it into their status code.

#include <zqgrid/zqgrid_export.h>

#include <exception>
#include <string>

namespace vantrexzq {

class ZQGRID_EXPORT LoaderException : public std::exception {
public:
    static constexpr int kMessageCode = 32;

    explicit LoaderException(int code);
    LoaderException(const std::string& fileName, const std::string& message);
    ~LoaderException() override;

    // "Unknown exception": callers show fullMessage.
    const char* what() const noexcept override;
    int code() const { return m_code; }
    const std::string& fileName() const { return m_fileName; }
    const std::string& message() const { return m_message; }
    // The message followed by "\nFile: " and the file name (a "%1%" in the
    // message takes the file name too).
    std::string fullMessage() const;

private:
    int m_code;
    std::string m_fileName;
    std::string m_message;
};

} // namespace vantrexzq
