// The picture of a page: the work-area background, the paper, then the
// frames from bottom to top, each clipped to its rectangle: background,
// plot, texts and geometries, header and border. A picture shows the whole
// work area (on screen, export region 2), all frames (region 1) or one
// frame (region 0), with paper inches mapped onto pixels by a scale and the
// pixel of the paper's top left corner.
#pragma once

#include "render/Canvas.h"

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

struct Page;

struct PictureSpec {
    enum class Content { WorkArea, AllFrames, OneFrame };
    VexUniqueID_t pageID = 0;
    Content content = Content::WorkArea;
    VexUniqueID_t frameID = 0; // OneFrame
    double scale = 96.0;       // pixels per inch of paper
    double originX = 0.0;      // pixel of the paper's top left corner
    double originY = 0.0;
    int width = 1;
    int height = 1;
    bool onScreen = false; // the frame outlines of "ShowFrameBordersWhenOff"
};

// Draws the picture into the current GL context, whose frame buffer is
// spec.width x spec.height pixels. False when the drawing was interrupted
// (the rest of the picture is left out) or the page is gone.
bool drawPicture(OpenGLInterface &gl, const PictureSpec &spec);

// The size of the page's drawing area (render-destination-size callback),
// at least 1 x 1; 1024 x 768 when the host gives none.
void destinationSize(const Page &page, int32_t &width, int32_t &height);

// The picture of the page as its drawing area shows it.
PictureSpec screenPicture(Page &page, int32_t width, int32_t height);

// The picture of an export region of the current page at a width in pixels
// (the height keeps the region's aspect ratio; width 0 or less: the width
// the region has on screen). False, with error set, when there is nothing
// to show.
bool regionPicture(ExportRegion_e region, int width, PictureSpec &spec, std::string &error);
// The size of a region on screen, in pixels.
bool regionScreenSize(ExportRegion_e region, double &width, double &height, std::string &error);

// The bounding box of the frames of a page, in paper inches from the top
// left corner; false without frames.
bool framesBoundingBox(const Page &page, double &x, double &y, double &w, double &h);

} // namespace vx
