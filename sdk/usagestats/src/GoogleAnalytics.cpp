#include <usagestats/GoogleAnalytics.h>

#include <usagestats/SocketAnalytics.h>

#include <aboutbox/BuildPlatform.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QEvent>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

#include <fstream>
#include <iostream>
#include <optional>

namespace {

const QString kSourceName = QStringLiteral("VantrexGoogleAnalytics");
const QString kPath = QStringLiteral("collect");
const QString kContentType = QStringLiteral("application/x-www-form-urlencoded");

// The last payload handed to a network manager, for all senders of the process.
QString lastPosted;

QString encode(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "/"));
}

QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

std::optional<QString> optionalText(const char* text)
{
    return text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
}

// Object names from the outermost parent down to the object, each after a
// "/"; trailing "/" removed; "&" removed.
QString objectPath(const QObject* object)
{
    QString path;
    for (const QObject* o = object; o; o = o->parent())
        path.prepend("/" + o->objectName());
    while (path.endsWith('/'))
        path.chop(1);
    path.remove('&');
    return path;
}

// The label of a mouse or key hit; none for an object that is not a widget.
std::optional<QString> eventLabel(QObject* object)
{
    QAction* action = nullptr;
    if (auto* toolButton = qobject_cast<QToolButton*>(object))
        action = toolButton->defaultAction();
    else if (auto* menu = qobject_cast<QMenu*>(object))
        action = menu->menuAction();
    else
        action = qobject_cast<QAction*>(object);

    if (action) {
        QString text = action->text();
        if (text.isEmpty())
            text = action->toolTip();
        if (text.isEmpty())
            text = action->iconText();
        return objectPath(object) + text;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return objectPath(object) + button->text();
    if (auto* widget = qobject_cast<QWidget*>(object))
        return objectPath(object) + widget->windowTitle();
    return std::nullopt;
}

} // namespace

const char* const AnalyticsEndpoint::kDefaultHost = "www.google-analytics.com";

class GoogleAnalytics::Impl {
public:
    QString appName;    // encoded, with the platform
    QString appVersion; // encoded
    bool useSocket = false;
    QString trackingId;
    QString clientId;
    GoogleAnalytics* owner = nullptr;
    QNetworkAccessManager networkManager;
    bool traceOn = false;
    std::ostream* traceStream = nullptr;
    std::ofstream traceFile;
    AnalyticsEndpoint endpoint;

    QString basePayload() const
    {
        return "v=1&tid=" + encode(trackingId) + "&cid=" + encode(clientId) + "&an=" + appName
               + "&av=" + appVersion;
    }

    QString eventPayload(const QString& category, const QString& action, const std::optional<QString>& label) const
    {
        QString payload = basePayload() + "&t=event&ec=" + encode(category) + "&ea=" + encode(action);
        if (label)
            payload += "&el=" + encode(*label);
        return payload;
    }

    QString screenViewPayload(const QObject* object) const
    {
        return basePayload() + "&t=screenview&cd=" + encode(objectPath(object));
    }

    void post(const QString& payload)
    {
        if (payload == lastPosted)
            return;
        if (traceOn) {
            *traceStream << "Analytics Post: " << payload.toUtf8().constData() << std::endl;
        }
        if (useSocket) {
            SocketAnalytics sender(endpoint.host, kPath, kContentType, endpoint.port);
            if (sender.doConnect())
                sender.write(payload);
            return;
        }
        QUrl url;
        url.setScheme("http");
        url.setHost(endpoint.host);
        if (endpoint.port != 80)
            url.setPort(endpoint.port);
        url.setPath("/" + kPath);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, kContentType);
        QNetworkReply* reply = networkManager.post(request, payload.toUtf8());
        if (reply) {
            QObject::connect(reply, &QNetworkReply::errorOccurred, owner, &GoogleAnalytics::onNetworkError);
            lastPosted = payload;
        }
    }
};

GoogleAnalytics::GoogleAnalytics(QString appName, QString appVersion, bool useSocket, const QString& trackingId,
                                 const QString& clientId, const AnalyticsEndpoint& endpoint)
    : m_impl(new Impl)
{
    Impl& d = *m_impl;
    d.appName = encode(appName + " (" + vantrex::kBuildPlatform + ")");
    d.appVersion = encode(appVersion);
    d.useSocket = useSocket;
    d.trackingId = trackingId;
    d.clientId = clientId;
    d.owner = this;
    d.endpoint = endpoint;
    if (!useSocket)
        d.networkManager.setObjectName(kSourceName);
    connect(&d.networkManager, &QNetworkAccessManager::finished, this, &GoogleAnalytics::onFinished);

    if (QString::fromLocal8Bit(qgetenv("TRACE_ANALYTICS")) == "YES") {
        const QByteArray fileName = qgetenv("TRACE_ANALYTICS_FILENAME");
        if (fileName.isEmpty()) {
            d.traceOn = true;
            d.traceStream = &std::cout;
        } else {
            d.traceFile.open(fileName.constData(), std::ios::out | std::ios::trunc);
            d.traceOn = d.traceFile.is_open();
            d.traceStream = &d.traceFile;
        }
    }
}

GoogleAnalytics::~GoogleAnalytics()
{
    if (m_impl->traceFile.is_open())
        m_impl->traceFile.close();
}

void GoogleAnalytics::startDataRecording()
{
    m_impl->post(m_impl->basePayload() + "&" + "sc=start");
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void GoogleAnalytics::stopDataRecording()
{
    m_impl->post(m_impl->basePayload() + "&" + "sc=end");
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void GoogleAnalytics::recordDataEvent(const char* category, const char* action, const char* label)
{
    m_impl->post(m_impl->eventPayload(fromUtf8(category), fromUtf8(action), optionalText(label)));
}

bool GoogleAnalytics::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        m_impl->post(m_impl->eventPayload("Mouse", "MouseButtonRelease", eventLabel(watched)));
        break;
    case QEvent::KeyPress:
        m_impl->post(m_impl->eventPayload("Key", "KeyPress", eventLabel(watched)));
        break;
    case QEvent::Show:
        if (qobject_cast<QDialog*>(watched))
            m_impl->post(m_impl->screenViewPayload(watched));
        break;
    case QEvent::ZOrderChange:
        if (qobject_cast<QDockWidget*>(watched))
            m_impl->post(m_impl->screenViewPayload(watched));
        break;
    default:
        break;
    }
    return false;
}

bool GoogleAnalytics::isNetworkSource(const QString& name)
{
    return name == kSourceName;
}

void GoogleAnalytics::onNetworkError(QNetworkReply::NetworkError code)
{
    if (code == QNetworkReply::NoError)
        return;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void GoogleAnalytics::onFinished(QNetworkReply* reply)
{
    reply->deleteLater();
}
