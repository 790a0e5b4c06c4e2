#include "core/LifeCycle.h"

#include "core/CoreState.h"
#include "core/Messages.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace vx {
namespace fs = std::filesystem;

std::string temporaryFolder()
{
    const std::string &configured = coreState().tempDir;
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
    const std::string &known = coreState().exePath;
    if (!known.empty())
        return known;
    std::error_code ec;
    const fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

namespace {

int32_t &lifeCounter()
{
    static int32_t lives = 0;
    return lives;
}

} // namespace

int32_t engineLifeNumber()
{
    return lifeCounter();
}

VexEngInitReturnCode_e initEngine(int argc, const char *const *argv, LgIndex_t level)
{
    CoreState &core = coreState();
    if (core.initialized) {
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
    core.batchMode = batch;
    core.homeDir = fs::absolute(home, ec).lexically_normal().string();
    if (ec)
        core.homeDir = home;
    core.tempDir.clear();
    core.tempDir = temporaryFolder();
    core.exePath.clear();
    core.exePath = executablePath();
    core.modernizationLevel = level;
    core.quitAnnounced = false;
    core.initialized = true;
    ++lifeCounter();
    return VexEngInitReturnCode_Ok;
}

void runDeferredFinalize()
{
    CoreState &c = coreState();
    if (c.emitDepth > 0 || !c.finalizePending)
        return;
    c.finalizePending = false;
    if (c.finalize)
        c.finalize();
}

} // namespace vx
