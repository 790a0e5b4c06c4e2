// What the fuzz targets of file readers share: a folder of the run's own (in
// memory where /dev/shm is there, removed when the run ends normally; a
// crash leaves it for a look) and the input written to a file in it.
// Every zq_fuzzer target finds this header as <zqfuzz/FuzzFiles.h>.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace zqfuzz {

// A broken promise of the code under test: libFuzzer keeps the input.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

inline const std::string &folder()
{
    static const std::string path = [] {
        std::string pattern =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm/zq-fuzz-XXXXXX" : "/tmp/zq-fuzz-XXXXXX";
        const char *made = mkdtemp(pattern.data());
        require(made != nullptr);
        return std::string(made);
    }();
    static const bool removedAtExit = [] {
        require(std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }) == 0);
        return true;
    }();
    (void)removedAtExit;
    return path;
}

inline std::string pathOf(const std::string &name)
{
    return folder() + "/" + name;
}

// The bytes as the file name in the folder; its path.
inline std::string writeInput(const std::string &name, const uint8_t *data, size_t size)
{
    const std::string path = pathOf(name);
    std::FILE *f = std::fopen(path.c_str(), "wb");
    require(f != nullptr);
    require(size == 0 || std::fwrite(data, 1, size, f) == size);
    require(std::fclose(f) == 0);
    return path;
}

} // namespace zqfuzz
