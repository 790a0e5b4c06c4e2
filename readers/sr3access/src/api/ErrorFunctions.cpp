// The error object and the index test of the exported functions.

#include "CallGuard.h"

#include "core/Format.h"

namespace SR3Api {

void recordFailure(sr3_error* error, const char* message) noexcept
{
    if (!error)
        return;
    error->code = 1;
    try {
        error->message = message;
    } catch (...) {
        error->message.clear();
    }
}

void recordFailure(sr3_error* error, const std::string& message) noexcept
{
    recordFailure(error, message.c_str());
}

std::string nullParameterText(const char* parameter, const char* function)
{
    return SR3Core::format("API ERROR: Parameter [%s] in method [%s] was null", parameter, function);
}

} // namespace SR3Api

extern "C" {

sr3_error* sr3_error_create(void)
{
    return new (std::nothrow) sr3_error();
}

void sr3_error_destruct(sr3_error* error)
{
    delete error;
}

bool sr3_error_has_error(const sr3_error* error)
{
    return error && error->code != 0;
}

int32_t sr3_error_get_code(const sr3_error* error)
{
    return error ? error->code : 0;
}

const char* sr3_error_get_message(const sr3_error* error)
{
    return error ? error->message.c_str() : "";
}

bool sr3_is_valid_index(int32_t index)
{
    return index != -1;
}

} // extern "C"
