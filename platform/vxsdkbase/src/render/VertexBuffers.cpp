#include "render/VertexBuffers.h"

#include "model/ModelState.h"
#include "render/Canvas.h"
#include "render/VectorSink.h"

#include <opengl_interface/OpenGLInterface.h>

#include <algorithm>
#include <limits>

namespace vx {
namespace {

// Elements (indices or vertices) drawn at once.
constexpr GLsizei kPartElements = 8192;

// An attribute floats into the vertex: a pointer into client memory, or an
// offset into the bound buffer when base is null.
const void *attribute(const float *base, int floats)
{
    if (base)
        return base + floats;
    return reinterpret_cast<const void *>(static_cast<uintptr_t>(floats) * sizeof(float));
}

// The vertices of one primitive (GL_QUADS the rest).
GLsizei cornersOf(GLenum primitive)
{
    switch (primitive) {
    case GL_POINTS:
        return 1;
    case GL_LINES:
        return 2;
    case GL_TRIANGLES:
        return 3;
    default:
        return 4;
    }
}

// Draws count elements of the arrays at base (null: the bound buffer) with
// the indices at indices (null and no index type: the vertices in order).
void drawArrays(OpenGLInterface &gl, GLenum primitive, const VertexLayout &layout, bool flat, const float color[4],
                const float *base, GLsizei count, GLenum indexType, const void *indices)
{
    const auto stride = static_cast<GLsizei>(layout.floats() * sizeof(float));
    if (!layout.color)
        gl.glColor4fv(color);
    if (flat)
        gl.glShadeModel(GL_FLAT);
    gl.glEnableClientState(GL_VERTEX_ARRAY);
    gl.glVertexPointer(3, GL_FLOAT, stride, attribute(base, 0));
    if (layout.normal) {
        gl.glEnableClientState(GL_NORMAL_ARRAY);
        gl.glNormalPointer(GL_FLOAT, stride, attribute(base, layout.normalAt()));
    }
    if (layout.color) {
        gl.glEnableClientState(GL_COLOR_ARRAY);
        gl.glColorPointer(4, GL_FLOAT, stride, attribute(base, layout.colorAt()));
    }
    if (layout.coord) {
        gl.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        gl.glTexCoordPointer(1, GL_FLOAT, stride, attribute(base, layout.coordAt()));
    }
    // Large meshes go in parts, each handed to the renderer at once, so that
    // it never holds the primitives of a whole mesh (a software renderer
    // bins every primitive of a frame until it draws them).
    const GLsizei corners = cornersOf(primitive);
    const GLsizei part = kPartElements - kPartElements % corners;
    const size_t indexBytes = indexType == GL_UNSIGNED_SHORT ? 2 : 4;
    for (GLsizei first = 0; first < count; first += part) {
        const GLsizei n = std::min(part, count - first);
        if (indexType)
            gl.glDrawElements(primitive, n, indexType,
                              static_cast<const char *>(indices) + static_cast<size_t>(first) * indexBytes);
        else
            gl.glDrawArrays(primitive, first, n);
        if (n < count)
            gl.glFlush();
    }
    gl.glDisableClientState(GL_VERTEX_ARRAY);
    if (layout.normal)
        gl.glDisableClientState(GL_NORMAL_ARRAY);
    if (layout.color)
        gl.glDisableClientState(GL_COLOR_ARRAY);
    if (layout.coord)
        gl.glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    if (flat)
        gl.glShadeModel(GL_SMOOTH);
}

// The mesh as immediate-mode primitives, each vertex of a flat primitive
// with the colour and normal of its last vertex.
void drawImmediate(OpenGLInterface &gl, const VertexMesh &mesh)
{
    const VertexLayout &layout = mesh.layout;
    const auto floats = static_cast<size_t>(layout.floats());
    const size_t corners = static_cast<size_t>(cornersOf(mesh.primitive));
    const size_t count = mesh.elementCount() - mesh.elementCount() % corners;
    auto vertexAt = [&mesh, floats](size_t element) {
        const size_t v = mesh.indices.empty() ? element : mesh.indices[element];
        return mesh.vertices.data() + v * floats;
    };
    if (!layout.color)
        gl.glColor4fv(mesh.color);
    gl.glBegin(mesh.primitive);
    for (size_t first = 0; first < count; first += corners) {
        const float *provoking = mesh.flat ? vertexAt(first + corners - 1) : nullptr;
        for (size_t k = 0; k < corners; ++k) {
            const float *v = vertexAt(first + k);
            const float *own = provoking ? provoking : v;
            if (layout.normal) {
                const float *n = own + layout.normalAt();
                gl.glNormal3f(n[0], n[1], n[2]);
            }
            if (layout.color)
                gl.glColor4fv(own + layout.colorAt());
            if (layout.coord)
                gl.glTexCoord2f(v[layout.coordAt()], 0.0f);
            gl.glVertex3f(v[0], v[1], v[2]);
        }
    }
    gl.glEnd();
}

} // namespace

bool recordingVectors()
{
    return vectorSink() != nullptr;
}

uint32_t VertexMesh::addVertex(float x, float y, float z)
{
    const auto v = static_cast<uint32_t>(vertexCount());
    vertices.resize(vertices.size() + static_cast<size_t>(layout.floats()), 0.0f);
    float *p = vertex(v);
    p[0] = x;
    p[1] = y;
    p[2] = z;
    return v;
}

void drawVertexMesh(OpenGLInterface &gl, const VertexMesh &mesh)
{
    if (mesh.elementCount() == 0)
        return;
    if (recordingVectors()) {
        drawImmediate(gl, mesh);
        return;
    }
    drawArrays(gl, mesh.primitive, mesh.layout, mesh.flat, mesh.color, mesh.vertices.data(),
               static_cast<GLsizei>(mesh.elementCount()), mesh.indices.empty() ? 0 : GL_UNSIGNED_INT,
               mesh.indices.empty() ? nullptr : mesh.indices.data());
}

size_t VertexBufferCache::KeyHash::operator()(const Key &k) const
{
    uint64_t h = k.frame * 0x9E3779B97F4A7C15ull;
    h ^= k.object + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= k.part + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return static_cast<size_t>(h);
}

void VertexBufferCache::upload(OpenGLInterface &gl, Entry &e, const VertexMesh &mesh)
{
    ++uploads_;
    e.made = true;
    e.primitive = mesh.primitive;
    e.layout = mesh.layout;
    e.flat = mesh.flat;
    for (int k = 0; k < 4; ++k)
        e.color[k] = mesh.color[k];
    e.count = static_cast<GLsizei>(mesh.elementCount());
    if (e.count == 0) {
        release(gl, e);
        return;
    }
    if (!e.vertexBuffer)
        gl.glGenBuffers(1, &e.vertexBuffer);
    gl.glBindBuffer(GL_ARRAY_BUFFER, e.vertexBuffer);
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(float)),
                    mesh.vertices.data(), GL_STATIC_DRAW);
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (mesh.indices.empty()) {
        if (e.indexBuffer)
            gl.glDeleteBuffers(1, &e.indexBuffer);
        e.indexBuffer = 0;
        e.indexType = 0;
        return;
    }
    if (!e.indexBuffer)
        gl.glGenBuffers(1, &e.indexBuffer);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indexBuffer);
    if (mesh.vertexCount() <= std::numeric_limits<uint16_t>::max()) {
        // Small meshes keep their indices in half the space.
        const std::vector<uint16_t> shorter(mesh.indices.begin(), mesh.indices.end());
        gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shorter.size() * sizeof(uint16_t)),
                        shorter.data(), GL_STATIC_DRAW);
        e.indexType = GL_UNSIGNED_SHORT;
    } else {
        gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                        mesh.indices.data(), GL_STATIC_DRAW);
        e.indexType = GL_UNSIGNED_INT;
    }
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void VertexBufferCache::drawEntry(OpenGLInterface &gl, const Entry &e)
{
    if (e.count == 0)
        return;
    gl.glBindBuffer(GL_ARRAY_BUFFER, e.vertexBuffer);
    if (e.indexBuffer)
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indexBuffer);
    drawArrays(gl, e.primitive, e.layout, e.flat, e.color, nullptr, e.count, e.indexBuffer ? e.indexType : 0,
               nullptr);
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (e.indexBuffer)
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void VertexBufferCache::release(OpenGLInterface &gl, Entry &e)
{
    const GLuint names[2] = {e.vertexBuffer, e.indexBuffer};
    if (names[0] || names[1])
        gl.glDeleteBuffers(2, names);
    e.vertexBuffer = e.indexBuffer = 0;
}

void VertexBufferCache::beginFrame(VexUniqueID_t)
{
    ++tick_;
}

void VertexBufferCache::endFrame(OpenGLInterface &gl, VexUniqueID_t frameID)
{
    // The meshes of this frame it no longer drew, and those of frames that
    // are gone.
    GoneFrames gone;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if ((it->first.frame == frameID && it->second.lastUse != tick_) || gone(it->first.frame)) {
            release(gl, it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

VertexBufferCache &currentVertexBuffers()
{
    return currentContextStore().slot<VertexBufferCache>("vx.FieldPlot.VertexBufferCache");
}

} // namespace vx
