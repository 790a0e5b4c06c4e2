#pragma once
// The program's preferences store over QSettings, with a current group path
// (initially "/"). Every read and write opens the group on the settings,
// handles the one key and closes the group again. Main thread.

#include <zqcore/zqcore_export.h>

#include <memory>
#include <string>

class QSettings;

namespace vantrexzq {

class ZQCORE_EXPORT ZQNGPreferences {
public:
    // Takes over the settings.
    explicit ZQNGPreferences(std::unique_ptr<QSettings> settings);

    ZQNGPreferences(const ZQNGPreferences&) = delete;
    ZQNGPreferences& operator=(const ZQNGPreferences&) = delete;

    virtual void writeText(const std::string& key, const std::string& value);
    // An engine string (VexUtilStringAlloc) the caller frees with
    // VexUtilStringDealloc; the default when the key is absent.
    virtual char* readText(const std::string& key, const std::string& defaultValue);
    virtual void writeInt(const std::string& key, int value);
    virtual int readInt(const std::string& key, int defaultValue);
    virtual void writeBool(const std::string& key, bool value);
    virtual bool readBool(const std::string& key, bool defaultValue);
    virtual void writeDouble(const std::string& key, double value);
    virtual double readDouble(const std::string& key, double defaultValue);
    // A path holding the application word "VantrexZQ" loses its first nine
    // characters ("VantrexZQ/MRU" is stored as "/MRU").
    virtual void setGroup(const std::string& path);
    // Drops the last "/" and what follows (a path without "/" stays).
    virtual void endGroup();
    virtual ~ZQNGPreferences();

    const std::string& group() const { return m_group; }
    QSettings& settings() { return *m_settings; }

private:
    std::unique_ptr<QSettings> m_settings;
    std::string m_group = "/";
};

// The process-wide store, made on first use over a default QSettings (the
// application's organisation and application names); released at exit.
ZQCORE_EXPORT ZQNGPreferences* getPreferencesStore();
ZQCORE_EXPORT void releasePreferencesStore();

} // namespace vantrexzq
