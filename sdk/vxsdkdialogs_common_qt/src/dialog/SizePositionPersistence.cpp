#include <vxsdkdialogs_common_qt/dialog/SizePositionPersistence.h>

#include <QDialog>
#include <QPoint>
#include <QSize>

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace {

struct PersistenceInfo {
    const QWidget* parent; // compared only
    QSize size;
    QPoint position;
};

std::unordered_map<std::string, std::shared_ptr<const PersistenceInfo>>& geometryTable()
{
    static std::unordered_map<std::string, std::shared_ptr<const PersistenceInfo>> table;
    return table;
}

std::string keyOf(const QDialog& dialog)
{
    return typeid(dialog).name();
}

} // namespace

SizePositionPersistence::SizePositionPersistence(QDialog& dialog) : m_dialog(dialog) {}

SizePositionPersistence::~SizePositionPersistence() = default;

void SizePositionPersistence::save() const
{
    geometryTable()[keyOf(m_dialog)] =
        std::make_shared<const PersistenceInfo>(PersistenceInfo{m_dialog.parentWidget(), m_dialog.size(), m_dialog.pos()});
}

void SizePositionPersistence::restore() const
{
    const auto found = geometryTable().find(keyOf(m_dialog));
    if (found == geometryTable().end())
        return;
    const PersistenceInfo& info = *found->second;
    if (m_dialog.parentWidget() == info.parent)
        m_dialog.move(info.position);
    m_dialog.resize(info.size);
}
