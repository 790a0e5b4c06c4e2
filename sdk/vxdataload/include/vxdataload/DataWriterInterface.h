#pragma once
// A way of writing the engine's data set to a file: a name, the file
// patterns it writes and the operation run once the user has chosen it and
// a file name.

#include <vxdataload/vxdataload_export.h>

#include <string>

namespace vantrex {
namespace dataload {

class VXDATALOAD_EXPORT DataWriterInterface {
public:
    DataWriterInterface() = default;
    DataWriterInterface(const DataWriterInterface&) = default;
    DataWriterInterface& operator=(const DataWriterInterface&) = default;

    virtual std::string writerExtensions() const = 0;
    virtual std::string writerName() const = 0;
    virtual bool processWriterSelected(const std::string& fileName) const = 0;
    virtual ~DataWriterInterface();
};

} // namespace dataload
} // namespace vantrex
