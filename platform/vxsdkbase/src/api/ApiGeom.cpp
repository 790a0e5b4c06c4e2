// Geometry annotations of the current frame: rectangles, squares, circles,
// ellipses, polylines, 3D lines and pictures.
#include "core/Api.h"
#include "core/Enums.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Values.h"
#include "core/VecMath.h"
#include "model/Annotations.h"
#include "model/ModelState.h"
#include "model/View.h"

#include <cmath>
#include <cstdint>
#include <fstream>

using namespace vx;

namespace {

template <typename F>
void changeGeom(VexGeomID_t id, const char *functionName, F &&change)
{
    Frame *owner = nullptr;
    if (Geom *g = findGeom(id, functionName, &owner)) {
        change(*g);
        annotationChanged(owner);
    }
}

template <typename R, typename F>
R readGeom(VexGeomID_t id, const char *functionName, R fallback, F &&read)
{
    const Geom *g = findGeom(id, functionName);
    return g ? read(*g) : fallback;
}

bool geomOfType(const Geom &g, GeomType_e type, const char *functionName)
{
    if (g.type == type)
        return true;
    failCall(functionName, "the geometry is of another type (" + std::to_string(static_cast<int>(g.type)) + ").");
    return false;
}

// sys as an integer: it becomes an enumeration once checked.
Geom *newGeom(const char *functionName, GeomType_e type, LgIndex_t sys, double x, double y, double w, double h)
{
    if (sys != CoordSys_Grid && sys != CoordSys_Frame && sys != CoordSys_FrameOffset) {
        failCall(functionName, "unknown position coordinate system " + std::to_string(sys) + ".");
        return nullptr;
    }
    if (!allFinite({x, y, w, h}) || w < 0.0 || h < 0.0) {
        failCall(functionName, "the position must be finite and the sizes not negative.");
        return nullptr;
    }
    Geom *g = addGeom(type, functionName);
    if (!g)
        return nullptr;
    g->coordSys = sys == CoordSys_FrameOffset ? CoordSys_Frame : static_cast<CoordSys_e>(sys);
    g->anchor = {x, y, 0.0};
    g->width = w;
    g->height = h;
    return g;
}

// Height over width of a picture, read from the file's header (PNG, JPEG,
// BMP, GIF); 0 when the file cannot be read, 1 for other formats.
double imageAspect(const std::string &fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return 0.0;
    unsigned char h[32] = {};
    in.read(reinterpret_cast<char *>(h), sizeof h);
    const std::streamsize n = in.gcount();
    auto be16 = [](const unsigned char *p) { return (p[0] << 8) | p[1]; };
    auto be32 = [](const unsigned char *p) {
        return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    };
    auto le16 = [](const unsigned char *p) { return p[0] | (p[1] << 8); };
    auto le32 = [](const unsigned char *p) {
        return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
    };
    auto ratio = [](double w, double hgt) { return w > 0.0 && hgt > 0.0 ? hgt / w : 1.0; };
    if (n >= 24 && h[0] == 0x89 && h[1] == 'P' && h[2] == 'N' && h[3] == 'G')
        return ratio(be32(h + 16), be32(h + 20));
    if (n >= 10 && h[0] == 'G' && h[1] == 'I' && h[2] == 'F')
        return ratio(le16(h + 6), le16(h + 8));
    if (n >= 26 && h[0] == 'B' && h[1] == 'M')
        return ratio(std::abs(le32(h + 18)), std::abs(le32(h + 22)));
    if (n >= 4 && h[0] == 0xFF && h[1] == 0xD8) {
        // Walk the JPEG segments to the first start-of-frame marker.
        in.clear();
        in.seekg(2);
        for (int guard = 0; guard < 1000 && in; ++guard) {
            unsigned char m[4];
            if (!in.read(reinterpret_cast<char *>(m), 4) || m[0] != 0xFF)
                break;
            const int length = be16(m + 2);
            if (m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC) {
                unsigned char s[5];
                if (!in.read(reinterpret_cast<char *>(s), 5))
                    break;
                return ratio(be16(s + 3), be16(s + 1));
            }
            if (length < 2)
                break;
            in.seekg(length - 2, std::ios::cur);
        }
    }
    return 1.0;
}

// Frame-percent height of a picture of the given frame-percent width.
double imageHeight(const Geom &g, Frame *owner)
{
    if (!owner || g.coordSys != CoordSys_Frame)
        return g.width * g.imageAspect;
    const PaperRect r = frameRectOf(*owner);
    return r.h > 0.0 ? g.width * g.imageAspect * r.w / r.h : g.width * g.imageAspect;
}

} // namespace

