#pragma once
// The two exception types of the reader core. HDF5 library exceptions are
// converted into SR3Exception so that no HDF5 exception type leaves the core.

#include <sr3access/sr3access_export.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace H5 {
class Exception;
}

namespace SR3Core {

class SR3ACCESS_EXPORT SR3Exception : public std::exception {
public:
    explicit SR3Exception(std::string message, int32_t code = 0);
    // Message "HDF Error <stack texts> [<detail>] in function [<function>]"; the
    // HDF5 error stack is kept as context and printed on standard error.
    explicit SR3Exception(const H5::Exception& e);
    // Message "[<detail>] in function [<function>] file:<file> at line <line>\n".
    SR3Exception(const H5::Exception& e, const char* file, int line);
    SR3Exception(const SR3Exception& other);
    SR3Exception& operator=(const SR3Exception& other);
    // Clears HDF5's default error stack of the destroying thread.
    ~SR3Exception() override;

    const char* what() const noexcept override;
    const std::string& message() const { return message_; }
    const std::vector<std::string>& context() const { return context_; }
    int32_t code() const { return code_; }

private:
    std::string message_;
    std::vector<std::string> context_;
    int32_t code_ = 0;
};

// A conflict with a simulator that is still writing the file.
class SR3ACCESS_EXPORT SR3ReadException : public SR3Exception {
public:
    SR3ReadException(std::string message, int32_t kind);
    int32_t kind() const { return kind_; }

private:
    int32_t kind_ = 0;
};

} // namespace SR3Core
