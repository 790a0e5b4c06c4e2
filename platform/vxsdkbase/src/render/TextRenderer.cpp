#include "render/TextRenderer.h"

#include "core/VecMath.h"
#include "render/VectorSink.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace vx {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kMaxAtlasPixels = 192; // larger texts scale the glyphs of this size
constexpr int kPad = 2;              // empty pixels around each glyph

bool haveFonts()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

QFont qtFont(Font_e font, int pixelSize)
{
    QString family = QStringLiteral("Helvetica");
    QFont::StyleHint hint = QFont::SansSerif;
    bool bold = false, italic = false;
    switch (font) {
    case Font_HelveticaBold:
        bold = true;
        break;
    case Font_Times:
    case Font_TimesItalic:
    case Font_TimesBold:
    case Font_TimesItalicBold:
        family = QStringLiteral("Times");
        hint = QFont::Serif;
        bold = font == Font_TimesBold || font == Font_TimesItalicBold;
        italic = font == Font_TimesItalic || font == Font_TimesItalicBold;
        break;
    case Font_Courier:
    case Font_CourierBold:
        family = QStringLiteral("Courier");
        hint = QFont::Monospace;
        bold = font == Font_CourierBold;
        break;
    default:
        break;
    }
    QFont f(family);
    f.setStyleHint(hint, QFont::PreferAntialias);
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(false);
    return f;
}

// The pixel size glyphs are rasterised at, and the scale from it to the
// size asked for.
int atlasPixels(double pixelHeight, double &scale)
{
    const int px = std::max(1, static_cast<int>(std::lround(pixelHeight)));
    const int atlas = std::min(px, kMaxAtlasPixels);
    scale = pixelHeight / atlas;
    return atlas;
}

struct Glyph {
    size_t page = 0;
    int w = 0, h = 0;              // the rasterised cell, padding included
    double left = 0.0, top = 0.0;  // cell corner relative to the pen on the baseline
    double advance = 0.0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

struct Atlas {
    bool ready = false;
    QFont font;
    double ascent = 0.0, descent = 0.0, lineSpacing = 0.0;
    std::vector<GLuint> pages;
    int penX = 0, penY = 0, rowHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;

    void init(Font_e f, int pixelSize)
    {
        font = qtFont(f, pixelSize);
        const QFontMetricsF m(font);
        ascent = m.ascent();
        descent = m.descent();
        lineSpacing = m.lineSpacing();
        ready = true;
    }

    GLuint newPage(OpenGLInterface &gl)
    {
        GLuint tex = 0;
        gl.glGenTextures(1, &tex);
        gl.glBindTexture(GL_TEXTURE_2D, tex);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const std::vector<unsigned char> zeros(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, kAtlasSize, kAtlasSize, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                        zeros.data());
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        pages.push_back(tex);
        penX = penY = rowHeight = 0;
        return tex;
    }

    const Glyph &glyph(OpenGLInterface &gl, char32_t c)
    {
        auto it = glyphs.find(c);
        if (it != glyphs.end())
            return it->second;
        const QString s = QString::fromUcs4(&c, 1);
        const QFontMetricsF m(font);
        Glyph g;
        g.advance = m.horizontalAdvance(s);
        const QRectF br = m.boundingRect(s);
        const int w = static_cast<int>(std::ceil(br.width())) + 2 * kPad;
        const int h = static_cast<int>(std::ceil(br.height())) + 2 * kPad;
        if (br.isEmpty() || w > kAtlasSize || h > kAtlasSize)
            return glyphs.emplace(c, g).first->second; // a blank: only its advance
        if (pages.empty() || penX + w > kAtlasSize) {
            penX = 0;
            penY += rowHeight;
            rowHeight = 0;
        }
        if (pages.empty() || penY + h > kAtlasSize)
            newPage(gl);
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QPointF(kPad - std::floor(br.left()), kPad - std::floor(br.top())), s);
        }
        std::vector<unsigned char> alpha(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                alpha[static_cast<size_t>(y) * w + x] = static_cast<unsigned char>(qAlpha(row[x]));
        }
        gl.glBindTexture(GL_TEXTURE_2D, pages.back());
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.glTexSubImage2D(GL_TEXTURE_2D, 0, penX, penY, w, h, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        g.page = pages.size() - 1;
        g.w = w;
        g.h = h;
        g.left = std::floor(br.left()) - kPad;
        g.top = std::floor(br.top()) - kPad;
        g.u0 = static_cast<float>(penX) / kAtlasSize;
        g.v0 = static_cast<float>(penY) / kAtlasSize;
        g.u1 = static_cast<float>(penX + w) / kAtlasSize;
        g.v1 = static_cast<float>(penY + h) / kAtlasSize;
        penX += w;
        rowHeight = std::max(rowHeight, h);
        return glyphs.emplace(c, g).first->second;
    }
};

