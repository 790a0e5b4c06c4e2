#include <zqapp/StartupOptions.h>

#include <zqapp/StartupFiles.h>
#include <zqapp/UserFolders.h>

#include <QString>

#include <boost/bimap.hpp>

#include <locale>
#include <stdexcept>

namespace {

using Registry = boost::bimap<int, std::string>;

Registry& registry()
{
    static Registry instance;
    return instance;
}

std::unique_ptr<StartupOptions>& heldOptions()
{
    static std::unique_ptr<StartupOptions> options;
    return options;
}

void refillRegistry()
{
    Registry& r = registry();
    r.clear();
    r.insert(Registry::value_type(StartupOptions::LogMacros, "--log-zq-macros"));
    r.insert(Registry::value_type(StartupOptions::ForceTempCacheFiles, "--force-temp-cache-files"));
    r.insert(Registry::value_type(StartupOptions::Squish, "-squish"));
}

std::string mapped(const std::string& text, bool upper)
{
    const std::locale locale;
    std::string result = text;
    for (char& c : result)
        c = upper ? std::toupper(c, locale) : std::tolower(c, locale);
    return result;
}

bool equalsIgnoringCase(const char* argument, const std::string& name)
{
    return argument && mapped(argument, true) == mapped(name, true);
}

void removeAt(int index, int count, int& argc, char** argv)
{
    for (int k = index; k + count < argc; ++k)
        argv[k] = argv[k + count];
    argc -= count;
}

// Step 11: the program's own option words.
void removeOwnOptionWords(int& argc, char** argv)
{
    static const char* const kDropped[] = {"-p", "-qm", "-n", "-m", "-debug", "-datafile", "--disable-FBOs",
                                           "-exerciser"};
    const int oldCount = argc;
    int kept = 0;
    for (int i = 0; i < oldCount; ++i) {
        const char* argument = argv[i];
        bool drop = argument && StartupOptions::registeredOptionId(argument) >= 0;
        for (const char* word : kDropped)
            drop = drop || equalsIgnoringCase(argument, word);
        if (!drop)
            argv[kept++] = argument ? argv[i] : nullptr;
    }
    for (int i = kept; i < oldCount; ++i)
        argv[i] = nullptr;
    argc = kept;
}

bool isFlag(const char* argument)
{
    static const char* const kFlags[] = {"-b", "-q", "-v", "-x", "-z", "-develop", "--disable-FBOs", "-iconic",
                                         "--osmesa", "--osmesa-swrast", "-nobanner", "-nobatchlog", "-nomainmenu",
                                         "-nosidebar", "-nostdaddons", "-notoolbar", "-quiet", "-showpanel"};
    const std::string a(argument);
    if (StartupOptions::registeredOptionId(a) >= 0)
        return true;
    for (const char* flag : kFlags) {
        if (a == flag)
            return true;
    }
    return false;
}

// Step 12: what is not an option or an option's value is dropped.
void passThroughFilter(int& argc, char** argv)
{
    int i = 1;
    while (i < argc) {
        const char* argument = argv[i];
        if (!argument || argument[0] != '-') {
            removeAt(i, 1, argc, argv);
            argv[argc] = nullptr;
            continue;
        }
        i += isFlag(argument) ? 1 : 2;
    }
}

} // namespace

namespace vantrexzq {

int findArgument(const std::string& option, int argc, char** argv)
{
    for (int i = 0; i < argc; ++i) {
        if (equalsIgnoringCase(argv[i], option))
            return i;
    }
    return argc;
}

bool takeOptionValue(const std::string& option, int& argc, char** argv, std::string& value)
{
    const int i = findArgument(option, argc, argv);
    if (i + 1 >= argc)
        return false;
    value = argv[i + 1] ? argv[i + 1] : "";
    removeAt(i, 2, argc, argv);
    argv[argc] = nullptr;
    argv[argc + 1] = nullptr;
    return true;
}

StartupOptions* startupOptions()
{
    return heldOptions().get();
}

StartupOptions& createStartupOptions()
{
    heldOptions() = std::make_unique<StartupOptions>();
    return *heldOptions();
}

void setStartupOptions(std::unique_ptr<StartupOptions> options)
{
    heldOptions() = std::move(options);
}

} // namespace vantrexzq

StartupOptions::StartupOptions()
{
    refillRegistry();
}

StartupOptions::~StartupOptions() = default;

std::string StartupOptions::registeredOptionName(int option)
{
    const auto it = registry().left.find(option);
    return it == registry().left.end() ? std::string() : it->second;
}

int StartupOptions::registeredOptionId(const std::string& name)
{
    const auto it = registry().right.find(name);
    return it == registry().right.end() ? -1 : it->second;
}

void StartupOptions::parse(int& argc, char** argv)
{
    using vantrexzq::findArgument;
    using vantrexzq::takeOptionValue;
    if (argc <= 0 || !argv)
        return;

    m_batch = findArgument("-b", argc, argv) < argc;
    m_printVersion = findArgument("-v", argc, argv) < argc;

    int i = findArgument("-h", argc, argv);
    if (i + 1 < argc) {
        m_homeDirectory = argv[i + 1] ? argv[i + 1] : "";
        removeAt(i, 2, argc, argv);
        argv[argc] = argv[argc + 1] = nullptr;
    }
    i = findArgument("-qm", argc, argv);
    if (i + 1 < argc) {
        m_files.push_back(argv[i + 1] ? argv[i + 1] : "");
        removeAt(i + 1, 1, argc, argv);
        argv[argc] = nullptr;
    }
    m_exerciser = findArgument("-exerciser", argc, argv) < argc;
    i = findArgument("-log", argc, argv);
    if (i + 1 < argc) {
        removeAt(i, 2, argc, argv);
        argv[argc] = argv[argc + 1] = nullptr;
    }
    for (int k = 0; k < argc; ++k) {
        if (!argv[k])
            continue;
        const int id = registeredOptionId(mapped(argv[k], false));
        if (id >= 0)
            m_enabledOptions.insert(id);
    }
    std::string value;
    if (takeOptionValue("-aut_port", argc, argv, value)) {
        bool ok = false;
        const unsigned port = QString::fromStdString(value).toUInt(&ok, 10);
        m_autPort = static_cast<std::uint16_t>(ok ? port : 0u);
        if (!ok)
            throw std::invalid_argument("Invalid value supplied for -aut_port argument.");
    }
    if (takeOptionValue("-aut_log", argc, argv, value))
        m_autLogFile = value;
    vantrexzq::collectFileArguments(argc, argv, m_files);
    removeOwnOptionWords(argc, argv);
    passThroughFilter(argc, argv);
}

std::string StartupOptions::autLogFile() const
{
    if (!m_autLogFile.empty())
        return m_autLogFile;
    return vantrexzq::privateDataFolder() + "/AutServer.log";
}

bool StartupOptions::loadFiles(vantrexzq::MacroFileRunnerInterface* runner, bool reportNoFiles)
{
    return vantrexzq::loadStartupFiles(m_files, runner, reportNoFiles);
}
