#pragma once
// What every engine-facing service shares. A service kind has an interface
// (the operations a windowing side supplies) and an abstract base that
// registers the kind's engine callbacks once per process and forwards them
// to the kind's current instance.

#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_EXPORT ServiceInterface {
public:
    ServiceInterface() = default;
    ServiceInterface(const ServiceInterface&) {}
    ServiceInterface& operator=(const ServiceInterface&) { return *this; }
    virtual ~ServiceInterface();

    // Registers the engine callbacks of the service's kind.
    virtual void registerCallbacks() = 0;
    // Makes this object the current service of its kind.
    virtual void makeCurrent() = 0;
};

class VXSDKINTEGRATIONMANAGER_EXPORT ServiceRepositoryInterface {
public:
    ServiceRepositoryInterface() = default;
    ServiceRepositoryInterface(const ServiceRepositoryInterface&) {}
    ServiceRepositoryInterface& operator=(const ServiceRepositoryInterface&) { return *this; }

    // Makes the service (not null) the current one of its kind; the caller
    // keeps ownership.
    virtual void setService(ServiceInterface* const service) = 0;
    virtual ~ServiceRepositoryInterface();
};

namespace intern {

class VXSDKINTEGRATIONMANAGER_EXPORT ServiceRepository : public virtual ServiceRepositoryInterface {
public:
    ServiceRepository();
    ~ServiceRepository() override;

    // Calls the service's makeCurrent; stores nothing. A null service is
    // ignored.
    void setService(ServiceInterface* const service) override;
};

} // namespace intern
} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