std::vector<std::u32string> splitLines(const std::string &utf8, Font_e font)
{
    std::u32string all = QString::fromUtf8(utf8.c_str(), static_cast<int>(utf8.size())).toStdU32String();
    if (font == Font_Greek)
        all = greekText(all);
    std::vector<std::u32string> lines(1);
    for (char32_t c : all) {
        if (c == U'\n')
            lines.emplace_back();
        else if (c != U'\r')
            lines.back() += c;
    }
    return lines;
}

struct Layout {
    std::vector<std::u32string> lines;
    std::vector<double> widths;
    TextExtent extent;
    double scale = 1.0;
    int atlasPixels = 1;
};

Layout layoutOf(const std::string &utf8, const TextStyle &style)
{
    Layout l;
    l.lines = splitLines(utf8, style.font);
    l.atlasPixels = atlasPixels(style.pixelHeight, l.scale);
    l.extent.lines = static_cast<int>(l.lines.size());
    if (!haveFonts()) {
        // No font machinery: an estimate, so that boxes still have a size.
        const double px = style.pixelHeight;
        for (const auto &line : l.lines) {
            l.widths.push_back(0.6 * px * line.size());
            l.extent.width = std::max(l.extent.width, l.widths.back());
        }
        l.extent.ascent = 0.8 * px;
        l.extent.descent = 0.2 * px;
        l.extent.lineAdvance = 1.2 * px * style.lineSpacing;
        return l;
    }
    const QFont f = qtFont(style.font, l.atlasPixels);
    const QFontMetricsF m(f);
    for (const auto &line : l.lines) {
        // Glyph by glyph, as drawn (no kerning).
        double w = 0.0;
        for (char32_t c : line)
            w += m.horizontalAdvance(QString::fromUcs4(&c, 1));
        l.widths.push_back(w * l.scale);
        l.extent.width = std::max(l.extent.width, l.widths.back());
    }
    l.extent.ascent = m.ascent() * l.scale;
    l.extent.descent = m.descent() * l.scale;
    l.extent.lineAdvance = m.lineSpacing() * l.scale * style.lineSpacing;
    return l;
}

int horizontalPart(TextAnchor_e a)
{
    switch (a) {
    case TextAnchor_Center:
    case TextAnchor_MidCenter:
    case TextAnchor_HeadCenter:
        return 1;
    case TextAnchor_Right:
    case TextAnchor_MidRight:
    case TextAnchor_HeadRight:
        return 2;
    default:
        return 0;
    }
}

// The first baseline's offset from the anchor point, before rotation.
double firstBaseline(const TextExtent &e, TextAnchor_e a)
{
    const double last = e.lineAdvance * (e.lines - 1);
    switch (a) {
    case TextAnchor_MidLeft:
    case TextAnchor_MidCenter:
    case TextAnchor_MidRight:
        return -0.5 * (last - e.ascent);
    case TextAnchor_HeadLeft:
    case TextAnchor_HeadCenter:
    case TextAnchor_HeadRight:
        return e.ascent;
    default:
        return -last;
    }
}

double lineStart(double lineWidth, int horizontal)
{
    return horizontal == 1 ? -0.5 * lineWidth : horizontal == 2 ? -lineWidth : 0.0;
}

} // namespace

std::u32string greekText(const std::u32string &text)
{
    static const char32_t lower[26] = {U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι', U'ϕ', U'κ', U'λ', U'μ',
                                       U'ν', U'ο', U'π', U'θ', U'ρ', U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};
    static const char32_t upper[26] = {U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι', U'ϑ', U'Κ', U'Λ', U'Μ',
                                       U'Ν', U'Ο', U'Π', U'Θ', U'Ρ', U'Σ', U'Τ', U'Υ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ'};
    std::u32string out = text;
    for (char32_t &c : out) {
        if (c >= U'a' && c <= U'z')
            c = lower[c - U'a'];
        else if (c >= U'A' && c <= U'Z')
            c = upper[c - U'A'];
    }
    return out;
}

TextRenderer::TextRenderer(OpenGLInterface &gl) : gl_(gl)
{
}

TextRenderer::~TextRenderer() = default;

TextExtent TextRenderer::measure(const std::string &utf8, const TextStyle &style) const
{
    return layoutOf(utf8, style).extent;
}

