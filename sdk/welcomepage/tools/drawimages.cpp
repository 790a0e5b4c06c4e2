// Draws the welcome page's images into a folder:
//   drawimages <resources folder>
// writes images/*.png (the library's own) and application/*.png (the images
// the program supplies at the root of its resources). Run it again after a
// change and commit the PNGs.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

bool save(const QString& path, int w, int h, const std::function<void(QPainter&)>& draw)
{
    QImage image(w, h, QImage::Format_ARGB32);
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

void roundedTile(QPainter& p, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(0.5, 0.5, 24, 24), 5, 5);
}

void closeButton(QPainter& p)
{
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.setBrush(QColor(10, 25, 45, 150));
    p.drawEllipse(QPointF(16.5, 16.5), 11, 11);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(21, 21));
    p.drawLine(QPointF(21, 12), QPointF(12, 21));
}

void documentIcon(QPainter& p)
{
    QPainterPath page;
    page.moveTo(2.5, 0.5);
    page.lineTo(10.5, 0.5);
    page.lineTo(13.5, 3.5);
    page.lineTo(13.5, 15.5);
    page.lineTo(2.5, 15.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(10.5, 0.5), QPointF(10.5, 3.5));
    p.drawLine(QPointF(10.5, 3.5), QPointF(13.5, 3.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(0, 7, 12, 5));
    p.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(2 + 3.5 * i, 9, 1.5, 1.5));
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.drawLine(QPointF(4, 4.5), QPointF(9, 4.5));
    p.drawLine(QPointF(4, 13.5), QPointF(11.5, 13.5));
}

void globeIcon(QPainter& p)
{
    QRadialGradient fill(QPointF(6, 5), 10);
    fill.setColorAt(0, QColor(120, 185, 240));
    fill.setColorAt(1, QColor(30, 90, 170));
    p.setPen(QPen(QColor(20, 60, 120), 1));
    p.setBrush(fill);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 240, 255, 200), 0.8));
    p.drawEllipse(QPointF(8, 8), 3, 7);
    p.drawLine(QPointF(8, 1), QPointF(8, 15));
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
    p.drawLine(QPointF(2.3, 4.5), QPointF(13.7, 4.5));
    p.drawLine(QPointF(2.3, 11.5), QPointF(13.7, 11.5));
}

void letterF(QPainter& p)
{
    roundedTile(p, QColor(59, 89, 152));
    QPainterPath f;
    f.moveTo(11, 24.5);
    f.lineTo(11, 10);
    f.cubicTo(11, 6.5, 13, 5, 16, 5);
    f.lineTo(19, 5);
    f.lineTo(19, 8.5);
    f.lineTo(16.5, 8.5);
    f.cubicTo(15.3, 8.5, 15, 9.2, 15, 10.3);
    f.lineTo(15, 24.5);
    f.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(f);
    p.drawRect(QRectF(8, 11.5, 11, 3.5));
}

void letterIn(QPainter& p)
{
    roundedTile(p, QColor(10, 102, 194));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(7.5, 6.8), 2.1, 2.1);
    p.drawRect(QRectF(5.5, 10, 4, 10));
    p.drawRect(QRectF(11.5, 10, 3.8, 10));
    QPainterPath arch;
    arch.moveTo(15.3, 20);
    arch.lineTo(15.3, 14);
    arch.cubicTo(15.3, 12.5, 16.2, 12.6, 16.8, 12.6);
    arch.cubicTo(17.6, 12.6, 18.2, 13.2, 18.2, 14.3);
    arch.lineTo(18.2, 20);
    arch.lineTo(21.8, 20);
    arch.lineTo(21.8, 13.5);
    arch.cubicTo(21.8, 10.6, 20.2, 9.7, 18.3, 9.7);
    arch.cubicTo(16.6, 9.7, 15.6, 10.6, 15.3, 11.3);
    arch.closeSubpath();
    p.drawPath(arch);
}

void letterT(QPainter& p)
{
    roundedTile(p, QColor(29, 161, 242));
    QPainterPath t;
    t.moveTo(9, 5);
    t.lineTo(12.5, 5);
    t.lineTo(12.5, 9);
    t.lineTo(17.5, 9);
    t.lineTo(17.5, 12.5);
    t.lineTo(12.5, 12.5);
    t.lineTo(12.5, 16.5);
    t.cubicTo(12.5, 18.3, 13.5, 18.8, 15, 18.8);
    t.lineTo(17.5, 18.8);
    t.lineTo(17.5, 22);
    t.lineTo(14.5, 22);
    t.cubicTo(10.7, 22, 9, 20.3, 9, 17);
    t.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(t);
}

void playButton(QPainter& p)
{
    roundedTile(p, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    p.drawRoundedRect(QRectF(1, 5, 23, 15), 5, 5);
    QPainterPath tri;
    tri.moveTo(10, 9);
    tri.lineTo(17, 12.5);
    tri.lineTo(10, 16);
    tri.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(tri);
}

void topBar(QPainter& p)
{
    QLinearGradient g(0, 0, 685, 0);
    g.setColorAt(0, QColor(22, 44, 78));
    g.setColorAt(0.6, QColor(30, 84, 128));
    g.setColorAt(1, QColor(38, 120, 150));
    p.fillRect(QRect(0, 0, 685, 33), g);
    QLinearGradient shine(0, 0, 0, 33);
    shine.setColorAt(0, QColor(255, 255, 255, 40));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    shine.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(QRect(0, 0, 685, 33), shine);
    p.setPen(QPen(QColor(255, 255, 255, 18), 6));
    for (int x = 380; x < 760; x += 22)
        p.drawLine(QPointF(x, -2), QPointF(x - 40, 35));
}

void leftColumn(QPainter& p)
{
    QLinearGradient g(0, 0, 0, 570);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(226, 234, 242));
    p.fillRect(QRect(0, 0, 470, 570), g);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(60, 110, 160, 14 + 4 * i), 1.2));
        QPainterPath wave;
        const double y = 430 + 22 * i;
        wave.moveTo(-10, y + 40);
        wave.cubicTo(120, y - 30, 300, y + 70, 480, y - 10 - 6 * i);
        p.drawPath(wave);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawimages <resources folder>\n");
        return 2;
    }
    QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.mkpath("images") || !root.mkpath("application")) {
        std::fprintf(stderr, "cannot create the image folders\n");
        return 1;
    }
    const QString images = root.filePath("images/");
    const QString application = root.filePath("application/");
    bool ok = true;
    ok &= save(images + "closebutton.png", 33, 33, closeButton);
    ok &= save(images + "pdficon_small.png", 16, 16, documentIcon);
    ok &= save(images + "globe.png", 16, 16, globeIcon);
    ok &= save(images + "facebook.png", 25, 25, letterF);
    ok &= save(images + "linkedin.png", 25, 25, letterIn);
    ok &= save(images + "twitter.png", 25, 25, letterT);
    ok &= save(images + "youtube.png", 25, 25, playButton);
    ok &= save(application + "dashboard_flair.png", 685, 33, topBar);
    ok &= save(application + "dashboard_background.png", 470, 570, leftColumn);
    return ok ? 0 : 1;
}
