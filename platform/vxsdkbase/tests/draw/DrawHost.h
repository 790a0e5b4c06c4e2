// A host for the drawing tests: a page whose drawing area is a frame buffer
// object of a Qt context, off-screen images of the same kind, and a log of
// the engine's calls where their order matters. Plus a fixture with a fresh
// engine, one page (handle kPage) and one frame.
#pragma once

#include <vxsdkbase_testsupport/EngineFixture.h>
#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <QColor>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace drawtest {

constexpr VexPageHandle_t kPage = 4242;

// A Qt context drawing into a frame buffer object.
class GlTarget {
public:
    GlTarget(int w, int h) : width(w), height(h)
    {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setDepthBufferSize(24);
        format.setStencilBufferSize(8);
        context_.setFormat(format);
        surface_.setFormat(format);
        surface_.create();
        valid_ = context_.create() && context_.makeCurrent(&surface_);
        if (valid_) {
            QOpenGLFramebufferObjectFormat f;
            f.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
            fbo_ = std::make_unique<QOpenGLFramebufferObject>(w, h, f);
            valid_ = fbo_->isValid();
            context_.doneCurrent();
        }
    }
    ~GlTarget()
    {
        if (context_.makeCurrent(&surface_)) {
            fbo_.reset();
            context_.doneCurrent();
        }
    }
    bool valid() const { return valid_; }
    bool makeCurrent() { return valid_ && context_.makeCurrent(&surface_) && fbo_->bind(); }
    void doneCurrent() { context_.doneCurrent(); }
    QImage image()
    {
        if (!makeCurrent())
            return QImage();
        QImage i = fbo_->toImage();
        doneCurrent();
        return i;
    }

    const int width;
    const int height;

private:
    QOffscreenSurface surface_;
    QOpenGLContext context_;
    std::unique_ptr<QOpenGLFramebufferObject> fbo_;
    bool valid_ = false;
};

class FakeHost {
public:
    FakeHost(int w, int h) : page(w, h) {}
    ~FakeHost() = default;

    void registerPage()
    {
        const auto self = reinterpret_cast<VexArbParam_t>(this);
        VexEngPageCreateRegisterCallback(&FakeHost::pageCreate, self);
        VexEngRenderQueryRegisterCallback(&FakeHost::query, self);
        VexEngRenderDestRegisterCallback(&FakeHost::destination, self);
        VexEngSwapBuffersRegisterCallback(&FakeHost::swap, self);
        VexEngRenderDestSizeRegisterCallback(&FakeHost::size, self);
    }
    void registerImages()
    {
        const auto self = reinterpret_cast<VexArbParam_t>(this);
        VexEngOffscreenImageCreateRegisterCallback(&FakeHost::imageCreate, self);
        VexEngOffscreenImageDestroyRegisterCallback(&FakeHost::imageDestroy, self);
        VexEngOffscreenImageGetRGBRowRegisterCallback(&FakeHost::imageRow, self);
    }
    void registerPrinting()
    {
        const auto self = reinterpret_cast<VexArbParam_t>(this);
        VexEngWinPrinterGetContextRegisterCallback(&FakeHost::printerContext, self);
        VexEngWinPrintImageRegisterCallback(&FakeHost::printImage, self);
    }

    QImage pageImage() { return page.image(); }

    std::vector<std::string> log;
    bool shown = true;
    bool refuseDestination = false;
    bool skipRender = false;        // image-create answers TRUE without drawing
    int failRowAt = -1;             // the row callback answers FALSE from this row on
    VexPrinterContext_t printer = reinterpret_cast<VexPrinterContext_t>(0x5150);
    bool printedInColor = false;
    QImage printed;                 // the image the print callback got
    GlTarget page;
    std::map<VexImageHandle_t, std::unique_ptr<GlTarget>> images;

private:
    static FakeHost &of(VexArbParam_t client) { return *reinterpret_cast<FakeHost *>(client); }
    void note(const std::string &entry)
    {
        // Row reads are many: one entry per run of them.
        if (entry == "row" && !log.empty() && log.back() == "row")
            return;
        log.push_back(entry);
    }

