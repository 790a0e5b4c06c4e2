// Vector PostScript and encapsulated PostScript pictures: the region's
// drawing recorded through gl2ps, which takes the engine's OpenGL
// primitives as they come out of the pipeline (OpenGL feedback) and writes
// them as PostScript paths, in drawing order, those of 3D plots ordered by
// depth. It treats each primitive as it begins (glBegin): the renderer
// draws its vertex meshes as immediate-mode primitives while it records
// (render/VertexBuffers.h).
//
// What feedback leaves out is made good on the way: cells flooded through a
// colour-map texture get the texture's colour at each vertex (the colours
// then blend across a cell, where the screen shows bands), scissor
// rectangles become clipping planes, a cleared picture becomes a filled
// rectangle, texts go out as PostScript texts in the standard fonts
// (Helvetica, Times, Courier and their faces; Symbol for the Greek font;
// characters outside Latin-1 show as "?"), and pictures as images.
// The picture is drawn at 72 pixels per inch of paper (the work area at its
// size on screen), so one pixel is one point.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

// The picture of the region as PostScript (format EPS or PostScript)
// written to fileName through a file beside it; false with the reason when
// nothing was written.
bool writeVectorPicture(ExportRegion_e region, ExportFormat_e format, const std::string &fileName,
                        std::string &error);

} // namespace vx
