// Drawing through the engine's render callbacks, as the engine does: make a
// destination current, draw with OpenGL, present, release.
#pragma once

#include "TestSupport.h"

#include <vxsdkintegrationmanager/OffscreenImageInterface.h>
#include <vxsdkintegrationmanager/PageInterface.h>
#include <vxsdkintegrationmanager/intern/PageManager.h>
#include <vxsdkintegrationmanager/intern/RenderDestinationManager.h>

#include <QColor>
#include <QImage>
#include <QRect>

namespace qtest {

using RDM = vsi::intern::RenderDestinationManager;

class RenderCallbacks {
public:
    RenderCallbacks();

    bool query(vsi::PageInterface& page);
    QSize size(vsi::PageInterface& page);
    bool makeCurrent(int destination, VexArbParam_t handle);
    void swap(vsi::PageInterface& page);
    bool release(VexArbParam_t handle);

    // Destination 1 (or 2): clear to the colour, present, release.
    bool drawPage(vsi::PageInterface& page, const QColor& color, int destination = 1);
    // Destination 3: clear to the colour (and the rectangle, in OpenGL's
    // bottom-up pixels, to the second colour), release.
    bool drawImage(vsi::OffscreenImageInterface& image, const QColor& color, const QRect& band = QRect(),
                   const QColor& bandColor = QColor());

    static VexArbParam_t handleOf(vsi::PageInterface& page) { return static_cast<long long>(page); }
    static VexArbParam_t handleOf(vsi::OffscreenImageInterface& image)
    {
        return reinterpret_cast<VexArbParam_t>(&image);
    }

    RDM& destinations() { return *rdm_; }

private:
    RDM* rdm_;
    VexArbParam_t client_;
};

// Clears the current context's draw target.
void clearTo(const QColor& color, const QRect& scissor = QRect());

bool sameColour(QRgb pixel, const QColor& expected, int tolerance = 2);
std::string rgbText(QRgb pixel);

} // namespace qtest
