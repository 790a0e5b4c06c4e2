// An engine spy compiled into the test program: the add-on loaders and
// writers of the engine come from tables the tests set, and the calls whose
// order matters are logged. Lines written to std::cerr join the log as
// "stderr: <line>", so their place among the calls shows.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <memory>
#include <string>
#include <vector>

namespace spy {

struct ForeignLoader {
    std::string name;
    std::string extensions;
    bool canHandleMultipleFileSelection = false;
    int32_t allowAdvancedOptions = 0;
    bool allowAppending = false;
    bool autoSuspendDataSetMarking = false;
    bool advancedOptionsRequireFilename = false;
    int32_t callbackVersion = 1;
    VexGenericFunction_pf callback = nullptr;
    VexArbParam_t clientData = 0;
    bool hasName = true;
};

struct ForeignWriter {
    std::string name;
    std::string extensions;
    VexDataWriterSelected_pf callback = nullptr;
    VexArbParam_t clientData = 0;
};

// The engine's add-on registries, numbered from 1.
void setForeignLoaders(std::vector<ForeignLoader> loaders);
void setForeignWriters(std::vector<ForeignWriter> writers);
// Indices the code asked about (any loader or writer query).
std::vector<int32_t> askedLoaderIndices();
std::vector<int32_t> askedWriterIndices();

// Logs the calls (and std::cerr lines) while it lives; clears the add-on
// tables and the scripted layout result when it ends.
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    const std::vector<std::string>& calls() const;
    void clear();

private:
    struct CerrCapture;
    std::unique_ptr<CerrCapture> m_capture;
};

void log(const std::string& entry);

// What VexUtilOpenLayout answers.
void setOpenLayoutResult(VexBoolean_t result);

} // namespace spy
