// VexApp: application services. No foreign loader or writer can be
// registered with this engine, so the registries are empty.
#include "api/Engine.h"
#include "core/Api.h"
#include "core/CoreState.h"
#include "core/LifeCycle.h"
#include "core/Messages.h"
#include "core/Values.h"

using namespace vx;

namespace {

void noLoader(const char *functionName, int32_t index)
{
    setLastError(std::string(functionName) + ": there is no foreign loader with index " + std::to_string(index) + ".");
}

void noWriter(const char *functionName, int32_t index)
{
    setLastError(std::string(functionName) + ": there is no foreign writer with index " + std::to_string(index) + ".");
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

} // namespace

int32_t VexAppImportGetNumRegisteredForeignLoaders(void)
{
    return 0;
}

int32_t VexAppDataSetWriterGetNumRegisteredForeignWriters(void)
{
    return 0;
}

#define VX_NO_LOADER(ret, name, fail, ...)  \
    ret name(int32_t loaderIndex __VA_ARGS__) \
    {                                       \
        VX_GUARD_BEGIN                      \
        noLoader(__func__, loaderIndex);    \
        return fail;                        \
        VX_GUARD_END(fail)                  \
    }
VX_NO_LOADER(VexBoolean_t, VexAppImportGetForeignLoaderAdvancedOptionsRequireFilename, FALSE)
VX_NO_LOADER(int32_t, VexAppImportGetForeignLoaderAllowAdvancedOptions, 0)
VX_NO_LOADER(VexBoolean_t, VexAppImportGetForeignLoaderAllowAppending, FALSE)
VX_NO_LOADER(VexBoolean_t, VexAppImportGetForeignLoaderAutoSuspendDataSetMarking, FALSE)
VX_NO_LOADER(int32_t, VexAppImportGetForeignLoaderCallbackVersion, 0)
VX_NO_LOADER(VexBoolean_t, VexAppImportGetForeignLoaderCanHandleMultipleFileSelection, FALSE)
VX_NO_LOADER(VexArbParam_t *, VexAppImportGetForeignLoaderClientData, nullptr)
VX_NO_LOADER(VexGenericFunction_pf, VexAppImportGetForeignLoaderGUILaunchCallback, nullptr)
VX_NO_LOADER(VexBoolean_t, VexAppImportGetForeignLoaderExtensions, FALSE, , char **)
VX_NO_LOADER(VexBoolean_t, VexAppImportGetForeignLoaderName, FALSE, , char **)
#undef VX_NO_LOADER

#define VX_NO_WRITER(ret, name, fail, ...)  \
    ret name(int32_t writerIndex __VA_ARGS__) \
    {                                       \
        VX_GUARD_BEGIN                      \
        noWriter(__func__, writerIndex);    \
        return fail;                        \
        VX_GUARD_END(fail)                  \
    }
VX_NO_WRITER(VexArbParam_t *, VexAppDataSetWriterGetForeignWriterClientData, nullptr)
VX_NO_WRITER(VexDataWriterSelected_pf, VexAppDataSetWriterGetForeignWriterSelectedCallback, nullptr)
VX_NO_WRITER(VexBoolean_t, VexAppDataSetWriterGetForeignWriterExtensions, FALSE, , char **)
VX_NO_WRITER(VexBoolean_t, VexAppDataSetWriterGetForeignWriterName, FALSE, , char **)
#undef VX_NO_WRITER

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

VexBoolean_t VexAppLoadClassicPlt(StringList_s *)
{
    VX_GUARD_BEGIN
    setLastError("Classic data files cannot be loaded by this engine.");
    return FALSE;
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
