#include <zqgrid/DerivedFileLocation.h>

#include <zqgrid/DerivedFileNames.h>

#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrexzq {

namespace {

struct RelocationState {
    bool on = false;
    std::string folder;
    // Derived path -> relocated path.
    std::map<std::string, std::string> relocated;
};

RelocationState& state()
{
    static RelocationState instance;
    return instance;
}

// The absolute form of a folder, "." and ".." parts resolved by their
// names (no links followed).
std::string absoluteFolder(const std::string& folder)
{
    std::string base;
    if (folder.empty() || folder.front() != '/') {
        if (!getCurrentDirectory(base))
            base.clear();
    }
    std::vector<std::string> parts;
    const std::string whole = base + "/" + folder;
    std::size_t start = 0;
    while (start <= whole.size()) {
        std::size_t end = whole.find('/', start);
        if (end == std::string::npos)
            end = whole.size();
        const std::string part = whole.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts)
        result += "/" + part;
    return result.empty() ? "/" : result;
}

std::string folderKey(const std::string& folder)
{
    // FNV-1a, 64 bits.
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : folder) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace

void setDerivedFilesInTemp(bool on)
{
    RelocationState& s = state();
    s.on = on;
    if (on)
        s.folder = privateTemporaryFolder();
}

bool derivedFilesInTemp()
{
    return state().on;
}

bool isDerivedFileName(const std::string& path)
{
    const std::string name = fileNameOf(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string_view extension(name.c_str() + dot, name.size() - dot);
    return startsWith(extension, ".zq") || startsWith(extension, ".vex");
}

std::string derivedFileLocation(const std::string& path)
{
    RelocationState& s = state();
    if (!s.on || s.folder.empty() || !isDerivedFileName(path))
        return path;
    auto found = s.relocated.find(path);
    if (found != s.relocated.end())
        return found->second;
    // A file named beside a relocated one (an index of a relocated value
    // file) is relocated already.
    const std::string relocatedRoot = s.folder + "/derived-";
    if (path.compare(0, relocatedRoot.size(), relocatedRoot) == 0) {
        s.relocated.emplace(path, path);
        return path;
    }
    const std::string subfolder = s.folder + "/derived-" + folderKey(absoluteFolder(directoryOf(path)));
    ::mkdir(subfolder.c_str(), 0700);
    const std::string result = subfolder + "/" + fileNameOf(path);
    s.relocated.emplace(path, result);
    return result;
}

void removeDerivedFilesInTemp()
{
    for (const auto& entry : state().relocated) {
        removeFile(entry.second);
        if (fileExtension(entry.second, false) == "zqgrid")
            removeFile(inactiveCacheFileName(entry.second));
        ::rmdir(directoryOf(entry.second).c_str());
    }
}

} // namespace vantrexzq
