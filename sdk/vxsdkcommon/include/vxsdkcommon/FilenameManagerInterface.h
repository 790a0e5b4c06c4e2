#pragma once
// The file-name memory that file dialogs ask which folder, file name and
// extension to propose, and tell which path the user chose.

#include <vxsdkcommon/vxsdkcommon_export.h>

#include <vxtoolbox/detail/SlotConnect.h>

#include <boost/signals2/signal.hpp>

#include <string>

namespace vantrex {
namespace common {

// The kind of file a dialog deals with.
enum class FileType : int {
    Export = 7, // image, vector and movie export
    Layout = 8, // layout files; the engine's most recently used layout name
};

class VXSDKCOMMON_EXPORT FilenameManagerInterface {
public:
    using FilePathInfoChangedSignal = boost::signals2::signal<void(const std::string&)>;

    FilenameManagerInterface();
    virtual ~FilenameManagerInterface();
    FilenameManagerInterface(const FilenameManagerInterface&) = delete;
    FilenameManagerInterface& operator=(const FilenameManagerInterface&) = delete;

    // The full path proposed for the type.
    virtual std::string filePath(FileType type) const = 0;
    virtual std::string folderPath(FileType type) const = 0;
    // The extension, with its dot.
    virtual std::string fileExtension(FileType type) const = 0;
    virtual std::string fileOpenName(FileType type) const = 0;
    virtual std::string fileSaveName(FileType type) const = 0;
    virtual void depositFilePath(FileType type, const std::string& path) = 0;
    virtual void depositFolderPath(FileType type, const std::string& folder) = 0;
    // depositFilePath when isFile, else depositFolderPath.
    virtual void depositFileOrFolderPath(FileType type, const std::string& path, bool isFile) = 0;
    // Forgets the file name and keeps the folder.
    virtual void resetFileName(FileType type) = 0;
    // Drops a name from the type's most-recently-used memory.
    virtual void removeFileNameMRU(FileType type, const std::string& name) = 0;

    // Disconnects every connected slot equal to slot, connects slot, tells
    // the implementation through its hook and returns the connection.
    template <typename Slot>
    boost::signals2::connection connectFilePathInfoChanged(const Slot& slot)
    {
        boost::signals2::connection connection =
            vantrex::toolbox::detail::connectOnceInGroupOne(m_filePathInfoChanged, slot);
        signalFilePathInfoChangedConnected();
        return connection;
    }

protected:
    FilePathInfoChangedSignal& filePathInfoChanged() { return m_filePathInfoChanged; }

private:
    // Tells an implementation that an observer connected; empty here.
    virtual void signalFilePathInfoChangedConnected() const;

    FilePathInfoChangedSignal m_filePathInfoChanged;
};

} // namespace common
} // namespace vantrex
