// The error object and the index test of the exported functions.

#include "CallGuard.h"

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