    static VexBoolean_t pageCreate(StringList_s *, VexArbParam_t)
    {
        return VexEngPageCreateNew(kPage, nullptr);
    }
    static VexBoolean_t query(VexPageHandle_t page, VexArbParam_t client)
    {
        FakeHost &h = of(client);
        h.note("query");
        return page == kPage && h.shown ? TRUE : FALSE;
    }
    static void size(VexPageHandle_t, VexArbParam_t client, int32_t *w, int32_t *h)
    {
        FakeHost &host = of(client);
        host.note("size");
        *w = host.page.width;
        *h = host.page.height;
    }
    static VexBoolean_t destination(int32_t dest, VexArbParam_t handle, VexArbParam_t client)
    {
        FakeHost &h = of(client);
        h.note("dest " + std::to_string(dest));
        if (dest == 1 || dest == 2) {
            if (h.refuseDestination || handle != kPage)
                return FALSE;
            return h.page.makeCurrent() ? TRUE : FALSE;
        }
        if (dest == 3) {
            auto it = h.images.find(handle);
            return it != h.images.end() && it->second->makeCurrent() ? TRUE : FALSE;
        }
        if (dest == 0) {
            if (handle == kPage)
                h.page.doneCurrent();
            else if (auto it = h.images.find(handle); it != h.images.end())
                it->second->doneCurrent();
            return TRUE;
        }
        return FALSE;
    }
    static void swap(VexPageHandle_t, VexArbParam_t client) { of(client).note("swap"); }

    static VexBoolean_t imageCreate(int32_t w, int32_t h, ExportRegion_e region, ImageRenderingStrategy_e,
                                    VexArbParam_t client, VexImageHandle_t *handle)
    {
        FakeHost &host = of(client);
        host.note("create " + std::to_string(w) + "x" + std::to_string(h));
        auto image = std::make_unique<GlTarget>(w, h);
        if (!image->valid())
            return FALSE;
        *handle = reinterpret_cast<VexImageHandle_t>(image.get());
        host.images[*handle] = std::move(image);
        if (host.skipRender)
            return TRUE;
        return VexEngRenderOffscreenImage(region, *handle);
    }
    static void imageDestroy(VexImageHandle_t handle, VexArbParam_t client)
    {
        FakeHost &host = of(client);
        host.note("destroy");
        host.images.erase(handle);
        host.rows_ = QImage();
    }
    static VexBoolean_t imageRow(VexImageHandle_t handle, int32_t row, VexArbParam_t client, unsigned char *r,
                                 unsigned char *g, unsigned char *b)
    {
        FakeHost &host = of(client);
        host.note("row");
        if (host.failRowAt >= 0 && row >= host.failRowAt)
            return FALSE;
        auto it = host.images.find(handle);
        if (it == host.images.end())
            return FALSE;
        if (host.rows_.isNull())
            host.rows_ = it->second->image().convertToFormat(QImage::Format_RGB32);
        if (row < 0 || row >= host.rows_.height())
            return FALSE;
        const auto *line = reinterpret_cast<const QRgb *>(host.rows_.constScanLine(row));
        for (int x = 0; x < host.rows_.width(); ++x) {
            r[x] = static_cast<unsigned char>(qRed(line[x]));
            g[x] = static_cast<unsigned char>(qGreen(line[x]));
            b[x] = static_cast<unsigned char>(qBlue(line[x]));
        }
        return TRUE;
    }
    static VexPrinterContext_t printerContext(VexArbParam_t client)
    {
        FakeHost &host = of(client);
        host.note("printer");
        return host.printer;
    }
    static VexBoolean_t printImage(VexPrinterContext_t printer, VexImageHandle_t image, VexBoolean_t useColor,
                                   VexArbParam_t client)
    {
        FakeHost &host = of(client);
        host.note("print");
        if (printer != host.printer)
            return FALSE;
        auto it = host.images.find(image);
        if (it == host.images.end())
            return FALSE;
        host.printed = it->second->image();
        host.printedInColor = useColor == TRUE;
        return TRUE;
    }

    QImage rows_;
};

// A fresh engine with the host's page and one frame.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxsdkbase::testing::resetEngine();
        VexUtilLastErrorMessageClear();
        home_ = std::make_unique<testsupport::TempDir>("vxsdkbase-draw");
        ASSERT_FALSE(home_->path().empty());
        dir = home_->path();
        const std::string h = dir.string();
        if (const char *old = std::getenv("TMPDIR"))
            oldTmp_ = old;
        setenv("TMPDIR", h.c_str(), 1); // the engine's temporary folder
        ASSERT_NO_FATAL_FAILURE(testsupport::initEngine("drawtest", {}, h));
        host = std::make_unique<FakeHost>(kWidth, kHeight);
        ASSERT_TRUE(host->page.valid()) << "these tests need a display with OpenGL (xvfb-run)";
        host->registerPage();
        ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
        host->log.clear();
    }
    void TearDown() override
    {
        vxsdkbase::testing::resetEngine();
        host.reset();
        if (oldTmp_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", oldTmp_.c_str(), 1);
        home_.reset();
    }

    // Frame coordinates (percent) and grid coordinates to pixels of the page.
    static QPoint framePixel(double fx, double fy)
    {
        return {static_cast<int>(std::floor(VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Screen, fx))),
                static_cast<int>(std::floor(VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Screen, fy)))};
    }
    static QPoint gridPixel(double x, double y)
    {
        return {static_cast<int>(std::floor(VexUtilConvertXPosition(CoordSys_Grid, CoordSys_Screen, x))),
                static_cast<int>(std::floor(VexUtilConvertYPosition(CoordSys_Grid, CoordSys_Screen, y)))};
    }
    static SetValueReturnCode_e setStyle(std::vector<const char *> path, double d, VexArbParam_t i,
                                         VexArbParam_t offset = 0)
    {
        path.resize(6, nullptr);
        return VexUtilStyleSetLowLevel(nullptr, d, i, offset, AssignOp_Equals, path[0], path[1], path[2], path[3],
                                       path[4], path[5], FALSE);
    }
    static SetValueReturnCode_e setText(std::vector<const char *> path, const std::string &text)
    {
        return setStyle(std::move(path), 0.0, reinterpret_cast<VexArbParam_t>(text.c_str()));
    }

    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;
    std::filesystem::path dir;
    std::unique_ptr<FakeHost> host;

