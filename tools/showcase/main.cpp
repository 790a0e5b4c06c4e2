// Shows the about box and the splash screen and saves each as a picture into
// the folder given as the first argument.

#include <aboutbox/HelpAboutDialog.h>
#include <aboutbox/ProductVersionAbstract.h>
#include <aboutbox/RuntimeEnvironmentAbstract.h>
#include <aboutbox/SplashScreen.h>

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QSysInfo>
#include <QTextStream>

#include <boost/make_shared.hpp>

#include <cstdio>

namespace {

class ShowcaseProduct : public vantrex::ProductVersionAbstract {
public:
    std::string productName() const override { return "Vantrex ZQ"; }
    std::string productEdition() const override { return ""; }
    std::string productRelease() const override { return "Preview"; }
    std::string productVersionNumber() const override { return "0.1.0"; }
};

class ShowcaseEnvironment : public vantrex::RuntimeEnvironmentAbstract {
public:
    std::string configInfo() const override
    {
        return QString("Qt %1 on %2").arg(qVersion(), QSysInfo::prettyProductName()).toStdString();
    }
    std::string deviceInfo() const override { return QSysInfo::currentCpuArchitecture().toStdString(); }
};

QPixmap splashPicture()
{
    QPixmap pixmap(520, 300);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, pixmap.height());
    gradient.setColorAt(0, QColor(20, 60, 110));
    gradient.setColorAt(1, QColor(10, 25, 45));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 80, pixmap.width(), 60), Qt::AlignCenter, "Vantrex ZQ");
    return pixmap;
}

bool save(QWidget& widget, const QDir& folder, const QString& name)
{
    widget.show();
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("Wrote %s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vantrex");
    QApplication::setApplicationName("VantrexZQ");
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("out"));
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath())) {
        std::fprintf(stderr, "Could not create %s\n", qPrintable(folder.absolutePath()));
        return 1;
    }

    auto product = boost::make_shared<ShowcaseProduct>();
    auto environment = boost::make_shared<ShowcaseEnvironment>();
    bool ok = true;

    QMainWindow window;
    vantrex::HelpAboutDialog about(window, product, environment);
    ok = save(about, folder, "aboutbox.png") && ok;
    about.hide();

    vantrex::ui::SplashScreen splash(splashPicture(), product);
    ok = save(splash, folder, "splash.png") && ok;

    return ok ? 0 : 1;
}
