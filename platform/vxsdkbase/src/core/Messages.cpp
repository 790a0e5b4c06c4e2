#include "core/Messages.h"

#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Enums.h"

#include <cstdio>
#include <exception>

namespace vx {

void setLastError(const std::string &text)
{
    coreState().lastError = text;
}

const std::string &lastError()
{
    return coreState().lastError;
}

void clearLastError()
{
    coreState().lastError.clear();
}

bool failCall(const char *functionName, const std::string &what)
{
    setLastError(std::string(functionName) + ": " + what);
    return false;
}

void reportInternal(const std::string &text) noexcept
{
    std::fprintf(stderr, "vxsdkbase: %s\n", text.c_str());
    std::fflush(stderr);
}

void reportCurrentException(const char *functionName) noexcept
{
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception &e) {
        what = e.what();
    } catch (...) {
    }
    try {
        reportInternal(std::string(functionName) + ": " + what);
        setLastError(std::string(functionName) + " failed: " + what);
    } catch (...) {
    }
}

namespace {

bool isQuestion(MessageBoxType_e kind)
{
    return kind == MessageBoxType_Question || kind == MessageBoxType_YesNo ||
           kind == MessageBoxType_YesNoCancel || kind == MessageBoxType_WarningOkCancel;
}

const char *kindLabel(MessageBoxType_e kind)
{
    switch (kind) {
    case MessageBoxType_Error:
        return "Error";
    case MessageBoxType_Warning:
        return "Warning";
    case MessageBoxType_Information:
        return "Information";
    default:
        return "Question";
    }
}

void printMessage(const std::string &text, MessageBoxType_e kind)
{
    std::printf("%s: %s\n", kindLabel(kind), text.c_str());
    std::fflush(stdout);
}

} // namespace

bool messageBox(const std::string &text, MessageBoxType_e kind) noexcept
{
    try {
        if (coreState().batchMode) {
            if (kind == MessageBoxType_Error || kind == MessageBoxType_Warning)
                printMessage(text, kind);
            return !isQuestion(kind);
        }
        const auto reg = coreState().host.messageBox;
        if (!reg) {
            printMessage(text, kind);
            return !isQuestion(kind);
        }
        // The host's answer is checked as an integer: it may be none of the
        // replies.
        const MessageBoxReply_e reply = reg.fn(text.c_str(), kind, reg.client);
        const LgIndex_t answer = enumInteger(reply);
        return answer == MessageBoxReply_Yes || answer == MessageBoxReply_Ok;
    } catch (...) {
        reportCurrentException("message box callback");
        return false;
    }
}

} // namespace vx
