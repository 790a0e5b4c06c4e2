// Scanner throughput over a generated text of a few megabytes, shaped like
// the tabular output files readers go through: a header line, then rows of
// a name, an integer and a few floating-point numbers.
#include <strtools/Scanner.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int rowCount = 100000;

const std::string& sampleText()
{
    static const std::string text = [] {
        std::string t;
        t.reserve(8u << 20);
        char row[160];
        for (int i = 0; i < rowCount; ++i) {
            if (i % 1000 == 0)
                t += "** TIME STEP " + std::to_string(i / 1000) + "\r\n";
            std::snprintf(row, sizeof row, "  WELL-%05d  %7d  %.6e  %12.4f  %-.3g\r\n", i % 5000, i,
                          i * 1.25e-3, i * 0.5, i / 7.0);
            t += row;
        }
        t += "END";
        return t;
    }();
    return text;
}

void setBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * int64_t(sampleText().size()));
}

void BM_Tokens(benchmark::State& state)
{
    vantrex::Scanner scanner(sampleText());
    for (auto _ : state) {
        scanner.reset();
        size_t tokens = 0;
        while (scanner.hasNextToken()) {
            benchmark::DoNotOptimize(scanner.nextToken());
            ++tokens;
        }
        state.counters["tokens"] = double(tokens);
    }
    setBytes(state);
}
BENCHMARK(BM_Tokens)->Unit(benchmark::kMillisecond);

void BM_Lines(benchmark::State& state)
{
    vantrex::Scanner scanner(sampleText());
    for (auto _ : state) {
        scanner.reset();
        while (scanner.hasNextChar())
            benchmark::DoNotOptimize(scanner.nextLine());
    }
    setBytes(state);
}
BENCHMARK(BM_Lines)->Unit(benchmark::kMillisecond);

// A reader's row loop: skip the name, read the numbers in place.
void BM_RowsWithNextDouble(benchmark::State& state)
{
    vantrex::Scanner scanner(sampleText());
    for (auto _ : state) {
        scanner.reset();
        double sum = 0;
        while (scanner.hasNextChar()) {
            if (scanner.hasNextTokenBeginningWith("WELL-")) {
                scanner.skipTokens(1);
                for (int i = 0; i < 4; ++i)
                    sum += scanner.nextDouble();
            }
            scanner.nextLine();
        }
        benchmark::DoNotOptimize(sum);
    }
    setBytes(state);
}
BENCHMARK(BM_RowsWithNextDouble)->Unit(benchmark::kMillisecond);

void BM_NextDoubleToken(benchmark::State& state)
{
    vantrex::Scanner scanner(sampleText());
    for (auto _ : state) {
        scanner.reset();
        double sum = 0;
        while (scanner.hasNextToken()) {
            if (scanner.hasNextDoubleToken())
                sum += scanner.nextDoubleToken();
            else
                scanner.nextToken();
        }
        benchmark::DoNotOptimize(sum);
    }
    setBytes(state);
}
BENCHMARK(BM_NextDoubleToken)->Unit(benchmark::kMillisecond);

// Searching for the last time-step header line by line.
void BM_FindLastHeader(benchmark::State& state)
{
    vantrex::Scanner scanner(sampleText());
    const std::string last = "TIME STEP " + std::to_string(rowCount / 1000 - 1) + "\r";
    for (auto _ : state) {
        scanner.reset();
        if (!scanner.find(last))
            state.SkipWithError("header not found");
    }
    setBytes(state);
}
BENCHMARK(BM_FindLastHeader)->Unit(benchmark::kMillisecond);

} // namespace
