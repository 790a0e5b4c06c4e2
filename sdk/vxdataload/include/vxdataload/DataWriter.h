#pragma once
// A writer with a callback of the engine's writer form: file name and
// client data in, engine boolean out.

#include <vxdataload/DataWriterInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <cstdint>

namespace vantrex {
namespace dataload {

class VXDATALOAD_EXPORT DataWriter : public virtual DataWriterInterface {
public:
    DataWriter(std::string name, std::string extensions, int64_t clientData, VexDataWriterSelected_pf callback);
    DataWriter(const DataWriter& other);
    DataWriter& operator=(const DataWriter& other);

    std::string writerExtensions() const override;
    std::string writerName() const override;
    // True exactly when the callback answers 1; false without a callback.
    bool processWriterSelected(const std::string& fileName) const override;
    ~DataWriter() override;

private:
    std::string m_name;
    std::string m_extensions;
    int64_t m_clientData;
    VexDataWriterSelected_pf m_selectedCallback;
};

} // namespace dataload
} // namespace vantrex
