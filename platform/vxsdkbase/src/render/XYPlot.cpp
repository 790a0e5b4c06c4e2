#include "render/XYPlot.h"

#include "core/Status.h"
#include "model/Blanking.h"
#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "render/Axes.h"
#include "render/CurveFit.h"
#include "render/LineArtSymbols.h"
#include "render/PickBuffer.h"
#include "render/TextRenderer.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <set>

namespace vx {
namespace {

double mapNumber(const LineMap &m, const char *path, double fallback)
{
    return bagNumber(m.styles, path, -1, fallback);
}

bool mapFlag(const LineMap &m, const char *path, bool fallback)
{
    return mapNumber(m, path, fallback ? 1.0 : 0.0) != 0.0;
}

bool layerOn(const Frame &f, const char *layer, bool fallback)
{
    return frameFlag(f, std::string("LinePlotLayers/") + layer, -1, fallback);
}

// The values of a zone variable as doubles, loaded when needed.
bool zoneValues(VexUniqueID_t zoneUid, VexEntIndex_t var, std::vector<double> &out, bool &nodal)
{
    Zone *z = findZone(zoneUid);
    FieldSlot *slot = z ? z->slot(var) : nullptr;
    if (!slot || !slot->store())
        return false;
    std::shared_ptr<FieldStore> store = slot->store();
    if (!ensureValues(store))
        return false;
    z = findZone(zoneUid); // loading may call out
    if (!z || !(slot = z->slot(var)) || slot->store() != store)
        return false;
    const FieldData_s *ref = slot->ref(FieldData_s::Kind::Readable);
    out.resize(static_cast<size_t>(std::max<LgIndex_t>(0, store->count())));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = store->value(ref, static_cast<LgIndex_t>(i));
    nodal = store->location() == ValueLocation_Nodal;
    touch(*store);
    return true;
}

// The point indices of each line a map draws through its zone.
std::vector<std::vector<LgIndex_t>> zoneLines(const Zone &z, bool cellCentred, int ijkLines, size_t valueCount)
{
    std::vector<std::vector<LgIndex_t>> lines;
    if (z.ordered()) {
        const LgIndex_t I = std::max<LgIndex_t>(1, z.iMax), J = std::max<LgIndex_t>(1, z.jMax),
                        K = std::max<LgIndex_t>(1, z.kMax);
        const LgIndex_t shrink = cellCentred ? 1 : 0;
        const LgIndex_t n[3] = {std::max<LgIndex_t>(1, I - shrink), std::max<LgIndex_t>(1, J - shrink),
                                std::max<LgIndex_t>(1, K - shrink)};
        const LgIndex_t stride[3] = {1, I, I * J};
        const int along = ijkLines == IJKLines_J ? 1 : ijkLines == IJKLines_K ? 2 : 0;
        const int a = (along + 1) % 3, b = (along + 2) % 3;
        for (LgIndex_t q = 0; q < n[b]; ++q)
            for (LgIndex_t p = 0; p < n[a]; ++p) {
                std::vector<LgIndex_t> line;
                line.reserve(static_cast<size_t>(n[along]));
                for (LgIndex_t s = 0; s < n[along]; ++s) {
                    const LgIndex_t index = s * stride[along] + p * stride[a] + q * stride[b];
                    if (index >= 0 && static_cast<size_t>(index) < valueCount)
                        line.push_back(index);
                }
                lines.push_back(std::move(line));
            }
        return lines;
    }
    if (z.type == ZoneType_FELineSeg && z.nodeMap && !cellCentred) {
        const NodeMapStore &m = *z.nodeMap;
        for (LgIndex_t e = 0; e < m.elements; ++e) {
            const LgIndex_t a = m.node(2 * e), b = m.node(2 * e + 1);
            if (a >= 0 && b >= 0 && static_cast<size_t>(a) < valueCount && static_cast<size_t>(b) < valueCount)
                lines.push_back({a, b});
        }
        return lines;
    }
    std::vector<LgIndex_t> all(valueCount);
    std::iota(all.begin(), all.end(), 0);
    lines.push_back(std::move(all));
    return lines;
}

struct MapData {
    std::vector<double> x, y, error, weights;
    std::vector<std::vector<LgIndex_t>> lines;
};

CurveFitSettings curveFitSettings(const LineMap &m)
{
    CurveFitSettings s;
    s.type = static_cast<int>(mapNumber(m, "LineMap/Curves/CurveType", CurveType_LineSeg));
    s.polyOrder = static_cast<int>(mapNumber(m, "LineMap/Curves/PolyOrder", 3));
    s.points = static_cast<int>(mapNumber(m, "LineMap/Curves/NumPts", 200));
    s.useIndVarRange = mapFlag(m, "LineMap/Curves/UseIndVarRange", false);
    s.indVarMin = mapNumber(m, "LineMap/Curves/IndVarMin", -1.0e150);
    s.indVarMax = mapNumber(m, "LineMap/Curves/IndVarMax", 1.0e150);
    s.clampSpline = mapFlag(m, "LineMap/Curves/ClampSpline", false);
    s.derivativeAtStart = mapNumber(m, "LineMap/Curves/SplineDerivativeAtStart", 0.0);
    s.derivativeAtEnd = mapNumber(m, "LineMap/Curves/SplineDerivativeAtEnd", 0.0);
    return s;
}

bool usesWeights(const CurveFitSettings &s)
{
    return s.type == CurveType_PolynomialFit || s.type == CurveType_EToRFit || s.type == CurveType_PowerFit;
}

bool mapData(const Frame &frame, const LineMap &m, MapData &d)
{
    const DataSet *ds = frameDataSet(&frame);
    if (!ds)
        return false;
    const Zone *z = ds->zone(static_cast<VexEntIndex_t>(mapNumber(m, "LineMap/Assign/Zone", 1)));
    if (!z)
        return false;
    const VexUniqueID_t uid = z->uid;
    const auto xVar = static_cast<VexEntIndex_t>(mapNumber(m, "LineMap/Assign/XAxisVar", 1));
    const auto yVar = static_cast<VexEntIndex_t>(mapNumber(m, "LineMap/Assign/YAxisVar", 2));
    bool xNodal = true, yNodal = true;
    if (!zoneValues(uid, xVar, d.x, xNodal) || !zoneValues(uid, yVar, d.y, yNodal))
        return false;
    z = findZone(uid);
    if (!z || (!z->ordered() && xNodal != yNodal))
        return false;
    const size_t count = std::min(d.x.size(), d.y.size());
    d.lines = zoneLines(*z, !xNodal || !yNodal, static_cast<int>(mapNumber(m, "LineMap/Indices/IJKLines", 0)), count);

    // Sorting within each line.
    const int sort = static_cast<int>(mapNumber(m, "LineMap/Assign/Sort", 0));
    const bool yIndependent = mapNumber(m, "LineMap/Assign/FunctionDependency", 0) == FunctionDependency_YIndependent;
    std::vector<double> sortKey;
    const std::vector<double> *key = nullptr;
    if (sort == LineMapSort_IndependentVar)
        key = yIndependent ? &d.y : &d.x;
    else if (sort == LineMapSort_DependentVar)
        key = yIndependent ? &d.x : &d.y;
    else if (sort == LineMapSort_SpecificVar) {
        bool nodal = true;
        const auto sortVar = static_cast<VexEntIndex_t>(mapNumber(m, "LineMap/Assign/SortVar", 0));
        if (sortVar >= 1 && zoneValues(uid, sortVar, sortKey, nodal))
            key = &sortKey;
    }
    if (key)
        for (auto &line : d.lines)
            std::stable_sort(line.begin(), line.end(), [key](LgIndex_t a, LgIndex_t b) {
                const double ka = static_cast<size_t>(a) < key->size() ? (*key)[a] : 0.0;
                const double kb = static_cast<size_t>(b) < key->size() ? (*key)[b] : 0.0;
                return ka < kb;
            });

    const auto errorVar = static_cast<VexEntIndex_t>(mapNumber(m, "LineMap/ErrorBars/Var", 0));
    bool nodal = true;
    if (errorVar >= 1 && !zoneValues(uid, errorVar, d.error, nodal))
        d.error.clear();
    // A weighting variable that cannot be read weighs every point alike.
    if (usesWeights(curveFitSettings(m)) && mapFlag(m, "LineMap/Curves/UseWeightVar", false)) {
        const auto weightVar = static_cast<VexEntIndex_t>(mapNumber(m, "LineMap/Curves/WeightVar", 1));
        if (weightVar < 1 || !zoneValues(uid, weightVar, d.weights, nodal))
            d.weights.clear();
    }
    return true;
}

Rgb fillOf(const FrameDrawContext &c, int fillMode, VexColorIndex_t fillColor, const Rgb &lineColor)
{
    switch (fillMode) {
    case FillMode_UseLineColor:
        return lineColor;
    case FillMode_UseBackgroundColor:
        return basicColor(static_cast<VexColorIndex_t>(frameNumber(c.frame, "FrameLayout/BackgroundColor", -1, 7)));
    default:
        return basicColor(fillColor);
    }
}

// Draws a polyline through the pixels, broken where a point is missing.
void brokenLine(Canvas &canvas, const std::vector<Pt> &points)
{
    std::vector<Pt> run;
    for (const Pt &p : points) {
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            run.push_back(p);
            continue;
        }
        canvas.polyline(run);
        run.clear();
    }
    canvas.polyline(run);
}

struct Axes {
    std::map<int, XYAxis> x, y;
};

// pickId: the map's identifier in the pick pass (0 outside it), whose
// colour then draws all of the map, thick and solid.
void drawMap(FrameDrawContext &c, const LineMap &m, const MapData &d, const XYAxis &ax, const XYAxis &ay,
             uint32_t pickId = 0)
{
    Canvas &canvas = c.canvas;
    LineMapLook look = lineMapLook(c, m);
    Rgb pickColor;
    if (pickId) {
        float rgb[3];
        PickIds::color(pickId, rgb);
        pickColor = {rgb[0], rgb[1], rgb[2]};
        look.lineColor = look.symbolColor = look.symbolFill = pickColor;
        look.symbolFilled = true;
        look.lineWidth = std::max(look.lineWidth, kPickLineWidth);
        look.pattern = LinePattern_Solid;
        look.pickPass = true;
        if (look.shape == GeomShape_Character)
            look.shape = GeomShape_Square;
    }
    const bool yIndependent = mapNumber(m, "LineMap/Assign/FunctionDependency", 0) == FunctionDependency_YIndependent;
    auto pixel = [&](LgIndex_t i) -> Pt {
        return {ax.scale.toPixel(d.x[static_cast<size_t>(i)]), ay.scale.toPixel(d.y[static_cast<size_t>(i)])};
    };

    // Bar charts under the lines.
    if (layerOn(c.frame, "ShowBarCharts", false) && mapFlag(m, "LineMap/BarCharts/Show", false)) {
        const double half = 0.5 * std::max(1.0, c.heightPercent(mapNumber(m, "LineMap/BarCharts/Size", 2.5)));
        const Rgb outline = pickId ? pickColor
                                   : basicColor(static_cast<VexColorIndex_t>(mapNumber(m, "LineMap/BarCharts/Color", 0)));
        const int fillMode = pickId ? FillMode_UseLineColor
                                    : static_cast<int>(mapNumber(m, "LineMap/BarCharts/FillMode", FillMode_UseLineColor));
        const Rgb fill = fillOf(c, fillMode, static_cast<VexColorIndex_t>(mapNumber(m, "LineMap/BarCharts/FillColor", 0)),
                                look.lineColor);
        const XYAxis &base = yIndependent ? ax : ay;
        double zero = base.scale.toPixel(0.0);
        if (!std::isfinite(zero))
            zero = base.scale.pixelMin;
        canvas.lineWidth(c.heightPercent(mapNumber(m, "LineMap/BarCharts/LineThickness", 0.1)));
        for (const auto &line : d.lines)
            for (LgIndex_t i : line) {
                const Pt p = pixel(i);
                if (!std::isfinite(p.x) || !std::isfinite(p.y))
                    continue;
                const PixelRect bar = yIndependent
                                          ? PixelRect{std::min(zero, p.x), p.y - half, std::abs(p.x - zero), 2 * half}
                                          : PixelRect{p.x - half, std::min(zero, p.y), 2 * half, std::abs(p.y - zero)};
                if (fillMode != FillMode_None) {
                    canvas.color(fill);
                    canvas.fillRect(bar);
                }
                canvas.color(outline);
                canvas.polyline({{bar.x, bar.y}, {bar.right(), bar.y}, {bar.right(), bar.bottom()}, {bar.x, bar.bottom()}},
                                true);
            }
        canvas.lineWidth(1.0);
    }

    if (look.showLines) {
        canvas.color(look.lineColor);
        canvas.lineWidth(look.lineWidth);
        canvas.linePattern(look.pattern, look.patternPixels);
        const CurveFitSettings fit = curveFitSettings(m);
        std::vector<Pt> points;
        for (const auto &line : d.lines) {
            points.clear();
            points.reserve(line.size());
            for (LgIndex_t i : line)
                points.push_back(pixel(i));
            if (fit.type == CurveType_ParaSpline) {
                std::vector<CurvePoint> through;
                through.reserve(points.size());
                for (const Pt &p : points)
                    through.emplace_back(p.x, p.y);
                points.clear();
                for (const CurvePoint &p : parametricSpline(through, fit.points))
                    points.push_back({p.first, p.second});
            } else if (isCurveFit(fit.type)) {
                std::vector<double> ind, dep, weights;
                ind.reserve(line.size());
                dep.reserve(line.size());
                for (LgIndex_t i : line) {
                    const auto k = static_cast<size_t>(i);
                    ind.push_back(yIndependent ? d.y[k] : d.x[k]);
                    dep.push_back(yIndependent ? d.x[k] : d.y[k]);
                    if (!d.weights.empty())
                        weights.push_back(k < d.weights.size() ? d.weights[k] : 0.0);
                }
                points.clear();
                for (const CurvePoint &p : fitCurve(fit, ind, dep, weights)) {
                    const double x = yIndependent ? p.second : p.first, y = yIndependent ? p.first : p.second;
                    points.push_back({ax.scale.toPixel(x), ay.scale.toPixel(y)});
                }
            }
            brokenLine(canvas, points);
        }
        canvas.linePattern(LinePattern_Solid, 0.0);
        canvas.lineWidth(1.0);
    }

    if (layerOn(c.frame, "ShowErrorBars", false) && mapFlag(m, "LineMap/ErrorBars/Show", false) && !d.error.empty()) {
        const int type = static_cast<int>(mapNumber(m, "LineMap/ErrorBars/BarType", ErrorBar_Vert));
        const double cap = 0.5 * c.heightPercent(mapNumber(m, "LineMap/ErrorBars/Size", 2.5));
        const int skip = std::max(1, static_cast<int>(mapNumber(m, "LineMap/ErrorBars/Skipping", 1)));
        if (pickId)
            canvas.color(pickColor);
        else
            canvas.color(static_cast<VexColorIndex_t>(mapNumber(m, "LineMap/ErrorBars/Color", 0)));
        canvas.lineWidth(c.heightPercent(mapNumber(m, "LineMap/ErrorBars/LineThickness", 0.1)));
        auto bar = [&](double x0, double y0, double x1, double y1, bool vertical) {
            if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
                return;
            canvas.line(x0, y0, x1, y1);
            if (vertical)
                canvas.line(x1 - cap, y1, x1 + cap, y1);
            else
                canvas.line(x1, y1 - cap, x1, y1 + cap);
        };
        for (const auto &line : d.lines)
            for (size_t k = 0; k < line.size(); k += static_cast<size_t>(skip)) {
                const auto i = static_cast<size_t>(line[k]);
                if (i >= d.error.size())
                    continue;
                const double x = d.x[i], y = d.y[i], e = d.error[i];
                const Pt p = pixel(line[k]);
                const bool up = type == ErrorBar_Up || type == ErrorBar_Vert || type == ErrorBar_Cross;
                const bool down = type == ErrorBar_Down || type == ErrorBar_Vert || type == ErrorBar_Cross;
                const bool left = type == ErrorBar_Left || type == ErrorBar_Horz || type == ErrorBar_Cross;
                const bool right = type == ErrorBar_Right || type == ErrorBar_Horz || type == ErrorBar_Cross;
                if (up)
                    bar(p.x, p.y, p.x, ay.scale.toPixel(y + e), true);
                if (down)
                    bar(p.x, p.y, p.x, ay.scale.toPixel(y - e), true);
                if (left)
                    bar(p.x, p.y, ax.scale.toPixel(x - e), p.y, false);
                if (right)
                    bar(p.x, p.y, ax.scale.toPixel(x + e), p.y, false);
            }
        canvas.lineWidth(1.0);
    }

    if (look.showSymbols)
        for (const auto &line : d.lines) {
            if (look.symbolSpacingPixels > 0.0) {
                // By distance: each symbol far enough from the last one drawn.
                bool any = false;
                Pt last{0.0, 0.0};
                for (LgIndex_t i : line) {
                    const Pt p = pixel(i);
                    if (!std::isfinite(p.x) || !std::isfinite(p.y) ||
                        (any && std::hypot(p.x - last.x, p.y - last.y) < look.symbolSpacingPixels))
                        continue;
                    drawSymbol(canvas, look, p.x, p.y, i + 1);
                    last = p;
                    any = true;
                }
                continue;
            }
            for (size_t k = 0; k < line.size(); k += static_cast<size_t>(look.symbolSkip)) {
                const Pt p = pixel(line[k]);
                if (std::isfinite(p.x) && std::isfinite(p.y))
                    drawSymbol(canvas, look, p.x, p.y, line[k] + 1);
            }
        }
}

void drawMarker(FrameDrawContext &c, const XYAxis &x1, const PixelRect &grid)
{
    const std::string base = "XYLineAxis/XDetail/MarkerGridline/";
    if (!frameFlag(c.frame, base + "Show", 1))
        return;
    const double value = frameNumber(c.frame, base + "PositionMarkerBy", 1, 1) == 1
                             ? frameNumber(c.frame, base + "ConstantValue", 1, 0.0)
                             : c.frame.solutionTime;
    const double p = x1.scale.toPixel(value);
    if (!std::isfinite(p))
        return;
    Canvas &canvas = c.canvas;
    canvas.color(static_cast<VexColorIndex_t>(frameNumber(c.frame, base + "Color", 1, 0)));
    canvas.lineWidth(c.heightPercent(frameNumber(c.frame, base + "LineThickness", 1, 0.1)));
    canvas.linePattern(static_cast<LinePattern_e>(static_cast<int>(frameNumber(c.frame, base + "LinePattern", 1, 0))),
                       c.heightPercent(frameNumber(c.frame, base + "PatternLength", 1, 2.0)));
    canvas.line(p, grid.y, p, grid.bottom());
    canvas.linePattern(LinePattern_Solid, 0.0);
    canvas.lineWidth(1.0);
}

void drawPreciseGrid(FrameDrawContext &c, const XYAxis &x1, const XYAxis &y1)
{
    if (!frameFlag(c.frame, "XYLineAxis/PreciseGrid/Include"))
        return;
    Canvas &canvas = c.canvas;
    canvas.color(static_cast<VexColorIndex_t>(frameNumber(c.frame, "XYLineAxis/PreciseGrid/Color", -1, 0)));
    const double half = 0.5 * std::max(1.0, c.heightPercent(frameNumber(c.frame, "XYLineAxis/PreciseGrid/Size", -1, 0.2)));
    for (const AxisTick &tx : x1.ticks)
        for (const AxisTick &ty : y1.ticks) {
            const double px = x1.scale.toPixel(tx.value), py = y1.scale.toPixel(ty.value);
            if (std::isfinite(px) && std::isfinite(py))
                canvas.fillRect({px - half, py - half, 2 * half, 2 * half});
        }
}

std::string variableName(const Frame &frame, VexEntIndex_t var)
{
    const DataSet *ds = frameDataSet(&frame);
    const std::string *name = ds ? ds->varName(var) : nullptr;
    return name ? *name : std::string();
}

} // namespace

