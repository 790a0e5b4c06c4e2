#include <vxsdkintegrationmanager_qt/Printing.h>

#include "StyleReads.h"

#include <vxsdkintegrationmanager/OffscreenImageInterface.h>
#include <vxsdkintegrationmanager/ScopedExitAction.h>

#include <vxsdkcommon/AppLock.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace vantrex {
namespace sdk {
namespace integration {
namespace {

// The engine's papers by number.
const char* const kPaperNames[] = {"Letter", "Double", "A4", "A3", "Custom1", "Custom2"};
// Their sizes in inches when the engine does not say.
const QSizeF kPaperFallbacks[] = {{8.5, 11.0},               {11.0, 17.0},
                                  {210 / 25.4, 297 / 25.4}, {297 / 25.4, 420 / 25.4},
                                  {8.5, 11.0},              {8.5, 11.0}};

struct QtPaper {
    int id;
    int width;
    int height;
};

// Qt page sizes by their size in whole millimetres, searched in this order.
const QtPaper kQtPapers[] = {
    {5, 841, 1189}, {6, 594, 841},  {7, 420, 594},   {8, 297, 420},   {0, 210, 297},  {9, 148, 210},
    {10, 105, 148}, {11, 74, 105},  {12, 52, 74},    {13, 37, 52},    {14, 1030, 1456}, {15, 728, 1030},
    {16, 32, 45},   {17, 515, 728}, {18, 364, 515},  {19, 257, 364},  {1, 182, 257},  {20, 128, 182},
    {21, 91, 128},  {22, 64, 91},   {23, 45, 64},    {24, 163, 229},  {25, 105, 241}, {26, 110, 220},
    {4, 191, 254},  {27, 210, 330}, {28, 432, 279},  {3, 216, 356},   {2, 216, 279},  {29, 279, 432}};

const int kQtCustomPageSize = 30;

struct CodedPaper {
    int width;
    int height;
    int code;
    QPageSize::PageSizeId id;
};

// Papers known by code, by their exact size in tenths of a millimetre.
const CodedPaper kCodedPapers[] = {{2159, 2794, PrinterContext::Paper_Letter, QPageSize::Letter},
                                   {2794, 4318, PrinterContext::Paper_11x17, QPageSize::Tabloid},
                                   {2100, 2970, PrinterContext::Paper_A4, QPageSize::A4},
                                   {2970, 4200, PrinterContext::Paper_A3, QPageSize::A3},
                                   {2159, 3556, PrinterContext::Paper_Legal, QPageSize::Legal}};

const char* const kReadBackFailed =
    "The picture to print could not be read back from the graphics driver; nothing was printed.";

void reportError(const std::string& text)
{
    VexUtilDialogErrMsg(text.c_str());
}

const char* paperName(int paper)
{
    return paper >= 0 && paper < 6 ? kPaperNames[paper] : kPaperNames[0];
}

int enginePaper()
{
    return static_cast<int>(intern::readStyleInteger(0, "Paper", "PaperSize"));
}

bool enginePortrait()
{
    return intern::readStyle(false, "Paper", "OrientPortrait");
}

short tenthsOfMillimetre(double inches)
{
    return static_cast<short>(std::lround(inches * 10.0 * 25.4));
}

const QtPaper* qtPaperOfSize(int width, int height)
{
    for (const QtPaper& paper : kQtPapers)
        if (std::abs(paper.width - width) <= 1 && std::abs(paper.height - height) <= 1)
            return &paper;
    return nullptr;
}

const QtPaper* qtPaperOfId(int id)
{
    for (const QtPaper& paper : kQtPapers)
        if (paper.id == id)
            return &paper;
    return nullptr;
}

// The printer's paper in whole millimetres.
QSize printerPaperMillimetres(const QPrinter& printer)
{
    const QPageSize pageSize = printer.pageLayout().pageSize();
    const int id = static_cast<int>(pageSize.id());
    if (id != kQtCustomPageSize) {
        if (const QtPaper* paper = qtPaperOfId(id))
            return QSize(paper->width, paper->height);
    }
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    return QSize(qRound(size.width()), qRound(size.height()));
}

} // namespace

WindowsPrintingManagerInterface::~WindowsPrintingManagerInterface() = default;
WindowsImagePrintingService::~WindowsImagePrintingService() = default;

QSizeF enginePaperSizeInches(int paper)
{
    const int index = paper >= 0 && paper < 6 ? paper : 0;
    const char* name = paperName(index);
    const double width = intern::readStyle(kPaperFallbacks[index].width(), "GlobalPaper", "PaperSizeInfo", name, "Width");
    const double height =
        intern::readStyle(kPaperFallbacks[index].height(), "GlobalPaper", "PaperSizeInfo", name, "Height");
    return QSizeF(width, height);
}

int wholeMillimetres(double inches)
{
    return static_cast<int>(inches * 2.54 * 10.0 + 0.499);
}

// ---- the printer context ----------------------------------------------------

int PrinterContext::paperCodeOf(int widthTenthsMm, int heightTenthsMm)
{
    for (const CodedPaper& paper : kCodedPapers)
        if (paper.width == widthTenthsMm && paper.height == heightTenthsMm)
            return paper.code;
    return Paper_User;
}

PrinterContext::PrinterContext(const QPrinter& chosen)
    : m_printer(new QPrinter(QPrinter::HighResolution)), m_portrait(enginePortrait()), m_paperCode(Paper_User),
      m_paperWidth(0), m_paperLength(0)
{
    if (chosen.outputFormat() == QPrinter::PdfFormat) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(chosen.outputFileName());
    } else {
        m_printer->setPrinterName(chosen.printerName());
    }
    m_printer->setFullPage(true);
    m_printer->setPageOrientation(m_portrait ? QPageLayout::Portrait : QPageLayout::Landscape);

