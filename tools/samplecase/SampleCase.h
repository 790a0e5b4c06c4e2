#pragma once
// The project's own sample case: a small corner-point reservoir (a tilted
// dome cut by a fault, 30 x 20 x 6 cells, some of them inactive below the
// spill point) with two producers and a water injector, four quarterly
// report steps of pressure and saturations, and monthly summary vectors.
// Written in Eclipse format through the keyword-file writer: BASE.EGRID,
// BASE.INIT, BASE.UNRST, BASE.SMSPEC and BASE.UNSMRY.

#include <cstdint>
#include <string>
#include <vector>

namespace samplecase {

struct SampleWell {
    std::string name;
    // 1 producer, 3 water injector.
    std::int32_t type = 1;
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t firstLayer = 1;
    std::int32_t lastLayer = 1;
};

constexpr std::int32_t nx = 30;
constexpr std::int32_t ny = 20;
constexpr std::int32_t nz = 6;
constexpr int reportSteps = 4;
constexpr int summarySteps = 12;

const std::vector<SampleWell>& sampleWells();

// Writes the five files into the folder; 0, or the keyword writer's code of
// the first file that could not be written (its name in failedFile).
int writeSampleCase(const std::string& folder, const std::string& base, std::string& failedFile);

} // namespace samplecase
