#include <zqcore/Preferences.h>

#include <vxsdkbase/VexUtil.h>

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstring>
#include <new>

namespace vantrexzq {

namespace {

QString qtext(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Opens the stored group for one key.
class GroupScope {
public:
    GroupScope(QSettings& settings, const std::string& group) : m_settings(settings)
    {
        m_settings.beginGroup(qtext(group));
    }
    ~GroupScope() { m_settings.endGroup(); }
    GroupScope(const GroupScope&) = delete;
    GroupScope& operator=(const GroupScope&) = delete;

private:
    QSettings& m_settings;
};

std::unique_ptr<ZQNGPreferences>& store()
{
    static std::unique_ptr<ZQNGPreferences> instance;
    return instance;
}

} // namespace

ZQNGPreferences::ZQNGPreferences(std::unique_ptr<QSettings> settings) : m_settings(std::move(settings)) {}

ZQNGPreferences::~ZQNGPreferences() = default;

void ZQNGPreferences::writeText(const std::string& key, const std::string& value)
{
    GroupScope scope(*m_settings, m_group);
    m_settings->setValue(qtext(key), qtext(value));
}

char* ZQNGPreferences::readText(const std::string& key, const std::string& defaultValue)
{
    QByteArray utf8;
    {
        GroupScope scope(*m_settings, m_group);
        const QVariant value = m_settings->value(qtext(key));
        utf8 = value.isValid() ? value.toString().toUtf8() : QByteArray(defaultValue.data(),
                                                                         static_cast<int>(defaultValue.size()));
    }
    char* text = VexUtilStringAlloc(static_cast<LgIndex_t>(utf8.size()) + 1, "ZQNGPreferences::readText");
    if (!text)
        throw std::bad_alloc();
    std::memcpy(text, utf8.constData(), static_cast<std::size_t>(utf8.size()));
    text[utf8.size()] = '\0';
    return text;
}

void ZQNGPreferences::writeInt(const std::string& key, int value)
{
    GroupScope scope(*m_settings, m_group);
    m_settings->setValue(qtext(key), value);
}

int ZQNGPreferences::readInt(const std::string& key, int defaultValue)
{
    GroupScope scope(*m_settings, m_group);
    bool ok = false;
    const int value = m_settings->value(qtext(key), defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

void ZQNGPreferences::writeBool(const std::string& key, bool value)
{
    GroupScope scope(*m_settings, m_group);
    m_settings->setValue(qtext(key), value);
}

bool ZQNGPreferences::readBool(const std::string& key, bool defaultValue)
{
    GroupScope scope(*m_settings, m_group);
    return m_settings->value(qtext(key), defaultValue).toBool();
}

void ZQNGPreferences::writeDouble(const std::string& key, double value)
{
    GroupScope scope(*m_settings, m_group);
    m_settings->setValue(qtext(key), value);
}

double ZQNGPreferences::readDouble(const std::string& key, double defaultValue)
{
    GroupScope scope(*m_settings, m_group);
    bool ok = false;
    const double value = m_settings->value(qtext(key), defaultValue).toDouble(&ok);
    return ok ? value : defaultValue;
}

void ZQNGPreferences::setGroup(const std::string& path)
{
    if (path.find("VantrexZQ") != std::string::npos)
        m_group = path.size() > 9 ? path.substr(9) : std::string();
    else
        m_group = path;
}

void ZQNGPreferences::endGroup()
{
    const std::size_t slash = m_group.rfind('/');
    if (slash != std::string::npos)
        m_group.erase(slash);
}

ZQNGPreferences* getPreferencesStore()
{
    std::unique_ptr<ZQNGPreferences>& instance = store();
    if (!instance)
        instance = std::make_unique<ZQNGPreferences>(std::make_unique<QSettings>());
    return instance.get();
}

void releasePreferencesStore()
{
    store().reset();
}

} // namespace vantrexzq
