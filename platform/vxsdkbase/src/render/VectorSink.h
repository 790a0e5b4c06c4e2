// What a vector recording of a picture takes apart from its OpenGL
// primitives: texts as texts in a font, pictures as pixels, and where the
// plot of a 3D frame begins and ends (its primitives are ordered by depth,
// the rest keep their drawing order). The recording installs a sink for the
// time it draws; the renderer asks for it where it draws texts and images,
// and gives them to the sink instead of drawing them.
#pragma once

#include <string>

class QImage;

namespace vx {

struct TextStyle;

class VectorSink {
public:
    virtual ~VectorSink() = default;
    // One line of text; (x, y) its baseline point in pixels of the picture
    // (top-left origin): its left end (horizontal 0), centre (1) or right
    // end (2).
    virtual void text(double x, double y, const std::string &utf8, const TextStyle &style, int horizontal) = 0;
    // A picture filling the rectangle (pixels, top-left origin).
    virtual void image(double left, double top, double width, double height, const QImage &picture) = 0;
    virtual void plotBegin(bool threeD) = 0;
    virtual void plotEnd() = 0;
};

// The sink of the recording in progress; null when none runs.
VectorSink *vectorSink();

class VectorSinkScope {
public:
    explicit VectorSinkScope(VectorSink &sink);
    ~VectorSinkScope();
    VectorSinkScope(const VectorSinkScope &) = delete;
    VectorSinkScope &operator=(const VectorSinkScope &) = delete;

private:
    VectorSink *previous_;
};

} // namespace vx
