#include "render/LineArtSymbols.h"

#include "core/Api.h"
#include "model/FrameStyle.h"
#include "render/RenderState.h"

#include <algorithm>

namespace vx {

bool requestLineArt(const Frame &frame, VexEntIndex_t zone, LgIndex_t point, LineArtSymbol &out)
{
    const std::string name = frameText(frame, "GlobalScatter/LineArtProvider");
    const LineArtProviders &providers = renderState().lineArtProviders;
    const auto it = providers.find(name);
    if (name.empty() || it == providers.end() || !it->second.provider)
        return false;
    out.elements.clear();
    out.sizeFactor = it->second.sizeFactor;
    out.origin[0] = it->second.origin[0];
    out.origin[1] = it->second.origin[1];
    try {
        LineArtList &answer = it->second.provider(out.elements, zone, point);
        if (&answer != &out.elements)
            out.elements = answer;
    } catch (...) {
        reportCurrentException("line-art provider");
        return false;
    }
    return true;
}

void drawLineArt(Canvas &canvas, const LineArtSymbol &symbol, double x, double y, double symbolPixels,
                 const Rgb *pick)
{
    const double unit = symbolPixels * symbol.sizeFactor;
    std::vector<Pt> points;
    for (const LineArtElement &e : symbol.elements) {
        points.clear();
        points.reserve(e.points.size());
        for (const LineArtPoint &p : e.points)
            points.push_back({x + (p.x - symbol.origin[0]) * unit, y - (p.y - symbol.origin[1]) * unit});
        if (pick)
            canvas.color(*pick);
        else
            canvas.color(static_cast<VexColorIndex_t>(e.color));
        if (e.filled == TRUE) {
            canvas.fillPolygon(points);
        } else {
            canvas.lineWidth(std::max(1.0, e.thickness * unit));
            canvas.polyline(points);
        }
    }
    canvas.lineWidth(1.0);
}

} // namespace vx