LineMapLook lineMapLook(const FrameDrawContext &c, const LineMap &m)
{
    LineMapLook look;
    look.showLines = layerOn(c.frame, "ShowLines", true) && mapFlag(m, "LineMap/Lines/Show", true);
    look.lineColor = basicColor(static_cast<VexColorIndex_t>(mapNumber(m, "LineMap/Lines/Color", 0)));
    look.pattern = static_cast<LinePattern_e>(static_cast<int>(mapNumber(m, "LineMap/Lines/LinePattern", 0)));
    look.patternPixels = c.heightPercent(mapNumber(m, "LineMap/Lines/PatternLength", 2.0));
    look.lineWidth = c.heightPercent(mapNumber(m, "LineMap/Lines/LineThickness", 0.1));
    look.showSymbols = layerOn(c.frame, "ShowSymbols", false) && mapFlag(m, "LineMap/Symbols/Show", true);
    look.shape = static_cast<int>(mapNumber(m, "LineMap/Symbols/SymbolShape/GeomShape", GeomShape_Square));
    if (mapFlag(m, "LineMap/Symbols/SymbolShape/IsASCII", false) || look.shape == GeomShape_Character) {
        look.shape = GeomShape_Character;
        const auto code = static_cast<uint32_t>(mapNumber(m, "LineMap/Symbols/SymbolShape/ASCIIShape/ASCIIChar", 65));
        const char32_t c32 = code > 0 && code <= 0x10FFFF ? static_cast<char32_t>(code) : U'?';
        look.character = QString::fromUcs4(&c32, 1).toStdString();
    }
    look.symbolPixels = std::max(2.0, c.heightPercent(mapNumber(m, "LineMap/Symbols/Size", 2.5)));
    look.symbolColor = basicColor(static_cast<VexColorIndex_t>(mapNumber(m, "LineMap/Symbols/Color", 0)));
    const int fillMode = static_cast<int>(mapNumber(m, "LineMap/Symbols/FillMode", FillMode_None));
    look.symbolFilled = fillMode != FillMode_None || mapFlag(m, "LineMap/Symbols/SymbolShape/IsFilled", false);
    look.symbolFill = fillOf(c, fillMode, static_cast<VexColorIndex_t>(mapNumber(m, "LineMap/Symbols/FillColor", 0)),
                             look.symbolColor);
    look.symbolLineWidth = c.heightPercent(mapNumber(m, "LineMap/Symbols/LineThickness", 0.1));
    const double skipping = mapNumber(m, "LineMap/Symbols/Skipping", 1);
    if (mapNumber(m, "LineMap/Symbols/SkipMode", SkipMode_ByIndex) == SkipMode_ByFrameUnits)
        look.symbolSpacingPixels = std::max(0.0, c.heightPercent(skipping));
    else
        look.symbolSkip = std::max(1, static_cast<int>(skipping));
    look.frame = &c.frame;
    look.zone = static_cast<VexEntIndex_t>(mapNumber(m, "LineMap/Assign/Zone", 1));
    return look;
}

