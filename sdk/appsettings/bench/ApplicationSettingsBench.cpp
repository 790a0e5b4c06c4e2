// Cost of a burst of deposits: every deposit rewrites the key and flushes the
// store to disk.
#include <appsettings/ApplicationSettings.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

ApplicationSettings& store()
{
    static QTemporaryDir home;
    static bool ready = [] {
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        ApplicationSettings::create("Vantrex", "VantrexZQBench");
        return true;
    }();
    (void)ready;
    return ApplicationSettings::getInstance();
}

void depositBurst(benchmark::State& state)
{
    ApplicationSettings& settings = store();
    const int keys = static_cast<int>(state.range(0));
    settings.setMaxEntries("RecentFiles", 10);
    int n = 0;
    for (auto _ : state) {
        for (int k = 0; k < keys; ++k)
            settings.depositValue("Key" + std::to_string(k), std::to_string(n));
        settings.depositValue("RecentFiles", "/data/case" + std::to_string(n % 20) + ".sr3");
        ++n;
    }
    state.SetItemsProcessed(state.iterations() * (keys + 1));
}
BENCHMARK(depositBurst)->Arg(1)->Arg(10)->Arg(100);

} // namespace
