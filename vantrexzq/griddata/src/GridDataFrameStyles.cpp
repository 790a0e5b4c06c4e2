// The stored styles of the grid frames applied again to every frame of a
// multi-frame grid plot.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include "CurrentFrameKeeper.h"

#include <zqcore/EngineLock.h>

namespace vantrexzq {

void GridData::applyFrameStyles()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (frameCount <= 1 || !frames)
        return;
    ZQAppLock lock;
    CurrentFrameKeeper keeper(*frames);
    for (int frame = 1; frame <= frameCount; ++frame) {
        if (!frames->activateFrame(frame))
            continue;
        frames->reapplyTextStyles();
        for (const int kind : {1, 5, 2, 3})
            frames->applyLegendStyles(kind);
        if (frame == 1) {
            frames->applyBubbleLegendStyle();
            frames->applyRgbLegendStyle();
        }
        frames->apply2DAxisOptions();
    }
}

} // namespace vantrexzq
