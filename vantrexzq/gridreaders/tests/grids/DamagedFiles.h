#pragma once
// Damaged copies of a fixture: cut around every record boundary and with
// seeded random byte flips, each loaded by the test's walk. The largest
// single allocation made during the walks is tracked (the allocation
// functions of the test program count while tracking is on).

#include "GridsTestSupport.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace gridstest {

// A folder for the thousands of damaged copies: in memory (/dev/shm) where
// the system has it, else in the temporary folder; removed at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::error_code error;
        const std::filesystem::path memory("/dev/shm");
        const std::filesystem::path base =
            std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0
            ? memory
            : std::filesystem::temp_directory_path();
        std::string pattern = (base / "zqdamaged-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void startAllocationTracking();
// Stops tracking; the largest allocation since the start.
std::size_t stopAllocationTracking();

struct DamageOutcome {
    int valid = 0;
    int failed = 0;
    // Cut copies that loaded as complete.
    int truncatedValid = 0;
    std::size_t largestAllocation = 0;
};

// load gives 0 for a complete, valid load of the file at path.
template <typename Load>
DamageOutcome loadDamagedCopies(const std::string& bytes, const std::vector<std::int64_t>& cuts,
                                const std::string& path, int flipCases, Load&& load)
{
    DamageOutcome outcome;
    startAllocationTracking();
    const auto run = [&](const std::string& copy, bool truncated) {
        writeText(path, copy);
        const bool valid = load() == 0;
        (valid ? outcome.valid : outcome.failed) += 1;
        if (valid && truncated)
            ++outcome.truncatedValid;
    };
    for (const std::int64_t cut : cuts) {
        for (const std::int64_t delta : {-5, -1, 0, 1, 4}) {
            const std::int64_t at = cut + delta;
            if (at >= 0 && at < static_cast<std::int64_t>(bytes.size()))
                run(bytes.substr(0, static_cast<std::size_t>(at)), true);
        }
    }
    std::mt19937 random(20260114);
    std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
    std::uniform_int_distribution<int> flips(1, 4);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < flipCases; ++i) {
        std::string copy = bytes;
        for (int f = flips(random); f > 0; --f)
            copy[position(random)] = static_cast<char>(byte(random));
        run(copy, false);
    }
    outcome.largestAllocation = stopAllocationTracking();
    return outcome;
}

// The starts of the length-framed records of a file (a leading length, the
// payload, the trailing length), in either byte order.
inline std::vector<std::int64_t> recordStarts(const std::string& bytes, bool bigEndian)
{
    std::vector<std::int64_t> starts;
    std::size_t at = 0;
    while (at + 4 <= bytes.size()) {
        starts.push_back(static_cast<std::int64_t>(at));
        std::uint32_t length = 0;
        for (int n = 0; n < 4; ++n) {
            const auto b = static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(n)]);
            length |= static_cast<std::uint32_t>(b) << (bigEndian ? 8 * (3 - n) : 8 * n);
        }
        at += 8 + length;
    }
    starts.push_back(static_cast<std::int64_t>(bytes.size()));
    return starts;
}

} // namespace gridstest
