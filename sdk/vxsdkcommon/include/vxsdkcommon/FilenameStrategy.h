#pragma once
// Owns the process-wide file-name manager, creates the default one on first
// use, lets the application install its own, and feeds the engine's most
// recently used layout file name into it. Main thread only.

#include <vxsdkcommon/FilenameManagerInterface.h>
#include <vxsdkcommon/vxsdkcommon_export.h>

#include <memory>

namespace vantrex {
namespace common {

class VXSDKCOMMON_EXPORT FilenameStrategy {
public:
    virtual ~FilenameStrategy();

    // The current manager, a FilenameManagerSimple made on first use. The
    // reference is invalid once setManager replaces the manager.
    static FilenameManagerInterface& getManager();
    // Destroys the current manager, then installs the given one (an empty
    // pointer leaves none). The first call registers the engine callback.
    static void setManager(std::unique_ptr<FilenameManagerInterface> manager);

private:
    FilenameStrategy();

    static std::unique_ptr<FilenameManagerInterface> m_filenameManager;
};

} // namespace common
} // namespace vantrex
