#include "EngineSpy.h"

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>

namespace spy {
namespace {

bool g_recording = false;
VexBoolean_t g_openLayoutResult = TRUE;

std::vector<std::string>& callLog()
{
    static std::vector<std::string> entries;
    return entries;
}

std::vector<ForeignLoader>& loaders()
{
    static std::vector<ForeignLoader> table;
    return table;
}

std::vector<ForeignWriter>& writers()
{
    static std::vector<ForeignWriter> table;
    return table;
}

std::vector<int32_t>& loaderIndices()
{
    static std::vector<int32_t> asked;
    return asked;
}

std::vector<int32_t>& writerIndices()
{
    static std::vector<int32_t> asked;
    return asked;
}

const ForeignLoader* loader(int32_t index)
{
    loaderIndices().push_back(index);
    if (index < 1 || index > static_cast<int32_t>(loaders().size()))
        return nullptr;
    return &loaders()[static_cast<size_t>(index - 1)];
}

const ForeignWriter* writer(int32_t index)
{
    writerIndices().push_back(index);
    if (index < 1 || index > static_cast<int32_t>(writers().size()))
        return nullptr;
    return &writers()[static_cast<size_t>(index - 1)];
}

VexBoolean_t answerText(const std::string& text, char** out)
{
    *out = VexUtilStringAlloc(static_cast<LgIndex_t>(text.size() + 1), "spy");
    text.copy(*out, text.size());
    (*out)[text.size()] = '\0';
    return TRUE;
}

template <typename F>
F next(const char* name)
{
    void* address = dlsym(RTLD_NEXT, name);
    if (!address) {
        std::fprintf(stderr, "engine spy: %s not found\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(address);
}

std::string b(VexBoolean_t value)
{
    return std::to_string(static_cast<int>(value));
}

} // namespace

// Collects what goes to std::cerr line by line into the call log.
struct Recording::CerrCapture : std::streambuf {
    CerrCapture() : saved(std::cerr.rdbuf(this)) {}
    ~CerrCapture() override { std::cerr.rdbuf(saved); }

    int overflow(int c) override
    {
        if (c == '\n') {
            log("stderr: " + line);
            line.clear();
        } else if (c != EOF) {
            line.push_back(static_cast<char>(c));
        }
        return c;
    }

    std::streambuf* saved;
    std::string line;
};

void setForeignLoaders(std::vector<ForeignLoader> table)
{
    loaders() = std::move(table);
}

void setForeignWriters(std::vector<ForeignWriter> table)
{
    writers() = std::move(table);
}

std::vector<int32_t> askedLoaderIndices()
{
    return loaderIndices();
}

std::vector<int32_t> askedWriterIndices()
{
    return writerIndices();
}

Recording::Recording() : m_capture(new CerrCapture)
{
    callLog().clear();
    loaderIndices().clear();
    writerIndices().clear();
    g_recording = true;
}

Recording::~Recording()
{
    g_recording = false;
    callLog().clear();
    loaders().clear();
    writers().clear();
    g_openLayoutResult = TRUE;
}

const std::vector<std::string>& Recording::calls() const
{
    return callLog();
}

void Recording::clear()
{
    callLog().clear();
}

void log(const std::string& entry)
{
    if (g_recording)
        callLog().push_back(entry);
}

void setOpenLayoutResult(VexBoolean_t result)
{
    g_openLayoutResult = result;
}

} // namespace spy

#define SPY_NEXT(name) static const auto real = spy::next<decltype(&name)>(#name)

// ---- add-on loaders ----

int32_t VexAppImportGetNumRegisteredForeignLoaders(void)
{
    return static_cast<int32_t>(spy::loaders().size());
}

VexGenericFunction_pf VexAppImportGetForeignLoaderGUILaunchCallback(int32_t index)
{
    const spy::ForeignLoader* l = spy::loader(index);
    return l ? l->callback : nullptr;
}

VexBoolean_t VexAppImportGetForeignLoaderName(int32_t index, char** name)
{
    const spy::ForeignLoader* l = spy::loader(index);
    return l && l->hasName ? spy::answerText(l->name, name) : FALSE;
}

VexBoolean_t VexAppImportGetForeignLoaderExtensions(int32_t index, char** extensions)
{
    const spy::ForeignLoader* l = spy::loader(index);
    return l ? spy::answerText(l->extensions, extensions) : FALSE;
}

VexBoolean_t VexAppImportGetForeignLoaderCanHandleMultipleFileSelection(int32_t index)
{
    const spy::ForeignLoader* l = spy::loader(index);
    return l && l->canHandleMultipleFileSelection ? TRUE : FALSE;
}

int32_t VexAppImportGetForeignLoaderAllowAdvancedOptions(int32_t index)
{
    const spy::ForeignLoader* l = spy::loader(index);
    return l ? l->allowAdvancedOptions : 0;
}

VexBoolean_t VexAppImportGetForeignLoaderAllowAppending(int32_t index)
{
    const spy::ForeignLoader* l = spy::loader(index);
    return l && l->allowAppending ? TRUE : FALSE;
}

VexBoolean_t VexAppImportGetForeignLoaderAutoSuspendDataSetMarking(int32_t index)
{
    const spy::ForeignLoader* l = spy::loader(index);
    return l && l->autoSuspendDataSetMarking ? TRUE : FALSE;
}

VexBoolean_t VexAppImportGetForeignLoaderAdvancedOptionsRequireFilename(int32_t index)
{
    const spy::ForeignLoader* l = spy::loader(index);
    return l && l->advancedOptionsRequireFilename ? TRUE : FALSE;
}

int32_t VexAppImportGetForeignLoaderCallbackVersion(int32_t index)
{
    const spy::ForeignLoader* l = spy::loader(index);
    return l ? l->callbackVersion : 0;
}

VexArbParam_t* VexAppImportGetForeignLoaderClientData(int32_t index)
{
    spy::ForeignLoader* l = const_cast<spy::ForeignLoader*>(spy::loader(index));
    return l ? &l->clientData : nullptr;
}

// ---- add-on writers ----

int32_t VexAppDataSetWriterGetNumRegisteredForeignWriters(void)
{
    return static_cast<int32_t>(spy::writers().size());
}

VexBoolean_t VexAppDataSetWriterGetForeignWriterName(int32_t index, char** name)
{
    const spy::ForeignWriter* w = spy::writer(index);
    return w ? spy::answerText(w->name, name) : FALSE;
}

VexBoolean_t VexAppDataSetWriterGetForeignWriterExtensions(int32_t index, char** extensions)
{
    const spy::ForeignWriter* w = spy::writer(index);
    return w ? spy::answerText(w->extensions, extensions) : FALSE;
}

VexDataWriterSelected_pf VexAppDataSetWriterGetForeignWriterSelectedCallback(int32_t index)
{
    const spy::ForeignWriter* w = spy::writer(index);
    return w ? w->callback : nullptr;
}

VexArbParam_t* VexAppDataSetWriterGetForeignWriterClientData(int32_t index)
{
    spy::ForeignWriter* w = const_cast<spy::ForeignWriter*>(spy::writer(index));
    return w ? &w->clientData : nullptr;
}

// ---- logged calls ----

VexBoolean_t VexUtilAuxDataBeginAssign(void)
{
    SPY_NEXT(VexUtilAuxDataBeginAssign);
    spy::log("AuxDataBeginAssign");
    return real();
}

VexBoolean_t VexUtilAuxDataEndAssign(void)
{
    SPY_NEXT(VexUtilAuxDataEndAssign);
    spy::log("AuxDataEndAssign");
    return real();
}

void VexAppEngineEntryCountIncrement(void)
{
    SPY_NEXT(VexAppEngineEntryCountIncrement);
    spy::log("EngineEntryCountIncrement");
    real();
}

void VexAppEngineEntryCountDecrement(void)
{
    SPY_NEXT(VexAppEngineEntryCountDecrement);
    spy::log("EngineEntryCountDecrement");
    real();
}

void VexUtilLockOn(void)
{
    SPY_NEXT(VexUtilLockOn);
    spy::log("LockOn");
    real();
}

void VexUtilLockOff(void)
{
    SPY_NEXT(VexUtilLockOff);
    spy::log("LockOff");
    real();
}

void VexUtilDataSetSuspendMarking(VexBoolean_t doSuspend)
{
    SPY_NEXT(VexUtilDataSetSuspendMarking);
    spy::log("DataSetSuspendMarking " + spy::b(doSuspend));
    real(doSuspend);
}

void VexUtilParentLockStart(VexBoolean_t suppress)
{
    SPY_NEXT(VexUtilParentLockStart);
    spy::log("ParentLockStart " + spy::b(suppress));
    real(suppress);
}

void VexUtilParentLockFinish(void)
{
    SPY_NEXT(VexUtilParentLockFinish);
    spy::log("ParentLockFinish");
    real();
}

void VexUtilLastErrorMessageClear(void)
{
    SPY_NEXT(VexUtilLastErrorMessageClear);
    spy::log("LastErrorMessageClear");
    real();
}

void VexUtilDialogErrMsg(const char* message)
{
    SPY_NEXT(VexUtilDialogErrMsg);
    spy::log(std::string("DialogErrMsg ") + (message ? message : "(null)"));
    real(message);
}

// Layout files are not read by this engine yet: the spy answers.
VexBoolean_t VexUtilOpenLayout(const char* fileName, StringList_s* altInstructions, VexBoolean_t append)
{
    spy::log(std::string("OpenLayout ") + (fileName ? fileName : "(null)") + " " +
             (altInstructions ? "instructions" : "null") + " " + spy::b(append));
    return spy::g_openLayoutResult;
}

VexBoolean_t VexAppLoadClassicPlt(StringList_s* fileNames)
{
    SPY_NEXT(VexAppLoadClassicPlt);
    std::string entry = "LoadClassicPlt";
    const LgIndex_t count = VexUtilStringListGetCount(fileNames);
    for (LgIndex_t i = 1; i <= count; ++i) {
        char* name = VexUtilStringListGetString(fileNames, i);
        entry += std::string(" ") + (name ? name : "(null)");
        VexUtilStringDealloc(&name);
    }
    spy::log(entry);
    return real(fileNames);
}
