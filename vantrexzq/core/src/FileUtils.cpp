#include <zqcore/FileUtils.h>

#include <boost/filesystem/operations.hpp>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace vantrexzq {

namespace fs = boost::filesystem;

std::FILE* openFileUtf8(const char* path, const char* mode)
{
    if (!path || !mode)
        return nullptr;
    return std::fopen(path, mode);
}

std::FILE* reopenFileUtf8(const char* path, const char* mode, std::FILE* stream)
{
    if (!mode || !stream)
        return nullptr;
    return std::freopen(path, mode, stream);
}

int renameFileUtf8(const char* oldPath, const char* newPath)
{
    if (!oldPath || !newPath)
        return -1;
    return std::rename(oldPath, newPath);
}

int removeFileUtf8(const char* path)
{
    if (!path)
        return -1;
    return std::remove(path);
}

bool fileSizeUtf8(const char* path, std::int64_t& size)
{
    struct stat info {};
    if (!path || ::stat(path, &info) != 0)
        return false;
    size = static_cast<std::int64_t>(info.st_size);
    return true;
}

bool fileSizeUtf8(const std::string& path, std::int64_t& size)
{
    return fileSizeUtf8(path.c_str(), size);
}

std::pair<fs::file_status, boost::system::error_code> pathStatus(const fs::path& path)
{
    boost::system::error_code error;
    const fs::file_status status = fs::status(path, error);
    return {status, error};
}

bool isExistingFile(const fs::path& path)
{
    const auto [status, error] = pathStatus(path);
    return !error && fs::exists(status) && !fs::is_directory(status);
}

bool isExistingDirectory(const fs::path& path)
{
    const auto [status, error] = pathStatus(path);
    return !error && fs::is_directory(status);
}

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384u);
    struct passwd entry {};
    struct passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (found && found->pw_dir)
        return found->pw_dir;
    return {};
}

fs::path uniqueNameModel()
{
    return fs::path("%%%%-%%%%-%%%%-%%%%");
}

namespace {

// Creates the file only when it does not exist yet; removes it again.
bool probeNewFile(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(path.c_str());
    return true;
}

// Opens an existing file for appending, leaving it as it was.
bool probeExistingFile(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

bool isWritableLocation(const fs::path& path)
{
    const auto [status, error] = pathStatus(path);
    if (!error && fs::is_directory(status)) {
        boost::system::error_code uniqueError;
        const fs::path probe = fs::unique_path(path / uniqueNameModel(), uniqueError);
        return !uniqueError && probeNewFile(probe);
    }
    if (!error && fs::exists(status))
        return probeExistingFile(path);
    if (probeNewFile(path))
        return true;
    // The status query failed but something may be there: never touch it,
    // only ask whether it could be appended to.
    return errno == EEXIST && probeExistingFile(path);
}

} // namespace vantrexzq
