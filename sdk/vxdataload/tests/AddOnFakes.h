// The engine's add-on registries and its layout opening, faked in the test
// program: the add-on loaders and writers come from tables the tests set,
// and VexUtilOpenLayout answers as told. The tables and the answer are reset
// when a spy::Recording starts and ends.
//
// The engine calls whose order matters are logged by the shared engine spy
// (vxsdkbase_testsupport); lines written to std::cerr join its log as
// "stderr: <line>", so their place among the calls shows.
#pragma once

#include <vxsdkbase_testsupport/EngineSpy.h>

#include <vxsdkbase/VexTypes.h>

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

// What VexUtilOpenLayout answers.
void setOpenLayoutResult(VexBoolean_t result);

} // namespace spy
