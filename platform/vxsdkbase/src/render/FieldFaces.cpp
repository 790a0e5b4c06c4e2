// The faces, lines, mesh and edges of one zone as vertex meshes
// (render/VertexBuffers.h), in the zone's model-view matrix (vertices
// relative to its anchor).
//
// Vertices are shared between the primitives through the nodes they stand
// on. What a face or segment has of its own (the face normal of paneled
// light, the colour of a cell, a pick colour) is kept in its provoking
// vertex, the last of a quad (drawn as the two triangles OpenGL splits it
// into) or line, and the mesh drawn flat shaded: each primitive owns that
// vertex, or a copy of it when another primitive owns it already. The
// corners keep their order, so the pictures are those of the quads. Faces
// whose corners need colours and normals of different kinds (a colour per
// corner with a normal per face, or the reverse) get vertices of their own,
// drawn smooth shaded. Everything is drawn in the order the faces come.
#include "render/FieldParts.h"

#include "model/DataSet.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace vx {
namespace field {
namespace {

constexpr float kCreaseCosine = 0.70710678f; // edges between faces meeting at more than 45 degrees
constexpr uint32_t kNoVertex = 0xFFFFFFFFu;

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

void putColor(float *to, const Rgb8 &c, float alpha)
{
    to[0] = c.r / 255.0f;
    to[1] = c.g / 255.0f;
    to[2] = c.b / 255.0f;
    to[3] = alpha;
}

void putNormal(float *to, const Vec3f &n)
{
    const Vec3f u = unit(n);
    to[0] = u.x;
    to[1] = u.y;
    to[2] = u.z;
}

// Where an attribute of the vertices comes from.
enum class From { None, Primitive, Node };

// Builds a mesh over the nodes of a zone: one vertex per node used, made on
// first use, and for flat meshes the provoking vertex of each primitive.
// The vertex of a node is found in a table over all the zone's nodes, or,
// when the primitives use few of them (the outer faces of a large volume),
// by a search among the nodes they use.
class SharedVertices {
public:
    // The primitives use the nodes of the topology's faces (or, with
    // segments, of its segments).
    SharedVertices(const ZoneDraw &z, VertexMesh &mesh, bool segments = false) : z_(z), mesh_(mesh)
    {
        const ZoneTopology &t = *z.topo;
        const size_t corners = segments ? 2 * t.segments.size() : 4 * t.faces.size();
        if (static_cast<size_t>(t.nodes) <= 4 * corners) {
            vertexOf_.assign(static_cast<size_t>(t.nodes), kNoVertex);
            return;
        }
        used_.reserve(corners);
        if (segments) {
            for (const ZoneSegment &g : t.segments)
                used_.insert(used_.end(), {g.a, g.b});
        } else {
            for (const ZoneFace &f : t.faces)
                used_.insert(used_.end(), f.node, f.node + f.count);
        }
        std::sort(used_.begin(), used_.end());
        used_.erase(std::unique(used_.begin(), used_.end()), used_.end());
        used_.shrink_to_fit();
        vertexOf_.assign(used_.size(), kNoVertex);
    }

