#include <zqgridreaders/UtchemGrid.h>

#include <zqgridreaders/UtchemEchoFile.h>
#include <zqgridreaders/UtchemInputFile.h>
#include <zqgridreaders/UtchemProfiles.h>

#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/DerivedFileNames.h>
#include <zqgrid/GridLoaderFactory.h>
#include <zqgrid/RunFiles.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>

namespace vantrexzq {

namespace {

// The path up to and including its last "/".
std::string folderOf(const std::string& path)
{
    return path.substr(0, path.rfind('/') + 1);
}

// The file name up to its first ".".
std::string stemOf(const std::string& path)
{
    std::string folder, stem, extension;
    splitFilePathExtension(path, folder, stem, extension);
    return stem;
}

// The converted file is there and not older than the INPUT file.
bool isCurrent(const std::string& path, const std::string& input)
{
    return fileExists(path) && isUpToDate(path, input);
}

// The first step file of the run in the folder of its converted files.
std::string firstStepFile(const std::string& folder, const std::string& stem, const std::string& extension)
{
    std::vector<std::string> names;
    listMatchingFiles(folder.empty() ? "./" : folder, extension, names, false);
    for (const std::string& name : names)
        if (isUtChemStepFileOf(name, stem, extension))
            return folder + name;
    return std::string();
}

} // namespace

UtChemGrid::UtChemGrid() = default;

UtChemGrid::~UtChemGrid() = default;

std::string UtChemGrid::getFileName2() const
{
    return fileNames[1];
}

int UtChemGrid::loadGrid(const GridLoadOptions& options)
{
    ZQAppLock lock;
    ScopedPleaseWait wait("Loading UTChem grid data");
    nodeToleranceXY = options.xyTolerance;
    nodeToleranceZ = options.zTolerance;
    std::string input = options.path;
    bool needed = false;
    checkUtChemConversion(input, std::string(), needed);
    const std::string outputBase =
        !options.files.empty() ? options.files.front() : folderOf(options.path) + findUtChemOutputStem(input);
    if (options.reload)
        return 7;
    int result = convertUtChemRun(options.path, outputBase);
    if (result != 0)
        return result;

    GridLoadOptions generic = options;
    generic.path = FileUtChemInput::outputFileName(outputBase, "vexgrid");
    generic.files = {FileUtChemInput::outputFileName(outputBase, "vexinit")};
    // This run's own converted steps and wells, never another run's of the
    // same folder.
    const std::string folder = folderOf(generic.path);
    for (const char* extension : {"vexrst", "vexwell"}) {
        const std::string first = firstStepFile(folder, stemOf(outputBase), extension);
        if (!first.empty())
            generic.files.push_back(first);
    }
    if (!fileExists(generic.path))
        return 1;
    result = loadGenericGrid(generic, generic.cornerPointMode);
    for (std::size_t n = 0; n < generic.files.size() && result == 0; ++n)
        result = loadCompanionFile(generic.files[n]);
    if (result == 0) {
        setSaturationNames("SAT. OF PHASE 1", "SAT. OF PHASE 2", "SAT. OF PHASE 3", "");
        setDepthMode(2);
        fileNames[1] = options.path;
        fileNames[2] = options.files.empty() ? std::string() : options.files.front();
        fileNames[3].clear();
    }
    return result;
}

int checkUtChemConversion(std::string& inputPath, const std::string& outputBase, bool& needed)
{
    std::string folder, name;
    splitPath(inputPath, folder, name);
    if (name == "INPUT") {
        if (!fileExists(inputPath))
            return 1;
    } else {
        const std::string found = findFileIgnoringCase(folder + "INPUT");
        if (found.empty())
            return 1;
        inputPath = found;
    }
    std::string firstStep = outputBase;
    makeStepFileName(1, "vexrst", firstStep);
    needed = !isCurrent(FileUtChemInput::outputFileName(outputBase, "vexinit"), inputPath)
        || !isCurrent(derivedFileLocation(firstStep), inputPath)
        || !isCurrent(FileUtChemInput::outputFileName(outputBase, "vexgrid"), inputPath);
    return 0;
}

int convertUtChemRun(const std::string& inputPath, const std::string& outputBase)
{
    std::string input = inputPath;
    bool needed = false;
    if (const int result = checkUtChemConversion(input, outputBase, needed))
        return result;
    if (!needed)
        return 0;
    FileUtChemInput reader(input, outputBase);
    if (!reader.convert()) {
        reader.publishError();
        return 24;
    }
    // Profiles and wells that could not be converted leave the run without
    // some of its values or wells: the load goes on, and says so.
    UtChemGridData profiles(outputBase);
    if (!profiles.convert() && !profiles.errorText().empty())
        showMessageBox(profiles.errorText(), MessageWarning);
    FileUtChemEcho echo(outputBase);
    if (!echo.convert() && !echo.errorText().empty())
        showMessageBox(echo.errorText(), MessageWarning);
    return 0;
}

std::string findUtChemOutputStem(const std::string& inputPath)
{
    static const char* const words[] = {"ECHO", "OVERAL", "HIST01", "SATP", "PRESP", "VISC", "RPERM",
                                        "TEMPP", "GFILEP", "ALKP", "SALT", "TRAP", "CONCP"};
    const std::string outputName = readUtChemOutputName(inputPath);
    std::vector<std::string> names;
    const std::string folder = directoryOf(inputPath);
    if (!listDirectoryFiles(folder.empty() ? "." : folder, names))
        return std::string();
    std::string last;
    for (const std::string& name : names) {
        const std::size_t dot = name.rfind('.');
        if (dot == std::string::npos)
            continue;
        const std::string extension = toUpperCopy(name.substr(dot + 1));
        if (std::none_of(std::begin(words), std::end(words), [&](const char* word) { return extension == word; }))
            continue;
        last = name.substr(0, dot);
        if (last == outputName)
            return last;
    }
    return last;
}

void registerUtChemGridType(GridLoaderFactory& factory)
{
    factory.registerGridType(8, [] { return std::make_unique<UtChemGrid>(); });
}

} // namespace vantrexzq
