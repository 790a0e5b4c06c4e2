// A 64-bit FNV-1a hash of values, for keys that tell whether what was made
// from them must be made again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vx {

struct Hash {
    uint64_t h = 1469598103934665603ull;

    void bytes(const void *p, size_t n)
    {
        const auto *c = static_cast<const unsigned char *>(p);
        for (size_t k = 0; k < n; ++k) {
            h ^= c[k];
            h *= 1099511628211ull;
        }
    }
    // A text and its end, so that "ab" + "c" differs from "a" + "bc".
    void text(const std::string &s)
    {
        bytes(s.data(), s.size());
        bytes("", 1);
    }
    template <class T>
    void value(const T &v)
    {
        bytes(&v, sizeof v);
    }
};

} // namespace vx
