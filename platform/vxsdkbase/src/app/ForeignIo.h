// The add-on loaders and writers registered with the engine: numbered from
// 1 in the order they registered, kept until the engine shuts down. The
// stored client data stays at one address for the life of its entry (the
// registry hands out that address).
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <deque>
#include <string>

namespace vx {

struct ForeignLoader {
    std::string name;
    std::string extensions; // blank-separated patterns such as "*.abc *.def"
    bool canHandleMultipleFileSelection = false;
    int32_t allowAdvancedOptions = 0;
    bool allowAppending = false;
    bool autoSuspendDataSetMarking = false;
    bool advancedOptionsRequireFilename = false;
    int32_t callbackVersion = 0; // 0, 1 or 2
    VexGenericFunction_pf guiLaunchCallback = nullptr; // may be null: the loader is then not offered
    VexArbParam_t clientData = 0;
};

struct ForeignWriter {
    std::string name;
    std::string extensions;
    VexDataWriterSelected_pf selectedCallback = nullptr;
    VexArbParam_t clientData = 0;
};

struct ForeignRegistry {
    std::deque<ForeignLoader> loaders;
    std::deque<ForeignWriter> writers;
};

// The index of the new entry, or 0 with the reason in error: an empty name,
// a name registered already (compared byte for byte), a loader's callback
// version other than 0, 1 or 2, a writer without its callback.
int32_t registerLoader(ForeignRegistry &registry, ForeignLoader loader, std::string &error);
int32_t registerWriter(ForeignRegistry &registry, ForeignWriter writer, std::string &error);

// The entry numbered index; null when there is none (0, negative or past
// the end).
ForeignLoader *findLoader(ForeignRegistry &registry, int32_t index);
ForeignWriter *findWriter(ForeignRegistry &registry, int32_t index);

} // namespace vx
