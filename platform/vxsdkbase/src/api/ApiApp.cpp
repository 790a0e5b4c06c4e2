// VexApp: application services: the registries of add-on loaders and
// writers, the loading of the engine's own data files, texts about the
// engine, symbols.
#include "api/Engine.h"
#include "core/Api.h"
#include "core/CoreState.h"
#include "core/LifeCycle.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Values.h"
#include "model/DataFile.h"
#include "model/DataSet.h"
#include "model/ModelState.h"

using namespace vx;

namespace {

ForeignRegistry &registry()
{
    return engine().foreignIo;
}

ForeignLoader *loaderAt(int32_t index, const char *functionName)
{
    ForeignLoader *l = findLoader(registry(), index);
    if (!l)
        setLastError(std::string(functionName) + ": there is no add-on loader with index " + std::to_string(index) +
                     ".");
    return l;
}

ForeignWriter *writerAt(int32_t index, const char *functionName)
{
    ForeignWriter *w = findWriter(registry(), index);
    if (!w)
        setLastError(std::string(functionName) + ": there is no add-on writer with index " + std::to_string(index) +
                     ".");
    return w;
}

VexBoolean_t answerText(char **out, const std::string &text, const char *functionName)
{
    if (!out) {
        setLastError(std::string(functionName) + ": the address of the result is null.");
        return FALSE;
    }
    *out = allocString(text);
    return TRUE;
}

bool isTrue(VexBoolean_t flag)
{
    return flag != FALSE;
}

// The engine's own data files into the current frame, as VexUtilDataSetReadX
// reads them by default.
bool loadDataFiles(StringList_s *fileNames, std::string &error)
{
    if (!checkStringList(fileNames, "VexAppLoadClassicPlt")) {
        error = "the list of files is not valid.";
        return false;
    }
    Frame *frame = model().currentFrame();
    if (!frame) {
        error = "there is no frame to load the data into.";
        return false;
    }
    return loadDataFiles(*frame, fileNames->items, DataReadOptions(), 0, error);
}

} // namespace

int32_t VexAppImportRegisterForeignLoader(const char *name, const char *extensions,
                                          VexBoolean_t canHandleMultipleFileSelection, int32_t allowAdvancedOptions,
                                          VexBoolean_t allowAppending, VexBoolean_t autoSuspendDataSetMarking,
                                          VexBoolean_t advancedOptionsRequireFilename, int32_t callbackVersion,
                                          VexGenericFunction_pf guiLaunchCallback, VexArbParam_t clientData)
{
    VX_GUARD_BEGIN
    ForeignLoader l;
    l.name = name ? name : "";
    l.extensions = extensions ? extensions : "";
    l.canHandleMultipleFileSelection = isTrue(canHandleMultipleFileSelection);
    l.allowAdvancedOptions = allowAdvancedOptions;
    l.allowAppending = isTrue(allowAppending);
    l.autoSuspendDataSetMarking = isTrue(autoSuspendDataSetMarking);
    l.advancedOptionsRequireFilename = isTrue(advancedOptionsRequireFilename);
    l.callbackVersion = callbackVersion;
    l.guiLaunchCallback = guiLaunchCallback;
    l.clientData = clientData;
    std::string error;
    const int32_t index = registerLoader(registry(), std::move(l), error);
    if (index == 0)
        setLastError(std::string(__func__) + ": " + error);
    return index;
    VX_GUARD_END(0)
}

int32_t VexAppDataSetWriterRegisterForeignWriter(const char *name, const char *extensions,
                                                 VexDataWriterSelected_pf selectedCallback, VexArbParam_t clientData)
{
    VX_GUARD_BEGIN
    ForeignWriter w;
    w.name = name ? name : "";
    w.extensions = extensions ? extensions : "";
    w.selectedCallback = selectedCallback;
    w.clientData = clientData;
    std::string error;
    const int32_t index = registerWriter(registry(), std::move(w), error);
    if (index == 0)
        setLastError(std::string(__func__) + ": " + error);
    return index;
    VX_GUARD_END(0)
}

int32_t VexAppImportGetNumRegisteredForeignLoaders(void)
{
    VX_GUARD_BEGIN
    return static_cast<int32_t>(registry().loaders.size());
    VX_GUARD_END(0)
}

int32_t VexAppDataSetWriterGetNumRegisteredForeignWriters(void)
{
    VX_GUARD_BEGIN
    return static_cast<int32_t>(registry().writers.size());
    VX_GUARD_END(0)
}

// One getter of an add-on loader's value: fail answers an index that holds
// none.
#define VX_LOADER_GETTER(ret, name, fail, answer)         \
    ret name(int32_t loaderIndex)                         \
    {                                                     \
        VX_GUARD_BEGIN                                    \
        ForeignLoader *l = loaderAt(loaderIndex, __func__); \
        return l ? (answer) : (fail);                     \
        VX_GUARD_END(fail)                                \
    }
VX_LOADER_GETTER(VexBoolean_t, VexAppImportGetForeignLoaderAdvancedOptionsRequireFilename, FALSE,
                 toBoolean(l->advancedOptionsRequireFilename))
