#pragma once
// The call guard of the exported functions: every failure, whatever is
// thrown, ends in the caller's error object; nothing leaves the function.

#include "Handles.h"
#include "core/Format.h"

#include <sr3access/core/Exceptions.h>

#include <exception>
#include <string>

namespace SR3Api {

// Replaces the object's entry with a failure; never throws.
inline void recordFailure(sr3_error* error, const char* message) noexcept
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

inline void recordFailure(sr3_error* error, const std::string& message) noexcept
{
    recordFailure(error, message.c_str());
}

// The null-argument text "API ERROR: Parameter [%s] in method [%s] was null".
inline std::string nullParameterText(const char* parameter, const char* function)
{
    return SR3Core::format("API ERROR: Parameter [%s] in method [%s] was null", parameter, function);
}

// True for a non-null pointer (the error object is left as it is); false for
// a null one, with the null-argument failure in the error object when given.
template <class P>
bool check_parameter(P pointer, const char* parameter, const char* function, sr3_error* error) noexcept
{
    if (pointer != nullptr)
        return true;
    if (error) {
        try {
            recordFailure(error, nullParameterText(parameter, function));
        } catch (...) {
            recordFailure(error, "Unknown internal error");
        }
    }
    return false;
}

// Runs `body`; true when it ran to its end. The error object is cleared first
// and holds the failure when the body throws.
template <class Body>
bool guarded_call(sr3_error* error, Body&& body) noexcept
{
    if (error) {
        error->code = 0;
        error->message.clear();
    }
    try {
        body();
        return true;
    } catch (const SR3Core::SR3ReadException& e) {
        try {
            recordFailure(error, std::string("SR3ReadException:") + e.what());
        } catch (...) {
            recordFailure(error, "Unknown internal error");
        }
    } catch (const SR3Core::SR3Exception& e) {
        recordFailure(error, e.what());
    } catch (const std::exception& e) {
        recordFailure(error, e.what());
    } catch (...) {
        recordFailure(error, "Unknown internal error");
    }
    return false;
}

// Inside a body: a pointer the body needs, refused with the null-argument
// text when it is null.
template <class P>
P need(P pointer, const char* parameter, const char* function)
{
    if (pointer == nullptr)
        throw SR3Core::SR3Exception(nullParameterText(parameter, function));
    return pointer;
}

} // namespace SR3Api