    // The vertex of a node, its attributes of the node set by init(node,
    // vertex) when it is made.
    template <class Init>
    uint32_t vertexOf(uint32_t node, Init &&init)
    {
        uint32_t &v = used_.empty()
                          ? vertexOf_[node]
                          : vertexOf_[static_cast<size_t>(std::lower_bound(used_.begin(), used_.end(), node) -
                                                          used_.begin())];
        if (v == kNoVertex) {
            const Vec3f p = z_.at(node);
            v = mesh_.addVertex(p.x, p.y, p.z);
            init(node, mesh_.vertex(v));
            owned_.push_back(0);
        }
        return v;
    }
    // The vertex for a primitive to own: v itself when no primitive owns it
    // yet, else a new copy of it.
    uint32_t own(uint32_t v)
    {
        if (!owned_[v]) {
            owned_[v] = 1;
            return v;
        }
        const size_t floats = static_cast<size_t>(mesh_.layout.floats());
        const auto copy = static_cast<uint32_t>(mesh_.vertexCount());
        mesh_.vertices.resize(mesh_.vertices.size() + floats);
        std::copy_n(mesh_.vertex(v), floats, mesh_.vertex(copy));
        owned_.push_back(1);
        return copy;
    }

private:
    const ZoneDraw &z_;
    VertexMesh &mesh_;
    std::vector<uint32_t> used_;     // the nodes used, ascending (empty: a table over all nodes)
    std::vector<uint32_t> vertexOf_; // per node, or per node used
    std::vector<uint8_t> owned_;
};

} // namespace

namespace {

// A quad of vertices v on nodes as the two triangles OpenGL splits a quad
// into, (0, 1, 3) and (1, 2, 3), both provoked by its fourth corner; of a
// triangle (its last two corners on one node) the first.
void addQuad(VertexMesh &mesh, const uint32_t v[4], const uint32_t nodes[4])
{
    auto distinct = [&](int a, int b, int c) {
        return nodes[a] != nodes[b] && nodes[b] != nodes[c] && nodes[a] != nodes[c];
    };
    if (distinct(0, 1, 3))
        mesh.indices.insert(mesh.indices.end(), {v[0], v[1], v[3]});
    if (distinct(1, 2, 3))
        mesh.indices.insert(mesh.indices.end(), {v[1], v[2], v[3]});
}

} // namespace

VertexMesh faceMesh(const ZoneDraw &z, bool threeD, const FloodValues *fv, bool light, bool gouraud,
                    const Rgb8 &shadeColor, bool shade, uint32_t pickFirst, FaceSet which)
{
    VertexMesh mesh;
    mesh.primitive = GL_TRIANGLES;
    const bool pick = pickFirst != 0;
    const bool flooding = !pick && fv && fv->active();
    const bool textured = flooding && fv->textured;
    const float alpha = z.style.alpha;

    // What the vertices carry.
    const From normals = pick || !light ? From::None : gouraud ? From::Node : From::Primitive;
    From colors = From::Primitive;
    if (!pick && (!flooding || (textured && which != FaceSet::All))) {
        // One colour: white under the texture, or the shade colour.
        colors = From::None;
        putColor(mesh.color, flooding && which == FaceSet::Flooded ? Rgb8{255, 255, 255} : shadeColor, alpha);
    } else if (flooding && fv->nodal && !fv->average && fv->coloring->isRGB()) {
        colors = From::Node;
    }
    const bool coords = textured && which != FaceSet::CutOff;
    const bool separate = (normals == From::Primitive && colors == From::Node) ||
                          (normals == From::Node && colors == From::Primitive);
    mesh.layout.normal = normals != From::None;
    mesh.layout.color = colors != From::None;
    mesh.layout.coord = coords;
    mesh.flat = !separate && (normals == From::Primitive || colors == From::Primitive);
    const VertexLayout &layout = mesh.layout;

    std::vector<float> smooth;
    if (normals == From::Node)
        smooth = nodeNormals(z, threeD);
    // The attributes a vertex has from its node.
    auto nodeAttributes = [&](uint32_t node, float *v) {
        if (normals == From::Node) {
            const float *q = &smooth[static_cast<size_t>(node) * 3];
            putNormal(v + layout.normalAt(), Vec3f{q[0], q[1], q[2]});
        }
        if (colors == From::Node)
            putColor(v + layout.colorAt(), shadeAt(*fv, node).color, alpha);
        if (coords)
            v[layout.coordAt()] = texelCoord(*fv->coloring, floodScalar(*fv, node));
    };
    std::unique_ptr<SharedVertices> shared;
    if (!separate)
        shared = std::make_unique<SharedVertices>(z, mesh);
    mesh.indices.reserve(6 * z.topo->faces.size());

    Vec3f p[4];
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

        // Colours: per element, per corner, or texture coordinates.
        Rgb8 faceColors[4];
        float pickColor[4] = {0, 0, 0, 1};
        bool flooded = flooding;
        if (pick) {
            PickIds::color(pickFirst + f.element - 1, pickColor);
        } else if (flooding) {
            if (!fv->nodal) {
                const Shade s = shadeAt(*fv, cellIndexOf(*z.zone, f.element));
                flooded = !s.cut;
                faceColors[0] = s.color;
            } else if (fv->average || fv->coloring->isRGB()) {
                double sum = 0.0;
                for (int k = 0; k < f.count; ++k)
                    sum += floodScalar(*fv, f.node[k]);
                const double mean = sum / f.count;
                if (fv->coloring->isRGB() && !fv->average) {
                    for (int k = 0; k < f.count; ++k)
                        faceColors[k] = shadeAt(*fv, f.node[k]).color;
                } else if (fv->coloring->isRGB()) {
                    double rgb[3] = {0, 0, 0};
                    for (int k = 0; k < f.count; ++k)
                        for (int c = 0; c < 3; ++c)
                            rgb[c] += fv->channel[c](f.node[k]) / f.count;
                    faceColors[0] = fv->coloring->rgbOf(rgb[0], rgb[1], rgb[2]);
                } else {
                    flooded = !fv->coloring->cutOff(mean);
                    faceColors[0] = fv->coloring->colorOf(mean);
                }
            } else {
                double sum = 0.0;
                for (int k = 0; k < f.count; ++k)
                    sum += floodScalar(*fv, f.node[k]);
                flooded = !fv->coloring->cutOff(sum / f.count);
            }
            if (which == FaceSet::Flooded && !flooded)
                continue;
            if (which == FaceSet::CutOff && flooded)
                continue;
        }
        if (!pick && !flooded) {
            if (!shade)
                continue;
            faceColors[0] = shadeColor;
        }
        const bool textureFace = coords && flooded;
        if (textureFace)
            faceColors[0] = {255, 255, 255}; // under the texture

        if (separate) {
            // Four vertices of the face's own (the corners of a triangle's
            // last repeated), as the face is drawn smooth shaded.
            uint32_t v[4], nodes[4];
            for (int k = 0; k < 4; ++k) {
                const int c = order[k];
                nodes[k] = f.node[c];
                v[k] = mesh.addVertex(p[c].x, p[c].y, p[c].z);
                float *q = mesh.vertex(v[k]);
                if (normals == From::Primitive)
                    putNormal(q + layout.normalAt(), n);
                else
                    nodeAttributes(f.node[c], q);
                if (colors == From::Node)
                    putColor(q + layout.colorAt(), faceColors[c], alpha);
                else if (colors == From::Primitive)
                    putColor(q + layout.colorAt(), faceColors[0], alpha);
                if (textureFace)
                    q[layout.coordAt()] = texelCoord(*fv->coloring, floodScalar(*fv, f.node[c]));
            }
            addQuad(mesh, v, nodes);
            continue;
        }
        uint32_t v[4], nodes[4];
        for (int k = 0; k < 4; ++k) {
            nodes[k] = f.node[order[k]];
            v[k] = shared->vertexOf(nodes[k], nodeAttributes);
        }
        if (mesh.flat) {
            // The fourth corner provokes the quad (a copy of it when another
            // face has it already).
            v[3] = shared->own(v[3]);
            float *q = mesh.vertex(v[3]);
            if (normals == From::Primitive)
                putNormal(q + layout.normalAt(), n);
            if (pick)
                std::copy_n(pickColor, 4, q + layout.colorAt());
            else if (colors == From::Primitive)
                putColor(q + layout.colorAt(), faceColors[0], alpha);
        }
        addQuad(mesh, v, nodes);
    }
    return mesh;
}

