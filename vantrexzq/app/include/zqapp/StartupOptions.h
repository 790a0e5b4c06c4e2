#pragma once
// What the command line asked for: a few flags and values for the program,
// the files to load once it is up, and the shortened argument vector that
// goes on to the Qt application and the engine. One object per process, in
// the holder below (vantrexzq::createStartupOptions).

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vantrexzq {
class MacroFileRunnerInterface;
}

class StartupOptions {
public:
    // Options registered by name; the registry is process-wide and refilled
    // by every construction.
    enum RegisteredOption { LogMacros = 0, ForceTempCacheFiles = 1, Squish = 2 };
    static constexpr std::uint16_t kDefaultAutPort = 10470;

    StartupOptions();
    ~StartupOptions();
    StartupOptions(const StartupOptions&) = delete;
    StartupOptions& operator=(const StartupOptions&) = delete;

    // Reads and removes what the program handles; on return argc covers the
    // arguments left and argv[0] is still the program path. Throws
    // std::invalid_argument "Invalid value supplied for -aut_port argument."
    // on a port that is not an unsigned decimal number.
    void parse(int& argc, char** argv);

    // Loads the collected files (see StartupFiles.h); true when anything was
    // loaded.
    bool loadFiles(vantrexzq::MacroFileRunnerInterface* runner, bool reportNoFiles);

    bool isBatch() const { return m_batch; }
    bool printVersion() const { return m_printVersion; }
    bool isExerciser() const { return m_exerciser; }
    bool isEnabled(RegisteredOption option) const { return m_enabledOptions.count(option) > 0; }
    std::string homeDirectory() const { return m_homeDirectory; }
    std::uint16_t autPort() const { return m_autPort; }
    // The "-aut_log" value, else "AutServer.log" in the user's private data
    // folder.
    std::string autLogFile() const;
    const std::vector<std::string>& files() const { return m_files; }

    // The registry's name of an option, "" for none.
    static std::string registeredOptionName(int option);
    // The registry's identifier of a name, -1 for none.
    static int registeredOptionId(const std::string& name);

private:
    std::vector<std::string> m_files;
    bool m_batch = false;
    bool m_printVersion = false;
    bool m_exerciser = false;
    std::string m_homeDirectory;
    std::string m_autLogFile;
    std::uint16_t m_autPort = kDefaultAutPort;
    std::set<int> m_enabledOptions;
};

namespace vantrexzq {

// The process's start-up options, null before the first createStartupOptions.
StartupOptions* startupOptions();
// Makes new start-up options in place of the held ones (which are destroyed).
StartupOptions& createStartupOptions();
// Puts the options (may be null) in place of the held ones.
void setStartupOptions(std::unique_ptr<StartupOptions> options);

// The index of the first argument equal to the option (both upper-cased
// with the default locale), argc when there is none.
int findArgument(const std::string& option, int argc, char** argv);
// With the option at i and i + 1 < argc: copies argv[i + 1] into value,
// removes both entries and returns true; otherwise changes nothing.
bool takeOptionValue(const std::string& option, int& argc, char** argv, std::string& value);

} // namespace vantrexzq
