#pragma once
// The program's cursor-shape service: the light-source cursor in the
// engine's light-source mouse mode (30, with no wait cursor), the cell- or
// well-probe cursor in the probe mode (5) once the user chose what to probe;
// everything else is the SDK service's.

#include <vxsdkintegrationmanager_qt/services/CursorShapeService.h>

#include <QCursor>

#include <memory>

namespace vantrexzq {

// What the probe mode picks: 0 nothing chosen, 1 cells, 2 wells.
void setProbeTarget(int target);
int probeTarget();

class ZQCursorShapeService : public vantrex::sdk::integration::services::CursorShapeService {
public:
    // Needs the program's resources registered.
    ZQCursorShapeService();
    ~ZQCursorShapeService() override;
    void activateWaitCursor(bool activate) override;
    void setBaseCursorStyle(vantrex::sdk::integration::PageInterface* page, CursorStyle_e style) override;

    // The cursor the program shows for a mouse mode and probe target, or
    // null when the SDK service decides.
    const QCursor* programCursor(int mouseMode, int target) const;

private:
    struct Cursors;
    std::unique_ptr<Cursors> m_cursors;
};

} // namespace vantrexzq
