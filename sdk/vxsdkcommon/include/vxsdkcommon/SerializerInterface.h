#pragma once
// Saves and later restores a piece of user-interface state.

#include <vxsdkcommon/vxsdkcommon_export.h>

namespace vantrex {
namespace common {

class VXSDKCOMMON_EXPORT SerializerInterface {
public:
    SerializerInterface() = default;
    SerializerInterface(const SerializerInterface&) = default;
    SerializerInterface& operator=(const SerializerInterface&) = default;

    virtual void save() const = 0;
    virtual void restore() const = 0;
    virtual ~SerializerInterface();
};

} // namespace common
} // namespace vantrex
