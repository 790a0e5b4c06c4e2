#include <zqapp/StartupEnvironment.h>

#include <zqapp/MacroRunner.h>
#include <zqapp/ProductVersion.h>
#include <zqapp/StartupOptions.h>

#include <appsettings/ApplicationSettings.h>
#include <uicore_qt/ExtendedFileDialog.h>
#include <usagestats/DataCollector.h>

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QSplashScreen>

#include <boost/format.hpp>

#include <iostream>

namespace vantrexzq {

const char* const kUsageTrackingId = "UA-VANTREX-ZQ-1";

namespace {
bool g_extendedFileSelectionDialog = false;
}

std::string engineHomeFolder(const StartupOptions& options)
{
    const std::string home = options.homeDirectory();
    if (!home.empty())
        return home;
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath().toUtf8().toStdString();
}

bool shouldShowSplash(const StartupOptions& options)
{
    return !options.isBatch() && !options.isExerciser() && !options.isEnabled(StartupOptions::Squish);
}

void showSplashScreen(std::unique_ptr<QSplashScreen>& slot)
{
    const QPixmap pixmap(QStringLiteral(":/vantrexzq_icons/ui/icons/other/splash.svg"));
    slot = std::make_unique<QSplashScreen>(pixmap);
    slot->show();
}

void reportStartupError(bool batch, const QString& title, const QString& message)
{
    if (batch) {
        std::cout << message.toStdString() << std::endl;
        return;
    }
    QMessageBox::critical(nullptr, title, message, QMessageBox::Ok);
}

void startUsageStatistics(const StartupOptions& options, MacroFileRunnerInterface& runner)
{
    if (options.isEnabled(StartupOptions::Squish) || options.isExerciser())
        return;
    const bool beta = ProductVersion().isBeta();
    const bool batch = options.isBatch();
    const bool promptAllowed = !beta && !batch && !runner.isRunning();
    DataCollector& collector = DataCollector::getInstance();
    collector.initialize(ProductVersion::create(), RuntimeEnvironment::create(), kUsageTrackingId, batch, beta,
                         promptAllowed);
    collector.recordStartupInfo();
}

void applyFileDialogPreference(bool squish)
{
    ExtendedFileDialog::setUseNativeFileDialog(!squish);
    g_extendedFileSelectionDialog =
        squish || ApplicationSettings::getInstance().getStringValue("USE_WINDOWS_NATIVE_DIALOG") == "NO";
}

bool useExtendedFileSelectionDialog()
{
    return g_extendedFileSelectionDialog;
}

QString selectionStyleSheet(const QColor& background, const QColor& text)
{
    const std::string sheet =
        (boost::format("QListView::item::selected { background-color: rgb(%d,%d,%d); color: rgb(%d,%d,%d); }")
         % background.red() % background.green() % background.blue() % text.red() % text.green() % text.blue())
            .str();
    return QString::fromStdString(sheet);
}

void applySelectionStyleSheet(QApplication& application)
{
    const QColor background = QGuiApplication::palette().color(QPalette::Highlight);
    const QColor text = QGuiApplication::palette().color(QPalette::BrightText);
    application.setStyleSheet(selectionStyleSheet(background, text));
}

} // namespace vantrexzq
