#pragma once
// A loader of the engine: its description, the client data it hands back
// and the callback that does the loading, called in the form that the
// callback version names.

#include <vxdataload/DataLoaderInterface.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace dataload {

class VXDATALOAD_EXPORT DataLoader : public virtual DataLoaderInterface {
public:
    // callback is cast to its real form by properties.callbackVersion.
    DataLoader(const Properties& properties, int64_t clientData, VexGenericFunction_pf callback);
    DataLoader(const DataLoader& other);

    Properties properties() const override;
    // Builds an engine string list of the files and calls the callback
    // inside the aux-data assignment bracket, with the engine entry count
    // raised, interrupts held back and, when the loader asks for it, data
    // set marking suspended. An exception of the callback, a callback
    // version other than 0, 1 and 2 and a missing callback end in one line
    // on standard error; nothing leaves this function.
    void processLoaderSelected(const std::list<std::string>& fileNames, bool firstFlag,
                               bool secondFlag) const override;
    ~DataLoader() override;

private:
    Properties m_properties;
    int64_t m_clientData;
    VexGenericFunction_pf m_callback;
};

} // namespace dataload
} // namespace vantrex
