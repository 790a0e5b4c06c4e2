// The summary reader on generated runs (wells x variables well vectors over
// monthly steps), side by side with OPM's ESmry doing the same work: open
// the SMSPEC file and load every vector. Each benchmark reports the
// process's peak resident memory ("peak_MB"): run one benchmark per process
// (--benchmark_filter) to read it as that benchmark's own.
//
// Sizes: 200 x 25 x 1000 (5,000 vectors) and 2,000 x 25 x 1000 (50,000
// vectors, 200 MB of data).
#include <zqxyreaders/FileEclipseSummary.h>

#include <zqxy/Field.h>
#include <zqxy/XYData.h>

#include <zqgridreaders/EclipseFileBase.h>

#include <zqcorebase/FileSystem.h>

#include <opm/io/eclipse/ESmry.hpp>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vantrexzq;

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

const char* const kVariables[] = {"WOPR", "WWPR", "WGPR", "WLPR", "WVPR", "WOPT", "WWPT", "WGPT", "WLPT",
                                  "WVPT", "WWIR", "WGIR", "WWIT", "WGIT", "WBHP", "WTHP", "WWCT", "WGOR",
                                  "WOPRH", "WWPRH", "WGPRH", "WBHPH", "WPI", "WSTAT", "WMCTL"};

// One generated run, written once per process and removed at exit.
class GeneratedRun {
public:
    static const GeneratedRun& of(int wells, int variables, int steps)
    {
        static std::map<std::vector<int>, std::unique_ptr<GeneratedRun>> runs;
        auto& run = runs[{wells, variables, steps}];
        if (!run)
            run.reset(new GeneratedRun(wells, variables, steps));
        return *run;
    }
    ~GeneratedRun()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    std::string file(const char* extension) const { return m_folder + "/RUN." + extension; }
    int vectors() const { return m_vectors; }
    int steps() const { return m_steps; }
    std::int64_t dataBytes() const { return static_cast<std::int64_t>(std::filesystem::file_size(file("UNSMRY"))); }

private:
    GeneratedRun(int wells, int variables, int steps) : m_steps(steps)
    {
        std::string pattern = privateTemporaryFolder() + "/zqxybench-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_folder = pattern;
        std::vector<std::string> keywords = {"TIME", "YEARS", "FOPR"};
        std::vector<std::string> names = {":+:+:+:+", ":+:+:+:+", ":+:+:+:+"};
        for (int w = 0; w < wells; ++w)
            for (int v = 0; v < variables; ++v) {
                keywords.push_back(kVariables[v % 25]);
                names.push_back("W" + std::to_string(w));
            }
        m_vectors = static_cast<int>(keywords.size());
        const std::vector<std::string> units(keywords.size(), "SM3/DAY");
        EclipseFileBase spec;
        bool ok = spec.openForWriting(file("SMSPEC")) == 0 && spec.writeIntKeyword("INTEHEAD", {1, 100}) == 0 &&
                  spec.writeStrings("RESTART", 9, EclChar, std::vector<std::string>(9)) == 0 &&
                  spec.writeIntKeyword("DIMENS", {m_vectors, 100, 100, 10, 0, -1}) == 0 &&
                  spec.writeStrings("KEYWORDS", m_vectors, EclChar, keywords) == 0 &&
                  spec.writeStrings("WGNAMES", m_vectors, EclChar, names) == 0 &&
                  spec.writeIntKeyword("NUMS", std::vector<std::int32_t>(keywords.size(), 0)) == 0 &&
                  spec.writeStrings("UNITS", m_vectors, EclChar, units) == 0 &&
                  spec.writeIntKeyword("STARTDAT", {1, 1, 2000, 0, 0, 0}) == 0 && spec.finishWriting() == 0;
        EclipseFileBase data;
        ok = ok && data.openForWriting(file("UNSMRY")) == 0 && data.writeIntKeyword("SEQHDR", {1}) == 0;
        std::vector<float> params(keywords.size());
        for (int s = 0; ok && s < steps; ++s) {
            const float time = 30.4f * static_cast<float>(s);
            for (std::size_t v = 0; v < params.size(); ++v)
                params[v] = 100.0f * std::exp(-time / 3000.0f) + static_cast<float>(v % 97);
            params[0] = time;
            params[1] = 2000.0f + time / 365.25f;
            ok = data.writeIntKeyword("MINISTEP", {s}) == 0 && data.writeFloatKeyword("PARAMS", params) == 0;
        }
        if (!ok || data.finishWriting() != 0) {
            std::fprintf(stderr, "the generated run could not be written\n");
            std::exit(1);
        }
    }

    std::string m_folder;
    int m_vectors = 0;
    int m_steps = 0;
};

void SummaryLoad_Ours(benchmark::State& state)
{
    const GeneratedRun& run =
        GeneratedRun::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         static_cast<int>(state.range(2)));
    XYData manager;
    for (auto _ : state) {
        Field store(&manager);
        FileEclipseSummary reader;
        XYLoadOptions options;
        options.path = run.file("UNSMRY");
        reader.load(options, &store);
        if (reader.stepCount() != run.steps())
            state.SkipWithError("not every step was read");
        benchmark::DoNotOptimize(store.getCollectionCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * run.dataBytes());
    state.counters["vectors"] = run.vectors();
    state.counters["peak_MB"] = peakMegabytes();
}

void SummaryLoad_Opm(benchmark::State& state)
{
    const GeneratedRun& run =
        GeneratedRun::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         static_cast<int>(state.range(2)));
    for (auto _ : state) {
        Opm::EclIO::ESmry summary(run.file("SMSPEC"));
        summary.loadData();
        std::size_t values = 0;
        for (const std::string& key : summary.keywordList())
            values += summary.get(key).size();
        benchmark::DoNotOptimize(values);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * run.dataBytes());
    state.counters["vectors"] = run.vectors();
    state.counters["peak_MB"] = peakMegabytes();
}

} // namespace

BENCHMARK(SummaryLoad_Ours)->Args({200, 25, 1000})->Args({2000, 25, 1000})->Unit(benchmark::kMillisecond);
BENCHMARK(SummaryLoad_Opm)->Args({200, 25, 1000})->Args({2000, 25, 1000})->Unit(benchmark::kMillisecond);
