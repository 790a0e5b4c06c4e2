// Keys from outside against the settings store: whatever the key, the
// store is never wiped, nothing is written outside a key's own section, and
// a key that names nothing is refused. The input is the key (UTF-8).
#include <appsettings/ApplicationSettings.h>

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const std::string sentinel = "FuzzSentinel";

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The section the key names, worked out here on its own: the text up to a
// zero byte, cut into its non-empty parts between slashes.
QString sectionOf(const std::string& key)
{
    const QString text = QString::fromUtf8(key.c_str());
    QString section;
    for (const QString& part : text.split(QLatin1Char('/'))) {
        if (part.isEmpty())
            continue;
        if (!section.isEmpty())
            section += QLatin1Char('/');
        section += part;
    }
    return section;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // In memory where there is such a folder: the store writes its file
    // after every change.
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/appsettings-fuzz-XXXXXX"
                                                         : "/tmp/appsettings-fuzz-XXXXXX";
    char* folder = mkdtemp(pattern.data());
    if (!folder)
        std::abort();
    setenv("HOME", folder, 1);
    setenv("XDG_CONFIG_HOME", (std::string(folder) + "/config").c_str(), 1);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    ApplicationSettings::create("Vantrex", "VantrexZQFuzz");
    ApplicationSettings::getInstance().depositValue(sentinel, "kept");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string key(reinterpret_cast<const char*>(data), size);
    const QString section = sectionOf(key);
    const bool touchesSentinel =
        section == QString::fromStdString(sentinel) || section.startsWith(QString::fromStdString(sentinel + "/"));

    ApplicationSettings& settings = ApplicationSettings::getInstance();
    settings.depositValue(key, "v");
    settings.depositValue(key, QByteArray("b", 1));
    const std::string value = settings.getStringValue(key);
    settings.getStringValues(key);
    settings.keyExists(key);
    if (section.isEmpty())
        require(value.empty());
    settings.removeValue(key, "v");
    settings.removeKey(key);

    QSettings store;
    // Every value lives inside a key's section.
    require(store.childKeys().isEmpty());
    if (touchesSentinel) {
        settings.depositValue(sentinel, "kept");
    } else {
        require(settings.getStringValue(sentinel) == "kept");
    }
    // What this input wrote is gone again: only the sentinel's section stays.
    require(store.childGroups() == QStringList{QString::fromStdString(sentinel)});
    return 0;
}
