#include <zqcorebase/FileSystem.h>

#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vantrexzq {

namespace {

bool statPath(const std::string& path, struct stat& status)
{
    return !path.empty() && ::stat(path.c_str(), &status) == 0;
}

bool isPrivateFolder(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & 077) == 0;
}

std::string temporaryBase()
{
    const char* base = std::getenv("TMPDIR");
    std::string folder = (base && *base) ? base : "/tmp";
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The folder part of a path for opening it ("." for a bare name).
std::string folderForListing(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string joined(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

} // namespace

bool isDirectory(const std::string& path)
{
    struct stat status {};
    return statPath(path, status) && S_ISDIR(status.st_mode);
}

bool isUpToDate(const std::string& path, const std::string& reference)
{
    struct stat pathStatus {};
    struct stat referenceStatus {};
    if (!statPath(path, pathStatus) || !statPath(reference, referenceStatus))
        return false;
    if (pathStatus.st_mtim.tv_sec != referenceStatus.st_mtim.tv_sec)
        return pathStatus.st_mtim.tv_sec > referenceStatus.st_mtim.tv_sec;
    return pathStatus.st_mtim.tv_nsec >= referenceStatus.st_mtim.tv_nsec;
}

bool canCreate(const std::string& path)
{
    if (path.empty() || path.back() == '/' || isDirectory(path))
        return false;
    std::string probe = joined(folderForListing(path), ".zqprobeXXXXXX");
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool getCurrentDirectory(std::string& folder)
{
    std::vector<char> buffer(256);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size())) {
            folder.assign(buffer.data());
            return true;
        }
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return false;
        buffer.resize(buffer.size() * 2);
    }
}

std::string privateTemporaryFolder()
{
    const std::string base = temporaryBase();
    const std::string folder = base + "/vantrexzq-" + std::to_string(::geteuid());
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) {
        if (isPrivateFolder(folder))
            return folder;
    }
    // The usual name is taken by something we cannot trust: one fresh folder
    // per process and base.
    static std::mutex mutex;
    static std::map<std::string, std::string> fallbacks;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = fallbacks.find(base);
    if (found != fallbacks.end() && isPrivateFolder(found->second))
        return found->second;
    std::string pattern = base + "/vantrexzq-" + std::to_string(::geteuid()) + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return std::string();
    fallbacks[base] = pattern;
    return pattern;
}

std::string nativePathFromStored(std::string_view storedPath)
{
    std::string path(storedPath);
    replaceChar(path, '\\', '/');
    return path;
}

std::string findFileIgnoringCase(const std::string& path)
{
    struct stat status {};
    if (statPath(path, status))
        return S_ISDIR(status.st_mode) ? std::string() : path;
    const std::string name = fileNameOf(path);
    if (name.empty())
        return std::string();
    const std::string folder = folderForListing(path);
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), &::closedir);
    if (!listing)
        return std::string();
    std::string best;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view candidate(entry->d_name);
        if (!equalsIgnoreCase(candidate, name))
            continue;
        const std::string candidatePath = path.substr(0, path.size() - name.size()) + std::string(candidate);
        if (!statPath(candidatePath, status) || S_ISDIR(status.st_mode))
            continue;
        if (best.empty() || candidatePath < best)
            best = candidatePath;
    }
    return best;
}

std::string locateNamedFile(const std::string& folder, std::string_view nameFromFile)
{
    const std::string name = nativePathFromStored(nameFromFile);
    if (name.empty())
        return std::string();
    return findFileIgnoringCase(name.front() == '/' ? name : joined(folder, name));
}

} // namespace vantrexzq
