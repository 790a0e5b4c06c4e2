// Draws the library's icons and cursor images into a folder:
//   drawresources <resources folder>
// writes icons/*.svg and cursors/*.png (24 x 24 RGBA). Run it again after a
// change and commit the files.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

// ---- icons -------------------------------------------------------------------

const char* const kInk = "#2f3b4c";
const char* const kBlue = "#2d6fb7";
const char* const kGreen = "#3a9a48";
const char* const kRed = "#c8413b";

std::string svg(int size, const std::string& body)
{
    const std::string s = std::to_string(size);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s +
           "\" height=\"" + s + "\" viewBox=\"0 0 " + s + " " + s + "\">\n" + body + "</svg>\n";
}

std::string line(double x1, double y1, double x2, double y2, const char* color, double width = 2.0)
{
    char text[256];
    std::snprintf(text, sizeof(text),
                  "  <line x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\" stroke=\"%s\" stroke-width=\"%g\" "
                  "stroke-linecap=\"round\"/>\n",
                  x1, y1, x2, y2, color, width);
    return text;
}

std::string path(const std::string& d, const char* fill, const char* stroke = "none", double width = 0.0)
{
    char text[512];
    std::snprintf(text, sizeof(text), "  <path d=\"%s\" fill=\"%s\" stroke=\"%s\" stroke-width=\"%g\" "
                                      "stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n",
                  d.c_str(), fill, stroke, width);
    return text;
}

std::string rect(double x, double y, double w, double h, const char* fill, const char* stroke = "none",
                 double width = 0.0)
{
    char text[256];
    std::snprintf(text, sizeof(text),
                  "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"%s\" stroke=\"%s\" "
                  "stroke-width=\"%g\"/>\n",
                  x, y, w, h, fill, stroke, width);
    return text;
}

std::string circle(double cx, double cy, double r, const char* fill, const char* stroke = "none", double width = 0.0)
{
    char text[256];
    std::snprintf(text, sizeof(text),
                  "  <circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"%s\" stroke=\"%s\" stroke-width=\"%g\"/>\n", cx, cy,
                  r, fill, stroke, width);
    return text;
}

std::string text(double x, double y, double size, const char* color, const std::string& content)
{
    char buffer[256];
    std::snprintf(buffer, sizeof(buffer),
                  "  <text x=\"%g\" y=\"%g\" font-family=\"sans-serif\" font-size=\"%g\" font-weight=\"bold\" "
                  "fill=\"%s\" text-anchor=\"middle\">%s</text>\n",
                  x, y, size, color, content.c_str());
    return buffer;
}

std::string plusSign(double cx, double cy, double half, const char* color, double width = 2.5)
{
    return line(cx - half, cy, cx + half, cy, color, width) + line(cx, cy - half, cx, cy + half, color, width);
}

std::string minusSign(double cx, double cy, double half, const char* color, double width = 2.5)
{
    return line(cx - half, cy, cx + half, cy, color, width);
}

std::string crossSign(double cx, double cy, double half, const char* color, double width = 2.5)
{
    return line(cx - half, cy - half, cx + half, cy + half, color, width) +
           line(cx - half, cy + half, cx + half, cy - half, color, width);
}

std::string triangleRight(double x, double y, double w, double h, const char* color)
{
    char d[128];
    std::snprintf(d, sizeof(d), "M%g %gL%g %gL%g %gZ", x, y, x + w, y + h / 2, x, y + h);
    return path(d, color);
}

std::string triangleLeft(double x, double y, double w, double h, const char* color)
{
    char d[128];
    std::snprintf(d, sizeof(d), "M%g %gL%g %gL%g %gZ", x + w, y, x, y + h / 2, x + w, y + h);
    return path(d, color);
}

std::string arrow(double x1, double y1, double x2, double y2, const char* color)
{
    const double angle = std::atan2(y2 - y1, x2 - x1);
    const double head = 4.5;
    char d[160];
    std::snprintf(d, sizeof(d), "M%g %gL%g %gL%g %gZ", x2, y2, x2 - head * std::cos(angle - 0.5),
                  y2 - head * std::sin(angle - 0.5), x2 - head * std::cos(angle + 0.5),
                  y2 - head * std::sin(angle + 0.5));
    return line(x1, y1, x2 - 2.0 * std::cos(angle), y2 - 2.0 * std::sin(angle), color, 2.0) + path(d, color);
}

