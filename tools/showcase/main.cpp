// Shows the about box, the splash screen and the welcome page and saves each
// as a picture into the folder given as the first argument, with a plot the
// engine exports.

#include <aboutbox/HelpAboutDialog.h>
#include <aboutbox/ProductVersionAbstract.h>
#include <aboutbox/RuntimeEnvironmentAbstract.h>
#include <aboutbox/SplashScreen.h>
#include <welcomepage/WelcomeScreenManagerAbstract.h>
#include <welcomepage/WelcomeScreenWidget.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QSysInfo>
#include <QTextStream>

#include <boost/make_shared.hpp>

#include <cstdio>
#include <memory>

bool exportEnginePictures(const QDir &folder);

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

// Fills the welcome page with what a first start of the program offers.
class ShowcaseWelcome : public vantrex::ui::WelcomeScreenManagerAbstract {
public:
    void initProduct() override { setProduct("Vantrex ZQ"); }
    void initMenuOptions() override
    {
        for (const char* option : {"Open Grid Data...", "Open XY Data...", "Open Project..."})
            addMenuOption(option);
    }
    void initMRULists() override
    {
        setMRU1List("Recent Projects", {"spe1_history.zqprj\tSPE1 history match", "pattern_study.zqprj"});
        setMRU2List("Recent Data", {"SPE1CASE1.EGRID", "SPE5CASE1.SMSPEC\tSummary vectors"});
    }
    void initInfo() override { setInfo("0.1.0"); }
    void refreshPage() override {}
    void menuOptionSelected(int) override {}
    void mruItemSelected(int, int) override {}
    void closeRequested() override {}
    void reportError(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
};

// Runs the event loop for a while so that pages finish loading and painting.
void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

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
    settle(300);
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
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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
    splash.hide();

    vantrex::ui::WelcomeScreenWidget welcome(nullptr, std::make_shared<ShowcaseWelcome>());
    welcome.resize(900, 720);
    welcome.show();
    settle(1500);
    ok = save(welcome, folder, "welcome.png") && ok;
    ok = exportEnginePictures(folder) && ok;

    return ok ? 0 : 1;
}
