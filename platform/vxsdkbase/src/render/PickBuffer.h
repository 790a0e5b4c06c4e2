// The pick buffer: a frame drawn a second time into an off-screen image,
// with lighting, blending and textures off and every pickable thing (each
// element of a zone, each scatter symbol, each legend, ...) in a flat colour
// of its own. The pixel under the mouse then names the object and, for
// zones, the element. The buffer of a frame is kept until the frame's
// picture changes.
//
// Colours are 24-bit identifiers (red the high byte); 0 is nothing. Each
// object drawn takes a range of consecutive identifiers, one per element,
// symbol, ...; a frame with more than 2^24 - 1 of them leaves the rest
// unpickable.
#pragma once

#include "render/GlLoader.h"

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx {

struct Frame;

// Lines and line maps are drawn this many pixels wide in the pick pass, so
// that a click near them hits them.
constexpr double kPickLineWidth = 5.0;

struct PickHit {
    PickObject_e type = PickObject_None;
    LgIndex_t object = 0; // zone, line map, contour group, text or geometry id ...
    LgIndex_t index = 0;  // 0-based within the object: element, symbol, ...
    explicit operator bool() const { return type != PickObject_None; }
};

class PickIds {
public:
    static constexpr uint32_t kMaxId = 0xFFFFFF;

    // The first of count identifiers for the object; 0 when they ran out.
    uint32_t allocate(PickObject_e type, LgIndex_t object, LgIndex_t count);
    PickHit resolve(uint32_t id) const;
    void clear();

    // The colour that draws an identifier, and back.
    static void color(uint32_t id, float rgb[3]);
    static uint32_t idOf(uint8_t r, uint8_t g, uint8_t b)
    {
        return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
    }

private:
    struct Range {
        uint32_t first;
        uint32_t count;
        PickObject_e type;
        LgIndex_t object;
    };
    std::vector<Range> ranges_;
    uint32_t next_ = 1;
};

struct PickBuffer {
    VexUniqueID_t frameID = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> ids; // row 0 at the top
    PickIds names;
    std::string key; // the state of the frame it was drawn from

    uint32_t idAt(int x, int yFromTop) const
    {
        if (x < 0 || yFromTop < 0 || x >= width || yFromTop >= height)
            return 0;
        return ids[static_cast<size_t>(yFromTop) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    PickHit at(int x, int yFromTop) const { return names.resolve(idAt(x, yFromTop)); }
    // The hit nearest to (x, y) within radius pixels (the pixel itself first).
    PickHit near(int x, int yFromTop, int radius, int *hitX = nullptr, int *hitY = nullptr) const;
};

// Draws the pick pass of a frame into the current context, whose target is
// width x height pixels, all of it the frame: black, then every pickable
// object of the frame's plot in the colours of its identifiers.
bool drawPickPass(OpenGLInterface &gl, Frame &frame, int width, int height, double pixelsPerInch, PickIds &ids);

// The pick buffer of a frame shown width x height pixels large at
// pixelsPerInch: the kept one when the frame's picture has not changed,
// else drawn anew (off-screen, render/Offscreen.h). Null with the last
// error set when it cannot be drawn.
const PickBuffer *framePickBuffer(Frame &frame, int width, int height, double pixelsPerInch);
// A text that changes whenever the frame's picture may change.
std::string framePictureKey(const Frame &frame);
// Forgets the kept buffers.
void clearPickBuffers();

} // namespace vx
