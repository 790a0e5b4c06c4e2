#include <aboutbox/SplashScreen.h>

#include <aboutbox/ProductVersionInterface.h>

#include <QTimer>

namespace vantrex {
namespace ui {

SplashScreen::SplashScreen(const QPixmap& pixmap, const boost::shared_ptr<ProductVersionInterface>& productVersion)
    : QSplashScreen(pixmap, Qt::WindowFlags())
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    showMessage(QString::fromStdWString(productVersion->productCopyright()), Qt::AlignBottom | Qt::AlignLeft,
                Qt::white);
    show();
    QTimer::singleShot(2000, this, &QSplashScreen::hide);
}

SplashScreen::~SplashScreen() = default;

} // namespace ui
} // namespace vantrex
