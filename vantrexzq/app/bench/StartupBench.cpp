// Start-up costs of the main program, measured on the real executable: a
// batch run of an empty macro, and an interactive start to an idle main
// window (ended by a macro that quits the engine). Each iteration is one
// process; wall time per run and the peak memory of the runs are reported.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The program next to this benchmark (both are built into one folder), or
// the one ZQ_VANTREXZQ_PROGRAM names.
std::string program()
{
    if (const char* path = std::getenv("ZQ_VANTREXZQ_PROGRAM"))
        return path;
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return "vantrexzq";
    std::string folder(self, static_cast<std::size_t>(length));
    return folder.substr(0, folder.rfind('/') + 1) + "vantrexzq";
}

std::string tempFolder()
{
    char pattern[] = "/tmp/zqbench-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    return made ? made : "/tmp";
}

// Runs the program; returns its exit status (-1 when it could not run).
int run(const std::vector<std::string>& arguments, const std::string& home)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::freopen("/dev/null", "w", stdout);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void reportPeakMemory(benchmark::State& state)
{
    struct rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::string writeMacro(const std::string& folder, const std::string& name, const std::string& body)
{
    const std::string path = folder + "/" + name;
    std::ofstream(path) << "#!MC 1000\n" << body;
    return path;
}

void BM_BatchEmptyMacro(benchmark::State& state)
{
    const std::string home = tempFolder();
    const std::string macro = writeMacro(home, "empty.mcr", "");
    for (auto _ : state) {
        if (run({program(), "-b", macro}, home) != 0)
            state.SkipWithError("vantrexzq -b failed");
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_BatchEmptyMacro)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The start-up macro runs once the window is up and idle work is done; its
// quit ends the run without entering the event loop.
void BM_InteractiveStartToIdleWindow(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    const std::string home = tempFolder();
    const std::string macro = writeMacro(home, "quit.mcr", "$!QUIT\n");
    for (auto _ : state) {
        if (run({program(), "-exerciser", macro}, home) != 0)
            state.SkipWithError("vantrexzq failed");
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_InteractiveStartToIdleWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
