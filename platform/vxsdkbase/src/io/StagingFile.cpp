#include "io/StagingFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace vx {

bool reserveStagingFile(const std::string &target, std::string &staging, std::string &error)
{
    namespace fs = std::filesystem;
    const fs::path path(target);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string pattern = (folder / ("." + path.filename().string() + ".saving.XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        error = "cannot create a file in " + folder.string() + ": " + std::strerror(errno) + ".";
        return false;
    }
    ::close(fd);
    staging = name.data();
    return true;
}

} // namespace vx
