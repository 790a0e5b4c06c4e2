#pragma once
// The engine's "select everything in this rectangle" request (a rubber-band
// drag in the work area) answered by picking text objects only. The main
// window owns one and makes it the current select-region service through
// the integration manager's service repository.

#include <zqcore/zqcore_export.h>

#include <vxsdkintegrationmanager/services/SelectRegionService.h>

namespace vantrexzq {

class ZQCORE_EXPORT SelectTextService : public vantrex::sdk::integration::services::SelectRegionServiceAbstract {
public:
    SelectTextService();
    ~SelectTextService() override;

    // Under the engine lock: without addToSelection the pick is emptied
    // first; then the texts inside the rectangle (corners as the engine
    // gives them) join the pick. The engine's last error is cleared before,
    // and again when the engine has shown it.
    void selectItems(double x1, double y1, double x2, double y2, bool addToSelection) override;
};

} // namespace vantrexzq
