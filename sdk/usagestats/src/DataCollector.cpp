#include <usagestats/DataCollector.h>

#include <usagestats/GoogleAnalytics.h>
#include <usagestats/MessageLog.h>

#include "StartupInfo.h"

#include <aboutbox/ProductVersionInterface.h>
#include <aboutbox/RuntimeEnvironmentInterface.h>
#include <appsettings/ApplicationSettings.h>

#include <QMessageBox>
#include <QString>
#include <QUuid>
#include <QWidget>
#include <QtDebug>

namespace {

const std::string kConsentKey = "COLLECT_USAGE_DATA";
const std::string kClientIdKey = "COLLECT_USAGE_DATA_UUID";
const std::string kHostKey = "COLLECT_USAGE_DATA_HOST";
const std::string kPortKey = "COLLECT_USAGE_DATA_PORT";

// Whether the start-up information has been sent in this process.
bool startupInfoSent = false;

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

bool consentOn()
{
    ApplicationSettings& settings = ApplicationSettings::getInstance();
    if (!settings.keyExists(kConsentKey))
        return false;
    const QString value = fromUtf8(settings.getStringValue(kConsentKey));
    return !(value.isEmpty() || value == "0" || value.compare("false", Qt::CaseInsensitive) == 0);
}

void storeConsent(bool on)
{
    ApplicationSettings::getInstance().depositValue(kConsentKey, std::string(on ? "true" : "false"));
}

AnalyticsEndpoint configuredEndpoint()
{
    ApplicationSettings& settings = ApplicationSettings::getInstance();
    AnalyticsEndpoint endpoint;
    const QString host = fromUtf8(settings.getStringValue(kHostKey)).trimmed();
    if (!host.isEmpty())
        endpoint.host = host;
    const QString portText = fromUtf8(settings.getStringValue(kPortKey)).trimmed();
    if (!portText.isEmpty()) {
        bool ok = false;
        const uint port = portText.toUInt(&ok);
        if (ok && port > 0 && port <= 65535)
            endpoint.port = static_cast<quint16>(port);
        else
            qWarning().noquote() << "DataCollector: ignoring the invalid port" << portText << "of"
                                 << QString::fromStdString(kPortKey);
    }
    return endpoint;
}

} // namespace

class DataCollector::Impl {
public:
    class DataCollectionListener : public MessageListener {
    public:
        explicit DataCollectionListener(DataCollector* collector)
            : collector(collector)
        {
            filter = Mandatory | Optional;
        }
        void handleMessage(MessageType_e, const std::string& category, const std::string& action,
                           const std::string& label) override
        {
            collector->m_impl->sendEvent(category, action, label);
        }

    private:
        DataCollector* collector;
    };

    explicit Impl(DataCollector* owner)
        : owner(owner)
    {
    }

    bool isCollecting() const { return activated && consentOn(); }

    void sendEvent(const std::string& category, const std::string& action, const std::string& label)
    {
        if (sender && isCollecting())
            sender->recordDataEvent(category.c_str(), action.c_str(), label.c_str());
    }

    void startRecording()
    {
        owner->recordStartupInfo();
        if (sender)
            sender->startDataRecording();
        if (listener)
            MessageLog::getInstance().unsubscribe(listener.get());
        listener.reset(new DataCollectionListener(owner));
        MessageLog::getInstance().subscribe(listener.get());
    }

    std::unique_ptr<GoogleAnalytics> sender;
    boost::shared_ptr<ProductVersionInterface> productVersion;
    DataCollector* owner;
    bool activated = false;
    bool collectByDefault = false;
    bool askUser = false;
    boost::shared_ptr<const RuntimeEnvironmentInterface> runtimeEnvironment;
    std::unique_ptr<DataCollectionListener> listener;
};

DataCollector& DataCollector::getInstance()
{
    static DataCollector instance;
    return instance;
}

DataCollector::DataCollector()
    : m_impl(new Impl(this))
{
    // The log must outlive the collector, whose destructor unsubscribes.
    MessageLog::getInstance();
}

DataCollector::~DataCollector()
{
    if (m_impl->listener) {
        MessageLog::getInstance().unsubscribe(m_impl->listener.get());
        m_impl->listener.reset();
    }
    m_impl->productVersion.reset();
    m_impl->runtimeEnvironment.reset();
    m_impl->sender.reset();
}

void DataCollector::initialize(const boost::shared_ptr<ProductVersionInterface>& productVersion,
                               const boost::shared_ptr<const RuntimeEnvironmentInterface>& runtimeEnvironment,
                               const std::string& trackingId, bool useSocket, bool collectByDefault, bool askUser)
{
    Impl& d = *m_impl;
    d.productVersion = productVersion;
    d.runtimeEnvironment = runtimeEnvironment;
    d.collectByDefault = collectByDefault;
    d.askUser = askUser;

    ApplicationSettings& settings = ApplicationSettings::getInstance();
    if (!settings.keyExists(kClientIdKey)) {
        QString uuid = QUuid::createUuid().toString();
        uuid.remove('{').remove('}');
        settings.depositValue(kClientIdKey, uuid.toStdString());
    }
    d.activated = true;
    const QString clientId = fromUtf8(settings.getStringValue(kClientIdKey));

    d.sender.reset(new GoogleAnalytics(fromUtf8(productVersion->productTitle()),
                                       fromUtf8(productVersion->productVersionNumber()), useSocket,
                                       fromUtf8(trackingId), clientId, configuredEndpoint()));
}

bool DataCollector::isActivated() const
{
    return m_impl->activated;
}

bool DataCollector::isCollecting() const
{
    return m_impl->isCollecting();
}

void DataCollector::enableCollecting(bool on)
{
    if (on == isCollecting())
        return;
    storeConsent(on);
    if (on) {
        m_impl->startRecording();
        return;
    }
    if (m_impl->sender)
        m_impl->sender->stopDataRecording();
    if (m_impl->listener)
        MessageLog::getInstance().unsubscribe(m_impl->listener.get());
}

void DataCollector::promptIfNotSet(QWidget& parent)
{
    Impl& d = *m_impl;
    if (!ApplicationSettings::getInstance().keyExists(kConsentKey)) {
        bool answer = d.collectByDefault;
        if (d.askUser) {
            const QString name = d.productVersion ? fromUtf8(d.productVersion->productName()) : QString();
            const QString text = "Would you like to help improve " + name
                                 + " by sending anonymous usage information to Vantrex?  This option may be "
                                   "enabled or disabled at any time by selecting 'Collect Anonymous Usage Data' "
                                   "on the Help menu.";
            answer = QMessageBox::question(&parent, "Collect Usage Data", text,
                                           QMessageBox::Yes | QMessageBox::No)
                     == QMessageBox::Yes;
        }
        storeConsent(answer);
    }
    if (consentOn())
        d.startRecording();
}

void DataCollector::recordStartupInfo() const
{
    const Impl& d = *m_impl;
    if (startupInfoSent || !d.activated || !consentOn())
        return;
    startupInfoSent = true;
    if (!d.runtimeEnvironment)
        return;
    std::string summary;
    if (!usagestats::openGLDriverSummary(d.runtimeEnvironment->deviceInfo(), summary))
        return;
    if (d.sender)
        d.sender->recordDataEvent("Startup Info", "OpenGL", summary.c_str());
}

void DataCollector::recordEvent(const std::string& category, const std::string& action, const std::string& label)
{
    m_impl->sendEvent(category, action, label);
}

void DataCollector::stop()
{
    m_impl->sender.reset();
}
