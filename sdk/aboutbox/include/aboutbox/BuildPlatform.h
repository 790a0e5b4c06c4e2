#pragma once
// The operating system family and word size of this build, as the product
// shows and reports it. Header-only, so that libraries that only talk to the
// product-version interfaces need not link aboutbox.

namespace vantrex {

#if defined(__linux__) && (defined(__LP64__) || defined(_LP64))
inline constexpr char kBuildPlatform[] = "Linux 64-bit";
#elif defined(__linux__)
inline constexpr char kBuildPlatform[] = "Linux 32-bit";
#else
#error "Unknown build platform"
#endif

} // namespace vantrex
