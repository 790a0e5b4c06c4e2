#include <zqcoreui/SettingsPersister.h>

#include <QByteArray>
#include <QWidget>

namespace vantrexzq {

SettingsPersister::SettingsPersister(std::int32_t mode, const std::string& group) : m_mode(mode), m_group(group)
{
    m_settings.beginGroup(QString::fromUtf8(m_group.c_str()));
}

SettingsPersister::~SettingsPersister()
{
    m_settings.endGroup();
}

void SettingsPersister::persistGeometry(QWidget& widget)
{
    if (m_mode != 0)
        m_settings.setValue(QStringLiteral("geometry"), widget.saveGeometry());
    else
        widget.restoreGeometry(m_settings.value(QStringLiteral("geometry"), QByteArray()).toByteArray());
}

bool SettingsPersister::contains(const std::string& key) const
{
    return m_settings.contains(QString::fromUtf8(key.c_str()));
}

} // namespace vantrexzq
