#include "render/PickBuffer.h"

#include "core/Api.h"
#include "core/Hash.h"
#include "core/Messages.h"
#include "core/StateBus.h"
#include "model/Blanking.h"
#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "model/ZoneValues.h"
#include "render/Canvas.h"
#include "render/FieldPlot.h"
#include "render/FrameDraw.h"
#include "render/GlLoader.h"
#include "render/Offscreen.h"
#include "style/StyleState.h"
#include "style/StyleStore.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <map>

#include <QImage>

namespace vx {

// ---- identifiers ------------------------------------------------------------------------------

uint32_t PickIds::allocate(PickObject_e type, LgIndex_t object, LgIndex_t count)
{
    if (count <= 0 || next_ > kMaxId)
        return 0;
    const uint64_t available = static_cast<uint64_t>(kMaxId) - next_ + 1;
    const auto n = static_cast<uint32_t>(std::min<uint64_t>(available, static_cast<uint64_t>(count)));
    const uint32_t first = next_;
    ranges_.push_back({first, n, type, object});
    next_ += n;
    return first;
}

PickHit PickIds::resolve(uint32_t id) const
{
    PickHit hit;
    if (id == 0)
        return hit;
    // Ranges are in ascending order of their first identifier.
    auto it = std::upper_bound(ranges_.begin(), ranges_.end(), id,
                               [](uint32_t v, const Range &r) { return v < r.first; });
    if (it == ranges_.begin())
        return hit;
    --it;
    if (id >= it->first + it->count)
        return hit;
    hit.type = it->type;
    hit.object = it->object;
    hit.index = id - it->first;
    return hit;
}

void PickIds::clear()
{
    ranges_.clear();
    next_ = 1;
}

void PickIds::color(uint32_t id, float rgb[3])
{
    rgb[0] = static_cast<float>((id >> 16) & 0xFF) / 255.0f;
    rgb[1] = static_cast<float>((id >> 8) & 0xFF) / 255.0f;
    rgb[2] = static_cast<float>(id & 0xFF) / 255.0f;
}

PickHit PickBuffer::near(int x, int yFromTop, int radius, int *hitX, int *hitY) const
{
    PickHit best;
    int bestDistance = radius * radius + 1;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int d = dx * dx + dy * dy;
            if (d >= bestDistance)
                continue;
            const PickHit h = at(x + dx, yFromTop + dy);
            if (!h)
                continue;
            best = h;
            bestDistance = d;
            if (hitX)
                *hitX = x + dx;
            if (hitY)
                *hitY = yFromTop + dy;
        }
    return best;
}

// ---- the pick pass --------------------------------------------------------------------------------

namespace {

struct KeptBuffer {
    std::unique_ptr<PickBuffer> buffer;
};

std::map<VexUniqueID_t, KeptBuffer> &kept()
{
    static auto *k = new std::map<VexUniqueID_t, KeptBuffer>;
    return *k;
}

void hashBag(Hash &h, const StyleBag &b)
{
    for (const auto &e : b) {
        h.text(e.first);
        h.value(static_cast<int>(e.second.kind));
        h.value(e.second.i);
        h.value(e.second.d);
        h.text(e.second.s);
        for (LgIndex_t v : e.second.set)
            h.value(v);
    }
}

} // namespace

