#pragma once
// Reports the exception being handled on the standard error stream; used
// where an exception must not travel on (engine callbacks, listeners).

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

// Call only inside a catch block. where names the callback or listener.
void reportCurrentException(const char* where) noexcept;

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