std::string gradientBar(const std::string& id)
{
    return "  <defs><linearGradient id=\"" + id +
           "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" stop-color=\"#2d3fb7\"/>"
           "<stop offset=\"0.5\" stop-color=\"#3ab35a\"/><stop offset=\"1\" stop-color=\"#d33b2f\"/>"
           "</linearGradient></defs>\n" +
           rect(2, 6, 20, 8, ("url(#" + id + ")").c_str(), kInk, 1.0);
}

std::string diamond(double size, const char* fill)
{
    const double c = size / 2.0;
    char d[128];
    std::snprintf(d, sizeof(d), "M%g 2L%g %gL%g %gL2 %gZ", c, size - 2, c, c, size - 2, c);
    return path(d, fill, kInk, 1.0);
}

std::string contourLines()
{
    return path("M3 18C7 10 11 16 15 8S21 6 21 6", "none", kBlue, 2.0) +
           path("M3 13C6 8 9 11 12 6", "none", kGreen, 2.0);
}

std::string axes(bool x, bool y, bool z)
{
    std::string body;
    if (x)
        body += arrow(5, 19, 21, 19, kRed);
    if (y)
        body += z && !x ? arrow(5, 19, 21, 19, kGreen) : arrow(5, 19, 5, 3, kGreen);
    if (z)
        body += (x && y) ? arrow(5, 19, 15, 9, kBlue) : arrow(5, 19, 5, 3, kBlue);
    return body;
}

