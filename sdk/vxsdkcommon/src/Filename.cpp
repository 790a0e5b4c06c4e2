#include <vxsdkcommon/FilenameManagerSimple.h>
#include <vxsdkcommon/FilenameStrategy.h>

#include <vxsdkbase/VexEng.h>

#include <boost/filesystem/path.hpp>

namespace vantrex {
namespace common {

namespace {

const char* const placeholderName = "fileName$";

// The one remembered path of every FilenameManagerSimple.
std::string& rememberedPath()
{
    static std::string path;
    return path;
}

bool engineCallbackRegistered = false;

std::string folderJoinedWithPlaceholder(const std::string& folder)
{
    if (folder.empty())
        return placeholderName;
    return (boost::filesystem::path(folder) / placeholderName).string();
}

void mruLayoutFilenameCallback(const char* fileName, VexBoolean_t isFile)
{
    try {
        FilenameManagerInterface& manager = FilenameStrategy::getManager();
        manager.depositFileOrFolderPath(FileType::Layout, fileName ? fileName : "", isFile != FALSE);
    } catch (...) {
        // Nothing may leave an engine callback; a lost layout name only
        // costs the proposal of the next dialog.
    }
}

} // namespace

FilenameManagerInterface::FilenameManagerInterface() = default;
FilenameManagerInterface::~FilenameManagerInterface() = default;
void FilenameManagerInterface::signalFilePathInfoChangedConnected() const {}

FilenameManagerSimple::FilenameManagerSimple() = default;
FilenameManagerSimple::~FilenameManagerSimple() = default;

std::string FilenameManagerSimple::filePath(FileType) const
{
    return rememberedPath();
}

std::string FilenameManagerSimple::folderPath(FileType) const
{
    boost::filesystem::path path(rememberedPath());
    return path.remove_filename().string();
}

std::string FilenameManagerSimple::fileExtension(FileType) const
{
    return boost::filesystem::path(rememberedPath()).filename().extension().generic_string();
}

std::string FilenameManagerSimple::fileOpenName(FileType) const
{
    return std::string();
}

std::string FilenameManagerSimple::fileSaveName(FileType) const
{
    return "untitled";
}

void FilenameManagerSimple::depositFilePath(FileType, const std::string& path)
{
    rememberedPath() = path;
}

void FilenameManagerSimple::depositFolderPath(FileType, const std::string& folder)
{
    rememberedPath() = folderJoinedWithPlaceholder(folder);
}

void FilenameManagerSimple::depositFileOrFolderPath(FileType type, const std::string& path, bool isFile)
{
    if (isFile)
        depositFilePath(type, path);
    else
        depositFolderPath(type, path);
}

void FilenameManagerSimple::resetFileName(FileType)
{
    std::string& path = rememberedPath();
    if (path.empty())
        return;
    const std::string folder = boost::filesystem::path(path).parent_path().string();
    if (!folder.empty())
        path = folderJoinedWithPlaceholder(folder);
}

void FilenameManagerSimple::removeFileNameMRU(FileType type, const std::string&)
{
    if (type == FileType::Layout)
        rememberedPath().clear();
}

std::unique_ptr<FilenameManagerInterface> FilenameStrategy::m_filenameManager;

FilenameStrategy::FilenameStrategy() = default;
FilenameStrategy::~FilenameStrategy() = default;

FilenameManagerInterface& FilenameStrategy::getManager()
{
    if (!m_filenameManager)
        setManager(std::make_unique<FilenameManagerSimple>());
    return *m_filenameManager;
}

void FilenameStrategy::setManager(std::unique_ptr<FilenameManagerInterface> manager)
{
    m_filenameManager.reset();
    m_filenameManager = std::move(manager);
    if (!engineCallbackRegistered) {
        VexEngMRULayoutFilenameRegisterCallback(&mruLayoutFilenameCallback, 0);
        engineCallbackRegistered = true;
    }
}

} // namespace common
} // namespace vantrex
