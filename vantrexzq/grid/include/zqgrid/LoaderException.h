#pragma once
// The failure of a grid or data loader: a result code, and for code 32 a
// message with the file it concerns. The full message is the message
// followed by "\nFile: " and the file name.

#include <zqgrid/zqgrid_export.h>

#include <stdexcept>
#include <string>

namespace vantrexzq {

class ZQGRID_EXPORT LoaderException : public std::exception {
public:
    static constexpr int kMessageCode = 32;

    explicit LoaderException(int code);
    LoaderException(const std::string& fileName, const std::string& message);
    ~LoaderException() override;

    int getCode() const { return code; }
    const std::string& getFileName() const { return fileName; }
    const std::string& getMessage() const { return message; }
    // The message and "\nFile: <file name>".
    std::string getFullMessage() const;
    const char* what() const noexcept override { return fullMessage.c_str(); }

private:
    int code;
    std::string fileName;
    std::string message;
    std::string fullMessage;
};

} // namespace vantrexzq
