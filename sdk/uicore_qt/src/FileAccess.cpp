#include "FileAccess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace uicore_qt_detail {

namespace {

WriteCheck accessError(int error)
{
    return {WriteCheck::Verdict::AccessError, std::generic_category().message(error)};
}

bool refusesWriting(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

std::string folderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Can a new file be made in folder? An unnamed temporary file answers
// without leaving anything behind; where the file system has none, the
// access rights are asked.
WriteCheck checkFolder(const std::string& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return accessError(errno);
    if (!S_ISDIR(info.st_mode))
        return accessError(ENOTDIR);
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    const int error = errno;
    if (refusesWriting(error))
        return {WriteCheck::Verdict::NotWritable, {}};
    if (error != EOPNOTSUPP && error != EISDIR && error != EINVAL && error != ENOENT)
        return accessError(error);
#endif
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return {};
    if (refusesWriting(errno))
        return {WriteCheck::Verdict::NotWritable, {}};
    return accessError(errno);
}

} // namespace

WriteCheck checkWritable(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return accessError(EISDIR);
        // Opening for writing, without truncating, tells whether the file
        // would take the new contents.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            if (refusesWriting(errno))
                return {WriteCheck::Verdict::NotWritable, {}};
            return accessError(errno);
        }
        ::close(fd);
        // The program replaces files by writing beside them and renaming,
        // so the folder must take new files too.
        const WriteCheck folder = checkFolder(folderOf(path));
        if (folder.verdict != WriteCheck::Verdict::Free)
            return folder;
        return {WriteCheck::Verdict::Exists, {}};
    }
    if (errno != ENOENT)
        return accessError(errno);
    return checkFolder(folderOf(path));
}

} // namespace uicore_qt_detail
