// Date reading and tokenising run per line of large observed-data files.
#include <zqcorebase/DateUtils.h>
#include <zqcorebase/Tokens.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> sampleDates()
{
    std::vector<std::string> dates;
    for (int i = 0; i < 1000; ++i) {
        const int day = 1 + i % 28;
        const int month = 1 + i % 12;
        const int year = 1990 + i % 30;
        dates.push_back(std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year) + " 06:30");
    }
    return dates;
}

void BM_ParseDateTime(benchmark::State& state)
{
    const std::vector<std::string> dates = sampleDates();
    double sum = 0.0;
    for (auto _ : state) {
        for (const std::string& date : dates)
            sum += vantrexzq::parseDateTime(date, true);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(dates.size()));
}
BENCHMARK(BM_ParseDateTime);

void BM_SplitString(benchmark::State& state)
{
    const std::string line = "WELL-1  15/03/2020  1234.5  0.25  678.9  FIELD  A";
    std::vector<std::string> tokens;
    for (auto _ : state) {
        vantrexzq::splitString(line, tokens, " \t");
        benchmark::DoNotOptimize(tokens.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SplitString);

} // namespace
