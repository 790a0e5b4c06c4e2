#pragma once
// A data loader as the user chooses it: a description (name, file patterns,
// capabilities) and the operation that runs the loader on chosen files.
// Loaders and resolvers are held and passed by boost::shared_ptr.

#include <vxdataload/vxdataload_export.h>

#include <cstdint>
#include <list>
#include <string>

namespace vantrex {
namespace dataload {

class VXDATALOAD_EXPORT DataLoaderInterface {
public:
    struct VXDATALOAD_EXPORT Properties {
        Properties(std::string name, std::string extensions, bool canHandleMultipleFileSelection,
                   int32_t allowAdvancedOptions, bool allowAppending, bool autoSuspendDataSetMarking,
                   bool advancedOptionsRequireFilename, int32_t callbackVersion);

        std::string name;
        // Patterns separated by single blanks, each "*" and the extension
        // with its dot: "*.lay *.lpk".
        std::string extensions;
        bool canHandleMultipleFileSelection;
        // The engine's value, kept as is (1 and 2 mean different things).
        int32_t allowAdvancedOptions;
        bool allowAppending;
        bool autoSuspendDataSetMarking;
        bool advancedOptionsRequireFilename;
        // 0: the callback takes nothing; 1: file list, both flags, client
        // data; 2: file list, first flag, client data.
        int32_t callbackVersion;
    };

    DataLoaderInterface() = default;
    DataLoaderInterface(const DataLoaderInterface&) = default;
    DataLoaderInterface& operator=(const DataLoaderInterface&) = default;

    virtual Properties properties() const = 0;
    // Runs the loader on the files. Never throws; whether the load worked
    // is known only to the loader and the engine.
    virtual void processLoaderSelected(const std::list<std::string>& fileNames, bool firstFlag,
                                       bool secondFlag) const = 0;
    virtual ~DataLoaderInterface();
};

// Something that takes a place in the loader list under its own name
// without being a loader of the engine; implementations come from clients.
class VXDATALOAD_EXPORT FileLoaderResolverInterface {
public:
    FileLoaderResolverInterface() = default;
    FileLoaderResolverInterface(const FileLoaderResolverInterface&) = default;
    FileLoaderResolverInterface& operator=(const FileLoaderResolverInterface&) = default;

    // Loads the files in the resolver's own way. Not called by this library.
    virtual void loadFiles(const std::list<std::string>& fileNames) const = 0;
    // Its name is the resolver's key.
    virtual DataLoaderInterface::Properties properties() const = 0;
    virtual ~FileLoaderResolverInterface();
};

} // namespace dataload
} // namespace vantrex
