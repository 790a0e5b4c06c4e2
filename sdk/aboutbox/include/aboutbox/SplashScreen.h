#pragma once
// A splash screen that shows the product's copyright notice, stays on top
// and hides itself two seconds after construction; its owner deletes it.

#include <aboutbox/aboutbox_export.h>

#include <QSplashScreen>

#include <boost/shared_ptr.hpp>

class ProductVersionInterface;

namespace vantrex {
namespace ui {

class ABOUTBOX_EXPORT SplashScreen : public QSplashScreen {
    Q_OBJECT
public:
    SplashScreen(const QPixmap& pixmap, const boost::shared_ptr<ProductVersionInterface>& productVersion);
    ~SplashScreen() override;
};

} // namespace ui
} // namespace vantrex
