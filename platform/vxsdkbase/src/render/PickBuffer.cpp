#include "render/PickBuffer.h"

#include "core/Api.h"
#include "core/Engine.h"
#include "core/Messages.h"
#include "model/Blanking.h"
#include "model/DataSet.h"
#include "model/Model.h"
#include "render/FieldPlot.h"
#include "render/GlLoader.h"
#include "state/StateBus.h"
#include "style/StyleStore.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <map>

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

PickPassDrawer &drawer()
{
    static PickPassDrawer *d = new PickPassDrawer;
    return *d;
}

void drawFieldPickPass(Frame &frame, int width, int height, PickIds &ids)
{
    auto &g = gl();
    g.glViewport(0, 0, width, height);
    g.glDisable(GL_SCISSOR_TEST);
    g.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    g.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    FieldTarget target;
    target.width = width;
    target.height = height;
    target.pick = &ids;
    drawFieldPlot(g, frame, target);
}

// An off-screen render the engine waits for while the host makes its image.
struct PendingRender {
    const std::function<void()> *draw = nullptr;
    bool done = false;
    bool ok = false;
};
PendingRender *g_pending = nullptr;

bool drawInto(VexImageHandle_t image, const std::function<void()> &draw)
{
    const auto dest = engine().host.renderDest;
    if (!dest)
        return false;
    bool current = false;
    try {
        current = dest.fn(RenderDest_OffscreenImage, image, dest.client) == TRUE;
    } catch (...) {
        reportCurrentException("render-destination callback");
    }
    bool ok = false;
    if (current) {
        try {
            draw();
            gl().glFinish();
            ok = true;
        } catch (...) {
            reportCurrentException("off-screen drawing");
        }
    }
    try {
        dest.fn(RenderDest_Release, 0, dest.client);
    } catch (...) {
        reportCurrentException("render-destination callback");
    }
    return ok;
}

struct KeptBuffer {
    std::unique_ptr<PickBuffer> buffer;
};

std::map<VexUniqueID_t, KeptBuffer> &kept()
{
    static auto *k = new std::map<VexUniqueID_t, KeptBuffer>;
    return *k;
}

// FNV-1a.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void *p, size_t n)
    {
        const auto *c = static_cast<const unsigned char *>(p);
        for (size_t k = 0; k < n; ++k) {
            h ^= c[k];
            h *= 1099511628211ull;
        }
    }
    void text(const std::string &s)
    {
        bytes(s.data(), s.size());
        bytes("", 1);
    }
    template <class T>
    void value(const T &v)
    {
        bytes(&v, sizeof v);
    }
    void bag(const StyleBag &b)
    {
        for (const auto &e : b) {
            text(e.first);
            value(static_cast<int>(e.second.kind));
            value(e.second.i);
            value(e.second.d);
            text(e.second.s);
            for (LgIndex_t v : e.second.set)
                value(v);
        }
    }
};

} // namespace

void setPickPassDrawer(PickPassDrawer d)
{
    drawer() = std::move(d);
}

void drawPickPass(Frame &frame, int width, int height, PickIds &ids)
{
    if (drawer())
        drawer()(frame, width, height, ids);
    else
        drawFieldPickPass(frame, width, height, ids);
}

