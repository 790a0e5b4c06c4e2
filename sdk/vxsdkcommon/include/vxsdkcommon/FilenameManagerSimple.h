#pragma once
// The default file-name manager: one remembered path for every type and
// every object, kept by the library for the whole process.

#include <vxsdkcommon/FilenameManagerInterface.h>
#include <vxsdkcommon/vxsdkcommon_export.h>

namespace vantrex {
namespace common {

class VXSDKCOMMON_EXPORT FilenameManagerSimple : public FilenameManagerInterface {
public:
    FilenameManagerSimple();
    ~FilenameManagerSimple() override;

    std::string filePath(FileType type) const override;
    // The remembered path without its last element; empty for a bare name.
    std::string folderPath(FileType type) const override;
    std::string fileExtension(FileType type) const override;
    // Always empty.
    std::string fileOpenName(FileType type) const override;
    // Always "untitled".
    std::string fileSaveName(FileType type) const override;
    void depositFilePath(FileType type, const std::string& path) override;
    // Remembers the folder joined with the placeholder name "fileName$".
    void depositFolderPath(FileType type, const std::string& folder) override;
    void depositFileOrFolderPath(FileType type, const std::string& path, bool isFile) override;
    void resetFileName(FileType type) override;
    // Layout: forgets the remembered path, whatever the name; other types:
    // nothing.
    void removeFileNameMRU(FileType type, const std::string& name) override;
};

} // namespace common
} // namespace vantrex
