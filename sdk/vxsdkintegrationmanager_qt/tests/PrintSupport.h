// Printing helpers for the tests: an image with a known bitmap, and a
// printed PDF page rasterised with pdftoppm (poppler-utils).
#pragma once

#include <vxsdkintegrationmanager/OffscreenImageInterface.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace qtest {

// An off-screen image whose bitmap is given by the test (a null bitmap
// when failing is set).
class PictureImage : public vantrex::sdk::integration::OffscreenImageInterface {
public:
    explicit PictureImage(QImage picture);

    bool render(ExportRegion_e) override { return true; }
    vantrex::sdk::integration::GLContextInterface& getGLContext() override;
    int getWidth() override { return picture.width(); }
    int getHeight() override { return picture.height(); }
    unsigned char* getDIBBits() override;
    void freeDIBBits(unsigned char* bits) override;

    QImage picture;
    bool failing = false;
    std::vector<std::string> calls;
    int liveBuffers = 0;
};

// The first page of a PDF file at the resolution, or a null image when the
// file cannot be rasterised.
QImage rasterisedPdf(const QString& pdf, int dpi);

} // namespace qtest