bool renderOffscreen(int width, int height, const std::function<void()> &draw, std::vector<uint8_t> &rgb)
{
    const HostCallbacks &host = engine().host;
    const auto create = host.imageCreate;
    const auto rows = host.imageGetRGBRow;
    const auto destroy = host.imageDestroy;
    if (!create || !rows || !host.renderDest) {
        setLastError("No off-screen image can be made: the host offers none.");
        return false;
    }
    if (width <= 0 || height <= 0) {
        setLastError("An off-screen image needs a size.");
        return false;
    }
    PendingRender job;
    job.draw = &draw;
    PendingRender *outer = g_pending;
    g_pending = &job;
    VexImageHandle_t image = 0;
    try {
        create.fn(width, height, ExportRegion_CurrentFrame, ImageRenderingStrategy_OpenGL, create.client, &image);
    } catch (...) {
        reportCurrentException("off-screen image create callback");
    }
    g_pending = outer;
    if (image == 0) {
        setLastError("The host made no off-screen image.");
        return false;
    }
    // A host that did not have the engine draw while making the image gets
    // it drawn now.
    bool ok = job.done ? job.ok : drawInto(image, draw);
    if (ok) {
        const auto w = static_cast<size_t>(width);
        rgb.assign(w * static_cast<size_t>(height) * 3, 0);
        std::vector<unsigned char> r(w), g(w), b(w);
        for (int row = 0; row < height && ok; ++row) {
            try {
                ok = rows.fn(image, row, rows.client, r.data(), g.data(), b.data()) == TRUE;
            } catch (...) {
                reportCurrentException("off-screen image row callback");
                ok = false;
            }
            unsigned char *out = &rgb[static_cast<size_t>(row) * w * 3];
            for (size_t x = 0; x < w && ok; ++x) {
                out[3 * x] = r[x];
                out[3 * x + 1] = g[x];
                out[3 * x + 2] = b[x];
            }
        }
        if (!ok)
            setLastError("The off-screen image could not be read.");
    } else {
        setLastError("Nothing could be drawn into the off-screen image.");
    }
    if (destroy) {
        try {
            destroy.fn(image, destroy.client);
        } catch (...) {
            reportCurrentException("off-screen image destroy callback");
        }
    }
    return ok;
}

bool runPendingOffscreenRender(VexImageHandle_t image)
{
    if (!g_pending || g_pending->done)
        return false;
    g_pending->done = true;
    g_pending->ok = drawInto(image, *g_pending->draw);
    return g_pending->ok;
}

std::string framePictureKey(const Frame &frame)
{
    Hash h;
    h.value(frame.id);
    h.value(styleGeneration());
    h.value(dataChangeEpoch());
    h.bag(frame.styles);
    h.bag(engine().globalStyles);
    for (const auto &levels : frame.maps.contourLevels)
        for (double v : levels)
            h.value(v);
    for (const auto &m : frame.maps.fieldMaps) {
        h.value(m.active);
        h.bag(m.styles);
    }
    for (const auto &m : frame.maps.lineMaps) {
        h.value(m->active);
        h.bag(m->styles);
    }
    if (const DataSet *ds = frameDataSet(&frame)) {
        h.value(ds->id);
        for (const auto &z : ds->zones) {
            h.value(z->uid);
            h.value(z->version);
            h.value(z->nodeMap ? z->nodeMap->version : 0);
            for (const auto &slot : z->slots)
                if (slot && slot->store()) {
                    h.value(slot->store().get());
                    h.value(slot->store()->version());
                }
        }
    }
    h.value(frame.annotations.texts.size());
    h.value(frame.annotations.geoms.size());
    return std::to_string(h.h);
}

const PickBuffer *framePickBuffer(Frame &frame, int width, int height)
{
    if (width <= 0 || height <= 0) {
        setLastError("The frame has no size on the screen.");
        return nullptr;
    }
    const std::string key = framePictureKey(frame) + '@' + std::to_string(width) + 'x' + std::to_string(height);
    auto &all = kept();
    auto it = all.find(frame.id);
    if (it != all.end() && it->second.buffer && it->second.buffer->key == key)
        return it->second.buffer.get();
    // Buffers of deleted frames go.
    for (auto k = all.begin(); k != all.end();)
        k = engine().model.findFrame(k->first) ? std::next(k) : all.erase(k);

    auto buffer = std::make_unique<PickBuffer>();
    buffer->frameID = frame.id;
    buffer->width = width;
    buffer->height = height;
    buffer->key = key;
    std::vector<uint8_t> rgb;
    PickBuffer *b = buffer.get();
    const VexUniqueID_t frameID = frame.id;
    const std::function<void()> draw = [b, frameID, width, height] {
        Frame *f = engine().model.findFrame(frameID);
        b->names.clear();
        if (f)
            drawPickPass(*f, width, height, b->names);
    };
    if (!renderOffscreen(width, height, draw, rgb))
        return nullptr;
    buffer->ids.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t k = 0; k < buffer->ids.size(); ++k)
        buffer->ids[k] = PickIds::idOf(rgb[3 * k], rgb[3 * k + 1], rgb[3 * k + 2]);
    // The frame may have gone while the host drew.
    if (!engine().model.findFrame(frameID)) {
        setLastError("The frame was deleted while its pick buffer was drawn.");
        return nullptr;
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
