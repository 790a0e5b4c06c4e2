#include <zqsys/DynamicLibrary.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace zqsys {

namespace {

std::string loaderError(const char *fallback)
{
    const char *text = dlerror();
    return text ? std::string(text) : std::string(fallback);
}

std::string hexAddress(const void *address)
{
    char text[2 + 2 * sizeof(void *) + 1];
    std::snprintf(text, sizeof text, "%p", address);
    return text;
}

} // namespace

DynamicLibrary::DynamicLibrary(const std::string &absolutePath)
{
    if (absolutePath.empty() || absolutePath.front() != '/')
        throw DynamicLibraryError("cannot load library '" + absolutePath +
                                  "': the path is not absolute");
    dlerror();
    void *handle = dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw DynamicLibraryError("cannot load library '" + absolutePath +
                                  "': " + loaderError("unknown reason"));
    handle_ = handle;
    path_ = absolutePath;
}

DynamicLibrary::DynamicLibrary(DynamicLibrary &&other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_))
{
    other.path_.clear();
}

DynamicLibrary &DynamicLibrary::operator=(DynamicLibrary &&other) noexcept
{
    if (this != &other) {
        unload();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

DynamicLibrary::~DynamicLibrary()
{
    unload();
}

void *DynamicLibrary::symbol(const std::string &name) const
{
    if (!handle_)
        throw DynamicLibraryError("symbol '" + name +
                                  "' asked of a library that is not loaded");
    dlerror();
    void *address = dlsym(handle_, name.c_str());
    if (const char *text = dlerror())
        throw DynamicLibraryError("symbol '" + name + "' not found in library '" + path_ +
                                  "': " + text);
    return address;
}

void *DynamicLibrary::findSymbol(const std::string &name) const noexcept
{
    if (!handle_)
        return nullptr;
    dlerror();
    void *address = dlsym(handle_, name.c_str());
    if (dlerror())
        return nullptr;
    return address;
}

void DynamicLibrary::unload() noexcept
{
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
    path_.clear();
}

std::string libraryPathOf(const void *address)
{
    Dl_info info{};
    struct link_map *map = nullptr;
    if (!address ||
        dladdr1(address, &info, reinterpret_cast<void **>(&map), RTLD_DL_LINKMAP) == 0 ||
        !map)
        throw DynamicLibraryError("no loaded library holds address " + hexAddress(address));

    namespace fs = std::filesystem;
    std::error_code error;
    fs::path file;
    if (map->l_name && map->l_name[0] != '\0') {
        file = map->l_name;
    } else {
        // The program itself has no name in the loader's list.
        file = fs::read_symlink("/proc/self/exe", error);
        if (error)
            throw DynamicLibraryError("cannot find the program's file: " + error.message());
    }
    if (file.is_relative()) {
        file = fs::absolute(file, error);
        if (error)
            throw DynamicLibraryError("cannot make '" + file.string() +
                                      "' absolute: " + error.message());
    }
    return file.lexically_normal().string();
}

std::string libraryFolderOf(const void *address)
{
    return std::filesystem::path(libraryPathOf(address)).parent_path().string();
}

} // namespace zqsys