VexGeomID_t VexUtilGeomRectangleCreate(CoordSys_e positionCoordSys, double cornerX, double cornerY, double width,
                                       double height)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Geom *g = newGeom(__func__, GeomType_Rectangle, enumInteger(positionCoordSys), cornerX, cornerY, width, height);
    return g ? g->id : 0;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeomSquareCreate(CoordSys_e positionCoordSys, double cornerX, double cornerY, double size)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Geom *g = newGeom(__func__, GeomType_Square, enumInteger(positionCoordSys), cornerX, cornerY, size, 0.0);
    return g ? g->id : 0;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeomCircleCreate(CoordSys_e positionCoordSys, double centerX, double centerY, double radius)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Geom *g = newGeom(__func__, GeomType_Circle, enumInteger(positionCoordSys), centerX, centerY, radius, 0.0);
    return g ? g->id : 0;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeomEllipseCreate(CoordSys_e positionCoordSys, double centerX, double centerY, double hAxis,
                                     double vAxis)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Geom *g = newGeom(__func__, GeomType_Ellipse, enumInteger(positionCoordSys), centerX, centerY, hAxis, vAxis);
    return g ? g->id : 0;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeomImageCreate(const char *fileName, double cornerX, double cornerY, double width)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!fileName || !*fileName) {
        failCall(__func__, "the image file name is empty.");
        return 0;
    }
    const double aspect = imageAspect(fileName);
    if (!(aspect > 0.0)) {
        failCall(__func__, std::string("cannot read the image file ") + fileName + ".");
        return 0;
    }
    Geom *g = newGeom(__func__, GeomType_Image, CoordSys_Frame, cornerX, cornerY, width, 0.0);
    if (!g)
        return 0;
    g->imageFile = fileName;
    g->imageAspect = aspect;
    g->height = imageHeight(*g, model().currentFrame());
    return g->id;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeom3DLineSegmentCreate(double x1, double y1, double z1, double x2, double y2, double z2)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!allFinite({x1, y1, z1, x2, y2, z2})) {
        failCall(__func__, "the points must be finite.");
        return 0;
    }
    Geom *g = addGeom(GeomType_LineSegs3D, __func__);
    if (!g)
        return 0;
    g->coordSys = CoordSys_Grid;
    g->anchor = {x1, y1, z1};
    g->points = {{x1, y1, z1}, {x2, y2, z2}};
    return g->id;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeom3DPolylineCreate(const double *x, const double *y, const double *z, LgIndex_t numPoints)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!x || !y || !z || numPoints < 2) {
        failCall(__func__, "a 3D polyline needs three coordinate arrays and at least two points.");
        return 0;
    }
    for (LgIndex_t k = 0; k < numPoints; ++k)
        if (!allFinite({x[k], y[k], z[k]})) {
            failCall(__func__, "the points must be finite.");
            return 0;
        }
    Geom *g = addGeom(GeomType_LineSegs3D, __func__);
    if (!g)
        return 0;
    g->coordSys = CoordSys_Grid;
    g->anchor = {x[0], y[0], z[0]};
    for (LgIndex_t k = 0; k < numPoints; ++k)
        g->points.push_back({x[k], y[k], z[k]});
    return g->id;
    VX_GUARD_END(0)
}

