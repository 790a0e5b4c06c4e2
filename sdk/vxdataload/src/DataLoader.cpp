#include <vxdataload/DataLoader.h>

#include <vxtoolbox/StringList.h>

#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

#include <boost/function.hpp>

#include <iostream>
#include <memory>

namespace vantrex {
namespace dataload {

namespace {

using LoaderCallbackV1 = void (*)(StringList_s*, VexBoolean_t, VexBoolean_t, VexArbParam_t);
using LoaderCallbackV2 = void (*)(StringList_s*, VexBoolean_t, VexArbParam_t);

const char* const supportAddress = "support@vantrex.com";

VexBoolean_t engineBoolean(bool value)
{
    return value ? TRUE : FALSE;
}

// Data set marking stays suspended for the lifetime of the object.
class DataSetMarkingSuspender {
public:
    DataSetMarkingSuspender() { suspend(TRUE); }
    ~DataSetMarkingSuspender() { suspend(FALSE); }
    DataSetMarkingSuspender(const DataSetMarkingSuspender&) = delete;
    DataSetMarkingSuspender& operator=(const DataSetMarkingSuspender&) = delete;

private:
    static void suspend(VexBoolean_t doSuspend)
    {
        VexUtilLockOn();
        VexUtilDataSetSuspendMarking(doSuspend);
        VexUtilLockOff();
    }
};

// Lowers the engine entry count when the scope ends, however it ends.
class EngineEntry {
public:
    EngineEntry() { VexAppEngineEntryCountIncrement(); }
    ~EngineEntry() { VexAppEngineEntryCountDecrement(); }
    EngineEntry(const EngineEntry&) = delete;
    EngineEntry& operator=(const EngineEntry&) = delete;
};

class AuxDataAssignment {
public:
    AuxDataAssignment() { VexUtilAuxDataBeginAssign(); }
    ~AuxDataAssignment() { VexUtilAuxDataEndAssign(); }
    AuxDataAssignment(const AuxDataAssignment&) = delete;
    AuxDataAssignment& operator=(const AuxDataAssignment&) = delete;
};

void reportLoaderFailure(const std::string& name)
{
    std::cerr << "Uncaught exception thrown by data loader, " << name
              << ". Please contact Vantrex support: " << supportAddress << std::endl;
}

boost::function<void()> makeInvocation(int32_t callbackVersion, VexGenericFunction_pf callback, StringList_s* files,
                                       bool firstFlag, bool secondFlag, int64_t clientData)
{
    if (!callback)
        return {};
    switch (callbackVersion) {
    case 0:
        return callback;
    case 1: {
        const auto typed = reinterpret_cast<LoaderCallbackV1>(callback);
        return [=] { typed(files, engineBoolean(firstFlag), engineBoolean(secondFlag), clientData); };
    }
    case 2: {
        const auto typed = reinterpret_cast<LoaderCallbackV2>(callback);
        return [=] { typed(files, engineBoolean(firstFlag), clientData); };
    }
    default:
        return {};
    }
}

// Nesting, outermost first: engine entry count, interrupt suspension,
// marking suspension, callback. Marking resumes before a failure is
// reported; the entry count drops before interrupts are let through again.
void invokeLoaderCallback(const boost::function<void()>& invocation, const std::string& name,
                          bool autoSuspendDataSetMarking)
{
    std::unique_ptr<EngineEntry> entry;
    std::unique_ptr<vantrex::sdk::integration::InterruptSuspender> suspender;
    try {
        entry = std::make_unique<EngineEntry>();
        suspender = std::make_unique<vantrex::sdk::integration::InterruptSuspender>();
        std::unique_ptr<DataSetMarkingSuspender> marking;
        if (autoSuspendDataSetMarking)
            marking = std::make_unique<DataSetMarkingSuspender>();
        invocation();
    } catch (...) {
        reportLoaderFailure(name);
    }
    entry.reset();
    try {
        suspender.reset();
    } catch (...) {
        reportLoaderFailure(name);
    }
}

} // namespace

DataLoaderInterface::Properties::Properties(std::string name_, std::string extensions_,
                                            bool canHandleMultipleFileSelection_, int32_t allowAdvancedOptions_,
                                            bool allowAppending_, bool autoSuspendDataSetMarking_,
                                            bool advancedOptionsRequireFilename_, int32_t callbackVersion_)
    : name(std::move(name_)),
      extensions(std::move(extensions_)),
      canHandleMultipleFileSelection(canHandleMultipleFileSelection_),
      allowAdvancedOptions(allowAdvancedOptions_),
      allowAppending(allowAppending_),
      autoSuspendDataSetMarking(autoSuspendDataSetMarking_),
      advancedOptionsRequireFilename(advancedOptionsRequireFilename_),
      callbackVersion(callbackVersion_)
{
}

DataLoaderInterface::~DataLoaderInterface() = default;

FileLoaderResolverInterface::~FileLoaderResolverInterface() = default;

DataLoader::DataLoader(const Properties& properties, int64_t clientData, VexGenericFunction_pf callback)
    : m_properties(properties), m_clientData(clientData), m_callback(callback)
{
}

DataLoader::DataLoader(const DataLoader& other)
    : DataLoaderInterface(other),
      m_properties(other.m_properties),
      m_clientData(other.m_clientData),
      m_callback(other.m_callback)
{
}

DataLoader::~DataLoader() = default;

DataLoaderInterface::Properties DataLoader::properties() const
{
    return m_properties;
}

void DataLoader::processLoaderSelected(const std::list<std::string>& fileNames, bool firstFlag,
                                       bool secondFlag) const
{
    try {
        // The list outlives the aux-data bracket; callbacks get its handle
        // only for the call.
        const vantrex::toolbox::StringList files = vantrex::toolbox::StringList::fromStdList(fileNames);
        const boost::function<void()> invocation = makeInvocation(m_properties.callbackVersion, m_callback,
                                                                  files.getRef(), firstFlag, secondFlag, m_clientData);
        AuxDataAssignment assignment;
        invokeLoaderCallback(invocation, m_properties.name, m_properties.autoSuspendDataSetMarking);
    } catch (...) {
        reportLoaderFailure(m_properties.name);
    }
}

} // namespace dataload
} // namespace vantrex
