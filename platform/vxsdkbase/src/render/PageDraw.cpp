#include "render/PageDraw.h"

#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Status.h"
#include "model/Blanking.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "model/Paper.h"
#include "render/AnnotationDraw.h"
#include "render/FrameDraw.h"
#include "render/TextRenderer.h"
#include "render/VectorSink.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

// The work area around the paper, and the paper's shadow and edge.
const Rgb kWorkArea{0.63f, 0.65f, 0.69f};
const Rgb kPaperShadow{0.35f, 0.36f, 0.39f};
const Rgb kPaperEdge{0.45f, 0.46f, 0.50f};
const Rgb kPaperGrid{0.82f, 0.85f, 0.92f};
const Rgb kFrameOutline{0.70f, 0.70f, 0.74f};

PixelRect paperToPixels(const PictureSpec &spec, double x, double y, double w, double h)
{
    return {spec.originX + x * spec.scale, spec.originY + y * spec.scale, w * spec.scale, h * spec.scale};
}

Rgb paperColor(const Page &page)
{
    if (pageNumber(page, "Paper/IsTransparent") != 0.0)
        return {1.0f, 1.0f, 1.0f};
    return basicColor(static_cast<VexColorIndex_t>(pageNumber(page, "Paper/BackgroundColor", 7)));
}

void drawPaper(Canvas &canvas, const Page &page, const PictureSpec &spec)
{
    if (pageNumber(page, "Paper/ShowPaper", 1) == 0.0)
        return;
    const PaperSize size = paperSizeOf(&page);
    const PixelRect paper = paperToPixels(spec, 0.0, 0.0, size.width, size.height);
    const double shadow = std::max(2.0, 0.05 * spec.scale);
    canvas.color(kPaperShadow);
    canvas.fillRect({paper.x + shadow, paper.y + shadow, paper.w, paper.h});
    if (pageNumber(page, "Paper/IsTransparent") == 0.0) {
        canvas.color(paperColor(page));
        canvas.fillRect(paper);
    }
    if (pageNumber(page, "Paper/ShowGrid") != 0.0 && spec.scale >= 8.0) {
        // A line every inch.
        canvas.color(kPaperGrid);
        for (double x = 1.0; x < size.width; x += 1.0)
            canvas.line(paper.x + x * spec.scale, paper.y, paper.x + x * spec.scale, paper.bottom());
        for (double y = 1.0; y < size.height; y += 1.0)
            canvas.line(paper.x, paper.y + y * spec.scale, paper.right(), paper.y + y * spec.scale);
    }
    canvas.color(kPaperEdge);
    canvas.strokeRect(paper);
}

void drawPlot(FrameDrawContext &context)
{
    const PlotType_e type = framePlotType(context.frame);
    if (type != PlotType_Cartesian3D && type != PlotType_Cartesian2D && type != PlotType_XYLine &&
        type != PlotType_PolarLine)
        return;
    OpenGLInterface &gl = context.canvas.gl();
    gl.glPushAttrib(GL_ALL_ATTRIB_BITS);
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPushMatrix();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPushMatrix();
    const PixelRect clip = context.canvas.clip();
    VectorSink *sink = vectorSink();
    if (sink)
        sink->plotBegin(type == PlotType_Cartesian3D);
    if (type == PlotType_XYLine || type == PlotType_PolarLine)
        drawXYPlot(context);
    else
        drawFieldPlot(context);
    if (sink)
        sink->plotEnd();
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPopMatrix();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPopMatrix();
    gl.glPopAttrib();
    context.canvas.setClip(clip);
}

void drawHeader(FrameDrawContext &context)
{
    const Frame &f = context.frame;
    Canvas &canvas = context.canvas;
    const PixelRect band{context.rect.x, context.rect.y, context.rect.w,
                         std::max(6.0, context.heightPercent(4.0))};
    canvas.color(static_cast<VexColorIndex_t>(frameNumber(f, "FrameLayout/HeaderColor", -1, 1)));
    canvas.fillRect(band);
    TextStyle style;
    style.pixelHeight = 0.7 * band.h;
    style.color = {1.0f, 1.0f, 1.0f};
    style.anchor = TextAnchor_MidLeft;
    canvas.text().draw(band.x + 0.3 * band.h, band.y + 0.5 * band.h, f.name, style);
}

