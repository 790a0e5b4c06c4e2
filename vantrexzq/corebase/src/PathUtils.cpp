#include <zqcorebase/PathUtils.h>

#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

namespace vantrexzq {

namespace {

constexpr char folderSeparator = '/';

std::string_view fileNamePart(std::string_view path)
{
    const std::size_t separator = path.rfind(folderSeparator);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

} // namespace

void splitPath(std::string_view path, std::string& folder, std::string& fileName)
{
    const std::size_t separator = path.rfind(folderSeparator);
    if (separator == std::string_view::npos) {
        folder.clear();
        fileName.assign(path);
        return;
    }
    folder.assign(path.substr(0, separator + 1));
    fileName.assign(path.substr(separator + 1));
}

void splitFilePathExtension(std::string_view path, std::string& folder, std::string& base, std::string& extension)
{
    std::string name;
    splitPath(path, folder, name);
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) {
        base = name;
        extension.clear();
        return;
    }
    base = name.substr(0, dot);
    extension = name.substr(dot + 1);
}

std::string upperCaseExtension(std::string_view path)
{
    const std::string_view name = fileNamePart(path);
    if (name == "." || name == "..")
        return std::string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::string();
    return toUpperCopy(name.substr(dot + 1));
}

std::string fileNameOf(std::string_view path)
{
    return std::string(fileNamePart(path));
}

std::string baseNameOf(std::string_view path)
{
    const std::string_view name = fileNamePart(path);
    return std::string(name.substr(0, name.rfind('.')));
}

std::string directoryOf(std::string_view path)
{
    const std::size_t separator = path.rfind(folderSeparator);
    return separator == std::string_view::npos ? std::string() : std::string(path.substr(0, separator));
}

bool splitVdbPath(std::string_view path, std::string& database, std::string& innerPath)
{
    database.clear();
    innerPath.clear();
    if (path.size() < 4)
        return false;
    const std::size_t marker = toLowerCopy(path).rfind(".vdb");
    if (marker == std::string::npos)
        return false;
    database.assign(path.substr(0, marker + 4));
    if (path.size() > marker + 5)
        innerPath.assign(path.substr(marker + 5));
    return !innerPath.empty();
}

void splitVdbDatabasePath(std::string_view path, std::string& database, std::string& fileName)
{
    if (equalsIgnoreCase(fileExtension(path, false), "vdb")) {
        database.assign(path);
        fileName.clear();
        return;
    }
    const std::string folder = directoryOf(path);
    if (equalsIgnoreCase(fileExtension(folder, false), "vdb")) {
        database = folder;
        fileName = fileNameOf(path);
        return;
    }
    database.assign(path);
    fileName.clear();
}

std::string replaceExtension(std::string_view path, std::string_view extension)
{
    std::string folder;
    std::string name;
    splitPath(path, folder, name);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        name.push_back('.');
    else
        name.resize(dot + 1);
    name.append(extension);
    return folder + name;
}

std::string fileExtension(std::string_view path, bool withDot)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos)
        return std::string();
    return std::string(path.substr(withDot ? dot : dot + 1));
}

std::string fileExtensionUpper(std::string_view path, bool withDot)
{
    std::string extension = fileExtension(path, withDot);
    toUpperInPlace(extension);
    return extension;
}

const char* lastDot(std::string_view text)
{
    const std::size_t dot = text.rfind('.');
    return dot == std::string_view::npos ? nullptr : text.data() + dot;
}

std::string pathWithoutExtension(std::string_view path)
{
    return std::string(path.substr(0, path.rfind('.')));
}

void stripExtension(std::string& path)
{
    stripExtensionInPlace(path);
}

std::int64_t stripExtensionInPlace(std::string& path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return -1;
    path.resize(dot);
    return static_cast<std::int64_t>(dot);
}

void toBackslashes(std::string& path)
{
    replaceChar(path, '/', '\\');
}

std::string elidePath(std::string_view path, std::size_t maximumLength)
{
    std::string copy(path);
    replaceChar(copy, '\\', '/');
    const std::int64_t length = static_cast<std::int64_t>(copy.size());
    const std::int64_t maximum = static_cast<std::int64_t>(std::min<std::size_t>(maximumLength, copy.size()));
    if (length <= maximum + 5)
        return copy;

    std::size_t headEnd = std::string::npos;
    if (copy.front() != '/')
        headEnd = copy.find('/');
    else if (copy.compare(0, 2, "//") == 0)
        headEnd = copy.find('/', 2);
    else
        headEnd = copy.find('/', 1);
    if (headEnd == std::string::npos)
        return copy;
    std::size_t tailStart = copy.rfind('/');
    if (tailStart == headEnd)
        return copy;

    const std::int64_t target = maximum - 3;
    auto width = [length](std::size_t head, std::size_t tail) {
        return (length - static_cast<std::int64_t>(tail)) + static_cast<std::int64_t>(head);
    };
    bool tailTurn = true;
    while (width(headEnd, tailStart) < target) {
        if (tailTurn) {
            const std::size_t previous = copy.rfind('/', tailStart - 1);
            if (previous == std::string::npos || width(headEnd, previous) > target + 5)
                break;
            tailStart = previous;
        } else {
            const std::size_t next = copy.find('/', headEnd + 1);
            if (next == std::string::npos || width(next, tailStart) > target + 5)
                break;
            headEnd = next;
        }
        tailTurn = !tailTurn;
    }
    return copy.substr(0, headEnd + 1) + "..." + copy.substr(tailStart);
}

std::string fileModificationTime(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::string();
    std::tm local {};
    if (::localtime_r(&status.st_mtime, &local) == nullptr)
        return std::string();
    static const char* const weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (local.tm_wday < 0 || local.tm_wday > 6 || local.tm_mon < 0 || local.tm_mon > 11)
        return std::string();
    char text[64];
    const int written = std::snprintf(text, sizeof(text), "%s %s %2d %02d:%02d:%02d %d", weekdays[local.tm_wday],
                                      months[local.tm_mon], local.tm_mday, local.tm_hour, local.tm_min,
                                      local.tm_sec, local.tm_year + 1900);
    if (written <= 0 || static_cast<std::size_t>(written) >= sizeof(text))
        return std::string();
    return std::string(text, static_cast<std::size_t>(written));
}

bool isEpcFile(std::string_view path)
{
    return upperCaseExtension(path) == "EPC";
}

} // namespace vantrexzq
