#include "GLSupport.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace qtest {

RenderCallbacks::RenderCallbacks()
    : rdm_(&dynamic_cast<vsi::intern::PageManager&>(qtest::manager().getPageManager()).renderDestinationManager()),
      client_(reinterpret_cast<VexArbParam_t>(rdm_))
{
}

bool RenderCallbacks::query(vsi::PageInterface& page)
{
    return RDM::renderQueryCallback(handleOf(page), client_) == TRUE;
}

QSize RenderCallbacks::size(vsi::PageInterface& page)
{
    int32_t w = 0, h = 0;
    RDM::renderDestSizeCallback(handleOf(page), client_, &w, &h);
    return QSize(w, h);
}

bool RenderCallbacks::makeCurrent(int destination, VexArbParam_t handle)
{
    return RDM::renderDestCallback(destination, handle, client_) == TRUE;
}

void RenderCallbacks::swap(vsi::PageInterface& page)
{
    RDM::swapBuffersCallback(handleOf(page), client_);
}

bool RenderCallbacks::release(VexArbParam_t handle)
{
    return RDM::renderDestCallback(0, handle, client_) == TRUE;
}

bool RenderCallbacks::drawPage(vsi::PageInterface& page, const QColor& color, int destination)
{
    if (!makeCurrent(destination, handleOf(page)))
        return false;
    clearTo(color);
    if (destination == 1)
        swap(page);
    return release(handleOf(page));
}

bool RenderCallbacks::drawImage(vsi::OffscreenImageInterface& image, const QColor& color, const QRect& band,
                                const QColor& bandColor)
{
    if (!makeCurrent(3, handleOf(image)))
        return false;
    clearTo(color);
    if (!band.isNull())
        clearTo(bandColor, band);
    return release(handleOf(image));
}

void clearTo(const QColor& color, const QRect& scissor)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return;
    QOpenGLFunctions* f = context->functions();
    if (!scissor.isNull()) {
        f->glEnable(GL_SCISSOR_TEST);
        f->glScissor(scissor.x(), scissor.y(), scissor.width(), scissor.height());
    }
    f->glClearColor(color.redF(), color.greenF(), color.blueF(), 1.0f);
    f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!scissor.isNull())
        f->glDisable(GL_SCISSOR_TEST);
    f->glFinish();
}

bool sameColour(QRgb pixel, const QColor& expected, int tolerance)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

std::string rgbText(QRgb pixel)
{
    return std::to_string(qRed(pixel)) + "," + std::to_string(qGreen(pixel)) + "," + std::to_string(qBlue(pixel));
}

} // namespace qtest
