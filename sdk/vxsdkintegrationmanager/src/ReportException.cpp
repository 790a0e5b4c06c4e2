#include "ReportException.h"

#include <cstdio>
#include <exception>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

void reportCurrentException(const char* where) noexcept
{
    try {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vxsdkintegrationmanager: %s threw: %s\n", where, e.what());
    } catch (...) {
        std::fprintf(stderr, "vxsdkintegrationmanager: %s threw an unknown exception\n", where);
    }
    std::fflush(stderr);
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
