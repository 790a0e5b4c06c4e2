// The faces, lines, mesh and edges of one zone, as OpenGL primitives in the
// zone's model-view matrix (vertices relative to its anchor).
#include "render/FieldParts.h"

#include "model/DataSet.h"

#include <cmath>

namespace vx {
namespace field {
namespace {

constexpr float kCreaseCosine = 0.70710678f; // edges between faces meeting at more than 45 degrees

} // namespace

// The unnormalised normal of a face (Newell), turned outwards for faces of
// volume elements.
Vec3f faceNormal(const ZoneDraw &z, const ZoneFace &f, const Vec3f *p, bool &flipped)
{
    Vec3f n;
    for (int k = 0; k < f.count; ++k) {
        const Vec3f &a = p[k], &b = p[(k + 1) % f.count];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    flipped = false;
    if (f.volume) {
        LgIndex_t corners[8], cell = 0;
        const int count = elementCorners(*z.zone, f.element, corners, cell);
        if (count > 0) {
            Vec3f centre, faceCentre;
            for (int k = 0; k < count; ++k) {
                const Vec3f q = z.at(corners[k]);
                centre.x += q.x / count;
                centre.y += q.y / count;
                centre.z += q.z / count;
            }
            for (int k = 0; k < f.count; ++k) {
                faceCentre.x += p[k].x / f.count;
                faceCentre.y += p[k].y / f.count;
                faceCentre.z += p[k].z / f.count;
            }
            if (dot(n, faceCentre - centre) < 0.0f) {
                n = {-n.x, -n.y, -n.z};
                flipped = true;
            }
        }
    }
    return n;
}

namespace {

// Whether a face is drawn: in 2D only the faces of volumes that look up.
bool faceDrawn(bool threeD, const ZoneDraw &z, const ZoneFace &f, const Vec3f &normal)
{
    if (threeD || !f.volume || !z.hasCoord[2])
        return true;
    return normal.z > 0.0f;
}

LgIndex_t cellIndexOf(const Zone &zone, LgIndex_t element)
{
    LgIndex_t corners[8], cell = 0;
    elementCorners(zone, element, corners, cell);
    return cell;
}

// Node normals averaged over the shown faces (for Gouraud light).
std::vector<float> nodeNormals(const ZoneDraw &z, bool threeD)
{
    std::vector<float> normals(static_cast<size_t>(z.topo->nodes) * 3, 0.0f);
    Vec3f p[4];
    for (const ZoneFace &f : z.topo->faces) {
        for (int k = 0; k < f.count; ++k)
            p[k] = z.at(f.node[k]);
        bool flipped = false;
        const Vec3f n = faceNormal(z, f, p, flipped);
        if (!faceDrawn(threeD, z, f, n))
            continue;
        for (int k = 0; k < f.count; ++k) {
            float *q = &normals[static_cast<size_t>(f.node[k]) * 3];
            q[0] += n.x;
            q[1] += n.y;
            q[2] += n.z;
        }
    }
    return normals;
}

} // namespace

void emitFaces(GL &gl, const ZoneDraw &z, bool threeD, const FloodValues *fv, bool light, bool gouraud,
               const Rgb8 &shadeColor, bool shade, uint32_t pickFirst, FaceSet which)
{
    const bool pick = pickFirst != 0;
    std::vector<float> normals;
    if (light && gouraud && !pick)
        normals = nodeNormals(z, threeD);
    const float alpha = z.style.alpha;
    const bool textured = fv && fv->active() && fv->textured;
    Vec3f p[4];
    gl.glBegin(GL_QUADS);
    for (const ZoneFace &f : z.topo->faces) {
        for (int k = 0; k < f.count; ++k)
            p[k] = z.at(f.node[k]);
        bool flipped = false;
        const Vec3f n = faceNormal(z, f, p, flipped);
        if (!faceDrawn(threeD, z, f, n))
            continue;
        // Corner order: outward faces keep a counter-clockwise winding.
        static const int forward[2][4] = {{0, 1, 2, 2}, {0, 1, 2, 3}};
        static const int backward[2][4] = {{2, 1, 0, 0}, {3, 2, 1, 0}};
        const int *order = (flipped ? backward : forward)[f.count == 4 ? 1 : 0];
        if (pick) {
            setPickColor(gl, pickFirst + f.element - 1);
            for (int k = 0; k < 4; ++k) {
                const Vec3f &q = p[order[k]];
                gl.glVertex3f(q.x, q.y, q.z);
            }
            continue;
        }
        // Colours: per element, per corner, or texture coordinates.
        Rgb8 colors[4];
        float coords[4] = {0, 0, 0, 0};
        bool perCorner = false;
        bool flooded = fv && fv->active();
        if (flooded) {
            if (!fv->nodal) {
                const Shade s = shadeAt(*fv, cellIndexOf(*z.zone, f.element));
                flooded = !s.cut;
                colors[0] = s.color;
            } else if (fv->average || fv->coloring->isRGB()) {
                double sum = 0.0;
                for (int k = 0; k < f.count; ++k)
                    sum += floodScalar(*fv, f.node[k]);
                const double mean = sum / f.count;
                if (fv->coloring->isRGB() && !fv->average) {
                    for (int k = 0; k < f.count; ++k)
                        colors[k] = shadeAt(*fv, f.node[k]).color;
                    perCorner = true;
                } else if (fv->coloring->isRGB()) {
                    double rgb[3] = {0, 0, 0};
                    for (int k = 0; k < f.count; ++k)
                        for (int c = 0; c < 3; ++c)
                            rgb[c] += fv->channel[c](f.node[k]) / f.count;
                    colors[0] = fv->coloring->rgbOf(rgb[0], rgb[1], rgb[2]);
                } else {
                    flooded = !fv->coloring->cutOff(mean);
                    colors[0] = fv->coloring->colorOf(mean);
                }
            } else {
                double sum = 0.0;
                for (int k = 0; k < f.count; ++k) {
                    const double v = floodScalar(*fv, f.node[k]);
                    coords[k] = texelCoord(*fv->coloring, v);
                    sum += v;
                }
                flooded = !fv->coloring->cutOff(sum / f.count);
            }
        }
        if (which == FaceSet::Flooded && !flooded)
            continue;
        if (which == FaceSet::CutOff && flooded)
            continue;
        const bool useTexture = textured && flooded;
        if (!flooded) {
            if (!shade)
                continue;
            colors[0] = shadeColor;
            perCorner = false;
        }
        if (!gouraud || !light) {
            const Vec3f u = unit(n);
            gl.glNormal3f(u.x, u.y, u.z);
        }
        if (useTexture)
            setColor(gl, {255, 255, 255}, alpha);
        else if (!perCorner)
            setColor(gl, colors[0], alpha);
        for (int k = 0; k < 4; ++k) {
            const int c = order[k];
            if (useTexture)
                gl.glTexCoord2f(coords[c], 0.5f);
            else if (perCorner)
                setColor(gl, colors[c], alpha);
            if (gouraud && light) {
                const float *q = &normals[static_cast<size_t>(f.node[c]) * 3];
                const Vec3f u = unit(Vec3f{q[0], q[1], q[2]});
                gl.glNormal3f(u.x, u.y, u.z);
            }
            gl.glVertex3f(p[c].x, p[c].y, p[c].z);
        }
    }
    gl.glEnd();
}

void emitSegments(GL &gl, const ZoneDraw &z, const FloodValues *fv, const Rgb8 &lineColor, uint32_t pickFirst)
{
    gl.glBegin(GL_LINES);
    for (const ZoneSegment &s : z.topo->segments) {
        const Vec3f a = z.at(s.a), b = z.at(s.b);
        if (pickFirst) {
            setPickColor(gl, pickFirst + s.element - 1);
        } else if (fv && fv->active()) {
            if (fv->textured) {
                setColor(gl, {255, 255, 255}, 1.0f);
                gl.glTexCoord2f(texelCoord(*fv->coloring, floodScalar(*fv, s.a)), 0.5f);
                gl.glVertex3f(a.x, a.y, a.z);
                gl.glTexCoord2f(texelCoord(*fv->coloring, floodScalar(*fv, s.b)), 0.5f);
                gl.glVertex3f(b.x, b.y, b.z);
                continue;
            }
            if (fv->nodal) {
                setColor(gl, shadeAt(*fv, s.a).color, 1.0f);
                gl.glVertex3f(a.x, a.y, a.z);
                setColor(gl, shadeAt(*fv, s.b).color, 1.0f);
                gl.glVertex3f(b.x, b.y, b.z);
                continue;
            }
            setColor(gl, shadeAt(*fv, cellIndexOf(*z.zone, s.element)).color, 1.0f);
        } else {
            setColor(gl, lineColor, 1.0f);
        }
        gl.glVertex3f(a.x, a.y, a.z);
        gl.glVertex3f(b.x, b.y, b.z);
    }
    gl.glEnd();
}

// The mesh: every edge of the drawn faces once.
void emitMesh(GL &gl, const ZoneDraw &z, bool threeD)
{
    const auto &faces = z.topo->faces;
    std::vector<uint8_t> drawn(faces.size(), 1);
    if (!threeD) {
        Vec3f p[4];
        for (size_t k = 0; k < faces.size(); ++k) {
            for (int c = 0; c < faces[k].count; ++c)
                p[c] = z.at(faces[k].node[c]);
            bool flipped = false;
            drawn[k] = faceDrawn(false, z, faces[k], faceNormal(z, faces[k], p, flipped)) ? 1 : 0;
        }
    }
    gl.glBegin(GL_LINES);
    for (const ZoneEdge &e : z.topo->edges()) {
        if (!drawn[static_cast<size_t>(e.face1)] && (e.face2 < 0 || !drawn[static_cast<size_t>(e.face2)]))
            continue;
        const Vec3f a = z.at(e.a), b = z.at(e.b);
        gl.glVertex3f(a.x, a.y, a.z);
        gl.glVertex3f(b.x, b.y, b.z);
    }
    gl.glEnd();
}

// The zone's edges: borders of surfaces and creases of volumes.
void emitEdges(GL &gl, const ZoneDraw &z)
{
    const auto &faces = z.topo->faces;
    std::vector<Vec3f> normals(faces.size());
    Vec3f p[4];
    for (size_t k = 0; k < faces.size(); ++k) {
        for (int c = 0; c < faces[k].count; ++c)
            p[c] = z.at(faces[k].node[c]);
        bool flipped = false;
        normals[k] = unit(faceNormal(z, faces[k], p, flipped));
    }
    const bool volume = z.topo->rank == 3;
    const int type = z.style.edgeType;
    // Volumes have no borders: their outline is where the faces fold.
    const bool borders = !volume && type != EdgeType_Creases;
    const bool creases = volume || type != EdgeType_Borders;
    gl.glBegin(GL_LINES);
    for (const ZoneEdge &e : z.topo->edges()) {
        bool take = false;
        if (e.face2 < 0) {
            take = borders;
        } else if (creases) {
            const Vec3f &a = normals[static_cast<size_t>(e.face1)], &b = normals[static_cast<size_t>(e.face2)];
            // Faces of a surface may be wound either way: compare unsigned.
            const float c = dot(a, b);
            take = (volume ? c : std::abs(c)) < kCreaseCosine;
        }
        if (!take)
            continue;
        const Vec3f a = z.at(e.a), b = z.at(e.b);
        gl.glVertex3f(a.x, a.y, a.z);
        gl.glVertex3f(b.x, b.y, b.z);
    }
    gl.glEnd();
}

} // namespace field
} // namespace vx
