#include <vxdataload/DataLoaderRepository.h>

#include <vxdataload/DataLoader.h>

#include <vxsdkcommon/AppLock.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

#include <boost/make_shared.hpp>

#include <algorithm>

namespace vantrex {
namespace dataload {

namespace {

using vantrex::sdk::AppLock;

DataLoaderRepository* g_instance = nullptr;

// A resolver's place in the loader list: its description, and nothing to
// run.
class FileLoaderResolverEntry : public DataLoaderInterface {
public:
    explicit FileLoaderResolverEntry(const Properties& properties) : m_properties(properties) {}
    Properties properties() const override { return m_properties; }
    void processLoaderSelected(const std::list<std::string>&, bool, bool) const override {}

private:
    Properties m_properties;
};

// An engine text handed out through a char**, freed when the holder goes.
class EngineText {
public:
    EngineText() = default;
    ~EngineText() { VexUtilStringDealloc(&m_text); }
    EngineText(const EngineText&) = delete;
    EngineText& operator=(const EngineText&) = delete;
    char** out() { return &m_text; }
    bool empty() const { return m_text == nullptr; }
    std::string str() const { return m_text ? m_text : ""; }

private:
    char* m_text = nullptr;
};

bool isTrue(VexBoolean_t value)
{
    return value == TRUE;
}

int64_t storedClientData(const VexArbParam_t* address)
{
    return address ? *address : 0;
}

// Layout loader (version 1): opens the first of the files; secondFlag
// asks the engine to append.
void openLayoutFiles(StringList_s* fileNames, VexBoolean_t /*firstFlag*/, VexBoolean_t secondFlag,
                     VexArbParam_t /*clientData*/)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    VexUtilLastErrorMessageClear();
    char* fileName = VexUtilStringListGetString(fileNames, 1);
    vantrex::sdk::VexUtilActionReporter reporter;
    // Without a file there is nothing to open; that is reported as a
    // failed opening.
    const VexBoolean_t opened = fileName ? VexUtilOpenLayout(fileName, nullptr, secondFlag) : FALSE;
    reporter.reportResult(opened, "Error loading layout", "");
    if (fileName)
        VexUtilStringDealloc(&fileName);
}

// Data loader (version 2): hands every file to the engine's classic
// loader, which reports its own errors.
void loadClassicDataFiles(StringList_s* fileNames, VexBoolean_t /*firstFlag*/, VexArbParam_t /*clientData*/)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    VexAppLoadClassicPlt(fileNames);
}

VexGenericFunction_pf untyped(void (*callback)(StringList_s*, VexBoolean_t, VexBoolean_t, VexArbParam_t))
{
    return reinterpret_cast<VexGenericFunction_pf>(callback);
}

VexGenericFunction_pf untyped(void (*callback)(StringList_s*, VexBoolean_t, VexArbParam_t))
{
    return reinterpret_cast<VexGenericFunction_pf>(callback);
}

// The patterns of a loader, split at every single blank.
std::vector<std::string> patterns(const std::string& extensions)
{
    std::vector<std::string> result;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type blank = extensions.find(' ', start);
        result.push_back(extensions.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos)
            return result;
        start = blank + 1;
    }
}

bool acceptsExtension(const DataLoaderInterface::Properties& properties, const std::string& extension)
{
    for (std::string pattern : patterns(properties.extensions)) {
        pattern.erase(std::remove(pattern.begin(), pattern.end(), '*'), pattern.end());
        if (!pattern.empty() && pattern == extension)
            return true;
    }
    return false;
}

} // namespace

const std::string DataLoaderRepository::VANTREX_LAYOUT_LOADER_NAME = "Vantrex Layout Loader";
const std::string DataLoaderRepository::VANTREX_DATA_LOADER_NAME = "Vantrex Data Loader";

DataLoaderRepository& DataLoaderRepository::getInstance()
{
    if (!g_instance)
        g_instance = new DataLoaderRepository();
    return *g_instance;
}

DataLoaderRepository::DataLoaderRepository() : m_creator(&DataLoaderRepository::defaultDataLoaderCreator) {}

DataLoaderRepository::~DataLoaderRepository()
{
    if (g_instance == this)
        g_instance = nullptr;
}

