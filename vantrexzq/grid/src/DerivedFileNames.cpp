#include <zqgrid/DerivedFileNames.h>

#include <zqgrid/RunFiles.h>

#include <zqcore/Messages.h>

#include <zqcorebase/FileAscii.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

namespace vantrexzq {

namespace {

// The existing file of that name, in any letter case; empty when none.
std::string existingFile(const std::string& path)
{
    return findFileIgnoringCase(path);
}

std::string formatted(const char* format, int value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

bool findFirstCompanion(std::string& path, std::initializer_list<const char*> words, bool clearWhenMissing)
{
    for (const char* word : words)
        if (findCompanionFile(path, word))
            return true;
    if (clearWhenMissing)
        path.clear();
    return false;
}

} // namespace

// ---- companions ------------------------------------------------------------------

bool findCompanionFile(std::string& path, const std::string& word)
{
    const std::string name = fileNameOf(path);
    const std::size_t dot = name.rfind('.');
    const bool upper = dot != std::string::npos && name.size() - dot >= 2
                       && static_cast<signed char>(name[dot + 1]) < static_cast<signed char>('a');
    const std::string candidate = replaceExtension(path, upper ? toUpperCopy(word) : toLowerCopy(word));
    const std::string found = existingFile(candidate);
    if (found.empty())
        return false;
    path = found;
    return true;
}

bool findInitFile(std::string& path)
{
    return findFirstCompanion(path, {"init", "ini"}, true);
}

int findRestartFile(std::string& path)
{
    if (findFirstCompanion(path, {"unrst", "urs"}, false))
        return 0;
    for (int step = 0; step <= 99; ++step)
        for (const char* format : {"X%06d", "X%04d", "X%02d"})
            if (findCompanionFile(path, formatted(format, step)))
                return step + 1;
    path.clear();
    return -1;
}

bool findSummaryFile(std::string& path)
{
    return findFirstCompanion(path, {"unsmry", "usy"}, true);
}

bool findGridFile(std::string& path)
{
    return findFirstCompanion(path, {"grid", "egrid", "grd"}, false);
}

bool findSolutionSpecFile(std::string& path)
{
    if (findCompanionFile(path, "slnspec"))
        return true;
    std::string database;
    std::string inner;
    if (toLowerCopy(path).find(".vdb") != std::string::npos) {
        splitVdbPath(path, database, inner);
        if (!database.empty()) {
            std::string candidate = database;
            while (candidate.size() > 1 && candidate.back() == '/')
                candidate.pop_back();
            if (findCompanionFile(candidate, "slnspec")) {
                path = candidate;
                return true;
            }
        }
    }
    path.clear();
    return false;
}

bool findSensor61File(std::string& path)
{
    return findFirstCompanion(path, {"61", "f61"}, true);
}

bool findSensor71File(std::string& path)
{
    return findFirstCompanion(path, {"71", "f71"}, true);
}

bool findVipMapFile(std::string& path)
{
    return findFirstCompanion(path, {"map"}, true);
}

bool findVantrexDataFile(std::string& path)
{
    return findFirstCompanion(path, {"plt"}, true);
}

bool findZrmResultsFile(std::string& path)
{
    return findFirstCompanion(path, {"irf", "sr3"}, true);
}

bool findUtChemInputFile(std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string candidate = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "INPUT";
    const std::string found = existingFile(candidate);
    path = found;
    return !found.empty();
}

std::string readUtChemOutputName(const std::string& path)
{
    FileAscii file;
    if (!file.open(path))
        return std::string();
    file.skipLines(25);
    std::string line;
    if (!file.readLine(line, " \t\r\n"))
        return std::string();
    return line;
}

bool findUtChemOutputFile(std::string& path)
{
    if (!findUtChemInputFile(path))
        return false;
    const std::string name = readUtChemOutputName(path);
    if (name.empty())
        return false;
    path = directoryOf(path) + "/" + name;
    return true;
}

bool findSiblingWithRForI(std::string& path)
{
    std::string folder;
    std::string name;
    splitPath(path, folder, name);
    const std::size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    for (std::size_t at = stem.find('i'); at != std::string::npos; at = stem.find('i', at + 1)) {
        std::string sibling = stem;
        sibling[at] = 'r';
        const std::string found = existingFile(folder + sibling + extension);
        if (!found.empty()) {
            path = found;
            return true;
        }
    }
    path.clear();
    return false;
}

// ---- step numbering -------------------------------------------------------------

void setShortStepExtension(std::string& path, int step, bool threeCharacters)
{
    std::string extension;
    if (!threeCharacters)
        extension = formatted("X%04d", step);
    else if (step < 100)
        extension = formatted("X%02d", step);
    else if (step < 200)
        extension = formatted("Y%02d", step - 100);
    else if (step < 300)
        extension = formatted("Z%02d", step - 200);
    else
        extension = "000";
    path = replaceExtension(path, extension);
}

void setLongStepExtension(std::string& path, int step, bool upperCase)
{
    path = replaceExtension(path, formatted(upperCase ? "X%06d" : "x%06d", step));
}

int stepOfExtension(const std::string& path)
{
    const std::string name = fileNameOf(path);
    const std::size_t dot = name.rfind('.');
    const std::string extension = toLowerCopy(dot == std::string::npos ? std::string() : name.substr(dot + 1));
    if (extension.size() < 3)
        return -1;
    int step = 0;
    for (std::size_t at = 1; at < extension.size() && std::isdigit(static_cast<unsigned char>(extension[at])); ++at)
        step = step * 10 + (extension[at] - '0');
    if (extension.size() == 3) {
        if (extension[0] == 'y')
            step += 100;
        else if (extension[0] == 'z')
            step += 200;
    }
    return step;
}

int stripFileExtension(std::string& path)
{
    const std::size_t at = path.find_last_of("/.");
    if (at == std::string::npos)
        return -1;
    if (path[at] == '.')
        path.resize(at);
    return static_cast<int>(at);
}

// ---- derived names ---------------------------------------------------------------

std::string inactiveCacheFileName(const std::string& cachePath)
{
    return cachePath + "i";
}

// ---- ZRM runs ----------------------------------------------------------------------

bool zqGridCacheExists(std::string& path)
{
    const std::string extension = upperCaseExtension(path);
    if (extension != "IRF" && extension != "SR3")
        path = replaceExtension(path, "zqgrid");
    return fileExists(path);
}

bool zrmCachesUpToDate(const std::string& path, int kind)
{
    const std::string results = replaceExtension(path, kind == 6 ? "irf" : kind == 16 ? "sr3" : "");
    const std::string init = replaceExtension(path, "vexinit");
    std::string restart = init;
    makeStepFileName(1, "vexrst", restart);
    const std::string caches[] = {replaceExtension(path, "zqgrid"), init, restart,
                                  replaceExtension(restart, "vexwell")};
    for (const std::string& cache : caches)
        if (!fileExists(cache) || !fileExists(results) || !isUpToDate(cache, results))
            return false;
    return true;
}

void scanForSimulatorDone(const std::string& path, bool& status, bool& done)
{
    status = true;
    done = false;
    std::ifstream stream(path);
    std::string line;
    while (stream && std::getline(stream, line))
        if (line.find("SIMULATOR-DONE") != std::string::npos) {
            done = true;
            return;
        }
}

bool isZrmRunInProgress(const std::string& path, bool& inProgress)
{
    inProgress = false;
    if (!fileExists(replaceExtension(path, "tsdata"))) {
        bool status = false;
        bool done = false;
        scanForSimulatorDone(path, status, done);
        inProgress = !done;
    }
    return true;
}

// ---- loader helpers -------------------------------------------------------------------

void reportLoadError(int code, const std::string& name)
{
    if (code == 0 || code == 32)
        return;
    std::string message = loaderErrorMessage(code);
    if (!name.empty())
        message = name + "\n" + message;
    showMessageBox(message, MessageError);
}

bool pathExists(const std::string& path)
{
    return fileExists(path);
}

bool keepExistingFiles(std::vector<std::string>& paths)
{
    paths.erase(std::remove_if(paths.begin(), paths.end(), [](const std::string& path) { return !fileExists(path); }),
                paths.end());
    return !paths.empty();
}

std::string prefixFileName(const std::string& prefix, const std::string& path)
{
    return prefix.empty() ? std::string() : prefix + fileNameOf(path);
}

} // namespace vantrexzq
