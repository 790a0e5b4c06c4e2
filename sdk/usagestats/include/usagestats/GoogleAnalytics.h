#pragma once
// Builds measurement-protocol (version 1) hits and posts them to the
// collection endpoint, asynchronously through a network access manager or
// through the blocking SocketAnalytics. Between startDataRecording and
// stopDataRecording it also watches the application's events: mouse-button
// releases, key presses, dialogs shown and dock windows restacked.
//
// Every field value of a hit is percent-encoded ('/' kept), so texts such as
// window titles cannot add parameters of their own.

#include <usagestats/usagestats_export.h>

#include <QNetworkReply>
#include <QObject>
#include <QString>

#include <memory>

// Where hits go. The default is the public collection endpoint on port 80.
struct USAGESTATS_EXPORT AnalyticsEndpoint {
    static const char* const kDefaultHost;
    QString host = QString::fromLatin1(kDefaultHost);
    quint16 port = 80;
};

class USAGESTATS_EXPORT GoogleAnalytics : public QObject {
    Q_OBJECT
public:
    GoogleAnalytics(QString appName, QString appVersion, bool useSocket, const QString& trackingId,
                    const QString& clientId, const AnalyticsEndpoint& endpoint = AnalyticsEndpoint());
    ~GoogleAnalytics() override;

    // Posts a session start hit, then watches the application's events.
    void startDataRecording();
    // Posts a session end hit, then stops watching.
    void stopDataRecording();
    // Posts an event hit; texts are UTF-8, a null label gives no label field.
    void recordDataEvent(const char* category, const char* action, const char* label);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // True for the object name of this sender's network objects.
    static bool isNetworkSource(const QString& name);

private Q_SLOTS:
    void onNetworkError(QNetworkReply::NetworkError code);
    void onFinished(QNetworkReply* reply);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};
