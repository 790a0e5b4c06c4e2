// Pictures drawn without a window.
//
// With the host's off-screen images (image-create callback registered):
// the engine asks for an image of the size wanted; the host makes it and
// has the engine draw into it at once (VexEngRenderOffscreenImage, which
// makes the image the render destination 3, draws and releases it, 0); the
// engine then reads the rows (row callback, top row first) and destroys the
// image. Without that callback the engine makes its own off-screen surface,
// context and frame buffer object with Qt, draws and reads the pixels back
// with glReadPixels.
//
// A picture is never handed on when anything fails on the way: the caller
// gets false and the reason.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <functional>
#include <string>

class QImage;

namespace vantrex::sdk::rendering {
class OpenGLInterface;
}

namespace vx {

// Draws a picture of width x height pixels into the current context;
// false when the drawing failed or was cut short.
using PictureDraw = std::function<bool(vantrex::sdk::rendering::OpenGLInterface &gl, int width, int height)>;

// The picture as an RGB image, top row first.
bool renderOffscreen(int width, int height, ExportRegion_e region, const PictureDraw &draw, QImage &out,
                     std::string &error);

// The picture drawn in a context of the engine's own (whatever the host
// offers), its pixels not read back: for recordings of the drawing itself.
bool renderInOwnContext(int width, int height, const PictureDraw &draw, std::string &error);

// The picture drawn into an image of the host that stays alive for the
// host's own use (printing); destroy it with destroyHostImage.
bool renderHostImage(int width, int height, ExportRegion_e region, const PictureDraw &draw, VexImageHandle_t &image,
                     std::string &error);
void destroyHostImage(VexImageHandle_t image);
bool hostHasOffscreenImages();

// VexEngRenderOffscreenImage: draws into the host's image. During a
// request of the engine, the picture of that request; when the host starts
// it on its own, the export region at the "ExportSetup" image width.
bool renderIntoHostImage(ExportRegion_e region, VexImageHandle_t image);

// Makes sure a QGuiApplication exists (the engine's own images, text and
// printing need one): one of the host's, or one the engine makes when a
// display is there. False, with error set, when neither is possible.
bool ensureGuiApplication(std::string &error);

} // namespace vx