std::vector<Pt> TextRenderer::box(double x, double y, const std::string &utf8, const TextStyle &style,
                                  double margin) const
{
    const Layout l = layoutOf(utf8, style);
    const double base = firstBaseline(l.extent, style.anchor);
    const double left = lineStart(l.extent.width, horizontalPart(style.anchor)) - margin;
    const double right = left + l.extent.width + 2 * margin;
    const double top = base - l.extent.ascent - margin;
    const double bottom = base + l.extent.lineAdvance * (l.extent.lines - 1) + l.extent.descent + margin;
    const double a = style.angle * kRadiansPerDegree;
    const double c = std::cos(a), s = std::sin(a);
    auto place = [&](double px, double py) { return Pt{x + px * c + py * s, y - px * s + py * c}; };
    return {place(left, top), place(right, top), place(right, bottom), place(left, bottom)};
}

void TextRenderer::draw(double x, double y, const std::string &utf8, const TextStyle &style)
{
    if (utf8.empty() || !haveFonts() || !(style.pixelHeight > 0.0) || !std::isfinite(x) || !std::isfinite(y))
        return;
    const Layout l = layoutOf(utf8, style);
    if (VectorSink *sink = vectorSink()) {
        // Each line at its baseline point, turned with the block.
        const int horizontal = horizontalPart(style.anchor);
        const double a = style.angle * kRadiansPerDegree;
        const double c = std::cos(a), sn = std::sin(a);
        // The lines as given (a Greek font keeps its Latin letters: the
        // sink has a symbol font for them).
        std::vector<std::string> raw(1);
        for (char ch : utf8) {
            if (ch == '\n')
                raw.emplace_back();
            else
                raw.back() += ch;
        }
        double lineBase = firstBaseline(l.extent, style.anchor);
        for (size_t k = 0; k < l.lines.size() && k < raw.size(); ++k, lineBase += l.extent.lineAdvance) {
            const double px = lineStart(l.widths[k], horizontal) + 0.5 * horizontal * l.widths[k];
            if (!raw[k].empty())
                sink->text(x + px * c + lineBase * sn, y - px * sn + lineBase * c, raw[k], style, horizontal);
        }
        return;
    }
    Atlas &atlas = currentContextStore().slot<Atlas>("text/" + std::to_string(static_cast<int>(style.font)) + "/" +
                                                     std::to_string(l.atlasPixels));
    if (!atlas.ready)
        atlas.init(style.font, l.atlasPixels);

    // Rasterise what is missing first: that binds other textures.
    for (const auto &line : l.lines)
        for (char32_t c : line)
            atlas.glyph(gl_, c);

    const GLfloat color[4] = {style.color.r, style.color.g, style.color.b, style.alpha};
    gl_.glEnable(GL_TEXTURE_2D);
    gl_.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    gl_.glColor4fv(color);
    gl_.glPushMatrix();
    gl_.glTranslated(x, y, 0.0);
    if (style.angle != 0.0)
        gl_.glRotated(-style.angle, 0.0, 0.0, 1.0);
    const double s = l.scale;
    const int horizontal = horizontalPart(style.anchor);
    double baseline = firstBaseline(l.extent, style.anchor);
    for (size_t page = 0; page < atlas.pages.size(); ++page) {
        gl_.glBindTexture(GL_TEXTURE_2D, atlas.pages[page]);
        gl_.glBegin(GL_QUADS);
        double lineBase = baseline;
        for (size_t k = 0; k < l.lines.size(); ++k, lineBase += l.extent.lineAdvance) {
            // Whole pixels for unrotated text keep the glyphs crisp.
            double pen = lineStart(l.widths[k], horizontal);
            double yBase = lineBase;
            if (style.angle == 0.0) {
                pen = std::round(pen + x) - x;
                yBase = std::round(lineBase + y) - y;
            }
            for (char32_t c : l.lines[k]) {
                const Glyph &g = atlas.glyph(gl_, c);
                if (g.w > 0 && g.page == page) {
                    const double gx = pen + g.left * s, gy = yBase + g.top * s;
                    const double gw = g.w * s, gh = g.h * s;
                    gl_.glTexCoord2f(g.u0, g.v0);
                    gl_.glVertex2d(gx, gy);
                    gl_.glTexCoord2f(g.u1, g.v0);
                    gl_.glVertex2d(gx + gw, gy);
                    gl_.glTexCoord2f(g.u1, g.v1);
                    gl_.glVertex2d(gx + gw, gy + gh);
                    gl_.glTexCoord2f(g.u0, g.v1);
                    gl_.glVertex2d(gx, gy + gh);
                }
                pen += g.advance * s;
            }
        }
        gl_.glEnd();
    }
    gl_.glPopMatrix();
    gl_.glBindTexture(GL_TEXTURE_2D, 0);
    gl_.glDisable(GL_TEXTURE_2D);
}

} // namespace vx
