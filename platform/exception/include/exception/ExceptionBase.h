#pragma once
// Base of the exceptions the SDK libraries throw: a message, an optional
// cause, and a stack trace captured where the exception was built.

#include <exception/exception_export.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace vantrex {

class EXCEPTION_EXPORT ExceptionBase : public std::exception {
public:
    ExceptionBase();
    // captureTrace: record the call stack at construction, so that
    // printStackTrace can show where the failure was raised.
    ExceptionBase(const std::string& message, bool captureTrace);
    ExceptionBase(const std::string& message, bool captureTrace, const ExceptionBase& cause);
    ExceptionBase(const ExceptionBase& other);
    ExceptionBase& operator=(const ExceptionBase& other);
    ~ExceptionBase() override;

    const char* what() const noexcept override;
    virtual const ExceptionBase* cause() const;
    virtual const std::string& message() const;
    virtual void printStackTrace(std::FILE* stream) const;
    virtual void printStackTrace() const;

private:
    std::string message_;
    std::string trace_;
    std::shared_ptr<const ExceptionBase> cause_;
};

// Thrown when a caller hands over an argument the callee cannot use.
class EXCEPTION_EXPORT InvalidArgumentException : public ExceptionBase {
public:
    InvalidArgumentException() = default;
    explicit InvalidArgumentException(const std::string& message, bool captureTrace = false)
        : ExceptionBase(message, captureTrace) {}
};

} // namespace vantrex
