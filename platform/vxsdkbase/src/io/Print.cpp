#include "io/Print.h"

#include "core/Api.h"
#include "core/CoreState.h"
#include "core/LifeCycle.h"
#include "core/Messages.h"
#include "core/StateBus.h"
#include "core/Status.h"
#include "io/Export.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "model/Paper.h"
#include "render/Canvas.h"
#include "render/Offscreen.h"
#include "render/PageDraw.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace vx {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxSide = 16384;

std::string &lastPdf()
{
    static std::string name;
    return name;
}

std::string newPrintFileName()
{
    const fs::path folder = temporaryFolder();
    std::error_code ec;
    for (int n = 1; n < 100000; ++n) {
        const fs::path candidate = folder / ("print-" + std::to_string(n) + ".pdf");
        if (!fs::exists(candidate, ec))
            return candidate.string();
    }
    return (folder / "print.pdf").string();
}

void toGrey(QImage &image)
{
    image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int g = (11 * qBlue(line[x]) + 59 * qGreen(line[x]) + 30 * qRed(line[x])) / 100;
            line[x] = qRgb(g, g, g);
        }
    }
}

struct PrintJob {
    VexUniqueID_t pageID = 0;
    double left = 0.0, top = 0.0, width = 0.0, height = 0.0; // frames on the paper, inches
    int pixelsWide = 1;
    bool color = true;
};

bool prepare(PrintJob &job, std::string &error)
{
    Page *page = model().currentPage();
    if (!page) {
        error = "There is no page to print.";
        return false;
    }
    PaperRect box;
    if (!framesBoundingBox(*page, box) || !(box.w > 0.0 && box.h > 0.0)) {
        error = "The page has no frames to print.";
        return false;
    }
    job.left = box.x;
    job.top = box.y;
    job.width = box.w;
    job.height = box.h;
    job.pageID = page->id;
    double dpi = std::max(1.0, globalNumber("PrintSetup/ImageResolution", 150));
    const double largest = std::max(job.width, job.height) * dpi;
    if (largest > kMaxSide)
        dpi *= kMaxSide / largest;
    job.pixelsWide = std::max(1, static_cast<int>(std::lround(job.width * dpi)));
    job.color = static_cast<int>(globalNumber("PrintSetup/Palette", Palette_Color)) != Palette_Monochrome;
    return true;
}

bool writePdf(const PrintJob &job, const std::string &fileName, std::string &error)
{
    if (!ensureGuiApplication(error))
        return false;
    QImage image;
    if (!renderRegion(ExportRegion_AllFrames, job.pixelsWide, 1, image, error))
        return false;
    if (!job.color)
        toGrey(image);
    Page *page = model().findPage(job.pageID);
    if (!page) {
        error = "The page went away while it was printed.";
        return false;
    }
    const PaperSize paper = paperSizeOf(page);
    const bool transparent = pageNumber(*page, "Paper/IsTransparent") != 0.0;
    const Rgb paperColor = basicColor(static_cast<VexColorIndex_t>(pageNumber(*page, "Paper/BackgroundColor", 7)));

    const std::string partial = fileName + ".part" + std::to_string(::getpid());
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(partial));
        printer.setFullPage(true);
        const QPageSize size(QSizeF(std::min(paper.width, paper.height), std::max(paper.width, paper.height)),
                             QPageSize::Inch);
        printer.setPageLayout(QPageLayout(size,
                                          paper.width > paper.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&printer)) {
            error = "Cannot write the print file " + fileName + ".";
            std::error_code ec;
            fs::remove(partial, ec);
            return false;
        }
        const double res = printer.resolution();
        if (!transparent)
            painter.fillRect(QRectF(0, 0, paper.width * res, paper.height * res),
                             QColor::fromRgbF(paperColor.r, paperColor.g, paperColor.b));
        painter.drawImage(QRectF(job.left * res, job.top * res, job.width * res, job.height * res), image);
        painter.end();
    }
    std::error_code ec;
    fs::rename(partial, fileName, ec);
    if (ec) {
        fs::remove(partial, ec);
        error = "Cannot write the print file " + fileName + ".";
        return false;
    }
    lastPdf() = fileName;
    return true;
}

bool printThroughHost(const PrintJob &job, std::string &error)
{
    const HostCallbacks host = coreState().host;
    VexPrinterContext_t printer = nullptr;
    if (host.printerGetContext) {
        try {
            printer = host.printerGetContext.fn(host.printerGetContext.client);
        } catch (...) {
            reportCurrentException("printer-context callback");
            printer = nullptr;
        }
    }
    if (!printer) {
        error = "No printer is available: nothing was printed.";
        return false;
    }
    PictureSpec spec;
    if (!regionPicture(ExportRegion_AllFrames, job.pixelsWide, spec, error))
        return false;
    const PictureDraw draw = [spec](OpenGLInterface &gl, int, int) { return drawPicture(gl, spec); };
    VexImageHandle_t image = 0;
    if (!renderHostImage(spec.width, spec.height, ExportRegion_AllFrames, draw, image, error))
        return false;
    VexBoolean_t printed = FALSE;
    try {
        printed = host.printImage.fn(printer, image, toBoolean(job.color), host.printImage.client);
    } catch (...) {
        reportCurrentException("image-print callback");
        printed = FALSE;
    }
    destroyHostImage(image);
    if (printed != TRUE) {
        error = "The printer did not take the page.";
        return false;
    }
    return true;
}

} // namespace

bool printPage(std::string &error)
{
    lastPdf().clear();
    PrintJob job;
    if (!prepare(job, error))
        return false;
    BusyScope busy;
    if (globalNumber("PrintSetup/SendPrintToFile", 0) != 0.0) {
        std::string name = globalText("PrintSetup/PrintFName");
        if (name.empty())
            name = newPrintFileName();
        return writePdf(job, name, error);
    }
    if (coreState().host.printImage) {
        if (!hostHasOffscreenImages()) {
            error = "The host prints images but makes no off-screen images: nothing was printed.";
            return false;
        }
        return printThroughHost(job, error);
    }
    const std::string name = newPrintFileName();
    if (!writePdf(job, name, error))
        return false;
    setStatusText("Printed to " + name);
    return true;
}

std::string lastPrintFile()
{
    return lastPdf();
}

} // namespace vx
