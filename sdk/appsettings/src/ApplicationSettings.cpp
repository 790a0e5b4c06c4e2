#include <appsettings/ApplicationSettings.h>

#include <QCoreApplication>
#include <QList>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QtDebug>

#include <algorithm>
#include <map>

namespace {

const QString kItemName = QStringLiteral("subkey");

// Texts end at their first NUL, as a C string would.
QString toQString(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

std::string toStdString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

// QSettings treats an empty key as the whole store; no operation may reach it.
bool refuseEmptyKey(const std::string& key, const char* operation)
{
    if (!toQString(key).isEmpty())
        return false;
    qWarning("ApplicationSettings::%s: empty key ignored", operation);
    return true;
}

} // namespace

class ApplicationSettings::Impl {
public:
    explicit Impl(ApplicationSettings* owner)
        : m_owner(owner)
        , m_settings(new QSettings())
    {
    }

    int getMaxEntries(const std::string& key) const
    {
        const auto it = m_maxEntries.find(key);
        return it == m_maxEntries.end() ? 1 : it->second;
    }

    QList<QVariant> readEntries(const std::string& key, const QString& itemName) const
    {
        QList<QVariant> entries;
        const int count = m_settings->beginReadArray(toQString(key));
        const int m = std::min(count, getMaxEntries(key));
        for (int i = 0; i < m; ++i) {
            m_settings->setArrayIndex(i);
            entries.append(m_settings->value(itemName, QVariant()));
        }
        m_settings->endArray();
        return entries;
    }

    void writeEntries(const std::string& key, const QString& itemName, const QList<QVariant>& entries)
    {
        m_settings->beginWriteArray(toQString(key), -1);
        const int m = std::min(entries.size(), getMaxEntries(key));
        for (int i = 0; i < m; ++i) {
            m_settings->setArrayIndex(i);
            m_settings->setValue(itemName, entries.at(i));
        }
        m_settings->endArray();
        m_owner->signalSettingChanged(key);
    }

    void addEntry(const std::string& key, const QVariant& value)
    {
        QList<QVariant> entries = readEntries(key, kItemName);
        entries.removeAll(value);
        entries.prepend(value);
        writeEntries(key, kItemName, entries);
    }

    void removeEntry(const std::string& key, const QVariant& value)
    {
        QList<QVariant> entries = readEntries(key, kItemName);
        entries.removeAll(value);
        writeEntries(key, kItemName, entries);
    }

    void flush()
    {
        m_settings->sync();
        m_writeFailed = m_settings->status() != QSettings::NoError;
        if (m_writeFailed)
            qWarning().noquote() << "ApplicationSettings: could not write the settings to"
                                 << m_settings->fileName();
    }

    ApplicationSettings* m_owner;
    std::unique_ptr<QSettings> m_settings;
    std::map<std::string, int> m_maxEntries;
    bool m_writeFailed = false;
};

void ApplicationSettings::create(const std::string& organizationName, const std::string& applicationName)
{
    QCoreApplication::setOrganizationName(toQString(organizationName));
    QCoreApplication::setApplicationName(toQString(applicationName));
}

ApplicationSettings& ApplicationSettings::getInstance()
{
    static ApplicationSettings instance;
    return instance;
}

ApplicationSettings::ApplicationSettings()
    : m_impl(new Impl(this))
{
}

ApplicationSettings::~ApplicationSettings()
{
    m_impl.reset();
}

void ApplicationSettings::signalSettingChangedConnected() const
{
}

void ApplicationSettings::setMaxEntries(const std::string& key, int maxEntries)
{
    m_impl->m_maxEntries[key] = maxEntries;
}

void ApplicationSettings::depositValue(const std::string& key, const std::string& value)
{
    if (refuseEmptyKey(key, "depositValue"))
        return;
    m_impl->addEntry(key, QVariant(toQString(value)));
    m_impl->flush();
}

void ApplicationSettings::depositValue(const std::string& key, const QByteArray& value)
{
    if (refuseEmptyKey(key, "depositValue"))
        return;
    m_impl->addEntry(key, QVariant(value));
    m_impl->flush();
}

void ApplicationSettings::removeValue(const std::string& key, const std::string& value)
{
    if (refuseEmptyKey(key, "removeValue"))
        return;
    m_impl->removeEntry(key, QVariant(toQString(value)));
}

void ApplicationSettings::removeKey(const std::string& key)
{
    if (refuseEmptyKey(key, "removeKey"))
        return;
    m_impl->m_settings->remove(toQString(key));
}

std::string ApplicationSettings::getStringValue(const std::string& key) const
{
    if (toQString(key).isEmpty())
        return std::string();
    const QList<QVariant> entries = m_impl->readEntries(key, kItemName);
    return entries.isEmpty() ? std::string() : toStdString(entries.first().toString());
}

QByteArray ApplicationSettings::getByteArrayValue(const std::string& key) const
{
    if (toQString(key).isEmpty())
        return QByteArray();
    const QList<QVariant> entries = m_impl->readEntries(key, kItemName);
    return entries.isEmpty() ? QByteArray() : entries.first().toByteArray();
}

std::vector<std::string> ApplicationSettings::getStringValues(const std::string& key) const
{
    std::vector<std::string> values;
    if (toQString(key).isEmpty())
        return values;
    for (const QVariant& entry : m_impl->readEntries(key, kItemName))
        values.push_back(toStdString(entry.toString()));
    return values;
}

bool ApplicationSettings::keyExists(const std::string& key) const
{
    return m_impl->m_settings->childGroups().contains(toQString(key), Qt::CaseInsensitive);
}

bool ApplicationSettings::writeFailed() const
{
    return m_impl->m_writeFailed;
}