void drawBorder(FrameDrawContext &context)
{
    const double thickness =
        std::max(1.0, context.heightPercent(frameNumber(context.frame, "FrameLayout/BorderThickness", -1, 0.1)));
    Canvas &canvas = context.canvas;
    canvas.color(0);
    const PixelRect r = context.rect;
    // Inside the frame, so that the clip keeps all of it.
    canvas.fillRect({r.x, r.y, r.w, thickness});
    canvas.fillRect({r.x, r.bottom() - thickness, r.w, thickness});
    canvas.fillRect({r.x, r.y, thickness, r.h});
    canvas.fillRect({r.right() - thickness, r.y, thickness, r.h});
}

void drawFrame(Canvas &canvas, Frame &frame, const PictureSpec &spec)
{
    const PaperRect r = frameRectOf(frame);
    FrameDrawContext context{frame, canvas, paperToPixels(spec, r.x, r.y, r.w, r.h), spec.scale, false};
    if (context.rect.empty() || context.rect.intersected(canvas.bounds()).empty())
        return;
    canvas.setClip(context.rect);
    if (!frameFlag(frame, "FrameLayout/IsTransparent")) {
        canvas.color(static_cast<VexColorIndex_t>(frameNumber(frame, "FrameLayout/BackgroundColor", -1, 7)));
        canvas.fillRect(context.rect);
    }
    drawFrameAnnotations(context, AnnotationLayer::BeforeData);
    drawPlot(context);
    drawFrameAnnotations(context, AnnotationLayer::AfterData);
    canvas.setClip(context.rect);
    if (frameFlag(frame, "FrameLayout/ShowHeader"))
        drawHeader(context);
    if (frameFlag(frame, "FrameLayout/ShowBorder", -1, true)) {
        drawBorder(context);
    } else if (spec.onScreen && globalNumber("Interface/ShowFrameBordersWhenOff", 1) != 0.0) {
        canvas.color(kFrameOutline);
        canvas.strokeRect(context.rect);
    }
    canvas.clearClip();
}

} // namespace

bool drawPicture(OpenGLInterface &gl, const PictureSpec &spec)
{
    Page *page = model().findPage(spec.pageID);
    Canvas canvas(gl, spec.width, spec.height, spec.scale);
    canvas.begin();
    if (!page) {
        canvas.clear(kWorkArea);
        canvas.end();
        return false;
    }
    if (spec.content == PictureSpec::Content::WorkArea) {
        canvas.clear(kWorkArea);
        drawPaper(canvas, *page, spec);
    } else {
        canvas.clear(paperColor(*page));
    }
    std::vector<VexUniqueID_t> frames;
    if (spec.content == PictureSpec::Content::OneFrame) {
        frames.push_back(spec.frameID);
    } else {
        for (const auto &f : page->frames)
            frames.push_back(f->id);
    }
    bool complete = true;
    for (VexUniqueID_t id : frames) {
        if (pollInterrupt()) {
            complete = false;
            break;
        }
        // Looked up again each time: a callback may have changed the model.
        Frame *frame = model().findFrame(id);
        if (frame)
            drawFrame(canvas, *frame, spec);
    }
    canvas.end();
    return complete;
}

void destinationSize(const Page &page, int32_t &width, int32_t &height)
{
    width = 1024;
    height = 768;
    const auto reg = coreState().host.renderDestSize;
    if (!reg)
        return;
    int32_t w = 0, h = 0;
    try {
        reg.fn(page.handle, reg.client, &w, &h);
    } catch (...) {
        reportCurrentException("render-destination-size callback");
        return;
    }
    width = std::max<int32_t>(1, w);
    height = std::max<int32_t>(1, h);
}

