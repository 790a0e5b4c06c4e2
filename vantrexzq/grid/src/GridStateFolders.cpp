#include <zqgrid/GridStateFolders.h>

#include <zqcore/FileUtils.h>
#include <zqcore/Services.h>

#include <zqcorebase/PathUtils.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vantrexzq {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string joined(const std::string& folder, const std::string& fileName)
{
    if (folder.empty() || folder.back() == '/')
        return folder + fileName;
    return folder + "/" + fileName;
}

} // namespace

std::string gridStateFileName(const std::string& sourceName)
{
    return replaceExtension(fileNameOf(sourceName), "zqgsx");
}

std::string userPrivateFolder()
{
    namespace fs = std::filesystem;
    std::string base = environment("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = homeFolder();
        if (home.empty())
            return std::string();
        base = home + "/.local/share";
    }
    const fs::path folder = fs::path(base) / "Vantrex" / "VantrexZQ";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error))
        return std::string();
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return folder.string();
}

std::vector<std::string> gridStateFolders()
{
    std::vector<std::string> folders;
    const std::string user = environment("ZQ_USER");
    if (!user.empty())
        folders.push_back(user);
    if (const ProjectDataInterface* project = Service<ProjectDataInterface>::find()) {
        const std::string folder = project->projectFolder();
        if (!folder.empty())
            folders.push_back(folder);
    }
    std::error_code error;
    const std::string current = std::filesystem::current_path(error).string();
    if (!error && !current.empty())
        folders.push_back(current);
    const std::string privateFolder = userPrivateFolder();
    if (!privateFolder.empty())
        folders.push_back(privateFolder);
    return folders;
}

std::string findGridStateFile(const std::string& fileName)
{
    for (const std::string& folder : gridStateFolders()) {
        const std::string path = joined(folder, fileName);
        if (isExistingFile(path))
            return path;
    }
    return std::string();
}

std::string findWritableGridStateFolder()
{
    for (const std::string& folder : gridStateFolders())
        if (isExistingDirectory(folder) && isWritableLocation(folder))
            return folder;
    return std::string();
}

} // namespace vantrexzq