VertexMesh segmentMesh(const ZoneDraw &z, const FloodValues *fv, const Rgb8 &lineColor, uint32_t pickFirst)
{
    VertexMesh mesh;
    mesh.primitive = GL_LINES;
    const bool flooding = !pickFirst && fv && fv->active();
    const bool textured = flooding && fv->textured;
    const bool nodeColors = flooding && !textured && fv->nodal;
    const bool segmentColors = pickFirst || (flooding && !textured && !fv->nodal);
    mesh.layout.color = nodeColors || segmentColors;
    mesh.layout.coord = textured;
    mesh.flat = segmentColors;
    const VertexLayout &layout = mesh.layout;
    putColor(mesh.color, textured ? Rgb8{255, 255, 255} : lineColor, 1.0f);
    auto nodeAttributes = [&](uint32_t node, float *v) {
        if (nodeColors)
            putColor(v + layout.colorAt(), shadeAt(*fv, node).color, 1.0f);
        if (textured)
            v[layout.coordAt()] = texelCoord(*fv->coloring, floodScalar(*fv, node));
    };
    SharedVertices shared(z, mesh, true);
    for (const ZoneSegment &s : z.topo->segments) {
        const uint32_t a = shared.vertexOf(s.a, nodeAttributes);
        uint32_t b = shared.vertexOf(s.b, nodeAttributes);
        if (segmentColors) {
            // The second end provokes the segment.
            b = shared.own(b);
            float *q = mesh.vertex(b) + layout.colorAt();
            if (pickFirst) {
                PickIds::color(pickFirst + s.element - 1, q);
                q[3] = 1.0f;
            } else {
                putColor(q, shadeAt(*fv, cellIndexOf(*z.zone, s.element)).color, 1.0f);
            }
        }
        mesh.indices.push_back(a);
        mesh.indices.push_back(b);
    }
    return mesh;
}

namespace {

// Lines along the edges of the topology that keep says to draw.
template <class Keep>
VertexMesh edgeLines(const ZoneDraw &z, const Rgb8 &color, Keep &&keep)
{
    VertexMesh mesh;
    mesh.primitive = GL_LINES;
    putColor(mesh.color, color, 1.0f);
    SharedVertices shared(z, mesh);
    auto none = [](uint32_t, float *) {};
    z.topo->forEachEdge([&](const ZoneEdge &e) {
        if (!keep(e))
            return;
        mesh.indices.push_back(shared.vertexOf(e.a, none));
        mesh.indices.push_back(shared.vertexOf(e.b, none));
    });
    return mesh;
}

} // namespace

// The mesh: every edge of the drawn faces once.
VertexMesh meshLines(const ZoneDraw &z, bool threeD, const Rgb8 &color)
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
    return edgeLines(z, color, [&](const ZoneEdge &e) {
        return drawn[static_cast<size_t>(e.face1)] || (e.face2 >= 0 && drawn[static_cast<size_t>(e.face2)]);
    });
}

// The zone's edges: borders of surfaces and creases of volumes.
VertexMesh borderLines(const ZoneDraw &z, const Rgb8 &color)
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
    return edgeLines(z, color, [&](const ZoneEdge &e) {
        if (e.face2 < 0)
            return borders;
        if (!creases)
            return false;
        const Vec3f &a = normals[static_cast<size_t>(e.face1)], &b = normals[static_cast<size_t>(e.face2)];
        // Faces of a surface may be wound either way: compare unsigned.
        const float c = dot(a, b);
        return (volume ? c : std::abs(c)) < kCreaseCosine;
    });
}

} // namespace field
} // namespace vx
