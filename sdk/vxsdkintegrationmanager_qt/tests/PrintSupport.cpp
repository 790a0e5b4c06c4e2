#include "PrintSupport.h"

#include <vxsdkintegrationmanager_qt/intern/OffscreenImageFBO.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace qtest {

namespace vsi = vantrex::sdk::integration;

PictureImage::PictureImage(QImage p) : picture(std::move(p)) {}

vsi::GLContextInterface& PictureImage::getGLContext()
{
    throw std::logic_error("a picture has no OpenGL context");
}

unsigned char* PictureImage::getDIBBits()
{
    calls.push_back("getDIBBits");
    if (failing)
        return nullptr;
    ++liveBuffers;
    return vsi::intern::OffscreenImageFBO::dibBitsOf(picture);
}

void PictureImage::freeDIBBits(unsigned char* bits)
{
    calls.push_back("freeDIBBits");
    --liveBuffers;
    delete[] bits;
}

QImage rasterisedPdf(const QString& pdf, int dpi)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return QImage();
    const QString prefix = folder.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                               QStringLiteral("-png"), pdf, prefix});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QImage();
    const QStringList pages = QDir(folder.path()).entryList({QStringLiteral("page*.png")}, QDir::Files);
    if (pages.isEmpty())
        return QImage();
    return QImage(folder.filePath(pages.first())).convertToFormat(QImage::Format_RGB32);
}

} // namespace qtest
