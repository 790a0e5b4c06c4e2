#pragma once
// The writers the user can choose from: six built-in writers of the
// engine's own data files (binary in the versions 2006, 2008, 2009, 2019
// and current, and ASCII), then the add-on writers registered with the
// engine. The built-in writers hand the request, with the file version they
// stand for, to the classic writer dialog proxy that a client registers.
// GUI (engine) thread only.

#include <vxdataload/DataWriterInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

namespace vantrex {
namespace dataload {

class VXDATALOAD_EXPORT DataWriterRepository {
public:
    using WriterList = std::vector<boost::shared_ptr<DataWriterInterface>>;
    // File name, binary, binary file version; true when written.
    using ClassicWriterDialogProxy = std::function<bool(const std::string&, bool, BinaryFileVersion_e)>;

    // What a built-in writer hands to the proxy. A writer reads its record
    // when it is selected, so a change here shows at the next selection.
    struct VantrexDataWriterClientData_s {
        bool isBinary;
        BinaryFileVersion_e binaryFileVersion;
    };
    static VantrexDataWriterClientData_s Vantrex2006BinaryClientData;
    static VantrexDataWriterClientData_s Vantrex2008BinaryClientData;
    static VantrexDataWriterClientData_s Vantrex2009BinaryClientData;
    static VantrexDataWriterClientData_s Vantrex2019BinaryClientData;
    static VantrexDataWriterClientData_s VantrexCurrentBinaryClientData;
    static VantrexDataWriterClientData_s VantrexASCIIClientData;

    // Made on the first call; the library never deletes it.
    static DataWriterRepository& getInstance();

    DataWriterRepository();
    DataWriterRepository(const DataWriterRepository&) = delete;
    DataWriterRepository& operator=(const DataWriterRepository&) = delete;
    // Deleting the singleton lets the next getInstance make a fresh one.
    virtual ~DataWriterRepository();

    // Rebuilds the list and returns a copy; lists returned earlier keep
    // their writers.
    WriterList dataWriterInterfaces();

    // One proxy for the process, for every repository and every built-in
    // writer made so far. Selecting a built-in writer without a proxy
    // throws std::bad_function_call.
    void registerClassicVantrexDataWriterDialogProxy(const ClassicWriterDialogProxy& proxy);

private:
    void addClassicWriter(const std::string& shortName, const std::string& extensions,
                          VantrexDataWriterClientData_s& clientData);
    void addForeignWriters();

    WriterList m_writers;
};

} // namespace dataload
} // namespace vantrex
