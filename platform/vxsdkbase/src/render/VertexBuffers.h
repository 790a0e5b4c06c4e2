// Vertex arrays the field plot draws from: interleaved vertices with the
// indices of their primitives (VertexMesh), drawn from client memory or kept
// in buffer objects of the OpenGL context (VertexBufferCache).
#pragma once

#include "render/GlLoader.h"

#include <vxsdkbase/VexTypes.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vx {

// Which attributes a vertex has besides its position (3 floats), in this
// order: a normal (3 floats), a colour (RGBA, 4 floats), a texture
// coordinate (s, 1 float; t is 0).
struct VertexLayout {
    bool normal = false;
    bool color = false;
    bool coord = false;

    int floats() const { return 3 + (normal ? 3 : 0) + (color ? 4 : 0) + (coord ? 1 : 0); }
    int normalAt() const { return 3; }
    int colorAt() const { return 3 + (normal ? 3 : 0); }
    int coordAt() const { return colorAt() + (color ? 4 : 0); }
};

// Primitives of one kind (GL_POINTS, GL_LINES, GL_TRIANGLES or GL_QUADS)
// over interleaved vertices. A flat mesh keeps the attributes of each
// primitive in its last vertex (its provoking vertex) and is drawn flat
// shaded. A mesh without colours is drawn in its one colour.
struct VertexMesh {
    GLenum primitive = GL_QUADS;
    VertexLayout layout;
    bool flat = false;
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<float> vertices;
    std::vector<uint32_t> indices; // empty: the vertices in order

    size_t vertexCount() const { return vertices.size() / static_cast<size_t>(layout.floats()); }
    size_t elementCount() const { return indices.empty() ? vertexCount() : indices.size(); }
    // Appends a vertex at position p; its other attributes are zero. Returns
    // its number.
    uint32_t addVertex(float x, float y, float z);
    float *vertex(uint32_t v) { return &vertices[static_cast<size_t>(v) * static_cast<size_t>(layout.floats())]; }
};

// Draws a mesh from client memory (no buffer object bound).
//
// While a vector recording runs (render/VectorSink.h) the mesh goes out as
// immediate-mode primitives instead: the recording treats each primitive as
// it begins (colour-map textures, clipping, line styles), and takes it from
// OpenGL feedback, which returns each vertex's own colour whatever the shade
// model; so every vertex of a flat primitive is given the colour and normal
// of its provoking vertex (texture coordinates stay the vertex's own, as in
// flat shading).
void drawVertexMesh(OpenGLInterface &gl, const VertexMesh &mesh);

// Whether the primitives drawn now go to a vector recording.
bool recordingVectors();

// Meshes kept in buffer objects of one OpenGL context (one cache per
// context, in its ContextStore), each under a key within a frame's drawing.
// A mesh is made again when its signature changes, and its buffers deleted
// when the frame that made it no longer draws it. Every call needs that
// context current.
class VertexBufferCache {
public:
    struct Key {
        VexUniqueID_t frame = 0;
        uint64_t object = 0; // a zone's unique id, ...
        uint32_t part = 0;   // which of the object's meshes
        bool operator==(const Key &o) const { return frame == o.frame && object == o.object && part == o.part; }
    };

    VertexBufferCache() = default;
    VertexBufferCache(const VertexBufferCache &) = delete;
    VertexBufferCache &operator=(const VertexBufferCache &) = delete;

    // Draws the mesh kept under key, made by build (returning a VertexMesh)
    // when the signature differs from the one it was made with. A vector
    // recording gets the mesh made and drawn at once (drawVertexMesh); the
    // kept one stays for the screen.
    template <class Build>
    void draw(OpenGLInterface &gl, const Key &key, uint64_t signature, Build &&build)
    {
        Entry &e = entries_[key];
        e.lastUse = tick_;
        if (recordingVectors()) {
            drawVertexMesh(gl, build());
            return;
        }
        if (!e.made || e.signature != signature) {
            upload(gl, e, build());
            e.signature = signature;
        }
        drawEntry(gl, e);
    }
    // Starts and ends the drawing of a frame: the meshes of the frame not
    // drawn in between, and those of frames that are gone, are deleted at
    // the end.
    void beginFrame(VexUniqueID_t frameID);
    void endFrame(OpenGLInterface &gl, VexUniqueID_t frameID);

    size_t size() const { return entries_.size(); }
    // Meshes made so far (tests and benchmarks).
    uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLenum primitive = GL_QUADS;
        GLenum indexType = GL_UNSIGNED_INT;
        GLsizei count = 0;
        VertexLayout layout;
        bool flat = false;
        float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        bool made = false;
        uint64_t signature = 0;
        uint64_t lastUse = 0;
    };
    struct KeyHash {
        size_t operator()(const Key &k) const;
    };

    void upload(OpenGLInterface &gl, Entry &e, const VertexMesh &mesh);
    void drawEntry(OpenGLInterface &gl, const Entry &e);
    static void release(OpenGLInterface &gl, Entry &e);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    uint64_t tick_ = 0;
    uint64_t uploads_ = 0;
};

// The meshes of the context current now.
VertexBufferCache &currentVertexBuffers();

} // namespace vx
