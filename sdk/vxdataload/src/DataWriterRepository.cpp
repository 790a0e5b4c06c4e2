#include <vxdataload/DataWriterRepository.h>

#include <vxdataload/DataWriter.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

#include <boost/make_shared.hpp>

namespace vantrex {
namespace dataload {

namespace {

DataWriterRepository* g_instance = nullptr;

// Shared by every repository; lives until the library is unloaded.
DataWriterRepository::ClassicWriterDialogProxy& classicWriterDialogProxy()
{
    static DataWriterRepository::ClassicWriterDialogProxy proxy;
    return proxy;
}

const char* const builtInPrefix = "Vantrex ";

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

// The selected callback of every built-in writer: the client data is the
// address of its record.
VexBoolean_t invokeClassicWriterDialogProxy(const char* fileName, VexArbParam_t clientData)
{
    const auto* record = reinterpret_cast<const DataWriterRepository::VantrexDataWriterClientData_s*>(clientData);
    const bool written =
        classicWriterDialogProxy()(std::string(fileName ? fileName : ""), record->isBinary, record->binaryFileVersion);
    return written ? TRUE : FALSE;
}

} // namespace

DataWriterInterface::~DataWriterInterface() = default;

DataWriter::DataWriter(std::string name, std::string extensions, int64_t clientData,
                       VexDataWriterSelected_pf callback)
    : m_name(std::move(name)), m_extensions(std::move(extensions)), m_clientData(clientData),
      m_selectedCallback(callback)
{
}

DataWriter::DataWriter(const DataWriter& other)
    : DataWriterInterface(other),
      m_name(other.m_name),
      m_extensions(other.m_extensions),
      m_clientData(other.m_clientData),
      m_selectedCallback(other.m_selectedCallback)
{
}

DataWriter& DataWriter::operator=(const DataWriter& other)
{
    m_name = other.m_name;
    m_extensions = other.m_extensions;
    m_clientData = other.m_clientData;
    m_selectedCallback = other.m_selectedCallback;
    return *this;
}

DataWriter::~DataWriter() = default;

std::string DataWriter::writerExtensions() const
{
    return m_extensions;
}

std::string DataWriter::writerName() const
{
    return m_name;
}

bool DataWriter::processWriterSelected(const std::string& fileName) const
{
    if (!m_selectedCallback)
        return false;
    return m_selectedCallback(fileName.c_str(), m_clientData) == TRUE;
}

DataWriterRepository::VantrexDataWriterClientData_s DataWriterRepository::Vantrex2006BinaryClientData = {
    true, BinaryFileVersion_2006};
DataWriterRepository::VantrexDataWriterClientData_s DataWriterRepository::Vantrex2008BinaryClientData = {
    true, BinaryFileVersion_2008};
DataWriterRepository::VantrexDataWriterClientData_s DataWriterRepository::Vantrex2009BinaryClientData = {
    true, BinaryFileVersion_2009};
DataWriterRepository::VantrexDataWriterClientData_s DataWriterRepository::Vantrex2019BinaryClientData = {
    true, BinaryFileVersion_2019};
DataWriterRepository::VantrexDataWriterClientData_s DataWriterRepository::VantrexCurrentBinaryClientData = {
    true, BinaryFileVersion_Current};
DataWriterRepository::VantrexDataWriterClientData_s DataWriterRepository::VantrexASCIIClientData = {
    false, BinaryFileVersion_Invalid};

DataWriterRepository& DataWriterRepository::getInstance()
{
    if (!g_instance)
        g_instance = new DataWriterRepository();
    return *g_instance;
}

DataWriterRepository::DataWriterRepository() = default;

DataWriterRepository::~DataWriterRepository()
{
    if (g_instance == this)
        g_instance = nullptr;
}

DataWriterRepository::WriterList DataWriterRepository::dataWriterInterfaces()
{
    m_writers.clear();
    addClassicWriter("Binary Data Writer (current)", "*.plt", VantrexCurrentBinaryClientData);
    addClassicWriter("Binary Data Writer (2019)", "*.plt", Vantrex2019BinaryClientData);
    addClassicWriter("Binary Data Writer (2009)", "*.plt", Vantrex2009BinaryClientData);
    addClassicWriter("Binary Data Writer (2008)", "*.plt", Vantrex2008BinaryClientData);
    addClassicWriter("Binary Data Writer (2006)", "*.plt", Vantrex2006BinaryClientData);
    addClassicWriter("ASCII Data Writer (current)", "*.dat", VantrexASCIIClientData);
    addForeignWriters();
    return m_writers;
}

void DataWriterRepository::registerClassicVantrexDataWriterDialogProxy(const ClassicWriterDialogProxy& proxy)
{
    classicWriterDialogProxy() = proxy;
}

void DataWriterRepository::addClassicWriter(const std::string& shortName, const std::string& extensions,
                                            VantrexDataWriterClientData_s& clientData)
{
    m_writers.push_back(boost::make_shared<DataWriter>(builtInPrefix + shortName, extensions,
                                                       reinterpret_cast<int64_t>(&clientData),
                                                       &invokeClassicWriterDialogProxy));
}

void DataWriterRepository::addForeignWriters()
{
    // The engine numbers its add-on writers from 1; the count is asked
    // again before each index.
    for (int32_t index = 1; index <= VexAppDataSetWriterGetNumRegisteredForeignWriters(); ++index) {
        EngineText name;
        EngineText extensions;
        const bool hasName = VexAppDataSetWriterGetForeignWriterName(index, name.out()) == TRUE && !name.empty();
        VexAppDataSetWriterGetForeignWriterExtensions(index, extensions.out());
        const VexDataWriterSelected_pf callback = VexAppDataSetWriterGetForeignWriterSelectedCallback(index);
        const VexArbParam_t* clientData = VexAppDataSetWriterGetForeignWriterClientData(index);
        // A writer without a name or a callback can be neither shown nor
        // run.
        if (!hasName || !callback)
            continue;
        m_writers.push_back(
            boost::make_shared<DataWriter>(name.str(), extensions.str(), clientData ? *clientData : 0, callback));
    }
}

} // namespace dataload
} // namespace vantrex
