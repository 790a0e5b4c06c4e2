#include <zqgrid/RunFiles.h>

#include <zqgrid/DerivedFileNames.h>

#include <zqdatacore/DataSourceInfo.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileAscii.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <stdexcept>
#include <sys/stat.h>

namespace vantrexzq {

namespace {

std::string entryPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool statKind(const std::string& path, bool wantFolder)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    return wantFolder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode);
}

template <typename Keep>
bool listEntries(const std::string& folder, std::vector<std::string>& names, Keep keep)
{
    names.clear();
    DirectoryListing listing;
    if (!listing.open(folder))
        return false;
    std::string name;
    while (listing.next(name))
        if (keep(name))
            names.push_back(name);
    return true;
}

mode_t defaultFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

// ---- folder listings ---------------------------------------------------------------

struct DirectoryListing::Handle {
    DIR* dir = nullptr;
};

DirectoryListing::DirectoryListing() = default;

DirectoryListing::~DirectoryListing()
{
    close();
}

bool DirectoryListing::open(const std::string& folder)
{
    close();
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    m_handle = std::make_unique<Handle>();
    m_handle->dir = dir;
    return true;
}

bool DirectoryListing::next(std::string& name)
{
    if (!m_handle)
        return false;
    const dirent* entry = ::readdir(m_handle->dir);
    if (!entry) {
        close();
        return false;
    }
    name = entry->d_name;
    return true;
}

void DirectoryListing::close()
{
    if (m_handle) {
        ::closedir(m_handle->dir);
        m_handle.reset();
    }
}

bool listDirectoryFiles(const std::string& folder, std::vector<std::string>& names)
{
    return listEntries(folder, names,
                       [&](const std::string& name) { return statKind(entryPath(folder, name), false); });
}

bool listDirectoryFolders(const std::string& folder, std::vector<std::string>& names)
{
    return listEntries(folder, names, [&](const std::string& name) {
        return name != "." && name != ".." && statKind(entryPath(folder, name), true);
    });
}

int listMatchingFiles(const std::string& folder, const std::string& word, std::vector<std::string>& paths,
                      bool withFolder)
{
    std::vector<std::string> names;
    if (folder.empty() || !listDirectoryFiles(folder, names))
        return static_cast<int>(paths.size());
    std::sort(names.begin(), names.end());
    paths.clear();
    for (const std::string& name : names)
        if (fileExtension(name, true).find(word) != std::string::npos)
            paths.push_back(withFolder ? folder + name : name);
    return static_cast<int>(paths.size());
}

bool isDirectoryPath(const std::string& path)
{
    return statKind(path, true);
}

bool isFileOrDirectory(const std::string& path)
{
    return statKind(path, true) || statKind(path, false);
}

std::string joinDirectoryAndFileName(const std::string& folder, const std::string& path)
{
    return entryPath(folder, fileNameOf(path));
}

// ---- run files of a grid load ---------------------------------------------------

int findRunResultFiles(const std::string& path, std::vector<std::string>& files)
{
    if (path.empty())
        return 0;
    int added = 0;
    std::string init = path;
    if (findInitFile(init)) {
        files.push_back(init);
        ++added;
    }
    std::string restart = path;
    if (findRestartFile(restart) >= 0) {
        files.push_back(restart);
        ++added;
    }
    return added;
}

bool addCompanionFile(const std::string& path, std::vector<std::string>& files)
{
    if (path.empty())
        return false;
    std::string companion = path;
    if (!findSiblingWithRForI(companion))
        return false;
    files.push_back(companion);
    return true;
}

void findIntersectRunFiles(const std::string& path, std::vector<std::string>& files)
{
    files.assign(3, std::string());
    const std::string extension = upperCaseExtension(path);
    if (extension == "AFI")
        scanAfiIncludes(path, files);
    else if (extension == "EPC")
        findEpcRunFiles(path, files);
}

void scanAfiIncludes(const std::string& afiPath, std::vector<std::string>& files)
{
    if (files.size() < 3)
        files.resize(3);
    const std::string folder = directoryOf(afiPath).empty() ? std::string() : directoryOf(afiPath) + "/";
    FileAscii reader;
    if (reader.open(afiPath)) {
        std::string line;
        std::vector<std::string> tokens;
        while (reader.readLine(line, "\r\n")) {
            splitString(line, tokens, " {}=\"");
            if (tokens.size() < 2 || tokens[0] != "INCLUDE" || upperCaseExtension(tokens[1]) != "EPC"
                || std::find(tokens.begin(), tokens.end(), "geom_and_props") == tokens.end())
                continue;
            const std::string located = locateNamedFile(folder.empty() ? "." : folder, tokens[1]);
            files[0] = located.empty() ? folder + nativePathFromStored(tokens[1]) : located;
            break;
        }
    }
    findInitAndRestartInFolder(folder, files[1], files[2]);
}

void findEpcRunFiles(const std::string& epcPath, std::vector<std::string>& files)
{
    if (files.size() < 3)
        files.resize(3);
    files[0] = epcPath;
    const std::string folder = directoryOf(epcPath).empty() ? std::string() : directoryOf(epcPath) + "/";
    findInitAndRestartInFolder(folder, files[1], files[2]);
}

void findInitAndRestartInFolder(const std::string& folder, std::string& init, std::string& restart)
{
    std::vector<std::string> names;
    if (!listDirectoryFiles(folder, names))
        return;
    for (const std::string& name : names) {
        const std::string extension = upperCaseExtension(name);
        if (extension == "INIT")
            init = folder + name;
        else if (extension == "UNRST")
            restart = folder + name;
    }
}