void VexUtilGeomDelete(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    deleteGeom(geom, __func__);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilGeomIsValid(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    return toBoolean(geom != 0 && findGeom(geom, __func__) != nullptr);
    VX_GUARD_END(FALSE)
}

VexGeomID_t VexUtilGeomGetBase(void)
{
    VX_GUARD_BEGIN
    Frame *f = model().currentFrame();
    return f && !f->annotations.geoms.empty() ? f->annotations.geoms.front()->id : 0;
    VX_GUARD_END(0)
}

VexGeomID_t VexUtilGeomGetNext(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    if (!findGeom(geom, __func__))
        return 0;
    return nextGeom(geom);
    VX_GUARD_END(0)
}

GeomType_e VexUtilGeomGetType(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    return readGeom(geom, __func__, GeomType_Invalid, [](const Geom &g) { return g.type; });
    VX_GUARD_END(GeomType_Invalid)
}

void VexUtilGeomGetAnchorPos(VexGeomID_t geom, double *x, double *y, double *z)
{
    VX_GUARD_BEGIN
    if (const Geom *g = findGeom(geom, __func__)) {
        if (x)
            *x = g->anchor.x;
        if (y)
            *y = g->anchor.y;
        if (z)
            *z = g->anchor.z;
    }
    VX_GUARD_END_VOID
}

void VexUtilGeomSetAnchorPos(VexGeomID_t geom, double x, double y, double z)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!allFinite({x, y, z})) {
        failCall(__func__, "the position must be finite.");
        return;
    }
    changeGeom(geom, __func__, [&](Geom &g) {
        // 3D polylines keep their points in grid coordinates: they move along.
        const Point3 shift{x - g.anchor.x, y - g.anchor.y, z - g.anchor.z};
        if (g.type == GeomType_LineSegs3D)
            for (Point3 &p : g.points) {
                p.x += shift.x;
                p.y += shift.y;
                p.z += shift.z;
            }
        g.anchor = {x, y, z};
    });
    VX_GUARD_END_VOID
}

void VexUtilGeomRectangleGetSize(VexGeomID_t geom, double *width, double *height)
{
    VX_GUARD_BEGIN
    if (const Geom *g = findGeom(geom, __func__); g && geomOfType(*g, GeomType_Rectangle, __func__)) {
        if (width)
            *width = g->width;
        if (height)
            *height = g->height;
    }
    VX_GUARD_END_VOID
}

double VexUtilGeomSquareGetSize(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    return g && geomOfType(*g, GeomType_Square, __func__) ? g->width : 0.0;
    VX_GUARD_END(0.0)
}

double VexUtilGeomCircleGetRadius(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    return g && geomOfType(*g, GeomType_Circle, __func__) ? g->width : 0.0;
    VX_GUARD_END(0.0)
}

void VexUtilGeomEllipseGetSize(VexGeomID_t geom, double *hAxis, double *vAxis)
{
    VX_GUARD_BEGIN
    if (const Geom *g = findGeom(geom, __func__); g && geomOfType(*g, GeomType_Ellipse, __func__)) {
        if (hAxis)
            *hAxis = g->width;
        if (vAxis)
            *vAxis = g->height;
    }
    VX_GUARD_END_VOID
}

int32_t VexUtilGeomEllipseGetNumPoints(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    return g && geomOfType(*g, GeomType_Ellipse, __func__) ? g->ellipsePoints : 0;
    VX_GUARD_END(0)
}

void VexUtilGeomEllipseSetNumPoints(VexGeomID_t geom, int32_t numPoints)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (numPoints < 3 || numPoints > 100000) {
        failCall(__func__, "an ellipse is drawn with 3 to 100000 points.");
        return;
    }
    Frame *owner = nullptr;
    if (Geom *g = findGeom(geom, __func__, &owner); g && geomOfType(*g, GeomType_Ellipse, __func__)) {
        g->ellipsePoints = numPoints;
        annotationChanged(owner);
    }
    VX_GUARD_END_VOID
}

LgIndex_t VexUtilGeomPolyGetPointCount(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    if (!g)
        return 0;
    if (g->type != GeomType_LineSegs && g->type != GeomType_LineSegs3D) {
        failCall(__func__, "the geometry is not a polyline.");
        return 0;
    }
    return static_cast<LgIndex_t>(g->points.size());
    VX_GUARD_END(0)
}

