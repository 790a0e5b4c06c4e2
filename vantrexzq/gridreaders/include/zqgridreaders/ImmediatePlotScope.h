#pragma once
// While at least one ImmediatePlotScope exists, the grid controller builds
// requested grid plots at once instead of on the engine's next idle moment
// (project and state files being loaded need them at once). Scopes nest;
// main thread only.

#include <zqgridreaders/zqgridreaders_export.h>

namespace vantrexzq {

class ZQGRIDREADERS_EXPORT ImmediatePlotScope {
public:
    ImmediatePlotScope();
    ~ImmediatePlotScope();
    ImmediatePlotScope(const ImmediatePlotScope&) = delete;
    ImmediatePlotScope& operator=(const ImmediatePlotScope&) = delete;

    // A scope exists.
    static bool isActive();
};

} // namespace vantrexzq
