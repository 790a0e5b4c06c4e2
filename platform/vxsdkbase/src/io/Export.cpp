#include "io/Export.h"

#include "core/Messages.h"
#include "core/Status.h"
#include "io/IoState.h"
#include "io/Movie.h"
#include "io/VectorExport.h"
#include "model/FrameStyle.h"
#include "render/Offscreen.h"
#include "render/PageDraw.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace vx {

struct ExportState {
    bool recording = false;
    ExportSettings sequence;
    int frames = 0;
    std::unique_ptr<MovieWriter> movie; // while a movie is recorded
    QImage bitmap;                      // indexed, 256 colours
};

namespace {

namespace fs = std::filesystem;

constexpr int kMaxWidth = 32766;
constexpr int kMaxFactor = 16;

ExportState &state()
{
    auto &s = ioState().exportState;
    if (!s)
        s = std::make_shared<ExportState>();
    return *s;
}

std::string lower(std::string s)
{
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

const char *qtFormat(ExportFormat_e format)
{
    switch (format) {
    case ExportFormat_PNG:
        return "png";
    case ExportFormat_BMP:
        return "bmp";
    case ExportFormat_JPEG:
        return "jpeg";
    case ExportFormat_TIFF:
        return "tiff";
    default:
        return nullptr;
    }
}

bool isPostScript(ExportFormat_e format)
{
    return format == ExportFormat_EPS || format == ExportFormat_PostScript;
}

std::string notSupported(ExportFormat_e format)
{
    return std::string(formatName(format)) + ": format not supported by this engine.";
}

// The file written through a temporary file in its folder, renamed into
// place only when everything was written.
bool writeRaster(QImage image, const ExportSettings &s, const std::string &fileName, std::string &error)
{
    const char *format = qtFormat(s.format);
    if (!QImageWriter::supportedImageFormats().contains(format)) {
        error = std::string("Writing ") + formatName(s.format) +
                " files is not available: Qt's image plug-in for the format is missing.";
        return false;
    }
    if (s.to256Colors && s.format != ExportFormat_JPEG)
        image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly)) {
        error = "Cannot write " + fileName + ": " + file.errorString().toStdString();
        return false;
    }
    QImageWriter writer(&file, format);
    if (s.format == ExportFormat_JPEG)
        writer.setQuality(std::max(1, std::min(100, s.quality)));
    if (!writer.write(image)) {
        error = "Cannot write " + fileName + ": " + writer.errorString().toStdString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = "Cannot write " + fileName + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

// The picture as a PostScript (or encapsulated PostScript) image, one inch
// of paper to 72 points.
bool writePostScript(const QImage &image, double pixelsPerInch, const ExportSettings &s, std::string &error)
{
    const int w = image.width(), h = image.height();
    const double points = 72.0 / (pixelsPerInch > 0.0 ? pixelsPerInch : 72.0);
    const int bw = static_cast<int>(std::ceil(w * points)), bh = static_cast<int>(std::ceil(h * points));
    QByteArray out;
    out.reserve(w * h * 6 + 1024);
    auto add = [&out](const std::string &line) { out.append(line.c_str(), static_cast<int>(line.size())); };
    const bool eps = s.format == ExportFormat_EPS;
    add(eps ? "%!PS-Adobe-3.0 EPSF-3.0\n" : "%!PS-Adobe-3.0\n");
    add("%%BoundingBox: 0 0 " + std::to_string(bw) + " " + std::to_string(bh) + "\n");
    add("%%Creator: Vantrex ZQ\n");
    if (!eps)
        add("%%Pages: 1\n");
    add("%%EndComments\n");
    if (!eps)
        add("%%Page: 1 1\n");
    add("gsave\n");
    char line[160];
    std::snprintf(line, sizeof line, "%.4f %.4f scale\n", w * points, h * points);
    add(line);
    add("/row " + std::to_string(w * 3) + " string def\n");
    add(std::to_string(w) + " " + std::to_string(h) + " 8 [" + std::to_string(w) + " 0 0 -" + std::to_string(h) +
        " 0 " + std::to_string(h) + "]\n");
    add("{currentfile row readhexstring pop} false 3 colorimage\n");
    static const char hex[] = "0123456789abcdef";
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto *px = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        int column = 0;
        for (int x = 0; x < w; ++x) {
            for (int c : {qRed(px[x]), qGreen(px[x]), qBlue(px[x])}) {
                out.append(hex[c >> 4]);
                out.append(hex[c & 15]);
            }
            if (++column == 12) {
                out.append('\n');
                column = 0;
            }
        }
        if (column)
            out.append('\n');
    }
    add("grestore\n");
    if (!eps)
        add("showpage\n");
    add("%%EOF\n");
    QSaveFile file(QString::fromStdString(s.fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        error = "Cannot write " + s.fileName + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

bool checkFileName(const std::string &fileName, std::string &error)
{
    if (fileName.empty()) {
        error = "No file name is set for the export (\"ExportFName\").";
        return false;
    }
    const fs::path folder = fs::absolute(fs::path(fileName)).parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = "The folder of " + fileName + " does not exist.";
        return false;
    }
    return true;
}

int factorOf(const ExportSettings &s)
{
    return s.superSample ? std::max(1, std::min(kMaxFactor, s.superSampleFactor)) : 1;
}

bool writePicture(const ExportSettings &s, const std::string &fileName, std::string &error)
{
    if (isPostScript(s.format) && s.printRenderType == PrintRenderType_Vector)
        return writeVectorPicture(s.region, s.format, fileName, error);
    BusyScope busy;
    QImage image;
    double ppi = 0.0;
    if (!renderRegion(s.region, std::min(s.width, kMaxWidth), factorOf(s), image, error, &ppi))
        return false;
    if (isPostScript(s.format)) {
        ExportSettings named = s;
        named.fileName = fileName;
        return writePostScript(image, ppi, named, error);
    }
    return writeRaster(image, s, fileName, error);
}

} // namespace

ExportSettings exportSettings()
{
    ExportSettings s;
    s.format = static_cast<ExportFormat_e>(static_cast<int>(globalNumber("ExportSetup/ExportFormat", ExportFormat_PNG)));
    s.region = static_cast<ExportRegion_e>(static_cast<int>(globalNumber("ExportSetup/ExportRegion", 0)));
    s.width = static_cast<int>(globalNumber("ExportSetup/ImageWidth", 1024));
    s.superSample = globalNumber("ExportSetup/UseSuperSampleAntiAliasing", 0) != 0.0;
    s.superSampleFactor = static_cast<int>(globalNumber("ExportSetup/SuperSampleFactor", 3));
    s.to256Colors = globalNumber("ExportSetup/ConvertTo256Colors", 0) != 0.0;
    s.quality = static_cast<int>(globalNumber("ExportSetup/Quality", 75));
    s.printRenderType = static_cast<int>(globalNumber("ExportSetup/PrintRenderType", PrintRenderType_Image));
    s.framesPerSecond = globalNumber("ExportSetup/AnimationSpeed", 10.0);
    s.fileName = globalText("ExportSetup/ExportFName");
    return s;
}

const char *formatName(ExportFormat_e format)
{
    switch (format) {
    case ExportFormat_RasterMetafile:
        return "Raster metafile";
    case ExportFormat_TIFF:
        return "TIFF";
    case ExportFormat_SGI:
        return "SGI";
    case ExportFormat_SunRaster:
        return "Sun raster";
    case ExportFormat_XWindows:
        return "X Windows";
    case ExportFormat_HPGL:
        return "HP-GL";
    case ExportFormat_HPGL2:
        return "HP-GL/2";
    case ExportFormat_PostScript:
        return "PostScript";
    case ExportFormat_EPS:
        return "EPS";
    case ExportFormat_WMF:
        return "WMF";
    case ExportFormat_BMP:
        return "BMP";
    case ExportFormat_PNG:
        return "PNG";
    case ExportFormat_AVI:
        return "AVI";
    case ExportFormat_JPEG:
        return "JPEG";
    case ExportFormat_Flash:
        return "Flash";
    case ExportFormat_X3D:
        return "X3D";
    case ExportFormat_ViewerPackage:
        return "Viewer package";
    case ExportFormat_FlashVideo:
        return "Flash video";
    case ExportFormat_MPEG4:
        return "MPEG-4";
    case ExportFormat_WMV:
        return "WMV";
    default:
        return "Unknown format";
    }
}

bool isRasterFormat(ExportFormat_e format)
{
    return qtFormat(format) != nullptr;
}

bool isSequencedFormat(ExportFormat_e format)
{
    return isRasterFormat(format);
}

bool isMovieFormat(ExportFormat_e format)
{
    return format == ExportFormat_AVI || format == ExportFormat_MPEG4 || format == ExportFormat_WMV ||
           format == ExportFormat_Flash || format == ExportFormat_FlashVideo ||
           format == ExportFormat_RasterMetafile;
}

std::string formatExtensions(ExportFormat_e format)
{
    switch (format) {
    case ExportFormat_RasterMetafile:
        return ".rm";
    case ExportFormat_TIFF:
        return ".tif\n.tiff";
    case ExportFormat_SGI:
        return ".sgi\n.rgb";
    case ExportFormat_SunRaster:
        return ".ras";
    case ExportFormat_XWindows:
        return ".xwd";
    case ExportFormat_HPGL:
    case ExportFormat_HPGL2:
        return ".plt";
    case ExportFormat_PostScript:
        return ".ps";
    case ExportFormat_EPS:
        return ".eps";
    case ExportFormat_WMF:
        return ".wmf";
    case ExportFormat_BMP:
        return ".bmp";
    case ExportFormat_PNG:
        return ".png";
    case ExportFormat_AVI:
        return ".avi";
    case ExportFormat_JPEG:
        return ".jpg\n.jpeg";
    case ExportFormat_Flash:
        return ".swf";
    case ExportFormat_X3D:
        return ".x3d";
    case ExportFormat_FlashVideo:
        return ".flv";
    case ExportFormat_MPEG4:
        return ".mp4";
    case ExportFormat_WMV:
        return ".wmv";
    default:
        return "";
    }
}

std::string sequenceFileName(const std::string &fileName, int number, ExportFormat_e format)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "_%06d", number);
    const std::vector<std::string> extensions = splitLines(formatExtensions(format));
    const fs::path path(fileName);
    const std::string extension = path.extension().string();
    for (const std::string &e : extensions)
        if (!extension.empty() && lower(e) == lower(extension))
            return (path.parent_path() / path.stem()).string() + digits + extension;
    return fileName + digits + extensions.front();
}