std::map<std::string, std::string> icons()
{
    std::map<std::string, std::string> all;
    all["combine"] = svg(24, rect(3, 3, 10, 10, "#cfe0f3", kBlue, 1.5) + rect(11, 11, 10, 10, "#d6efd9", kGreen, 1.5));
    all["vcr-first"] = svg(24, rect(4, 5, 2.5, 14, kInk) + triangleLeft(7, 5, 7, 14, kInk) + triangleLeft(13, 5, 7, 14, kInk));
    all["vcr-previous"] = svg(24, rect(5, 5, 2.5, 14, kInk) + triangleLeft(8, 5, 11, 14, kInk));
    all["vcr-play"] = svg(24, triangleRight(6, 4, 13, 16, kGreen));
    all["vcr-pause"] = svg(24, rect(6, 5, 4, 14, kInk) + rect(14, 5, 4, 14, kInk));
    all["vcr-next"] = svg(24, triangleRight(5, 5, 11, 14, kInk) + rect(16.5, 5, 2.5, 14, kInk));
    all["vcr-last"] = svg(24, triangleRight(4, 5, 7, 14, kInk) + triangleRight(10, 5, 7, 14, kInk) + rect(17.5, 5, 2.5, 14, kInk));
    all["vcr-export"] = svg(24, rect(3, 8, 14, 13, "#e8eef6", kInk, 1.5) + arrow(10, 14, 21, 3, kBlue));
    all["icon-control-point-add-18x18"] = svg(18, circle(9, 9, 7, "#d6efd9", kGreen, 1.5) + plusSign(9, 9, 4, kGreen, 2));
    all["icon-control-point-remove-18x18"] = svg(18, circle(9, 9, 7, "#f5d5d3", kRed, 1.5) + minusSign(9, 9, 4, kRed, 2));
    all["icon-distribution"] = svg(24, rect(3, 14, 3, 7, kBlue) + rect(7, 9, 3, 12, kBlue) + rect(11, 4, 3, 17, kBlue) +
                                           rect(15, 10, 3, 11, kBlue) + rect(19, 16, 2.5, 5, kBlue));
    all["addcontour"] = svg(24, contourLines() + plusSign(18, 17, 4, kGreen));
    all["addNewContours"] = svg(24, contourLines() + plusSign(17, 17, 3.5, kGreen) + plusSign(10, 20, 2.5, kGreen, 2));
    all["delcontour"] = svg(24, contourLines() + crossSign(18, 17, 3.5, kRed));
    all["plus"] = svg(24, plusSign(12, 12, 7, kGreen, 3));
    all["minus"] = svg(24, minusSign(12, 12, 7, kRed, 3));
    all["add"] = svg(24, triangleRight(4, 6, 9, 12, kGreen) + plusSign(18, 12, 4, kGreen));
    all["add-all"] = svg(24, triangleRight(2, 6, 7, 12, kGreen) + triangleRight(8, 6, 7, 12, kGreen) + plusSign(19, 12, 3.5, kGreen));
    all["remove"] = svg(24, triangleLeft(11, 6, 9, 12, kRed) + minusSign(6, 12, 3.5, kRed));
    all["delete"] = svg(24, rect(6, 7, 12, 14, "#f5d5d3", kRed, 1.5) + line(4, 6, 20, 6, kRed) + line(10, 4, 14, 4, kRed) +
                                line(10, 10, 10, 18, kRed, 1.5) + line(14, 10, 14, 18, kRed, 1.5));
    all["clear"] = svg(24, path("M5 15L13 7L19 13L13 19H9Z", "#f0c9c6", kRed, 1.5) + line(9, 19, 20, 19, kInk, 1.5));
    all["multi_color"] = svg(24, circle(9, 9, 5, "#d33b2f") + circle(15, 9, 5, "#3ab35a") + circle(12, 15, 5, "#2d3fb7"));
    all["ThreePoints"] = svg(24, circle(5, 17, 2.5, kInk) + circle(12, 7, 2.5, kInk) + circle(19, 15, 2.5, kInk) +
                                     path("M5 17L12 7L19 15", "none", kBlue, 1.2));
    all["icon-gradient-plain-01"] = svg(24, gradientBar("plain"));
    all["icon-gradient-arrow-01"] = svg(24, gradientBar("arrow1") + arrow(4, 19, 20, 19, kInk));
    all["icon-gradient-arrow-02"] = svg(24, gradientBar("arrow2") + arrow(20, 19, 4, 19, kInk));
    all["up"] = svg(24, arrow(12, 20, 12, 4, kInk));
    all["down"] = svg(24, arrow(12, 4, 12, 20, kInk));
    all["left"] = svg(24, arrow(20, 12, 4, 12, kInk));
    all["right"] = svg(24, arrow(4, 12, 20, 12, kInk));
    all["orientation-xyz"] = svg(24, axes(true, true, true));
    all["orientation-xy"] = svg(24, axes(true, true, false));
    all["orientation-xz"] = svg(24, axes(true, false, true));
    all["orientation-yz"] = svg(24, axes(false, true, true));
    all["filter"] = svg(24, path("M3 4H21L14 12V20L10 18V12Z", "#cfe0f3", kBlue, 1.5));
    all["latex"] = svg(24, text(12, 16, 10, kInk, "TeX"));
    all["latex_regenerate"] = svg(24, text(10, 14, 8, kInk, "TeX") + path("M16 19A6 6 0 1 1 20 13", "none", kGreen, 1.8) +
                                          path("M20 9L21 14L16.5 12.5Z", kGreen));
    all["diamond-grey-23x23"] = svg(23, diamond(23, "#a7adb5"));
    all["diamond-blue-23x23"] = svg(23, diamond(23, kBlue));
    all["settings"] = svg(24, circle(12, 12, 7, "none", kInk, 3.5) + circle(12, 12, 2.5, kInk) +
                                  line(12, 2, 12, 5, kInk, 3) + line(12, 19, 12, 22, kInk, 3) + line(2, 12, 5, 12, kInk, 3) +
                                  line(19, 12, 22, 12, kInk, 3));
    all["DeltaProbe"] = svg(24, path("M12 3L21 20H3Z", "none", kInk, 2.0) + line(12, 12, 20, 4, kRed, 1.5) +
                                    circle(12, 12, 2, kRed));
    return all;
}

// ---- cursors -------------------------------------------------------------------

bool saveCursor(const QString& path, const std::function<void(QPainter&)>& draw)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Black strokes with a white outline, visible on any background.
void outlined(QPainter& p, const QPainterPath& shape, double width = 1.6)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
}

