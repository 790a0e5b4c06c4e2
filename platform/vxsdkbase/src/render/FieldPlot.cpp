// Field plots (plot types 1 and 2): not drawn yet; the frame shows its
// background, annotations, border and header only.
#include "render/FrameDraw.h"

namespace vx {

void drawFieldPlot(FrameDrawContext &)
{
}

} // namespace vx