bool renderRegion(ExportRegion_e region, int width, int factor, QImage &out, std::string &error,
                  double *pixelsPerInch)
{
    PictureSpec spec;
    if (!regionPicture(region, width, spec, error))
        return false;
    factor = std::max(1, std::min(kMaxFactor, factor));
    PictureSpec big = spec;
    big.width = spec.width * factor;
    big.height = spec.height * factor;
    big.scale = spec.scale * factor;
    big.originX = spec.originX * factor;
    big.originY = spec.originY * factor;
    QImage image;
    const PictureDraw draw = [big](OpenGLInterface &gl, int, int) { return drawPicture(gl, big); };
    if (!renderOffscreen(big.width, big.height, region, draw, image, error))
        return false;
    if (factor > 1)
        image = image.scaled(spec.width, spec.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull()) {
        error = "There is not enough memory for the picture.";
        return false;
    }
    out = image;
    if (pixelsPerInch)
        *pixelsPerInch = spec.scale;
    return true;
}

bool exportPicture(std::string &error)
{
    const ExportSettings s = exportSettings();
    if (MovieWriter::writes(s.format)) {
        error = std::string(formatName(s.format)) +
                ": a movie is recorded frame by frame (VexUtilExportStart, VexUtilExportNextFrame, "
                "VexUtilExportFinish), not exported as one picture.";
        return false;
    }
    if (!isRasterFormat(s.format) && !isPostScript(s.format)) {
        error = notSupported(s.format);
        return false;
    }
    if (!checkFileName(s.fileName, error))
        return false;
    return writePicture(s, s.fileName, error);
}

