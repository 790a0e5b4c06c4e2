// GRCORNV over the blocks of a 100 x 100 x 100 corner-point grid.
#include <simgridcalc/simgridcalc.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace {

constexpr int kN = 100; // blocks per direction: 1,000,000 blocks

// Corner-point grid: pillar (i, j) carries the depths of the layer boundaries;
// the pillars lean and the layers undulate, so most faces are twisted.
std::vector<double> makeBlocks()
{
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> jitter(-0.2, 0.2);
    const int np = kN + 1;
    std::vector<double> px(np * np), py(np * np), lean(np * np);
    std::vector<double> depth(static_cast<std::size_t>(np) * np * np);
    for (int j = 0; j < np; ++j)
        for (int i = 0; i < np; ++i) {
            const int p = i + np * j;
            px[p] = 50.0 * (i + jitter(rng));
            py[p] = 40.0 * (j + jitter(rng));
            lean[p] = 0.05 * jitter(rng);
            for (int k = 0; k < np; ++k)
                depth[p + static_cast<std::size_t>(np) * np * k] =
                    2000.0 + 3.0 * k + 20.0 * std::sin(0.05 * i) * std::cos(0.07 * j) + jitter(rng);
        }

    std::vector<double> blocks(static_cast<std::size_t>(kN) * kN * kN * 24);
    double* out = blocks.data();
    for (int k = 0; k < kN; ++k)
        for (int j = 0; j < kN; ++j)
            for (int i = 0; i < kN; ++i, out += 24)
                for (int n = 0; n < 8; ++n) {
                    const int p = (i + (n & 1)) + np * (j + ((n >> 1) & 1));
                    const int kk = k + ((n >> 2) & 1);
                    const double z = depth[p + static_cast<std::size_t>(np) * np * kk];
                    out[n] = px[p] + lean[p] * (z - 2000.0);
                    out[n + 8] = py[p] + lean[p] * (z - 2000.0);
                    out[n + 16] = z;
                }
    return blocks;
}

void BM_GRCORNV_CornerPointGrid(benchmark::State& state)
{
    static const std::vector<double> blocks = makeBlocks();
    const std::size_t count = blocks.size() / 24;
    for (auto _ : state) {
        double total = 0.0;
        for (std::size_t b = 0; b < count; ++b) {
            double vol = 0.0;
            GRCORNV(blocks.data() + 24 * b, &vol);
            total += vol;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(count));
}

} // namespace

BENCHMARK(BM_GRCORNV_CornerPointGrid)->Unit(benchmark::kMillisecond);