bool drawPickPass(OpenGLInterface &g, Frame &frame, int width, int height, double pixelsPerInch, PickIds &ids)
{
    ids.clear();
    Canvas canvas(g, width, height, pixelsPerInch);
    canvas.begin();
    g.glDisable(GL_BLEND);
    g.glDisable(GL_DITHER);
    canvas.clear(Rgb{0.0f, 0.0f, 0.0f});
    FrameDrawContext context{frame, canvas, canvas.bounds(), pixelsPerInch, true};
    context.pickIds = &ids;
    canvas.setClip(context.rect);
    const PlotType_e type = framePlotType(frame);
    g.glPushAttrib(GL_ALL_ATTRIB_BITS);
    g.glMatrixMode(GL_PROJECTION);
    g.glPushMatrix();
    g.glMatrixMode(GL_MODELVIEW);
    g.glPushMatrix();
    if (type == PlotType_Cartesian2D || type == PlotType_Cartesian3D)
        drawFieldPlot(context);
    else if (type == PlotType_XYLine || type == PlotType_PolarLine)
        drawXYPlot(context);
    g.glMatrixMode(GL_PROJECTION);
    g.glPopMatrix();
    g.glMatrixMode(GL_MODELVIEW);
    g.glPopMatrix();
    g.glPopAttrib();
    canvas.end();
    return true;
}

std::string framePictureKey(const Frame &frame)
{
    Hash h;
    h.value(frame.id);
    h.value(styleGeneration());
    h.value(dataChangeEpoch());
    hashBag(h, frame.styles);
    hashBag(h, styleState().globalStyles);
    for (const auto &levels : frame.maps.contourLevels)
        for (double v : levels)
            h.value(v);
    for (const auto &m : frame.maps.fieldMaps) {
        h.value(m.active);
        hashBag(h, m.styles);
    }
    for (const auto &m : frame.maps.lineMaps) {
        h.value(m->active);
        hashBag(h, m->styles);
    }
    if (const DataSet *ds = frameDataSet(&frame))
        h.value(dataSetVersion(*ds));
    h.value(frame.annotations.texts.size());
    h.value(frame.annotations.geoms.size());
    return std::to_string(h.h);
}

const PickBuffer *framePickBuffer(Frame &frame, int width, int height, double pixelsPerInch)
{
    if (width <= 0 || height <= 0) {
        setLastError("The frame has no size on the screen.");
        return nullptr;
    }
    const std::string key = framePictureKey(frame) + '@' + std::to_string(width) + 'x' + std::to_string(height) + '@' +
                            std::to_string(pixelsPerInch);
    auto &all = kept();
    auto it = all.find(frame.id);
    if (it != all.end() && it->second.buffer && it->second.buffer->key == key)
        return it->second.buffer.get();
    // Buffers of deleted frames go.
    for (auto k = all.begin(); k != all.end();)
        k = model().findFrame(k->first) ? std::next(k) : all.erase(k);

    auto buffer = std::make_unique<PickBuffer>();
    buffer->frameID = frame.id;
    buffer->width = width;
    buffer->height = height;
    buffer->key = key;
    PickBuffer *b = buffer.get();
    const VexUniqueID_t frameID = frame.id;
    const PictureDraw draw = [b, frameID, pixelsPerInch](OpenGLInterface &g, int w, int h) {
        Frame *f = model().findFrame(frameID);
        return f && drawPickPass(g, *f, w, h, pixelsPerInch, b->names);
    };
    QImage image;
    std::string error;
    if (!renderOffscreen(width, height, ExportRegion_CurrentFrame, draw, image, error)) {
        setLastError("The pick buffer could not be drawn: " + error);
        return nullptr;
    }
    // The frame may have gone while the host drew.
    if (!model().findFrame(frameID)) {
        setLastError("The frame was deleted while its pick buffer was drawn.");
        return nullptr;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (rgb.width() != width || rgb.height() != height) {
        setLastError("The pick buffer came back in another size.");
        return nullptr;
    }
    buffer->ids.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uint32_t *out = &buffer->ids[static_cast<size_t>(y) * static_cast<size_t>(width)];
        for (int x = 0; x < width; ++x)
            out[x] = PickIds::idOf(static_cast<uint8_t>(qRed(line[x])), static_cast<uint8_t>(qGreen(line[x])),
                                   static_cast<uint8_t>(qBlue(line[x])));
    }
    auto &slot = kept()[frameID];
    slot.buffer = std::move(buffer);
    return slot.buffer.get();
}

void clearPickBuffers()
{
    kept().clear();
}

} // namespace vx
