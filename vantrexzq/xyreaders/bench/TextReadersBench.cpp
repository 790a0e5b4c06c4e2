// Lines per second of the LAS and history data readers on generated files:
// a log of 200,000 depth steps of 10 curves, and a history file of 200
// wells over 1,000 dates.
#include <zqxyreaders/FileHist.h>
#include <zqxyreaders/FileLAS.h>

#include <zqxy/Field.h>
#include <zqxy/XYData.h>

#include <zqcorebase/FileSystem.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace vantrexzq;

namespace {

class TextFiles {
public:
    static constexpr int logSteps = 200000;
    static constexpr int wells = 200;
    static constexpr int dates = 1000;

    static const TextFiles& instance()
    {
        static const TextFiles files;
        return files;
    }
    ~TextFiles()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    std::string file(const char* name) const { return m_folder + "/" + name; }

private:
    TextFiles()
    {
        std::string pattern = privateTemporaryFolder() + "/zqxytext-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_folder = pattern;
        std::ofstream las(file("log.las"));
        las << "~VERSION\n VERS. 2.0 :\n WRAP. NO :\n~WELL\n WELL. W-1 :\n NULL. -999.25 :\n~CURVE\n DEPT.M :\n";
        for (int c = 1; c < 10; ++c)
            las << " C" << c << ".UNIT :\n";
        las << "~A\n";
        char line[256];
        for (int s = 0; s < logSteps; ++s) {
            const double depth = 1000.0 + 0.1 * s;
            std::snprintf(line, sizeof line, "%.2f %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f\n", depth,
                          depth * 0.01, 0.25, 85.5 + s % 7, 2.35, 0.12, -999.25, 15.0, 0.5, 1.0);
            las << line;
        }
        std::ofstream hist(file("wells.hist"));
        hist << "NAME DATE CUMOILP CUMWATP CUMGASP MINBHP\n";
        for (int d = 0; d < dates; ++d)
            for (int w = 0; w < wells; ++w) {
                std::snprintf(line, sizeof line, "WELL%d %.4f %d %d %d %.1f\n", w, 1990.0 + d / 12.0,
                              1000 * d + w, 100 * d, 500 * d, 2000.0 - d);
                hist << line;
            }
    }

    std::string m_folder;
};

template <typename Reader>
void readText(benchmark::State& state, const char* name, int lines)
{
    const TextFiles& files = TextFiles::instance();
    XYData manager;
    for (auto _ : state) {
        Field store(&manager);
        Reader reader;
        XYLoadOptions options;
        options.path = files.file(name);
        reader.load(options, &store);
        benchmark::DoNotOptimize(store.getCollectionCount());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * lines);
}

void LasRows(benchmark::State& state)
{
    readText<FileLAS>(state, "log.las", TextFiles::logSteps);
}

void HistoryLines(benchmark::State& state)
{
    readText<FileHist>(state, "wells.hist", TextFiles::wells * TextFiles::dates);
}

} // namespace

BENCHMARK(LasRows)->Unit(benchmark::kMillisecond);
BENCHMARK(HistoryLines)->Unit(benchmark::kMillisecond);
