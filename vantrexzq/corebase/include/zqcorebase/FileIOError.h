#pragma once
// The exception of every file reader and writer: a status code (the loader
// codes of LoaderErrors.h; 255 when none is given) and a message. An empty
// message is filled from the code's text when it is asked for.

#include <zqcorebase/zqcorebase_export.h>

#include <exception>
#include <string>

namespace vantrexzq {

class ZQCOREBASE_EXPORT FileIOError : public std::exception {
public:
    static constexpr int noCode = 255;
    // The code whose text is the reader's own message (customMessage).
    static constexpr int customMessageCode = 24;

    FileIOError();
    explicit FileIOError(const std::string& message);
    explicit FileIOError(int code);
    // With code 24 the message also becomes the process-wide customMessage.
    FileIOError(int code, const std::string& message);
    ~FileIOError() override;

    // composeMessage, then the message.
    const char* what() const noexcept override;
    // An empty message becomes the text of the code (loaderErrorMessage, which
    // also adds and clears a pending detail; code 24 gives customMessage),
    // and "Error during file read." when that is empty too.
    void composeMessage() const;
    // composeMessage, then shows the message as information.
    void report() const;

    int code() const;
    // The message as composed so far (empty until composed when none was
    // given).
    const std::string& message() const;

    // The message shown for code 24: the reader message of LoaderErrors.h.
    static std::string customMessage();

private:
    int m_code;
    mutable std::string m_message;
};

// Thrown by the VDB readers; the same as FileIOError otherwise.
class ZQCOREBASE_EXPORT VDBError : public FileIOError {
public:
    explicit VDBError(int code);
    VDBError(int code, const std::string& message);
    explicit VDBError(const std::string& message);
    ~VDBError() override;
};

} // namespace vantrexzq
