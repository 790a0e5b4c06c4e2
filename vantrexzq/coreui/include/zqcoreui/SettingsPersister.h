#pragma once
// Saves or restores the settings of one dialog in the application's settings
// store, under a group named for the dialog: its option properties, one key
// each, and its window geometry ("geometry"). The mode is chosen once:
// zero restores, any other value saves. Main (GUI) thread.
//
// Values are stored as the storage type of the property's type: int and
// enumerations as Int (the enumerator's integer value), bool as Bool, double
// as Double, long long as LongLong. Restoring reads the key with the
// property's current value as the default, converts what it finds to the
// storage type (0, false or 0.0 when that fails) and sets it on the
// property: a value the property refuses raises its
// InvalidPropertyValueException; an equal value changes nothing.

#include <property/PropertyAbstract.h>

#include <boost/shared_ptr.hpp>

#include <QSettings>
#include <QVariant>

#include <cstdint>
#include <string>
#include <type_traits>

class QWidget;

namespace vantrexzq {

class SettingsPersister {
public:
    SettingsPersister(std::int32_t mode, const std::string& group);
    ~SettingsPersister();

    SettingsPersister(const SettingsPersister&) = delete;
    SettingsPersister& operator=(const SettingsPersister&) = delete;

    bool isSaving() const { return m_mode != 0; }

    // The widget's geometry under "geometry".
    void persistGeometry(QWidget& widget);
    bool contains(const std::string& key) const;

    template <typename T>
    void persistProperty(boost::shared_ptr<vantrex::PropertyAbstract<T>> property, const std::string& key)
    {
        const QString name = QString::fromUtf8(key.c_str());
        const QVariant current = toVariant(property->value());
        if (m_mode != 0) {
            m_settings.setValue(name, current);
            return;
        }
        QVariant stored = m_settings.value(name, current);
        const int storage = current.userType();
        T value{};
        if (stored.userType() == storage || stored.convert(storage))
            value = fromVariant<T>(stored);
        property->setValue(value);
    }

private:
    template <typename T>
    static QVariant toVariant(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return QVariant(value);
        else if constexpr (std::is_same_v<T, long long>)
            return QVariant(static_cast<qlonglong>(value));
        else if constexpr (std::is_same_v<T, double>)
            return QVariant(value);
        else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
            return QVariant(static_cast<int>(value));
        else
            static_assert(!sizeof(T), "SettingsPersister: no storage type for this type");
    }

    template <typename T>
    static T fromVariant(const QVariant& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return value.toBool();
        else if constexpr (std::is_same_v<T, long long>)
            return static_cast<long long>(value.toLongLong());
        else if constexpr (std::is_same_v<T, double>)
            return value.toDouble();
        else
            return static_cast<T>(value.toInt());
    }

    std::int32_t m_mode;
    std::string m_group;
    QSettings m_settings;
};

} // namespace vantrexzq
