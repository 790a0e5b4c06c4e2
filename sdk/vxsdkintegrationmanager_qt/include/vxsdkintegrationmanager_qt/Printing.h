#pragma once
// Printing: the engine asks for a printer context to print into and hands
// back finished pictures to print on it; the paper settings travel between
// the engine and a QPrinter.
//
// The printer context is an opaque handle for the engine: a PrinterContext
// holding a QPrinter set up for one print with the engine's orientation and
// paper. A picture is printed as one document of one page, placed where the
// frames lie on the paper.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/ManagerInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <QSizeF>

#include <memory>
#include <string>

class QImage;
class QPrinter;

namespace vantrex {
namespace sdk {
namespace integration {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT WindowsPrintingManagerInterface {
public:
    WindowsPrintingManagerInterface() = default;
    WindowsPrintingManagerInterface(const WindowsPrintingManagerInterface&) {}
    WindowsPrintingManagerInterface& operator=(const WindowsPrintingManagerInterface&) { return *this; }

    // Prints the engine's page on the printer; true when the engine printed.
    virtual bool print(QPrinter& printer) = 0;
    virtual ~WindowsPrintingManagerInterface();
};

// The client data of the image-print callback.
class VXSDKINTEGRATIONMANAGER_QT_EXPORT WindowsImagePrintingService {
public:
    WindowsImagePrintingService() = default;
    WindowsImagePrintingService(const WindowsImagePrintingService&) = delete;
    WindowsImagePrintingService& operator=(const WindowsImagePrintingService&) = delete;
    virtual ~WindowsImagePrintingService();
};

// A printer set up for one print: what the engine's printer context handle
// points at.
class VXSDKINTEGRATIONMANAGER_QT_EXPORT PrinterContext {
public:
    // Paper codes: 1 Letter, 5 Legal, 8 A3, 9 A4, 17 11 x 17 in, 256 a
    // paper of its own size.
    enum PaperCode { Paper_Letter = 1, Paper_Legal = 5, Paper_A3 = 8, Paper_A4 = 9, Paper_11x17 = 17, Paper_User = 256 };

    // The printer, or the PDF file, of chosen, with the engine's orientation
    // and paper.
    explicit PrinterContext(const QPrinter& chosen);
    ~PrinterContext();
    PrinterContext(const PrinterContext&) = delete;
    PrinterContext& operator=(const PrinterContext&) = delete;

    QPrinter& printer() { return *m_printer; }
    bool isPortrait() const { return m_portrait; }
    int paperCode() const { return m_paperCode; }
    // The paper's own (portrait) size in tenths of a millimetre; 0 for a
    // paper given by its code.
    int paperWidth() const { return m_paperWidth; }
    int paperLength() const { return m_paperLength; }

    // The code of a paper of that size (tenths of a millimetre), 256 when
    // it has none.
    static int paperCodeOf(int widthTenthsMm, int heightTenthsMm);

private:
    std::unique_ptr<QPrinter> m_printer;
    bool m_portrait;
    int m_paperCode;
    int m_paperWidth;
    int m_paperLength;
};

class VXSDKINTEGRATIONMANAGER_QT_EXPORT WindowsPrintingManagerAbstract : public virtual WindowsPrintingManagerInterface,
                                                                       public virtual intern::SubManagerInterface {
public:
    // Registers the image-print callback.
    WindowsPrintingManagerAbstract();
    // Unregisters nothing: the engine is down by then.
    ~WindowsPrintingManagerAbstract() override;

    // Registers the printer-context callback.
    void registerCallbacks() override;

    // The engine's callbacks.
    static VexPrinterContext_t staticWinPrinterGetContextCallback(VexArbParam_t clientData);
    // Prints the picture on the context as one document of one page. False,
    // with nothing printed, when its pixels cannot be read back (the user is
    // told) or the document cannot be started.
    static VexBoolean_t printImageCallback(VexPrinterContext_t printerContext, VexImageHandle_t image,
                                           VexBoolean_t useColor, VexArbParam_t clientData);

    // The picture of a 24-bit bottom-up bitmap (rows padded to 4 bytes).
    static QImage imageOfDIBBits(const unsigned char* bits, int width, int height);
    // Turns every pixel of the bitmap grey in place: (11 blue + 59 green +
    // 30 red) / 100.
    static void makeGrey(unsigned char* bits, int width, int height);

protected:
    // The context of the print in progress; while a print runs it is the
    // answer, also when it is none (printing to a file).
    VexPrinterContext_t winPrinterGetContextCallback();
    // Runs the engine's print command with the context.
    bool print_internal(VexPrinterContext_t context);

    VexPrinterContext_t m_printContext;
    bool m_printing;

private:
    // The default printer's context; none when printing to a file.
    virtual VexPrinterContext_t getDefaultPrinterDC() = 0;

    WindowsImagePrintingService* m_imagePrintingService;
};

namespace intern {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT WindowsPrintingManager : public WindowsPrintingManagerAbstract {
public:
    WindowsPrintingManager();
    ~WindowsPrintingManager() override;

    // Prints on the chosen printer (or its PDF file) with the engine's paper
    // settings. When that printer cannot be opened the user is told and
    // nothing is printed, on no other printer either.
    bool print(QPrinter& printer) override;

    // A context for the printer: null when printing to a file, and null
    // (with an engine error message, failed set) when it cannot be opened.
    static std::unique_ptr<PrinterContext> createPrinterContext(const QPrinter& printer, bool* failed = nullptr);

private:
    VexPrinterContext_t getDefaultPrinterDC() override;

    std::unique_ptr<QPrinter> m_printer;
    // The last context handed out for the default printer, kept until the
    // next one is asked for.
    std::unique_ptr<PrinterContext> m_defaultContext;
};

} // namespace intern

// Orientation and paper of the engine's page onto the printer.
VXSDKINTEGRATIONMANAGER_QT_EXPORT void UpdatePrinterFromKernel(QPrinter& printer);
// Orientation and paper of the printer into the engine; the frames are then
// fitted to the paper when anything changed.
VXSDKINTEGRATIONMANAGER_QT_EXPORT void UpdateKernelFromPrinter(QPrinter& printer);

// The engine paper's size in inches (its own, portrait size) and whole
// millimetres as the printer side rounds them.
VXSDKINTEGRATIONMANAGER_QT_EXPORT QSizeF enginePaperSizeInches(int paper);
VXSDKINTEGRATIONMANAGER_QT_EXPORT int wholeMillimetres(double inches);

} // namespace integration
} // namespace sdk
} // namespace vantrex