void drawSymbol(Canvas &canvas, const LineMapLook &look, double x, double y, LgIndex_t point)
{
    if (look.shape == GeomShape_LineArt && look.frame) {
        LineArtSymbol art;
        if (requestLineArt(*look.frame, look.zone, point, art)) {
            drawLineArt(canvas, art, x, y, look.symbolPixels, look.pickPass ? &look.symbolColor : nullptr);
            return;
        }
    }
    const double r = 0.5 * look.symbolPixels;
    if (look.shape == GeomShape_Character) {
        TextStyle style;
        style.pixelHeight = look.symbolPixels;
        style.color = look.symbolColor;
        style.anchor = TextAnchor_MidCenter;
        canvas.text().draw(x, y, look.character, style);
        return;
    }
    std::vector<Pt> shape;
    switch (look.shape) {
    case GeomShape_Del: // pointing down
        shape = {{x - r, y - 0.8 * r}, {x + r, y - 0.8 * r}, {x, y + r}};
        break;
    case GeomShape_Grad: // pointing up
        shape = {{x, y - r}, {x + r, y + 0.8 * r}, {x - r, y + 0.8 * r}};
        break;
    case GeomShape_RTri:
        shape = {{x - 0.8 * r, y - r}, {x + r, y}, {x - 0.8 * r, y + r}};
        break;
    case GeomShape_LTri:
        shape = {{x + 0.8 * r, y - r}, {x + 0.8 * r, y + r}, {x - r, y}};
        break;
    case GeomShape_Diamond:
    case GeomShape_Octahedron:
        shape = {{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}};
        break;
    case GeomShape_Circle:
    case GeomShape_Sphere:
    case GeomShape_PieChart:
    case GeomShape_LineArt:
        shape = Canvas::ellipsePoints(x, y, r, r, std::max(12, static_cast<int>(2 * r)));
        break;
    case GeomShape_Point: {
        const double p = std::max(1.0, 0.25 * r);
        canvas.color(look.symbolColor);
        canvas.fillRect({x - p, y - p, 2 * p, 2 * p});
        return;
    }
    default: // square and cube
        shape = {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}};
        break;
    }
    if (look.symbolFilled) {
        canvas.color(look.symbolFill);
        canvas.fillPolygon(shape);
    }
    canvas.color(look.symbolColor);
    canvas.lineWidth(look.symbolLineWidth);
    canvas.polyline(shape, true);
    canvas.lineWidth(1.0);
}

