// Libraries loaded at run time by absolute path, and the folder a loaded
// library lives in.
#pragma once

#include <zqsys/zqsys_export.h>

#include <stdexcept>
#include <string>

namespace zqsys {

// A library could not be loaded, or lacks a symbol asked of it.
class ZQSYS_EXPORT DynamicLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One loaded library. Its symbols stay private to it (they never resolve
// symbols of libraries loaded later) and are all bound when it loads, so a
// library with a missing dependency fails here rather than on first call.
// Unloads on destruction; movable, not copyable.
class ZQSYS_EXPORT DynamicLibrary {
public:
    DynamicLibrary() noexcept = default;
    // Loads the library at an absolute path; never searches the library
    // path. Throws DynamicLibraryError with the loader's reason.
    explicit DynamicLibrary(const std::string &absolutePath);
    DynamicLibrary(DynamicLibrary &&other) noexcept;
    DynamicLibrary &operator=(DynamicLibrary &&other) noexcept;
    DynamicLibrary(const DynamicLibrary &) = delete;
    DynamicLibrary &operator=(const DynamicLibrary &) = delete;
    ~DynamicLibrary();

    bool isLoaded() const noexcept { return handle_ != nullptr; }
    // The path given when loading; empty when nothing is loaded.
    const std::string &path() const noexcept { return path_; }

    // The address of a symbol (a mangled name for C++ functions). Throws
    // DynamicLibraryError when the library does not define it.
    void *symbol(const std::string &name) const;
    // As symbol(), but null when the symbol is missing.
    void *findSymbol(const std::string &name) const noexcept;

    void unload() noexcept;

private:
    void *handle_ = nullptr;
    std::string path_;
};

// Absolute file name of the loaded library (or of the program) whose code or
// data holds address. Throws DynamicLibraryError when no loaded file holds it.
ZQSYS_EXPORT std::string libraryPathOf(const void *address);
// The folder of libraryPathOf(address), without a trailing separator.
ZQSYS_EXPORT std::string libraryFolderOf(const void *address);

} // namespace zqsys
