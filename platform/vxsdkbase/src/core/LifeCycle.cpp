#include "core/LifeCycle.h"

#include "core/Engine.h"
#include "core/Messages.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace vx {
namespace fs = std::filesystem;

std::string temporaryFolder()
{
    const std::string &configured = engine().tempDir;
    if (!configured.empty())
        return configured;
    const char *tmp = std::getenv("TMPDIR");
    std::error_code ec;
    if (tmp && *tmp && fs::is_directory(tmp, ec))
        return tmp;
    return "/tmp";
}

std::string executablePath()
{
    const std::string &known = engine().exePath;
    if (!known.empty())
        return known;
    std::error_code ec;
    const fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

VexEngInitReturnCode_e initEngine(int argc, const char *const *argv, StateModernizationLevel_e level)
{
    Engine &e = engine();
    if (e.initialized) {
        setLastError("VexEngInit: the engine is initialised already.");
        return VexEngInitReturnCode_AlreadyInitialized;
    }
    if (argc < 0 || (argc > 0 && !argv)) {
        setLastError("VexEngInit: bad argument list.");
        return VexEngInitReturnCode_BadArguments;
    }
    bool batch = false;
    std::string home;
    bool homeOptionSeen = false;
    for (int k = 0; k < argc; ++k) {
        const char *arg = argv[k];
        if (!arg)
            continue;
        const std::string a = arg;
        if (a == "-b") {
            batch = true;
        } else if (a == "-h") {
            // The integration manager appends "-h <home>" last; the last
            // pair counts.
            homeOptionSeen = true;
            home = (k + 1 < argc && argv[k + 1]) ? argv[k + 1] : "";
            ++k;
        }
    }
    std::error_code ec;
    if (!homeOptionSeen || home.empty() || !fs::is_directory(home, ec)) {
        reportInternal(homeOptionSeen ? "VexEngInit: the home folder \"" + home + "\" does not exist"
                                      : "VexEngInit: no home folder (-h) given");
        setLastError("VexEngInit: the home folder is missing.");
        return VexEngInitReturnCode_InternalError;
    }
    e.batchMode = batch;
    e.homeDir = fs::absolute(home, ec).lexically_normal().string();
    if (ec)
        e.homeDir = home;
    e.tempDir.clear();
    e.tempDir = temporaryFolder();
    e.exePath.clear();
    e.exePath = executablePath();
    e.modernizationLevel = level;
    e.quitAnnounced = false;
    e.initialized = true;
    return VexEngInitReturnCode_Ok;
}

void finalizeEngine()
{
    Engine &e = engine();
    if (!e.initialized)
        return;
    if (e.emitDepth > 0 || e.macro.runDepth > 0) {
        e.finalizePending = true;
        return;
    }
    releaseLayout();
    resetEngine();
}

} // namespace vx