VX_LOADER_GETTER(int32_t, VexAppImportGetForeignLoaderAllowAdvancedOptions, 0, l->allowAdvancedOptions)
VX_LOADER_GETTER(VexBoolean_t, VexAppImportGetForeignLoaderAllowAppending, FALSE, toBoolean(l->allowAppending))
VX_LOADER_GETTER(VexBoolean_t, VexAppImportGetForeignLoaderAutoSuspendDataSetMarking, FALSE,
                 toBoolean(l->autoSuspendDataSetMarking))
VX_LOADER_GETTER(int32_t, VexAppImportGetForeignLoaderCallbackVersion, 0, l->callbackVersion)
VX_LOADER_GETTER(VexBoolean_t, VexAppImportGetForeignLoaderCanHandleMultipleFileSelection, FALSE,
                 toBoolean(l->canHandleMultipleFileSelection))
VX_LOADER_GETTER(VexArbParam_t *, VexAppImportGetForeignLoaderClientData, nullptr, &l->clientData)
VX_LOADER_GETTER(VexGenericFunction_pf, VexAppImportGetForeignLoaderGUILaunchCallback, nullptr,
                 l->guiLaunchCallback)
#undef VX_LOADER_GETTER

VexBoolean_t VexAppImportGetForeignLoaderName(int32_t loaderIndex, char **name)
{
    VX_GUARD_BEGIN
    ForeignLoader *l = loaderAt(loaderIndex, __func__);
    return l ? answerText(name, l->name, __func__) : FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexAppImportGetForeignLoaderExtensions(int32_t loaderIndex, char **extensions)
{
    VX_GUARD_BEGIN
    ForeignLoader *l = loaderAt(loaderIndex, __func__);
    return l ? answerText(extensions, l->extensions, __func__) : FALSE;
    VX_GUARD_END(FALSE)
}

VexArbParam_t *VexAppDataSetWriterGetForeignWriterClientData(int32_t writerIndex)
{
    VX_GUARD_BEGIN
    ForeignWriter *w = writerAt(writerIndex, __func__);
    return w ? &w->clientData : nullptr;
    VX_GUARD_END(nullptr)
}

VexDataWriterSelected_pf VexAppDataSetWriterGetForeignWriterSelectedCallback(int32_t writerIndex)
{
    VX_GUARD_BEGIN
    ForeignWriter *w = writerAt(writerIndex, __func__);
    return w ? w->selectedCallback : nullptr;
    VX_GUARD_END(nullptr)
}

VexBoolean_t VexAppDataSetWriterGetForeignWriterExtensions(int32_t writerIndex, char **extensions)
{
    VX_GUARD_BEGIN
    ForeignWriter *w = writerAt(writerIndex, __func__);
    return w ? answerText(extensions, w->extensions, __func__) : FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexAppDataSetWriterGetForeignWriterName(int32_t writerIndex, char **name)
{
    VX_GUARD_BEGIN
    ForeignWriter *w = writerAt(writerIndex, __func__);
    return w ? answerText(name, w->name, __func__) : FALSE;
    VX_GUARD_END(FALSE)
}

void VexAppEngineEntryCountIncrement(void)
{
    VX_GUARD_BEGIN
    ++engine().engineEntryCount;
    VX_GUARD_END_VOID
}

void VexAppEngineEntryCountDecrement(void)
{
    VX_GUARD_BEGIN
    Engine &e = engine();
    if (e.engineEntryCount == 0) {
        reportInternal("VexAppEngineEntryCountDecrement without an increment");
        return;
    }
    --e.engineEntryCount;
    VX_GUARD_END_VOID
}

VexBoolean_t VexAppLoadClassicPlt(StringList_s *fileNames)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    std::string error;
    if (!loadDataFiles(fileNames, error)) {
        setLastError(std::string(__func__) + ": " + error);
        messageBox(error, MessageBoxType_Error);
        return FALSE;
    }
    return TRUE;
    VX_GUARD_END(FALSE)
}

int32_t VexAppGetVectorExportMaxDPI(ExportRegion_e)
{
    return 600;
}

VexBoolean_t VexAppGetConfigInfo(char **configInfo)
{
    VX_GUARD_BEGIN
    return answerText(configInfo, "Vantrex ZQ plotting engine (in-memory model, OpenGL 1.x drawing)", __func__);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexAppGetDeviceInfo(char **deviceInfo)
{
    VX_GUARD_BEGIN
    return answerText(deviceInfo, "Display: OpenGL through the host's drawing areas", __func__);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexAppGetRuntimeEnvironment(char **runtimeEnvironment)
{
    VX_GUARD_BEGIN
    CoreState &core = coreState();
    std::string text = "Vantrex ZQ plotting engine; home: " + (core.homeDir.empty() ? std::string("(none)") : core.homeDir) +
                       "; batch mode: " + (core.batchMode ? "on" : "off");
    return answerText(runtimeEnvironment, text, __func__);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexAppGetTempDir(char **tempDir)
{
    VX_GUARD_BEGIN
    return answerText(tempDir, temporaryFolder(), __func__);
    VX_GUARD_END(FALSE)
}

int32_t VexAppRecordingLanguage(void)
{
    return 0;
}

VexBoolean_t VexAppExtendedScatterSymbolsAreEnabled(void)
{
    return TRUE;
}

VexBoolean_t VexAppPieChartScatterSymbolsAreEnabled(void)
{
    return FALSE;
}
