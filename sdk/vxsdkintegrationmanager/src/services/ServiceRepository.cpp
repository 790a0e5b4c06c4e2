#include <vxsdkintegrationmanager/services/ServiceInterface.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

ServiceInterface::~ServiceInterface() = default;
ServiceRepositoryInterface::~ServiceRepositoryInterface() = default;

namespace intern {

ServiceRepository::ServiceRepository() = default;
ServiceRepository::~ServiceRepository() = default;

void ServiceRepository::setService(ServiceInterface* const service)
{
    if (service)
        service->makeCurrent();
}

} // namespace intern
} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
