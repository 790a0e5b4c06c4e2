#include "AddOnFakes.h"

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

namespace spy {
namespace {

VexBoolean_t g_openLayoutResult = TRUE;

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

void resetFakes()
{
    loaders().clear();
    writers().clear();
    loaderIndices().clear();
    writerIndices().clear();
    g_openLayoutResult = TRUE;
}

// The engine calls these tests watch; std::cerr joins the log.
const bool configured = [] {
    spy::configure({{"VexUtilAuxDataBeginAssign", "VexUtilAuxDataEndAssign", "VexAppEngineEntryCountIncrement",
                     "VexAppEngineEntryCountDecrement", "VexUtilLockOn", "VexUtilLockOff",
                     "VexUtilDataSetSuspendMarking", "VexUtilParentLockStart", "VexUtilParentLockFinish",
                     "VexUtilLastErrorMessageClear", "VexUtilDialogErrMsg", "VexUtilOpenLayout",
                     "VexAppLoadClassicPlt"},
                    true,
                    &resetFakes});
    return true;
}();

} // namespace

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

void setOpenLayoutResult(VexBoolean_t result)
{
    g_openLayoutResult = result;
}

} // namespace spy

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

// Opening a layout answers what the test set; no file is read.
VexBoolean_t VexUtilOpenLayout(const char* fileName, StringList_s* altInstructions, VexBoolean_t append)
{
    spy::record("VexUtilOpenLayout", fileName, altInstructions != nullptr, append);
    return spy::g_openLayoutResult;
}
