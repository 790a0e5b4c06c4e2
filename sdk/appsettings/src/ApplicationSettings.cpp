#include <appsettings/ApplicationSettings.h>

#include <QCoreApplication>
#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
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

// The key as QSettings reads it: slashes at either end dropped, a run of
// slashes taken as one.
QString normalizedKey(const std::string& key)
{
    return toQString(key).split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// QSettings treats an empty key as the whole store; no operation may reach
// it, whatever the key was before normalisation.
bool refuseEmptyKey(const QString& group, const char* operation)
{
    if (!group.isEmpty())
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

    // Keys are normalised.
    int getMaxEntries(const QString& group) const
    {
        const auto it = m_maxEntries.find(group);
        return it == m_maxEntries.end() ? 1 : it->second;
    }

    QList<QVariant> readEntries(const QString& group, const QString& itemName) const
    {
        QList<QVariant> entries;
        const int count = m_settings->beginReadArray(group);
        const int m = std::min(count, getMaxEntries(group));
        for (int i = 0; i < m; ++i) {
            m_settings->setArrayIndex(i);
            entries.append(m_settings->value(itemName, QVariant()));
        }
        m_settings->endArray();
        return entries;
    }

    // key is the key as the caller gave it.
    void writeEntries(const std::string& key, const QString& group, const QString& itemName,
                      const QList<QVariant>& entries)
    {
        m_settings->beginWriteArray(group, -1);
        const int m = std::min(entries.size(), getMaxEntries(group));
        for (int i = 0; i < m; ++i) {
            m_settings->setArrayIndex(i);
            m_settings->setValue(itemName, entries.at(i));
        }
        m_settings->endArray();
        m_owner->signalSettingChanged(key);
    }

    void addEntry(const std::string& key, const QString& group, const QVariant& value)
    {
        QList<QVariant> entries = readEntries(group, kItemName);
        entries.removeAll(value);
        entries.prepend(value);
        writeEntries(key, group, kItemName, entries);
    }

    void removeEntry(const std::string& key, const QString& group, const QVariant& value)
    {
        QList<QVariant> entries = readEntries(group, kItemName);
        entries.removeAll(value);
        writeEntries(key, group, kItemName, entries);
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
    std::map<QString, int> m_maxEntries;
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
    m_impl->m_maxEntries[normalizedKey(key)] = maxEntries;
}

void ApplicationSettings::depositValue(const std::string& key, const std::string& value)
{
    const QString group = normalizedKey(key);
    if (refuseEmptyKey(group, "depositValue"))
        return;
    m_impl->addEntry(key, group, QVariant(toQString(value)));
    m_impl->flush();
}

void ApplicationSettings::depositValue(const std::string& key, const QByteArray& value)
{
    const QString group = normalizedKey(key);
    if (refuseEmptyKey(group, "depositValue"))
        return;
    m_impl->addEntry(key, group, QVariant(value));
    m_impl->flush();
}

void ApplicationSettings::removeValue(const std::string& key, const std::string& value)
{
    const QString group = normalizedKey(key);
    if (refuseEmptyKey(group, "removeValue"))
        return;
    m_impl->removeEntry(key, group, QVariant(toQString(value)));
}

void ApplicationSettings::removeKey(const std::string& key)
{
    const QString group = normalizedKey(key);
    if (refuseEmptyKey(group, "removeKey"))
        return;
    m_impl->m_settings->remove(group);
}

std::string ApplicationSettings::getStringValue(const std::string& key) const
{
    const QString group = normalizedKey(key);
    if (group.isEmpty())
        return std::string();
    const QList<QVariant> entries = m_impl->readEntries(group, kItemName);
    return entries.isEmpty() ? std::string() : toStdString(entries.first().toString());
}

QByteArray ApplicationSettings::getByteArrayValue(const std::string& key) const
{
    const QString group = normalizedKey(key);
    if (group.isEmpty())
        return QByteArray();
    const QList<QVariant> entries = m_impl->readEntries(group, kItemName);
    return entries.isEmpty() ? QByteArray() : entries.first().toByteArray();
}

std::vector<std::string> ApplicationSettings::getStringValues(const std::string& key) const
{
    std::vector<std::string> values;
    const QString group = normalizedKey(key);
    if (group.isEmpty())
        return values;
    for (const QVariant& entry : m_impl->readEntries(group, kItemName))
        values.push_back(toStdString(entry.toString()));
    return values;
}

bool ApplicationSettings::keyExists(const std::string& key) const
{
    const QString group = normalizedKey(key);
    return !group.isEmpty() && m_impl->m_settings->childGroups().contains(group, Qt::CaseInsensitive);
}

bool ApplicationSettings::writeFailed() const
{
    return m_impl->m_writeFailed;
}