void VexUtilGeom2DPolylineGetPoint(VexGeomID_t geom, LgIndex_t pointIndex, double *x, double *y)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    if (!g || !geomOfType(*g, GeomType_LineSegs, __func__))
        return;
    if (pointIndex < 1 || static_cast<size_t>(pointIndex) > g->points.size()) {
        failCall(__func__, "there is no point " + std::to_string(pointIndex) + ".");
        return;
    }
    const Point3 &p = g->points[static_cast<size_t>(pointIndex) - 1];
    if (x)
        *x = p.x;
    if (y)
        *y = p.y;
    VX_GUARD_END_VOID
}

void VexUtilGeomSetColor(VexGeomID_t geom, VexColorIndex_t color)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    changeGeom(geom, __func__, [&](Geom &g) { g.color = color; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetFillColor(VexGeomID_t geom, VexColorIndex_t fillColor)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    changeGeom(geom, __func__, [&](Geom &g) { g.fillColor = fillColor; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetIsFilled(VexGeomID_t geom, VexBoolean_t isFilled)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    changeGeom(geom, __func__, [&](Geom &g) { g.isFilled = isFilled != FALSE; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetLinePattern(VexGeomID_t geom, LinePattern_e linePattern)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!enumWithin(linePattern, LinePattern_Solid, LinePattern_DashDotDot)) {
        failCall(__func__, "unknown line pattern " + std::to_string(enumInteger(linePattern)) + ".");
        return;
    }
    changeGeom(geom, __func__, [&](Geom &g) { g.linePattern = linePattern; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetLineThickness(VexGeomID_t geom, double lineThickness)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(lineThickness >= 0.0) || !std::isfinite(lineThickness)) {
        failCall(__func__, "the line thickness must not be negative.");
        return;
    }
    changeGeom(geom, __func__, [&](Geom &g) { g.lineThickness = lineThickness; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetPatternLength(VexGeomID_t geom, double patternLength)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(patternLength > 0.0) || !std::isfinite(patternLength)) {
        failCall(__func__, "the pattern length must be above 0.");
        return;
    }
    changeGeom(geom, __func__, [&](Geom &g) { g.patternLength = patternLength; });
    VX_GUARD_END_VOID
}

void VexUtilGeomSetPositionCoordSys(VexGeomID_t geom, CoordSys_e coordSys)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    const LgIndex_t sys = enumInteger(coordSys);
    if (sys != CoordSys_Grid && sys != CoordSys_Frame && sys != CoordSys_FrameOffset) {
        failCall(__func__, "unknown coordinate system " + std::to_string(sys) + ".");
        return;
    }
    changeGeom(geom, __func__,
               [&](Geom &g) { g.coordSys = coordSys == CoordSys_FrameOffset ? CoordSys_Frame : coordSys; });
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilGeomGetMacroFunctionCmd(VexGeomID_t geom, char **command)
{
    VX_GUARD_BEGIN
    if (!command)
        return toBoolean(failCall(__func__, "the address of the result is null."));
    const Geom *g = findGeom(geom, __func__);
    if (!g)
        return FALSE;
    *command = allocString(g->macroCommand);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilGeomSetMacroFunctionCmd(VexGeomID_t geom, const char *command)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    bool done = false;
    changeGeom(geom, __func__, [&](Geom &g) {
        g.macroCommand = command ? command : "";
        done = true;
    });
    return toBoolean(done);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilGeomImageGetFileName(VexGeomID_t geom, char **fileName)
{
    VX_GUARD_BEGIN
    if (!fileName)
        return toBoolean(failCall(__func__, "the address of the result is null."));
    const Geom *g = findGeom(geom, __func__);
    if (!g || !geomOfType(*g, GeomType_Image, __func__))
        return FALSE;
    *fileName = allocString(g->imageFile);
    return TRUE;
    VX_GUARD_END(FALSE)
}

int32_t VexUtilGeomImageGetResizeFilter(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    const Geom *g = findGeom(geom, __func__);
    return g && geomOfType(*g, GeomType_Image, __func__) ? g->resizeFilter : 0;
    VX_GUARD_END(0)
}

void VexUtilGeomImageSetResizeFilter(VexGeomID_t geom, int32_t resizeFilter)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (resizeFilter < 0) {
        failCall(__func__, "the resize filter must not be negative.");
        return;
    }
    Frame *owner = nullptr;
    if (Geom *g = findGeom(geom, __func__, &owner); g && geomOfType(*g, GeomType_Image, __func__)) {
        g->resizeFilter = resizeFilter;
        annotationChanged(owner);
    }
    VX_GUARD_END_VOID
}

void VexUtilGeomImageGetSize(VexGeomID_t geom, double *width, double *height)
{
    VX_GUARD_BEGIN
    if (const Geom *g = findGeom(geom, __func__); g && geomOfType(*g, GeomType_Image, __func__)) {
        if (width)
            *width = g->width;
        if (height)
            *height = g->height;
    }
    VX_GUARD_END_VOID
}

void VexUtilGeomImageSetUseRatio(VexGeomID_t geom, VexBoolean_t maintainAspectRatio)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Frame *owner = nullptr;
    if (Geom *g = findGeom(geom, __func__, &owner); g && geomOfType(*g, GeomType_Image, __func__)) {
        g->keepAspectRatio = maintainAspectRatio != FALSE;
        if (g->keepAspectRatio)
            g->height = imageHeight(*g, owner);
        annotationChanged(owner);
    }
    VX_GUARD_END_VOID
}

void VexUtilGeomImageSetWidth(VexGeomID_t geom, double width)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(width > 0.0) || !std::isfinite(width)) {
        failCall(__func__, "the width must be above 0.");
        return;
    }
    Frame *owner = nullptr;
    if (Geom *g = findGeom(geom, __func__, &owner); g && geomOfType(*g, GeomType_Image, __func__)) {
        g->width = width;
        if (g->keepAspectRatio)
            g->height = imageHeight(*g, owner);
        annotationChanged(owner);
    }
    VX_GUARD_END_VOID
}

void VexUtilGeomImageSetHeight(VexGeomID_t geom, double height)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!(height > 0.0) || !std::isfinite(height)) {
        failCall(__func__, "the height must be above 0.");
        return;
    }
    Frame *owner = nullptr;
    if (Geom *g = findGeom(geom, __func__, &owner); g && geomOfType(*g, GeomType_Image, __func__)) {
        if (g->keepAspectRatio) {
            // The width follows: scale it by the change of the height.
            const double now = imageHeight(*g, owner);
            if (now > 0.0)
                g->width *= height / now;
        }
        g->height = height;
        annotationChanged(owner);
    }
    VX_GUARD_END_VOID
}

void VexUtilGeomSetDrawOrder(VexGeomID_t geom, int32_t drawOrder)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (drawOrder != 0 && drawOrder != 1) {
        failCall(__func__, "the draw order is 0 (after the data) or 1 (before it).");
        return;
    }
    changeGeom(geom, __func__, [&](Geom &g) { g.drawOrder = drawOrder; });
    VX_GUARD_END_VOID
}