QPainterPath arrowHead(QPointF tip, double angle)
{
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - 4.0 * std::cos(angle - 0.6), tip.y() - 4.0 * std::sin(angle - 0.6));
    head.moveTo(tip);
    head.lineTo(tip.x() - 4.0 * std::cos(angle + 0.6), tip.y() - 4.0 * std::sin(angle + 0.6));
    return head;
}

void magnifier(QPainter& p, bool plus)
{
    QPainterPath shape;
    shape.addEllipse(QPointF(7.5, 7.5), 5.5, 5.5);
    shape.moveTo(11.5, 11.5);
    shape.lineTo(20.5, 20.5);
    shape.moveTo(5, 7.5);
    shape.lineTo(10, 7.5);
    if (plus) {
        shape.moveTo(7.5, 5);
        shape.lineTo(7.5, 10);
    }
    outlined(p, shape);
}

bool drawCursors(const QString& folder)
{
    bool ok = true;
    ok &= saveCursor(folder + "/cross.png", [](QPainter& p) {
        QPainterPath shape;
        shape.moveTo(12, 2);
        shape.lineTo(12, 9);
        shape.moveTo(12, 15);
        shape.lineTo(12, 22);
        shape.moveTo(2, 12);
        shape.lineTo(9, 12);
        shape.moveTo(15, 12);
        shape.lineTo(22, 12);
        outlined(p, shape);
    });
    ok &= saveCursor(folder + "/zoom-in.png", [](QPainter& p) { magnifier(p, true); });
    ok &= saveCursor(folder + "/zoom-out.png", [](QPainter& p) { magnifier(p, false); });
    ok &= saveCursor(folder + "/rotate.png", [](QPainter& p) {
        QPainterPath shape;
        shape.arcMoveTo(QRectF(3, 3, 14, 14), 30);
        shape.arcTo(QRectF(3, 3, 14, 14), 30, 300);
        const double angle = 300.0 * 3.14159265358979 / 180.0 + 3.14159265358979 / 2.0;
        shape.addPath(arrowHead(shape.currentPosition(), -angle));
        outlined(p, shape);
    });
    ok &= saveCursor(folder + "/translate.png", [](QPainter& p) {
        QPainterPath shape;
        shape.moveTo(10, 2);
        shape.lineTo(10, 18);
        shape.moveTo(2, 10);
        shape.lineTo(18, 10);
        shape.addPath(arrowHead(QPointF(10, 2), -3.14159265358979 / 2));
        shape.addPath(arrowHead(QPointF(10, 18), 3.14159265358979 / 2));
        shape.addPath(arrowHead(QPointF(2, 10), 3.14159265358979));
        shape.addPath(arrowHead(QPointF(18, 10), 0));
        outlined(p, shape);
    });
    ok &= saveCursor(folder + "/adjustor.png", [](QPainter& p) {
        QPainterPath pointer;
        pointer.moveTo(1, 1);
        pointer.lineTo(1, 15);
        pointer.lineTo(5, 11);
        pointer.lineTo(8, 17);
        pointer.lineTo(10, 16);
        pointer.lineTo(7, 10);
        pointer.lineTo(12, 10);
        pointer.closeSubpath();
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(Qt::black);
        p.drawPath(pointer);
        QPainterPath handle;
        handle.addRect(QRectF(15, 15, 6, 6));
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::white);
        p.drawPath(handle);
    });
    ok &= saveCursor(folder + "/lightsource.png", [](QPainter& p) {
        QPainterPath shape;
        shape.addEllipse(QPointF(12, 12), 4.5, 4.5);
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159265358979 / 4.0;
            shape.moveTo(12 + 7 * std::cos(a), 12 + 7 * std::sin(a));
            shape.lineTo(12 + 10 * std::cos(a), 12 + 10 * std::sin(a));
        }
        p.setBrush(QColor(255, 220, 80));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 12), 4.5, 4.5);
        outlined(p, shape, 1.4);
    });
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawresources <resources folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(root + "/icons");
    QDir().mkpath(root + "/cursors");
    bool ok = true;
    for (const auto& icon : icons()) {
        QFile file(root + "/icons/" + QString::fromStdString(icon.first) + ".svg");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            ok = false;
            continue;
        }
        file.write(icon.second.data(), static_cast<qint64>(icon.second.size()));
    }
    ok &= drawCursors(root + "/cursors");
    return ok ? 0 : 1;
}