void findEpcInitAndRestart(const std::string& folder, const std::string& stem, std::string& init,
                           std::string& restart)
{
    std::vector<std::string> names;
    if (!listDirectoryFiles(folder, names))
        return;
    for (const std::string& name : names) {
        if (upperCaseExtension(name) != "EPC" || !startsWith(name, stem))
            continue;
        const std::string lower = toLowerCopy(name);
        if (lower.find("init") != std::string::npos)
            init = folder + name;
        else if (lower.find("restart") != std::string::npos)
            restart = folder + name;
    }
}

void fillGridSourceInfo(DataSourceInfo& info, int kind, const std::string& path, const std::string& title,
                        const std::vector<std::string>& files)
{
    info.sourceKind = SourceKindGrid;
    info.sourcePath = path;
    if (kind == 4 || kind == 10 || kind == 11) {
        info.sourceName = files.at(0);
        info.companionFile1 = files.at(0);
        info.caseType = 0;
    } else if (kind == 14) {
        info.sourceName = fileNameOf(files.at(0));
        info.sourcePath = files.at(0);
    } else {
        info.sourceName = fileNameOf(path);
        if (!files.empty())
            info.companionFile1 = files[0];
        if (files.size() > 1)
            info.companionFile2 = files[1];
    }
    info.modificationTime = fileModificationTime(path);
    info.fileName = title;
}

void fillXySourceInfo(DataSourceInfo& info, int xyKind, const std::string& path, const std::string& title,
                      const std::string& caseName, int casePart)
{
    info.sourceKind = SourceKindXY;
    info.sourcePath = path;
    info.fileName = title;
    if (xyKind == 12) {
        info.sourceName = caseName;
        info.caseType = casePart;
        if (casePart == 1)
            info.fileName += "_obs";
        else if (casePart == 2)
            info.fileName += "_cr";
    } else {
        info.sourceName = fileNameOf(path);
    }
    info.modificationTime = fileModificationTime(path);
}

void sourceOfCacheFile(std::string& path, int kind)
{
    if (path.find(".zqgrid") == std::string::npos)
        return;
    std::string source = path;
    bool found = false;
    switch (kind) {
    case 1:
        found = findGridFile(source);
        break;
    case 2:
        found = findCompanionFile(source, "map");
        break;
    case 5:
        found = findCompanionFile(source, "71") || findCompanionFile(source, "f71");
        break;
    case 6:
    case 16:
        found = findCompanionFile(source, "irf") || findCompanionFile(source, "sr3");
        break;
    case 8:
        found = findUtChemInputFile(source);
        break;
    case 15: {
        const std::string extension = fileExtension(path, true);
        if (extension == ".zqgrid_cn1" || extension == ".zqgrid_cpg")
            path = replaceExtension(path, "cn1");
        else if (extension == ".zqgrid_gc1" || extension == ".zqgrid_cgcp")
            path = replaceExtension(path, "gc1");
        return;
    }
    default:
        return;
    }
    if (found)
        path = source;
}

void formattedToBinaryGridName(std::string& path)
{
    const std::string extension = fileExtension(path, false);
    if (toLowerCopy(extension) == "fgrid")
        path = replaceExtension(path, extension.substr(1));
}

// ---- copying and step files ----------------------------------------------------------

bool copyFileReporting(const std::string& source, const std::string& target)
{
    FileAbstract input;
    FileAbstract output;
    bool ok = input.open(source, "rb") && output.openReplacing(target);
    if (ok) {
        std::vector<char> buffer(1 << 20);
        for (;;) {
            const std::size_t got = input.read(buffer.data(), 1, buffer.size());
            if (got == 0)
                break;
            if (!output.writeBytes(buffer.data(), got)) {
                ok = false;
                break;
            }
        }
        ok = ok && input.getPosition() == input.getSize();
    }
    input.close();
    if (ok)
        ok = output.commit();
    else
        output.close();
    if (ok)
        ::chmod(target.c_str(), defaultFileMode());
    else
        setLoadErrorDetail("Error copying: " + source + "\nTo: " + target);
    return ok;
}

void makeStepFileName(int step, const std::string& extension, std::string& path)
{
    std::string folder;
    std::string base;
    std::string ignored;
    splitFilePathExtension(path, folder, base, ignored);
    char number[16];
    std::snprintf(number, sizeof number, "_%06d.", step);
    path = folder + base + number + extension;
}

int stepOfStepFileName(const std::string& path)
{
    const std::string extension = toLowerCopy(fileExtension(path, false));
    if (extension != "vexrst" && extension != "vexwell")
        return 0;
    const std::size_t dot = path.rfind('.');
    const std::size_t underscore = path.rfind('_');
    if (underscore == std::string::npos || underscore + 7 != dot)
        return 0;
    return std::atoi(path.substr(underscore + 1, 6).c_str());
}

void stripStepSuffix(std::string& path)
{
    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos)
        path.resize(dot);
    const std::size_t underscore = path.rfind('_');
    if (underscore == std::string::npos || underscore + 7 != path.size())
        return;
    if (std::atoi(path.substr(underscore + 1).c_str()) > 0)
        path.resize(underscore);
}

std::string makeWellName(int wellId, const std::string& text)
{
    return trimmedCopy(std::to_string(wellId) + ":" + text, " \t\r\n");
}

} // namespace vantrexzq
