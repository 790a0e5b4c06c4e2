#include <welcomepage/WelcomeScreenWidget.h>

#include <welcomepage/LinkDelegatingWebPage.h>
#include <welcomepage/WelcomeScreenManagerAbstract.h>

#include <helplaunch/SuspendAppPathAdditions.h>

#include "ui_WelcomeScreen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFontInfo>
#include <QStandardPaths>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtDebug>

#include <exception>

namespace vantrex {
namespace ui {

namespace {

QString persistentStorageFolder()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir::cleanPath(appData + QLatin1String("/..")) + QLatin1String("/WelcomeScreenPersistence");
}

} // namespace

WelcomeScreenWidget::WelcomeScreenWidget(QWidget* parent,
                                         const std::shared_ptr<WelcomeScreenManagerAbstract>& manager)
    : QWidget(parent)
    , manager_(manager)
    , ui_(new Ui::WelcomeScreen)
{
    qputenv("QT_QUICK_BACKEND", "software");

    ui_->setupUi(this);
    ui_->gridLayout->setContentsMargins(0, 0, 0, 0);
    ui_->webView->setAcceptDrops(false);

    const QString storage = persistentStorageFolder();
    if (!QDir().mkpath(storage))
        qWarning("Cannot create the folder '%s'", qUtf8Printable(storage));
    QWebEngineProfile::defaultProfile()->setPersistentStoragePath(storage);

    ui_->webView->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* page = new webenginehelper::LinkDelegatingWebPage(
        ui_->webView->parent(), [this](const QUrl& url) { htmlLinkClicked(url); });
    ui_->webView->setPage(page);
    connect(ui_->webView, &QWidget::customContextMenuRequested, this,
            &WelcomeScreenWidget::noContextMenu);

    // Settings belong to the page, so they go to the page the view shows.
    QWebEngineSettings* settings = page->settings();
    // The family the default font resolves to: the page's engine may not
    // know the application's alias for it.
    settings->setFontFamily(QWebEngineSettings::SansSerifFont, QFontInfo(QApplication::font()).family());
    settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, true);
    // Links to the page's own schemes ("close", "exit", "internallist"...)
    // must reach the navigation decision also when the page's script follows
    // them (openURL); that decision refuses every main-frame link.
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);

    loadWebPage();
}

WelcomeScreenWidget::~WelcomeScreenWidget()
{
    delete ui_;
}

void WelcomeScreenWidget::refreshHtmlPage()
{
    manager_->refreshPage();
}

void WelcomeScreenWidget::loadWebPage()
{
    QEventLoop loop;
    const QMetaObject::Connection finished =
        connect(ui_->webView, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
    ui_->webView->load(QUrl(QStringLiteral("qrc:/dashboard.html")));
    loop.exec();
    disconnect(finished);

    manager_->setWebPage(ui_->webView->page());
    manager_->initProduct();
    manager_->initMenuOptions();
    manager_->initMRULists();
    manager_->initInfo();

    auto* channel = new QWebChannel(this);
    ui_->webView->page()->setWebChannel(channel);
    channel->registerObject(QStringLiteral("welcomeScreen"), this);
}

void WelcomeScreenWidget::htmlLinkClicked(const QUrl& url)
{
    try {
        routeLink(url);
    } catch (const std::exception& e) {
        qWarning("Welcome page link '%s' failed: %s", qUtf8Printable(url.toString()), e.what());
    }
}

void WelcomeScreenWidget::routeLink(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("close")) {
        manager_->closeRequested();
    } else if (scheme == QLatin1String("exit")) {
        bool ok = false;
        const int code = url.path(QUrl::FullyDecoded).toInt(&ok, 10);
        QCoreApplication::exit(ok ? code : 0);
    } else if (scheme == QLatin1String("file")) {
        const QUrl file = manager_->getFileFullUrl(url);
        if (file.isLocalFile())
            openUrl(file);
        else
            manager_->reportError(QStringLiteral("Unable to load %1.").arg(url.toString()).toStdString());
    } else if (manager_->isControlledUrl(url)) {
        manager_->urlSelected(url);
    } else if (scheme == QLatin1String("qrc")) {
        // Links within the page's own resources lead nowhere.
    } else if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
               || scheme == QLatin1String("mailto")) {
        openUrl(url);
    } else {
        manager_->reportError(errorForUrl(url).toStdString());
    }
}

void WelcomeScreenWidget::openUrl(const QUrl& url)
{
    SuspendAppPathAdditions suspend;
    if (!QDesktopServices::openUrl(url))
        manager_->reportError(errorForUrl(url).toStdString());
}

QString WelcomeScreenWidget::errorForUrl(const QUrl& url) const
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("mailto"))
        return QStringLiteral("No default e-mail client available.");
    if (scheme == QLatin1String("file"))
        return QStringLiteral("No PDF viewer available.");
    return QStringLiteral("Unable to load %1.").arg(url.toString());
}

void WelcomeScreenWidget::noContextMenu(const QPoint&)
{
    ui_->webView->findText(QString());
}

} // namespace ui
} // namespace vantrex
