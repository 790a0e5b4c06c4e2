#include <zqapp/StartupFiles.h>

#include <zqapp/AppServices.h>
#include <zqapp/MacroRunner.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/FileUtils.h>
#include <zqcore/Messages.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cctype>
#include <exception>

namespace vantrexzq {

namespace {

bool endsWithIgnoringCase(const std::string& name, const std::string& suffix)
{
    if (name.size() <= suffix.size())
        return false;
    return std::equal(suffix.rbegin(), suffix.rend(), name.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

template <typename T>
std::string nameOf(const T& entry)
{
    if constexpr (std::is_pointer_v<T>)
        return entry ? std::string(entry) : std::string();
    else
        return entry;
}

template <typename T>
GroupBounds groupEntries(T* first, std::size_t count)
{
    std::array<std::vector<T>, 6> groups;
    for (std::size_t i = 0; i < count; ++i)
        groups[fileKindOf(nameOf(first[i]))].push_back(first[i]);
    GroupBounds bounds{};
    std::size_t position = 0;
    for (int kind = 1; kind <= 5; ++kind) {
        bounds[kind] = position;
        for (T& entry : groups[kind])
            first[position++] = entry;
    }
    bounds[6] = position;
    return bounds;
}

// The names loaded in one call, recorded as one "LOADFILEAUTO" at the end.
class LoadedFilesRecorder {
public:
    explicit LoadedFilesRecorder(std::size_t count) { m_names.reserve(count); }
    ~LoadedFilesRecorder()
    {
        if (m_names.empty() || VexUtilMacroIsRecordingActive() != TRUE || projectSession().isReadingProject())
            return;
        try {
            macroLanguage().recordLoadedFiles(m_names);
        } catch (const std::exception&) {
            // A failed recording never undoes the load.
        }
    }
    LoadedFilesRecorder(const LoadedFilesRecorder&) = delete;
    LoadedFilesRecorder& operator=(const LoadedFilesRecorder&) = delete;
    void add(const std::string& name) { m_names.push_back(name); }

private:
    std::vector<std::string> m_names;
};

std::vector<std::string> listVdbCases(const std::string& database)
{
    try {
        return vdbReader().listCases(database);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

std::vector<StartupFileSuffix> startupFileKindTable()
{
    return {{XyFile, ".usy"},   {XyFile, ".unsmry"},   {XyFile, ".hist"},  {XyFile, "rft"},   {XyFile, ".user"},
            {XyFile, ".plt"},   {XyFile, ".obs"},      {XyFile, ".las"},   {XyFile, ".xymulti"}, {XyFile, "61"},
            {XyFile, ".waf"},   {XyFile, ".dat"},      {XyFile, ".alloc"}, {XyFile, ".zqwaf"}, {XyFile, ".irf"},
            {XyFile, ".sr3"},   {XyFile, ".obsh"},     {XyFile, ".overal"}, {MacroFile, ".mcr"},
            {ProjectFile, ".zqprj"}, {VdbDatabase, ".vdb"}};
}

StartupFileKind fileKindOf(const std::string& name)
{
    for (const StartupFileSuffix& entry : startupFileKindTable()) {
        if (endsWithIgnoringCase(name, entry.suffix))
            return entry.kind;
    }
    return Other;
}

GroupBounds groupByFileKind(std::vector<std::string>& names)
{
    return groupEntries(names.data(), names.size());
}

GroupBounds groupByFileKind(char** names, std::size_t count)
{
    return groupEntries(names, count);
}

void collectFileArguments(int& argc, char** argv, std::vector<std::string>& files)
{
    if (argc <= 0)
        return;
    const GroupBounds bounds = groupByFileKind(argv, static_cast<std::size_t>(argc));
    // Within group 1 the names that are not folders go first.
    char** groupOne = argv + bounds[1];
    char** firstFolder = std::stable_partition(groupOne, argv + bounds[2], [](const char* argument) {
        return !argument || !isExistingDirectory(argument);
    });
    for (char** entry = firstFolder; entry != argv + argc; ++entry)
        files.push_back(*entry ? *entry : "");
    const int kept = static_cast<int>(firstFolder - argv);
    for (int i = kept; i < argc; ++i)
        argv[i] = nullptr;
    argc = kept;
}

bool loadStartupFiles(std::vector<std::string>& files, MacroFileRunnerInterface* runner, bool reportNoFiles)
{
    if (files.empty())
        return false;
    const GroupBounds bounds = groupByFileKind(files);
    LoadedFilesRecorder recorder(files.size());
    bool loaded = false;

    for (std::size_t i = bounds[1]; i < bounds[2]; ++i) {
        if (xyDataManager().loadFolder(files[i]) != 0) {
            loaded = true;
            recorder.add(files[i]);
        }
    }
    if (bounds[3] > bounds[2]) {
        const std::vector<std::string> xyFiles(files.begin() + bounds[2], files.begin() + bounds[3]);
        if (xyDataManager().loadFileList(xyFiles, std::string(), ApplicationOptions::getInstance().m_mru_xy_auto_append)
            != 0)
            loaded = true;
        for (const std::string& name : xyFiles)
            recorder.add(name);
    }
    if (loaded) {
        classicInterface().afterXyDataLoad();
        return true;
    }
    if (runner && bounds[4] > bounds[3]) {
        for (std::size_t i = bounds[3]; i < bounds[4]; ++i) {
            runner->run(files[i]);
            recorder.add(files[i]);
        }
        return true;
    }
    if (bounds[6] - bounds[4] == 1) {
        const std::string& name = files[bounds[4]];
        bool ok = false;
        if (bounds[5] == bounds[4])
            ok = readVdbDirectory(name);
        else if (projectSession().askToSaveProject())
            ok = projectSession().openProject(name);
        if (ok) {
            recorder.add(name);
            return true;
        }
    }
    if (reportNoFiles)
        showMessageBox(std::string("No files loaded."), MessageInformation);
    return false;
}

bool readVdbDirectory(const std::string& database)
{
    const std::vector<std::string> cases = listVdbCases(database);
    bool loaded = false;
    for (const std::string& caseName : cases) {
        for (int selector : {0, 2, 1}) {
            if (xyDataManager().loadVdbPlotData(database, caseName, selector) == 0)
                loaded = true;
        }
    }
    if (!loaded) {
        showMessageBox(std::string("Unable to read from the VDB directory."), MessageInformation);
        return false;
    }
    classicInterface().afterXyDataLoad();
    return true;
}

} // namespace vantrexzq
