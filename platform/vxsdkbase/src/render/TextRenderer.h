// Text drawn through the OpenGL interface: glyphs are rasterised with Qt
// into a texture atlas per font and pixel size (kept per OpenGL context) and
// drawn as textured quads.
//
// A text is a block of lines (split at '\n'). The anchor places the block:
// the left, centre or right of each line (its horizontal part), and the
// baseline of the last line (Left, Center, Right), the middle between the
// top of the first line and that baseline (Mid...) or the top of the first
// line (Head...) (its vertical part). The angle turns the block about the
// anchor point, counter-clockwise in degrees.
//
// Fonts: Font_e 0 to 10 map onto a sans-serif (Helvetica-like), a serif
// (Times-like) and a monospace (Courier-like) family, with their bold and
// italic faces. "Greek" draws the Latin letters as the Greek letters of the
// classic symbol-font layout (a alpha, b beta, ...); "Math" and "User
// defined" use the sans-serif family.
#pragma once

#include "render/Canvas.h"

#include <string>
#include <vector>

namespace vx {

struct TextStyle {
    Font_e font = Font_Helvetica;
    double pixelHeight = 12.0; // the font's pixel size
    Rgb color;
    float alpha = 1.0f;
    double angle = 0.0; // degrees, counter-clockwise
    TextAnchor_e anchor = TextAnchor_Left;
    double lineSpacing = 1.0; // times the font's line distance
};

struct TextExtent {
    double width = 0.0;   // the widest line
    double ascent = 0.0;  // of the first line, above its baseline
    double descent = 0.0; // of the last line, below its baseline
    double lineAdvance = 0.0;
    int lines = 0;
    // From the top of the first line to the baseline of the last.
    double blockHeight() const { return ascent + lineAdvance * (lines > 0 ? lines - 1 : 0); }
};

class TextRenderer {
public:
    explicit TextRenderer(OpenGLInterface &gl);
    ~TextRenderer();
    TextRenderer(const TextRenderer &) = delete;
    TextRenderer &operator=(const TextRenderer &) = delete;

    TextExtent measure(const std::string &utf8, const TextStyle &style) const;
    // Draws the text with its anchor at (x, y) in pixels.
    void draw(double x, double y, const std::string &utf8, const TextStyle &style);
    // The four corners of the block (from the top of the first line to the
    // bottom of the last, over the widest line), grown by margin pixels, as
    // the text stands when drawn at (x, y); top left first, clockwise.
    std::vector<Pt> box(double x, double y, const std::string &utf8, const TextStyle &style, double margin) const;

private:
    OpenGLInterface &gl_;
};

// The text a Greek font shows for a text (letters mapped to Greek).
std::u32string greekText(const std::u32string &text);

} // namespace vx
