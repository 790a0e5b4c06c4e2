#pragma once
// The region-selection service on Qt: picks everything inside a rectangle.
// Not installed by the manager; an application installs it.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/services/SelectRegionService.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT SelectRegionService : public SelectRegionServiceAbstract {
public:
    SelectRegionService();
    ~SelectRegionService() override;

    void selectItems(double x1, double y1, double x2, double y2, bool addToSelection) override;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
