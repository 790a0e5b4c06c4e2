#pragma once
// The process-wide persistent store of named values. Each key holds a short
// most-recent-first list of entries bounded by a per-key maximum (1 unless
// raised), so one operation serves single values and recently-used lists.
// Keys are taken as the settings file takes them: slashes at either end
// are dropped and a run of slashes counts as one. A key that leaves nothing
// (empty, or only slashes) is refused: writes are ignored with a warning,
// reads give nothing.

#include <appsettings/appsettings_export.h>

#include <QByteArray>

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace appsettings_detail {
template <typename T, typename = void>
struct IsEqualityComparable : std::false_type {};
template <typename T>
struct IsEqualityComparable<T, std::void_t<decltype(std::declval<const T&>() == std::declval<const T&>())>>
    : std::true_type {};
} // namespace appsettings_detail

class APPSETTINGS_EXPORT ApplicationSettings {
public:
    // Sets the application-wide organisation and application names that the
    // store binds to on the first getInstance(). Does not touch the instance.
    static void create(const std::string& organizationName, const std::string& applicationName);
    static ApplicationSettings& getInstance();

    virtual ~ApplicationSettings();

    ApplicationSettings(const ApplicationSettings&) = delete;
    ApplicationSettings& operator=(const ApplicationSettings&) = delete;

    // Fired with the key after every rewrite of a key's entry list.
    boost::signals2::signal<void(const std::string&)> signalSettingChanged;

    // Connects a listener once: an equal slot already connected is dropped
    // first (slots without equality, such as lambdas, cannot be matched),
    // then the slot joins group 1 behind the others.
    template <typename Slot>
    boost::signals2::connection connectSignalSettingChanged(const Slot& slot)
    {
        if constexpr (appsettings_detail::IsEqualityComparable<Slot>::value)
            signalSettingChanged.disconnect(slot);
        boost::signals2::connection c = signalSettingChanged.connect(1, slot);
        signalSettingChangedConnected();
        return c;
    }

    void setMaxEntries(const std::string& key, int maxEntries);

    // Puts the value at the head of the key's list and writes the store to
    // disk. A failed write is reported through Qt's message log (warning)
    // and by writeFailed().
    void depositValue(const std::string& key, const std::string& value);
    void depositValue(const std::string& key, const QByteArray& value);
    // A C string is a text, not a byte array.
    void depositValue(const std::string& key, const char* value) { depositValue(key, std::string(value)); }

    void removeValue(const std::string& key, const std::string& value);
    void removeKey(const std::string& key);

    std::string getStringValue(const std::string& key) const;
    QByteArray getByteArrayValue(const std::string& key) const;
    std::vector<std::string> getStringValues(const std::string& key) const;
    bool keyExists(const std::string& key) const;

    // True once a flush to permanent storage has failed in this run.
    bool writeFailed() const;

private:
    ApplicationSettings();
    virtual void signalSettingChangedConnected() const;

    class Impl;
    std::unique_ptr<Impl> m_impl;
};
