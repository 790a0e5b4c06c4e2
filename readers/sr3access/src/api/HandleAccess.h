#pragma once
// What the function bodies take from their handles, refused with the
// null-argument text when a handle or what it holds is missing; and the
// hand-out of a list of time steps.

#include "CallGuard.h"

#include <sr3access/core/SR3File.h>

namespace SR3Api {

inline SR3Core::SR3File& fileOf(sr3_file* file, const char* function)
{
    return *need(need(file, "file", function)->file.get(), "file", function);
}

// One handler call per step, in list order.
template <class Steps>
void handSteps(const Steps& steps, sr3_int_handler handler, void* user_data)
{
    for (auto step : steps)
        handler(user_data, static_cast<int32_t>(step));
}

} // namespace SR3Api