void drawXYPlot(FrameDrawContext &c)
{
    Frame &frame = c.frame;
    const double vx1 = frameNumber(frame, "XYLineAxis/ViewportPosition/X1", -1, 13.0);
    const double vx2 = frameNumber(frame, "XYLineAxis/ViewportPosition/X2", -1, 95.0);
    const double vy1 = frameNumber(frame, "XYLineAxis/ViewportPosition/Y1", -1, 11.0);
    const double vy2 = frameNumber(frame, "XYLineAxis/ViewportPosition/Y2", -1, 88.0);
    const double left = c.toPixelX(std::min(vx1, vx2)), right = c.toPixelX(std::max(vx1, vx2));
    const double top = c.toPixelY(std::max(vy1, vy2)), bottom = c.toPixelY(std::min(vy1, vy2));
    const PixelRect grid{left, top, right - left, bottom - top};
    if (grid.empty())
        return;
    Canvas &canvas = c.canvas;
    const PixelRect frameClip = canvas.clip();

    // The axes in use: X1 and Y1, and those the active maps are put on.
    std::vector<const LineMap *> maps;
    for (const auto &m : frame.maps.lineMaps)
        if (m->active)
            maps.push_back(m.get());
    std::set<int> xs{1}, ys{1};
    std::map<int, std::string> xNames, yNames;
    for (const LineMap *m : maps) {
        const int xa = std::max(1, std::min(5, static_cast<int>(mapNumber(*m, "LineMap/Assign/XAxis", 1))));
        const int ya = std::max(1, std::min(5, static_cast<int>(mapNumber(*m, "LineMap/Assign/YAxis", 1))));
        xs.insert(xa);
        ys.insert(ya);
        if (!xNames.count(xa))
            xNames[xa] = variableName(frame, static_cast<VexEntIndex_t>(mapNumber(*m, "LineMap/Assign/XAxisVar", 1)));
        if (!yNames.count(ya))
            yNames[ya] = variableName(frame, static_cast<VexEntIndex_t>(mapNumber(*m, "LineMap/Assign/YAxisVar", 2)));
    }
    Axes axes;
    int slot = 0;
    for (int n : xs)
        axes.x[n] = makeXYAxis(c, 'X', n, grid, slot++, xNames[n]);
    slot = 0;
    for (int n : ys)
        axes.y[n] = makeXYAxis(c, 'Y', n, grid, slot++, yNames[n]);
    const XYAxis &x1 = axes.x[1];
    const XYAxis &y1 = axes.y[1];

    canvas.setClip(grid.intersected(frameClip));
    if (c.pickPass) {
        // Only the line maps are picked through the buffer, each map one
        // object.
        for (size_t k = 0; k < frame.maps.lineMaps.size() && c.pickIds; ++k) {
            const LineMap &m = *frame.maps.lineMaps[k];
            MapData d;
            if (!m.active || !mapData(frame, m, d))
                continue;
            const uint32_t id = c.pickIds->allocate(PickObject_LineMap, static_cast<LgIndex_t>(k + 1), 1);
            const int xa = std::max(1, std::min(5, static_cast<int>(mapNumber(m, "LineMap/Assign/XAxis", 1))));
            const int ya = std::max(1, std::min(5, static_cast<int>(mapNumber(m, "LineMap/Assign/YAxis", 1))));
            if (id)
                drawMap(c, m, d, axes.x[xa], axes.y[ya], id);
        }
        canvas.setClip(frameClip);
        return;
    }
    if (frameFlag(frame, "XYLineAxis/GridArea/IsFilled")) {
        canvas.color(static_cast<VexColorIndex_t>(frameNumber(frame, "XYLineAxis/GridArea/FillColor", -1, 7)));
        canvas.fillRect(grid);
    }
    const bool gridLast = frameFlag(frame, "XYLineAxis/XDetail/MarkerGridline/DrawGridLast", 1);
    auto drawGrid = [&] {
        for (const auto &kv : axes.x)
            drawGridLines(c, kv.second, grid);
        for (const auto &kv : axes.y)
            drawGridLines(c, kv.second, grid);
        drawPreciseGrid(c, x1, y1);
        drawMarker(c, x1, grid);
    };
    if (!gridLast)
        drawGrid();

    for (const LineMap *m : maps) {
        if (pollInterrupt())
            break;
        MapData d;
        if (!mapData(frame, *m, d))
            continue;
        const int xa = std::max(1, std::min(5, static_cast<int>(mapNumber(*m, "LineMap/Assign/XAxis", 1))));
        const int ya = std::max(1, std::min(5, static_cast<int>(mapNumber(*m, "LineMap/Assign/YAxis", 1))));
        drawMap(c, *m, d, axes.x[xa], axes.y[ya]);
    }
    if (gridLast)
        drawGrid();

    canvas.setClip(frameClip);
    if (frameFlag(frame, "XYLineAxis/GridArea/DrawBorder", -1, true)) {
        canvas.color(static_cast<VexColorIndex_t>(frameNumber(frame, "XYLineAxis/GridArea/Color", -1, 0)));
        canvas.lineWidth(c.heightPercent(frameNumber(frame, "XYLineAxis/GridArea/LineThickness", -1, 0.1)));
        canvas.strokeRect(grid);
        canvas.lineWidth(1.0);
    }
    for (const auto &kv : axes.x)
        drawAxis(c, kv.second);
    for (const auto &kv : axes.y)
        drawAxis(c, kv.second);
    drawLineLegend(c);
    canvas.setClip(frameClip);
}

} // namespace vx