int32_t VexUtilGeomGetDrawOrder(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    return readGeom(geom, __func__, 0, [](const Geom &g) { return g.drawOrder; });
    VX_GUARD_END(0)
}

void VexUtilGeomSetClipping(VexGeomID_t geom, int32_t clipping)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (clipping != 0 && clipping != 1) {
        failCall(__func__, "the clipping is 0 (viewport) or 1 (frame).");
        return;
    }
    changeGeom(geom, __func__, [&](Geom &g) { g.clipping = clipping; });
    VX_GUARD_END_VOID
}

int32_t VexUtilGeomGetClipping(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    return readGeom(geom, __func__, 0, [](const Geom &g) { return g.clipping; });
    VX_GUARD_END(0)
}

VexColorIndex_t VexUtilGeomGetColor(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    return readGeom(geom, __func__, VexColorIndex_t(0), [](const Geom &g) { return g.color; });
    VX_GUARD_END(0)
}

VexColorIndex_t VexUtilGeomGetFillColor(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    return readGeom(geom, __func__, VexColorIndex_t(0), [](const Geom &g) { return g.fillColor; });
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilGeomGetIsFilled(VexGeomID_t geom)
{
    VX_GUARD_BEGIN
    return readGeom(geom, __func__, VexBoolean_t(FALSE), [](const Geom &g) { return toBoolean(g.isFilled); });
    VX_GUARD_END(FALSE)
}
