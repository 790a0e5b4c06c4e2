#include "core/Defaults.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

namespace vx {
namespace {

std::mutex g_mutex;
std::set<std::string> g_reported;
std::vector<std::string> g_order;

bool strictMode()
{
    const char *value = std::getenv("VXSDKBASE_STRICT");
    return value && std::strcmp(value, "1") == 0;
}

} // namespace

void reportDefault(const char *functionName) noexcept
{
    if (strictMode()) {
        std::fprintf(stderr, "not yet implemented: %s\n", functionName);
        std::fflush(stderr);
        std::abort();
    }
    try {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_reported.insert(functionName).second) {
            g_order.push_back(functionName);
            std::fprintf(stderr, "not yet implemented: %s\n", functionName);
        }
    } catch (...) {
        // Logging must never disturb the caller.
    }
}

std::vector<std::string> defaultsReported()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_order;
}

void clearDefaultsReported()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_reported.clear();
    g_order.clear();
}

} // namespace vx