PictureSpec screenPicture(Page &page, int32_t width, int32_t height)
{
    const WorkViewState view = workViewOf(&page, width, height);
    PictureSpec spec;
    spec.pageID = page.id;
    spec.content = PictureSpec::Content::WorkArea;
    spec.scale = view.scale > 0.0 ? view.scale : 96.0;
    spec.originX = view.originX;
    spec.originY = view.originY;
    spec.width = std::max<int32_t>(1, width);
    spec.height = std::max<int32_t>(1, height);
    spec.onScreen = true;
    return spec;
}

namespace {

// The paper area a region shows (inches), or for the work area its pixel
// size, and the page's on-screen view.
struct RegionArea {
    Page *page = nullptr;
    Frame *frame = nullptr;
    bool workArea = false;
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0; // inches, or pixels for the work area
    WorkViewState view;
};

// The work-area view is asked of the host only when the area's size on
// screen matters (screen: the region's size on screen is wanted).
bool regionArea(ExportRegion_e region, bool screen, RegionArea &a, std::string &error)
{
    Model &m = model();
    a.page = m.currentPage();
    if (!a.page) {
        error = "There is no page to draw.";
        return false;
    }
    int32_t dw = 0, dh = 0;
    if (screen || region == ExportRegion_WorkArea) {
        destinationSize(*a.page, dw, dh);
        a.view = workViewOf(a.page, dw, dh);
    }
    switch (region) {
    case ExportRegion_CurrentFrame: {
        a.frame = m.currentFrame();
        if (!a.frame) {
            error = "There is no frame to draw.";
            return false;
        }
        const PaperRect r = frameRectOf(*a.frame);
        a.x = r.x;
        a.y = r.y;
        a.w = r.w;
        a.h = r.h;
        break;
    }
    case ExportRegion_AllFrames:
    {
        PaperRect box;
        if (!framesBoundingBox(*a.page, box) || !(box.w > 0.0 && box.h > 0.0)) {
            error = "The page has no frames to draw.";
            return false;
        }
        a.x = box.x;
        a.y = box.y;
        a.w = box.w;
        a.h = box.h;
        break;
    }
    case ExportRegion_WorkArea:
        a.workArea = true;
        a.w = dw;
        a.h = dh;
        break;
    default:
        error = "Unknown export region " + std::to_string(static_cast<int>(region)) + ".";
        return false;
    }
    if (!(a.w > 0.0 && a.h > 0.0)) {
        error = "The region to draw is empty.";
        return false;
    }
    return true;
}

} // namespace

bool regionScreenSize(ExportRegion_e region, double &width, double &height, std::string &error)
{
    RegionArea a;
    if (!regionArea(region, true, a, error))
        return false;
    const double scale = a.workArea ? 1.0 : (a.view.scale > 0.0 ? a.view.scale : 96.0);
    width = a.w * scale;
    height = a.h * scale;
    return true;
}

bool regionPicture(ExportRegion_e region, int width, PictureSpec &spec, std::string &error)
{
    RegionArea a;
    if (!regionArea(region, width <= 0, a, error))
        return false;
    const double viewScale = a.view.scale > 0.0 ? a.view.scale : 96.0;
    if (width <= 0)
        width = std::max(1, static_cast<int>(std::lround(a.workArea ? a.w : a.w * viewScale)));
    spec = PictureSpec();
    spec.pageID = a.page->id;
    spec.width = width;
    spec.height = std::max(1, static_cast<int>(std::lround(width * a.h / a.w)));
    if (a.workArea) {
        const double k = width / a.w;
        spec.content = PictureSpec::Content::WorkArea;
        spec.scale = viewScale * k;
        spec.originX = a.view.originX * k;
        spec.originY = a.view.originY * k;
        return true;
    }
    spec.content = a.frame ? PictureSpec::Content::OneFrame : PictureSpec::Content::AllFrames;
    spec.frameID = a.frame ? a.frame->id : 0;
    spec.scale = width / a.w;
    spec.originX = -a.x * spec.scale;
    spec.originY = -a.y * spec.scale;
    return true;
}

} // namespace vx
