#include "app/StartupFile.h"

#include "core/CoreState.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vx {
namespace {

// A header line is short; anything longer is not one.
constexpr size_t kMaxHeaderLength = 256;

bool readHeaderLine(std::FILE *file, std::string &line)
{
    line.clear();
    for (;;) {
        const int c = std::fgetc(file);
        if (c == EOF)
            return !line.empty();
        if (c == '\n')
            break;
        if (line.size() >= kMaxHeaderLength)
            return false;
        line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

std::string startupFilePath(const std::string &fileName)
{
    const std::string &home = coreState().homeDir;
    if (home.empty() || fileName.empty())
        return std::string();
    const std::filesystem::path path = std::filesystem::path(home) / fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::string();
    return path.string();
}

std::string startupFileHeader(const std::string &formatTag, int32_t version)
{
    return "#!" + formatTag + " " + std::to_string(version);
}

std::FILE *openStartupFile(const std::string &path, const std::string &formatTag, int32_t &version,
                           std::string &error)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "\"" + path + "\" is a folder.";
        return nullptr;
    }
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot open \"" + path + "\": " + std::strerror(errno) + ".";
        return nullptr;
    }
    std::string line;
    const bool read = readHeaderLine(file, line);
    if (read && line.rfind("\xEF\xBB\xBF", 0) == 0)
        line.erase(0, 3);
    const std::string prefix = "#!" + formatTag + " ";
    bool valid = read && !formatTag.empty() && line.rfind(prefix, 0) == 0;
    std::string number;
    if (valid) {
        number = line.substr(prefix.size());
        while (!number.empty() && std::isspace(static_cast<unsigned char>(number.back())))
            number.pop_back();
        while (!number.empty() && std::isspace(static_cast<unsigned char>(number.front())))
            number.erase(0, 1);
        valid = !number.empty() && number.size() <= 9;
        for (char c : number)
            valid = valid && std::isdigit(static_cast<unsigned char>(c));
    }
    if (!valid) {
        std::fclose(file);
        error = "\"" + path + "\" does not start with a \"#!" + formatTag + " <version>\" header.";
        return nullptr;
    }
    version = static_cast<int32_t>(std::stol(number));
    return file;
}

} // namespace vx
