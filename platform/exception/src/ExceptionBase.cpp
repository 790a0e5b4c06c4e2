#include <exception/ExceptionBase.h>

#include <execinfo.h>

#include <cstdlib>

namespace vantrex {
namespace {

std::string captureStackTrace()
{
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    char** symbols = ::backtrace_symbols(frames, count);
    if (!symbols)
        return {};
    std::string trace;
    // Frame 0 is this function, frame 1 the constructor.
    for (int i = 2; i < count; ++i) {
        trace += "    at ";
        trace += symbols[i];
        trace += '\n';
    }
    std::free(symbols);
    return trace;
}

} // namespace

ExceptionBase::ExceptionBase() = default;

ExceptionBase::ExceptionBase(const std::string& message, bool captureTrace)
    : message_(message), trace_(captureTrace ? captureStackTrace() : std::string())
{
}

ExceptionBase::ExceptionBase(const std::string& message, bool captureTrace, const ExceptionBase& cause)
    : ExceptionBase(message, captureTrace)
{
    cause_ = std::make_shared<ExceptionBase>(cause);
}

ExceptionBase::ExceptionBase(const ExceptionBase& other) = default;
ExceptionBase& ExceptionBase::operator=(const ExceptionBase& other) = default;
ExceptionBase::~ExceptionBase() = default;

const char* ExceptionBase::what() const noexcept { return message_.c_str(); }

const ExceptionBase* ExceptionBase::cause() const { return cause_.get(); }

const std::string& ExceptionBase::message() const { return message_; }

void ExceptionBase::printStackTrace(std::FILE* stream) const
{
    if (!stream)
        return;
    std::fprintf(stream, "%s\n", message_.c_str());
    if (!trace_.empty())
        std::fputs(trace_.c_str(), stream);
    for (const ExceptionBase* c = cause(); c; c = c->cause()) {
        std::fprintf(stream, "Caused by: %s\n", c->message().c_str());
        if (!c->trace_.empty())
            std::fputs(c->trace_.c_str(), stream);
    }
}

void ExceptionBase::printStackTrace() const { printStackTrace(stderr); }

} // namespace vantrex
