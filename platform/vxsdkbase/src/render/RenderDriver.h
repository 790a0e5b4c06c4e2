// Drawing pages into the host's drawing areas.
//
// The render protocol: the engine asks the render-query callback whether the
// page is shown; when it answers TRUE, it asks the size of the page's
// drawing area, makes the area the render destination (1, the page handle),
// draws, calls swap-buffers and releases the destination (0).
//
// When: VexUtilRedraw and VexUtilRedrawAll draw at once; every other change
// only marks its page damaged and VexEngProcessTasksOnIdle draws the damaged
// pages. Drawing waits while it is held back (VexUtilDrawGraphics off, a
// work-area or interface suspension, VexUtilLockOn, or a drawing already
// under way), and pages stay damaged until they are drawn whole.
#pragma once

namespace vx {

struct Page;

enum class PageDrawResult {
    Drawn,       // drawn whole and shown
    NotShown,    // the host shows no area for the page (or has none)
    HeldBack,    // drawing is held back now
    Interrupted, // cut short by an interrupt; the page stays damaged
    Failed       // the destination refused or the drawing failed (last error set)
};

bool drawingHeldBack();
PageDrawResult drawPageNow(Page &page);
void drawDamagedPages();

} // namespace vx