private:
    std::unique_ptr<testsupport::TempDir> home_;
    std::string oldTmp_;
};

// A data set of the variables with one ordered zone of iMax x jMax x kMax
// nodes holding the values (one list per variable, in node or cell order);
// locations: ValueLocation_e per variable (empty: all nodal).
inline void makeOrderedDataSet(const std::string &title, const std::string &zone,
                               const std::vector<std::string> &variables, LgIndex_t iMax,
                               LgIndex_t jMax, LgIndex_t kMax, const std::vector<int32_t> &locations,
                               const std::vector<std::vector<double>> &values)
{
    StringList_s *vars = VexUtilStringListAlloc();
    for (const std::string &v : variables)
        VexUtilStringListAppendString(vars, v.c_str());
    ASSERT_EQ(VexUtilDataSetCreate(title.c_str(), vars, TRUE), TRUE);
    VexUtilStringListDealloc(&vars);
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "Name", zone.c_str());
    VexUtilArgListAppendInt(a, "ZoneType", ZoneType_Ordered);
    VexUtilArgListAppendInt(a, "IMax", iMax);
    VexUtilArgListAppendInt(a, "JMax", jMax);
    VexUtilArgListAppendInt(a, "KMax", kMax);
    if (!locations.empty())
        VexUtilArgListAppendArray(a, "ValueLocation", locations.data());
    ASSERT_EQ(VexUtilDataSetAddZoneX(a), TRUE);
    VexUtilArgListDealloc(&a);
    for (size_t var = 0; var < values.size(); ++var) {
        FieldData_s *ref = VexUtilDataValueGetWritableNativeRef(1, static_cast<VexEntIndex_t>(var + 1));
        ASSERT_NE(ref, nullptr);
        for (size_t k = 0; k < values[var].size(); ++k)
            VexUtilDataValueSetByRef(ref, static_cast<LgIndex_t>(k + 1), values[var][k]);
    }
}

// Data set "Curve" with X and Y (and W when given) and one ordered zone of
// the given points; an XY frame with one active line map over it.
inline void makeXYFrame(const std::vector<double> &x, const std::vector<double> &y,
                        const std::vector<double> &w = {})
{
    if (w.empty())
        makeOrderedDataSet("Curve", "Well A", {"Time", "Rate"}, static_cast<LgIndex_t>(x.size()), 1, 1, {}, {x, y});
    else
        makeOrderedDataSet("Curve", "Well A", {"Time", "Rate", "W"}, static_cast<LgIndex_t>(x.size()), 1, 1, {},
                           {x, y, w});
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_XYLine), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    const testsupport::EngineSet maps{1};
    ASSERT_EQ(VexUtilLineMapSetActive(maps.get(), AssignOp_PlusEquals), SetValueReturnCode_Ok);
}

// The "ExportSetup" of the next export.
inline void exportSetup(ExportFormat_e format, ExportRegion_e region, int width, const std::string &file)
{
    ASSERT_LE(VexUtilExportSetup("ExportFormat", nullptr, 0, format), SetValueReturnCode_DuplicateValue);
    ASSERT_LE(VexUtilExportSetup("ExportRegion", nullptr, 0, region), SetValueReturnCode_DuplicateValue);
    ASSERT_LE(VexUtilExportSetup("ImageWidth", nullptr, 0, width), SetValueReturnCode_DuplicateValue);
    ASSERT_LE(VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(file.c_str())),
              SetValueReturnCode_DuplicateValue);
}

inline QColor pixel(const QImage &image, QPoint p)
{
    return image.valid(p) ? image.pixelColor(p) : QColor();
}

// Colour distance, channel by channel.
inline int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

inline QColor basic(int index)
{
    unsigned char r = 0, g = 0, b = 0;
    VexUtilColorMapGetBasicColorRGB(index, &r, &g, &b);
    return QColor(r, g, b);
}

inline std::string lastError()
{
    return vxsdkbase::testing::lastErrorMessage();
}

} // namespace drawtest
