// Damaged copies of a good binary file: cut short at given offsets, or with
// a few bytes changed at random (seeded, so every run tries the same
// copies). A reader must load each copy or refuse it with a FileIOError:
// no other exception, no crash, no hang (the test's time limit) and no
// allocation far beyond the file (the process's peak memory is watched).
#pragma once

#include "ReaderTestSupport.h"

#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace xyreaderstest {

// Peak resident memory of the process in kilobytes.
inline long peakMemoryKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs the load; true when it loaded, false when it threw FileIOError. Any
// other exception fails the test.
inline bool loadsOrRefuses(const std::function<void()>& load, const std::string& what)
{
    try {
        load();
        return true;
    } catch (const vantrexzq::FileIOError&) {
        return false;
    } catch (const std::exception& error) {
        ADD_FAILURE() << what << ": " << typeid(error).name() << " " << error.what();
    }
    return false;
}

// Writes the file cut at every offset, each time running the load; the
// number of copies that loaded.
inline int loadTruncatedCopies(const std::string& file, const std::string& good, const std::vector<std::size_t>& cuts,
                               const std::function<void()>& load)
{
    int loaded = 0;
    for (std::size_t cut : cuts) {
        writeFile(file, good.substr(0, cut));
        loaded += loadsOrRefuses(load, file + " cut at " + std::to_string(cut)) ? 1 : 0;
    }
    writeFile(file, good);
    return loaded;
}

// `copies` copies of the file with 1 to 4 bytes replaced at random; the
// number that loaded.
inline int loadFlippedCopies(const std::string& file, const std::string& good, unsigned seed, int copies,
                             const std::function<void()>& load)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> position(0, good.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> flips(1, 4);
    int loaded = 0;
    for (int copy = 0; copy < copies; ++copy) {
        std::string bytes = good;
        for (int n = flips(random); n > 0; --n)
            bytes[position(random)] = static_cast<char>(byte(random));
        writeFile(file, bytes);
        loaded += loadsOrRefuses(load, file + " copy " + std::to_string(copy)) ? 1 : 0;
    }
    writeFile(file, good);
    return loaded;
}

} // namespace xyreaderstest