bool exportStart(std::string &error)
{
    return exportStart(exportSettings(), error);
}

bool exportStart(const ExportSettings &s, std::string &error)
{
    ExportState &st = state();
    if (st.recording) {
        error = "An export is being recorded already.";
        return false;
    }
    if (isMovieFormat(s.format) && !MovieWriter::writes(s.format)) {
        error = std::string(formatName(s.format)) +
                ": movies of this format cannot be written on Linux; record an AVI or MPEG-4 movie, or a "
                "numbered sequence of images (PNG, BMP, JPEG or TIFF), instead.";
        return false;
    }
    if (!isSequencedFormat(s.format) && !MovieWriter::writes(s.format)) {
        error = notSupported(s.format);
        return false;
    }
    if (!checkFileName(s.fileName, error))
        return false;
    st.sequence = s;
    st.frames = 0;
    st.movie.reset();
    if (MovieWriter::writes(s.format))
        st.movie = std::make_unique<MovieWriter>(s.fileName, s.format, s.framesPerSecond);
    st.recording = true;
    return true;
}

bool exportNextFrame(std::string &error)
{
    ExportState &st = state();
    if (!st.recording) {
        error = "No export is being recorded.";
        return false;
    }
    const ExportSettings s = st.sequence;
    if (st.movie) {
        BusyScope busy;
        QImage image;
        if (!renderRegion(s.region, std::min(s.width, kMaxWidth), factorOf(s), image, error))
            return false;
        // The drawing may have ended the recording (a cancel from a callback).
        ExportState &now = state();
        if (!now.recording || !now.movie) {
            error = "The export was cancelled.";
            return false;
        }
        if (!now.movie->addFrame(image, error))
            return false;
        ++now.frames;
        return true;
    }
    const std::string name = sequenceFileName(s.fileName, st.frames + 1, s.format);
    if (!writePicture(s, name, error))
        return false;
    ++state().frames;
    return true;
}

