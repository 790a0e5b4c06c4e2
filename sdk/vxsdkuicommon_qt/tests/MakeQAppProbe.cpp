// Creates the application with makeQApp from its own command line and
// prints what was settled, one "key=value" per line. With PROBE_TOOLTIPS
// set it also sends tool-tip events before and after the engine starts.
#include <vxsdkuicommon_qt/QApp.h>

#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxtoolbox/StyleValue.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

class ToolTipCounter : public QWidget {
public:
    int count = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip)
            ++count;
        return QWidget::event(e);
    }
};

int toolTipsDelivered(ToolTipCounter& widget)
{
    const int before = widget.count;
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QCoreApplication::sendEvent(&widget, &event);
    return widget.count - before;
}

void print(const char* key, const QString& value)
{
    std::printf("%s=%s\n", key, qUtf8Printable(value));
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("PROBE_KEEP_SANDBOX"))
        unsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    std::unique_ptr<QCoreApplication> app;
    try {
        app = vantrex::sdk::ui::common::makeQApp(argc, argv);
    } catch (const std::exception& e) {
        print("error", e.what());
        return 2;
    }
    const char* sandbox = std::getenv("QTWEBENGINE_DISABLE_SANDBOX");
    print("paths", QCoreApplication::libraryPaths().join(';'));
    print("sandbox", sandbox ? sandbox : "(unset)");
    print("locale", QLocale().name());
    print("highdpi", QString::number(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling)));
    print("pixmaps", QString::number(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps)));
    print("rounding", QString::number(static_cast<int>(QGuiApplication::highDpiScaleFactorRoundingPolicy())));
    print("application", qobject_cast<QApplication*>(app.get()) ? "QApplication" : "other");
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&vantrex::sdk::ui::common::makeQApp), &info) != 0 && info.dli_fname)
        print("library", info.dli_fname);

    if (std::getenv("PROBE_TOOLTIPS")) {
        ToolTipCounter widget;
        print("before start", QString::number(toolTipsDelivered(widget)));
        QTemporaryDir home;
        auto& manager = vantrex::sdk::integration::Manager::getInstance();
        const char* engineArgs[] = {"probe", "-b"};
        if (manager.init(2, engineArgs, home.path().toStdString()) != 0 || manager.start() != 0) {
            print("error", "the engine did not start");
            return 3;
        }
        print("after start", QString::number(toolTipsDelivered(widget)));
        const vantrex::toolbox::StyleValue setting("Interface", "ShowToolTips");
        setting.setValue(0);
        print("switched off", QString::number(toolTipsDelivered(widget)));
        setting.setValue(1);
        print("switched on", QString::number(toolTipsDelivered(widget)));
        manager.stop();
    }
    return 0;
}
