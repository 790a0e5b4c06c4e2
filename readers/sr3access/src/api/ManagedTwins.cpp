// The CSharp_ twins of the exported functions for a managed binding,
// generated from the function table, and the callbacks the binding registers.

#include "CallGuard.h"

#include <atomic>

namespace {

std::atomic<sr3_exception_callback> exceptionCallback{nullptr};
std::atomic<sr3_string_callback> stringCallback{nullptr};
std::atomic<sr3_binding_exception_callback> bindingExceptionCallbacks[11];
std::atomic<sr3_binding_argument_callback> bindingArgumentCallbacks[3];

// True when the call failed; the registered exception callback hears of it.
bool reportFailure(const sr3_error* error)
{
    if (!error || error->code == 0)
        return false;
    if (const sr3_exception_callback callback = exceptionCallback.load())
        callback(error->message.c_str(), error->code);
    return true;
}

// false, 0 or null: what a twin returns for a failed call.
template <class T>
T nothing()
{
    return T();
}

char* managedString(const char* text)
{
    const sr3_string_callback callback = stringCallback.load();
    return callback ? callback(text) : nullptr;
}

} // namespace

extern "C" {

#define SR3_TWIN_ERR(ret, name, params, args, error)                                                                    \
    SR3ACCESS_EXPORT ret CSharp_##name params                                                                           \
    {                                                                                                                  \
        ret result = name args;                                                                                      \
        return reportFailure(error) ? nothing<ret>() : result;                                                                  \
    }
#define SR3_TWIN_ERRV(ret, name, params, args, error)                                                                   \
    SR3ACCESS_EXPORT ret CSharp_##name params                                                                           \
    {                                                                                                                  \
        name args;                                                                                                     \
        reportFailure(error);                                                                                          \
    }
#define SR3_TWIN_PLAIN(ret, name, params, args, error)                                                                  \
    SR3ACCESS_EXPORT ret CSharp_##name params                                                                           \
    {                                                                                                                  \
        return name args;                                                                                              \
    }
#define SR3_TWIN_OWN(ret, name, params, args, error)
#define SR3_FN(kind, ret, name, params, args, error) SR3_TWIN_##kind(ret, name, params, args, error)
#include <sr3access/sr3access.def>
#undef SR3_FN

sr3_file* CSharp_sr3_open_file(const char* path, int64_t timeout_seconds, sr3_error* error, sr3_store* store)
{
    sr3_file* file = sr3_open_file(path, timeout_seconds, error, store);
    if (!reportFailure(error))
        return file;
    // The binding never sees the handle of a failed open, so it goes here.
    sr3_close_file(file);
    return nullptr;
}

const char* CSharp_sr3_get_file_id(sr3_file* file, sr3_error* error)
{
    const char* id = sr3_get_file_id(file, error);
    char* managed = managedString(id);
    return reportFailure(error) ? nullptr : managed;
}

const char* CSharp_sr3_error_get_message(const sr3_error* error)
{
    return managedString(sr3_error_get_message(error));
}

void* CSharp_NULL_get(void)
{
    return nullptr;
}

void SR3ExceptionRegisterCallback(sr3_exception_callback callback)
{
    exceptionCallback = callback;
}

void SWIGRegisterStringCallback_SR3Reader(sr3_string_callback callback)
{
    stringCallback = callback;
}

void SWIGRegisterExceptionCallbacks_SR3Reader(
    sr3_binding_exception_callback application, sr3_binding_exception_callback arithmetic,
    sr3_binding_exception_callback divide_by_zero, sr3_binding_exception_callback index_out_of_range,
    sr3_binding_exception_callback invalid_cast, sr3_binding_exception_callback invalid_operation,
    sr3_binding_exception_callback io, sr3_binding_exception_callback null_reference,
    sr3_binding_exception_callback out_of_memory, sr3_binding_exception_callback overflow,
    sr3_binding_exception_callback system)
{
    const sr3_binding_exception_callback all[11] = {application,  arithmetic,      divide_by_zero, index_out_of_range,
                                                    invalid_cast, invalid_operation, io,          null_reference,
                                                    out_of_memory, overflow,       system};
    for (size_t i = 0; i < 11; ++i)
        bindingExceptionCallbacks[i] = all[i];
}

void SWIGRegisterExceptionArgumentCallbacks_SR3Reader(sr3_binding_argument_callback argument,
                                                      sr3_binding_argument_callback argument_null,
                                                      sr3_binding_argument_callback out_of_range)
{
    bindingArgumentCallbacks[0] = argument;
    bindingArgumentCallbacks[1] = argument_null;
    bindingArgumentCallbacks[2] = out_of_range;
}

} // extern "C"
