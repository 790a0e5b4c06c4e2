#include "../TestProduct.h"

#include <aboutbox/HelpAboutDialog.h>
#include <aboutbox/SplashScreen.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <functional>

using vantrex::HelpAboutDialog;
using vantrex::ui::SplashScreen;

namespace {

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

QPushButton* buttonWithText(QWidget& parent, const QString& text)
{
    for (QPushButton* b : parent.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void saveScreenshot(QWidget& widget, const QString& name)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(name);
    ASSERT_TRUE(widget.grab().save(file, "PNG"));
    QImage image(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(widget.size() * widget.devicePixelRatioF(), image.size());
}

class HelpAboutDialogTest : public ::testing::Test {
protected:
    QWidget parent;
    boost::shared_ptr<TestProduct> product = boost::make_shared<TestProduct>();
};

} // namespace

TEST_F(HelpAboutDialogTest, FormIsFilledFromTheProduct)
{
    auto environment = boost::make_shared<TestEnvironment>("Config line", "OpenGL driver:\n  Mesa");
    HelpAboutDialog dialog(parent, product, environment);

    EXPECT_EQ("HelpAboutDialog", dialog.objectName());
    EXPECT_EQ(&parent, dialog.parentWidget());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ("About Vantrex ZQ", dialog.windowTitle());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

    auto label = [&](const char* name) { return dialog.findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(QString::fromStdString(product->productNameAndVersion()), label("label_ProductNameAndVersion"));
    EXPECT_EQ("Linux 64-bit", label("label_Platform"));
    EXPECT_EQ(QString::fromStdWString(product->productCopyright()), label("label_Copyright"));
    EXPECT_EQ("Runtime environment", label("label"));

    auto box = [&](const char* name) { return dialog.findChild<QTextEdit*>(name); };
    EXPECT_TRUE(box("copyrightInfo")->isReadOnly());
    EXPECT_EQ(QString::fromStdWString(product->productTrademark()) + "\n\n"
                  + QString::fromStdString(product->copyrightThirdPartyLibs()),
              box("copyrightInfo")->toPlainText());
    EXPECT_EQ("OpenGL driver:\n  Mesa\nConfig line\n", box("runtimeInfo")->toPlainText());
}

TEST_F(HelpAboutDialogTest, CopyInfoPutsTheSummaryOnTheClipboard)
{
    auto environment = boost::make_shared<vantrex::RuntimeEnvironmentAbstract>();
    HelpAboutDialog dialog(parent, product, environment);
    EXPECT_EQ("\n\n", dialog.findChild<QTextEdit*>("runtimeInfo")->toPlainText());

    const QString expected = QString::fromStdString(product->productNameAndVersion() + "\nLinux 64-bit\n\n"
                                                    + "Device:\n\n\n\nConfig:\n\n\n\n\nComponents:\n\n"
                                                    + product->copyrightThirdPartyLibs());
    QPushButton* copy = buttonWithText(dialog, "&Copy Info");
    ASSERT_NE(nullptr, copy);
    for (int i = 0; i < 2; ++i) {
        QApplication::clipboard()->setText("something else");
        copy->click();
        EXPECT_EQ(expected, QApplication::clipboard()->text(QClipboard::Clipboard));
    }
}

TEST_F(HelpAboutDialogTest, OkAcceptsAndScreenshotSaves)
{
    auto environment = boost::make_shared<TestEnvironment>("Qt 5.15", "Renderer: llvmpipe");
    HelpAboutDialog dialog(parent, product, environment);
    dialog.show();
    ASSERT_TRUE(waitFor([&] { return dialog.isVisible(); }, 2000));
    saveScreenshot(dialog, "about.png");

    dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(SplashScreen, ShowsOnTopAndHidesAfterTwoSeconds)
{
    auto product = boost::make_shared<TestProduct>();
    QPixmap pixmap(400, 250);
    pixmap.fill(Qt::darkBlue);

    QElapsedTimer clock;
    clock.start();
    SplashScreen splash(pixmap, product);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(QString::fromStdWString(product->productCopyright()), splash.message());
    saveScreenshot(splash, "splash.png");

    ASSERT_TRUE(waitFor([&] { return !splash.isVisible(); }, 4000));
    EXPECT_GE(clock.elapsed(), 1900);
}