DataLoaderRepository::LoaderList DataLoaderRepository::dataLoaderInterfaces(bool includeFileLoaderResolvers)
{
    LoaderList loaders;
    if (includeFileLoaderResolvers) {
        for (const auto& resolver : m_fileLoaderResolvers) {
            if (resolver)
                loaders.push_back(boost::make_shared<FileLoaderResolverEntry>(resolver->properties()));
        }
    }

    const DataLoaderInterface::Properties layout(VANTREX_LAYOUT_LOADER_NAME, "*.lay *.lpk", false, 0, true, false,
                                                 false, 1);
    loaders.push_back(m_creator(layout, 0, untyped(&openLayoutFiles)));

    const DataLoaderInterface::Properties data(VANTREX_DATA_LOADER_NAME, "*.plt *.dat *.vex *.bin", true, 0, true,
                                               true, false, 2);
    loaders.push_back(m_creator(data, 0, untyped(&loadClassicDataFiles)));

    // The engine numbers its add-on loaders from 1; the count is asked
    // again before each index, as a loader may register another.
    for (int32_t index = 1; index <= VexAppImportGetNumRegisteredForeignLoaders(); ++index) {
        if (!VexAppImportGetForeignLoaderGUILaunchCallback(index))
            continue;
        boost::shared_ptr<DataLoaderInterface> loader = createDataLoader(index);
        if (loader)
            loaders.push_back(loader);
    }
    return loaders;
}

boost::shared_ptr<DataLoaderInterface> DataLoaderRepository::createDataLoader(int32_t index)
{
    EngineText name;
    EngineText extensions;
    const bool hasName = isTrue(VexAppImportGetForeignLoaderName(index, name.out())) && !name.empty();
    VexAppImportGetForeignLoaderExtensions(index, extensions.out());
    const bool multiple = isTrue(VexAppImportGetForeignLoaderCanHandleMultipleFileSelection(index));
    const int32_t advancedOptions = VexAppImportGetForeignLoaderAllowAdvancedOptions(index);
    const bool appending = isTrue(VexAppImportGetForeignLoaderAllowAppending(index));
    const bool suspendMarking = isTrue(VexAppImportGetForeignLoaderAutoSuspendDataSetMarking(index));
    const bool requireFilename = isTrue(VexAppImportGetForeignLoaderAdvancedOptionsRequireFilename(index));
    const int32_t callbackVersion = VexAppImportGetForeignLoaderCallbackVersion(index);
    const VexGenericFunction_pf callback = VexAppImportGetForeignLoaderGUILaunchCallback(index);
    const int64_t clientData = storedClientData(VexAppImportGetForeignLoaderClientData(index));
    // A loader without a name can be neither shown nor looked up.
    if (!hasName)
        return {};
    const DataLoaderInterface::Properties properties(name.str(), extensions.str(), multiple, advancedOptions,
                                                     appending, suspendMarking, requireFilename, callbackVersion);
    return m_creator(properties, clientData, callback);
}

bool DataLoaderRepository::isModernLoader(boost::shared_ptr<const DataLoaderInterface> loader) const
{
    return loader && loader->properties().callbackVersion != 0;
}

boost::shared_ptr<DataLoaderInterface> DataLoaderRepository::loaderForFileExtension(const std::string& extension)
{
    if (extension.empty())
        return {};
    for (const auto& loader : dataLoaderInterfaces(false)) {
        if (!isModernLoader(loader))
            continue;
        if (acceptsExtension(loader->properties(), extension))
            return loader;
    }
    return {};
}

void DataLoaderRepository::registerDataLoaderCreator(const Creator& creator)
{
    m_creator = creator;
}

boost::shared_ptr<DataLoaderInterface> DataLoaderRepository::defaultDataLoaderCreator(
    const DataLoaderInterface::Properties& properties, int64_t clientData, VexGenericFunction_pf callback)
{
    return boost::make_shared<DataLoader>(properties, clientData, callback);
}

void DataLoaderRepository::setFileLoaderResolvers(ResolverList resolvers)
{
    m_fileLoaderResolvers = std::move(resolvers);
}

boost::shared_ptr<const FileLoaderResolverInterface> DataLoaderRepository::fileLoaderResolver(
    const std::string& name) const
{
    for (const auto& resolver : m_fileLoaderResolvers) {
        if (resolver && resolver->properties().name == name)
            return resolver;
    }
    return {};
}

bool DataLoaderRepository::isFileLoaderResolver(const std::string& name) const
{
    return static_cast<bool>(fileLoaderResolver(name));
}

} // namespace dataload
} // namespace vantrex