bool exportFinish(std::string &error)
{
    ExportState &st = state();
    if (!st.recording) {
        error = "No export is being recorded.";
        return false;
    }
    st.recording = false;
    std::unique_ptr<MovieWriter> movie = std::move(st.movie);
    return !movie || movie->finish(error);
}

void exportCancel()
{
    ExportState &st = state();
    st.recording = false;
    if (st.movie)
        st.movie->cancel();
    st.movie.reset();
}

bool exportRecording()
{
    return state().recording;
}

int defaultExportWidth(ExportFormat_e, ExportRegion_e region)
{
    double w = 0.0, h = 0.0;
    std::string error;
    if (!regionScreenSize(region, w, h, error))
        return std::max(4, std::min(kMaxWidth, static_cast<int>(globalNumber("ExportSetup/ImageWidth", 1024))));
    return std::max(4, std::min(kMaxWidth, static_cast<int>(std::lround(w))));
}

void exportImageSize(ExportRegion_e region, ExportFormat_e format, int &width, int &height)
{
    if (width <= 0)
        width = defaultExportWidth(format, region);
    double w = 0.0, h = 0.0;
    std::string error;
    if (!regionScreenSize(region, w, h, error) || !(w > 0.0))
        w = 4.0, h = 3.0;
    height = std::max(1, static_cast<int>(std::lround(width * h / w)));
}

bool bitmapCreate(int width, ExportRegion_e region, std::string &error)
{
    bitmapDestroy();
    QImage image;
    if (!renderRegion(region, std::min(width, kMaxWidth), 1, image, error))
        return false;
    image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (image.isNull()) {
        error = "There is not enough memory for the bitmap.";
        return false;
    }
    state().bitmap = image;
    return true;
}

void bitmapDestroy()
{
    state().bitmap = QImage();
}

bool bitmapSize(int &width, int &height)
{
    const QImage &b = state().bitmap;
    if (b.isNull())
        return false;
    width = b.width();
    height = b.height();
    return true;
}

bool bitmapColorTable(unsigned char *red, unsigned char *green, unsigned char *blue)
{
    const QImage &b = state().bitmap;
    if (b.isNull())
        return false;
    const QVector<QRgb> table = b.colorTable();
    for (int k = 0; k < 256; ++k) {
        const QRgb c = k < table.size() ? table[k] : qRgb(0, 0, 0);
        if (red)
            red[k] = static_cast<unsigned char>(qRed(c));
        if (green)
            green[k] = static_cast<unsigned char>(qGreen(c));
        if (blue)
            blue[k] = static_cast<unsigned char>(qBlue(c));
    }
    return true;
}

bool bitmapScanLine(int row, unsigned char *indices, std::string &error)
{
    const QImage &b = state().bitmap;
    if (b.isNull()) {
        error = "There is no bitmap.";
        return false;
    }
    if (!indices || row < 1 || row > b.height()) {
        error = "Row " + std::to_string(row) + " is not a row of the bitmap (1 to " + std::to_string(b.height()) + ").";
        return false;
    }
    const uchar *line = b.constScanLine(row - 1);
    std::copy(line, line + b.width(), indices);
    return true;
}

bool copyToClipboard(std::string &error)
{
    if (!ensureGuiApplication(error))
        return false;
    BusyScope busy;
    QImage image;
    if (!renderRegion(ExportRegion_CurrentFrame, 0, 1, image, error))
        return false;
    QGuiApplication::clipboard()->setImage(image);
    return true;
}

} // namespace vx