    const QSizeF inches = enginePaperSizeInches(enginePaper());
    const short width = tenthsOfMillimetre(inches.width());
    const short length = tenthsOfMillimetre(inches.height());
    m_paperCode = paperCodeOf(width, length);
    for (const CodedPaper& paper : kCodedPapers) {
        if (paper.code == m_paperCode) {
            m_printer->setPageSize(QPageSize(paper.id));
            return;
        }
    }
    m_paperWidth = width;
    m_paperLength = length;
    m_printer->setPageSize(QPageSize(QSizeF(width / 10.0, length / 10.0), QPageSize::Millimeter, QString(),
                                     QPageSize::ExactMatch));
}

PrinterContext::~PrinterContext() = default;

// ---- the printing manager ---------------------------------------------------

WindowsPrintingManagerAbstract::WindowsPrintingManagerAbstract()
    : m_printContext(nullptr), m_printing(false), m_imagePrintingService(new WindowsImagePrintingService)
{
    VexEngWinPrintImageRegisterCallback(&WindowsPrintingManagerAbstract::printImageCallback,
                                        reinterpret_cast<VexArbParam_t>(m_imagePrintingService));
}

WindowsPrintingManagerAbstract::~WindowsPrintingManagerAbstract()
{
    delete m_imagePrintingService;
}

void WindowsPrintingManagerAbstract::registerCallbacks()
{
    VexEngWinPrinterGetContextRegisterCallback(&WindowsPrintingManagerAbstract::staticWinPrinterGetContextCallback,
                                               reinterpret_cast<VexArbParam_t>(this));
}

VexPrinterContext_t WindowsPrintingManagerAbstract::staticWinPrinterGetContextCallback(VexArbParam_t clientData)
{
    auto* manager = reinterpret_cast<WindowsPrintingManagerAbstract*>(clientData);
    if (!manager)
        return nullptr;
    try {
        return manager->winPrinterGetContextCallback();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "printer-context callback: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "printer-context callback: unknown exception\n");
    }
    return nullptr;
}

VexPrinterContext_t WindowsPrintingManagerAbstract::winPrinterGetContextCallback()
{
    if (m_printContext || m_printing)
        return m_printContext;
    return getDefaultPrinterDC();
}

bool WindowsPrintingManagerAbstract::print_internal(VexPrinterContext_t context)
{
    AppLock lock(static_cast<AppLock::ImplicitMacroRecording>(0));
    m_printContext = context;
    m_printing = true;
    ScopedExitAction done([this] {
        m_printContext = nullptr;
        m_printing = false;
    });
    return VexUtilPrint() == TRUE;
}

QImage WindowsPrintingManagerAbstract::imageOfDIBBits(const unsigned char* bits, int width, int height)
{
    if (!bits || width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const size_t rowBytes = static_cast<size_t>(((width * 24 + 31) / 32) * 4);
    for (int row = 0; row < height; ++row) {
        const unsigned char* in = bits + static_cast<size_t>(height - 1 - row) * rowBytes;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

void WindowsPrintingManagerAbstract::makeGrey(unsigned char* bits, int width, int height)
{
    if (!bits)
        return;
    const size_t rowBytes = static_cast<size_t>(((width * 24 + 31) / 32) * 4);
    for (int row = 0; row < height; ++row) {
        unsigned char* pixel = bits + static_cast<size_t>(row) * rowBytes;
        for (int x = 0; x < width; ++x, pixel += 3) {
            const int grey = (11 * pixel[0] + 59 * pixel[1] + 30 * pixel[2]) / 100;
            pixel[0] = pixel[1] = pixel[2] = static_cast<unsigned char>(grey);
        }
    }
}

VexBoolean_t WindowsPrintingManagerAbstract::printImageCallback(VexPrinterContext_t printerContext,
                                                               VexImageHandle_t imageHandle, VexBoolean_t useColor,
                                                               VexArbParam_t)
{
    auto* context = static_cast<PrinterContext*>(printerContext);
    auto* image = reinterpret_cast<OffscreenImageInterface*>(imageHandle);
    if (!context || !image)
        return FALSE;
    try {
        const int width = image->getWidth();
        const int height = image->getHeight();
        // The picture is read before anything is printed: a failed read-back
        // prints nothing at all.
        unsigned char* bits = image->getDIBBits();
        if (!bits) {
            reportError(kReadBackFailed);
            return FALSE;
        }
        ScopedExitAction release([image, bits] { image->freeDIBBits(bits); });
        if (useColor != TRUE)
            makeGrey(bits, width, height);
        const QImage picture = imageOfDIBBits(bits, width, height);

        QPrinter& printer = context->printer();
        printer.setDocName(QStringLiteral("Vantrex Output"));
        QPainter painter;
        if (!painter.begin(&printer))
            return FALSE;
        const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
        if (!intern::readStyle(false, "Paper", "IsTransparent")) {
            const LgIndex_t colorIndex = intern::readStyleInteger(7, "Paper", "BackgroundColor");
            unsigned char red = 255, green = 255, blue = 255;
            VexUtilColorMapGetBasicColorRGB(static_cast<VexColorIndex_t>(colorIndex), &red, &green, &blue);
            painter.fillRect(QRect(QPoint(0, 0), paper.size()), QColor(red, green, blue));
        }
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        VexUtilGetBoundingBoxOfAllFrames(&x1, &y1, &x2, &y2);
        const double dpiX = printer.logicalDpiX();
        const double dpiY = printer.logicalDpiY();
        // The frames' box in inches from the paper's top left corner.
        const double left = std::min(x1, x2);
        const double top = std::min(y1, y2);
        const QRect target(static_cast<int>(dpiX * left), static_cast<int>(dpiY * top),
                           static_cast<int>(dpiX * std::fabs(x2 - x1)), static_cast<int>(dpiY * std::fabs(y1 - y2)));
        painter.drawImage(target, picture);
        return painter.end() ? TRUE : FALSE;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "print-image callback: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "print-image callback: unknown exception\n");
    }
    return FALSE;
}

namespace intern {

WindowsPrintingManager::WindowsPrintingManager() : m_printer(new QPrinter(QPrinter::ScreenResolution)) {}

WindowsPrintingManager::~WindowsPrintingManager() = default;

std::unique_ptr<PrinterContext> WindowsPrintingManager::createPrinterContext(const QPrinter& printer, bool* failed)
{
    if (failed)
        *failed = false;
    if (intern::readStyle(false, "PrintSetup", "SendPrintToFile"))
        return nullptr;
    std::string name;
    bool opened = false;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString path = printer.outputFileName();
        name = path.toStdString();
        const QFileInfo file(path);
        const QFileInfo folder(file.absolutePath());
        opened = !path.isEmpty() && folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable());
    } else {
        name = printer.printerName().toStdString();
        opened = !printer.printerName().isEmpty() && !QPrinterInfo::printerInfo(printer.printerName()).isNull();
    }
    if (!opened) {
        reportError("Error opening printer '" + name + "'");
        if (failed)
            *failed = true;
        return nullptr;
    }
    std::unique_ptr<PrinterContext> context(new PrinterContext(printer));
    if (!context->printer().isValid()) {
        reportError("Error querying characteristics of printer '" + name + "'");
        if (failed)
            *failed = true;
        return nullptr;
    }
    return context;
}

bool WindowsPrintingManager::print(QPrinter& printer)
{
    bool failed = false;
    std::unique_ptr<PrinterContext> context = createPrinterContext(printer, &failed);
    // The chosen printer is the only one printed on.
    if (failed)
        return false;
    return print_internal(context.get());
}

VexPrinterContext_t WindowsPrintingManager::getDefaultPrinterDC()
{
    UpdatePrinterFromKernel(*m_printer);
    m_defaultContext = createPrinterContext(*m_printer);
    return m_defaultContext.get();
}

} // namespace intern

// ---- paper settings both ways -----------------------------------------------

void UpdatePrinterFromKernel(QPrinter& printer)
{
    printer.setPageOrientation(enginePortrait() ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer.setFullPage(true);
    const QSizeF inches = enginePaperSizeInches(enginePaper());
    const int width = wholeMillimetres(inches.width());
    const int height = wholeMillimetres(inches.height());
    if (const QtPaper* paper = qtPaperOfSize(width, height)) {
        printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paper->id)));
        return;
    }
    printer.setPageSize(QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
}

void UpdateKernelFromPrinter(QPrinter& printer)
{
    AppLock lock(static_cast<AppLock::ImplicitMacroRecording>(0));
    const bool portrait = printer.pageLayout().orientation() == QPageLayout::Portrait;
    const SetValueReturnCode_e orientation = intern::writeStyle(portrait, "Paper", "OrientPortrait");
    const QSize size = printerPaperMillimetres(printer);

    bool changed = false;
    bool matched = false;
    for (int paper = 0; paper < 6 && !matched; ++paper) {
        const QSizeF inches = enginePaperSizeInches(paper);
        if (std::abs(size.width() - wholeMillimetres(inches.width())) <= 1 &&
            std::abs(size.height() - wholeMillimetres(inches.height())) <= 1) {
            intern::writeStyle(static_cast<LgIndex_t>(paper), "Paper", "PaperSize");
            changed = true;
            matched = true;
        }
    }
    if (!matched) {
        const SetValueReturnCode_e width =
            intern::writeStyle(size.width() / 25.4, "Paper", "PaperSizeInfo", "Custom2", "Width");
        const SetValueReturnCode_e height =
            intern::writeStyle(size.height() / 25.4, "Paper", "PaperSizeInfo", "Custom2", "Height");
        const SetValueReturnCode_e paper = intern::writeStyle(static_cast<LgIndex_t>(5), "Paper", "PaperSize");
        changed = width == SetValueReturnCode_Ok || height == SetValueReturnCode_Ok || paper == SetValueReturnCode_Ok;
    }
    if (orientation == SetValueReturnCode_Ok || changed) {
        VexUtilFrameFitAllToPaper();
        VexUtilWorkViewFitPaper();
    }
}

} // namespace integration
} // namespace sdk
} // namespace vantrex
