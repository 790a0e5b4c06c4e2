#include <appsettings/ApplicationSettings.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <boost/bind/bind.hpp>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

QString storeFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + "/Vantrex/VantrexZQ.conf";
}

// Reads what is on disk now: a copy of the file opened by a settings object
// of its own, so nothing cached in this process answers instead.
class StoredIni {
public:
    StoredIni()
    {
        const QString copy = m_dir.path() + "/copy.conf";
        QFile::copy(storeFile(), copy);
        m_settings.reset(new QSettings(copy, QSettings::IniFormat));
    }
    QVariant value(const QString& key) const { return m_settings->value(key); }
    bool contains(const QString& key) const { return m_settings->contains(key); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
};

class ApplicationSettingsTest : public ::testing::Test {
protected:
    ApplicationSettingsTest()
        : settings(ApplicationSettings::getInstance())
    {
        key = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        changes.add(settings.connectSignalSettingChanged(
            [this](const std::string& k) { changed.push_back(k); }));
    }

    void deposit(const Strings& values)
    {
        for (const std::string& v : values)
            settings.depositValue(key, v);
    }

    ApplicationSettings& settings;
    std::string key;
    Strings changed;
    struct Connections {
        std::vector<boost::signals2::scoped_connection> held;
        void add(const boost::signals2::connection& c) { held.emplace_back(c); }
    } changes;
};

struct Listener {
    int calls = 0;
    void onChanged(const std::string&) { ++calls; }
};

} // namespace

TEST_F(ApplicationSettingsTest, FreshKeyReadsEmpty)
{
    EXPECT_EQ("", settings.getStringValue(key));
    EXPECT_TRUE(settings.getStringValues(key).empty());
    EXPECT_TRUE(settings.getByteArrayValue(key).isEmpty());
    EXPECT_FALSE(settings.keyExists(key));
}

TEST_F(ApplicationSettingsTest, DefaultMaximumKeepsLastValueOnly)
{
    deposit({"A", "B"});
    EXPECT_EQ("B", settings.getStringValue(key));
    EXPECT_EQ(Strings({"B"}), settings.getStringValues(key));

    StoredIni ini;
    EXPECT_EQ(1, ini.value(QString::fromStdString(key) + "/size").toInt());
    EXPECT_EQ("B", ini.value(QString::fromStdString(key) + "/1/subkey").toString());
}

TEST_F(ApplicationSettingsTest, RecentlyUsedListOrder)
{
    struct Case {
        Strings stored; // deposited oldest first
        std::string deposit;
        Strings expected;
    };
    const Case cases[] = {
        {{"C", "B", "A"}, "D", {"D", "A", "B"}},
        {{"C", "B", "A"}, "B", {"B", "A", "C"}},
        {{"C", "B", "A"}, "A", {"A", "B", "C"}},
        {{}, "A", {"A"}},
        {{"A"}, "B", {"B", "A"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const std::string k = key + std::to_string(n++);
        settings.setMaxEntries(k, 3);
        for (const std::string& v : c.stored)
            settings.depositValue(k, v);
        settings.depositValue(k, c.deposit);
        EXPECT_EQ(c.expected, settings.getStringValues(k));

        StoredIni ini;
        const QString base = QString::fromStdString(k);
        ASSERT_EQ(static_cast<int>(c.expected.size()), ini.value(base + "/size").toInt());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(QString::fromStdString(c.expected[i]),
                      ini.value(base + "/" + QString::number(i + 1) + "/subkey").toString());
    }
}

TEST_F(ApplicationSettingsTest, EveryRewriteAnnouncesTheKeyAsPassed)
{
    settings.depositValue(key, "A");
    settings.depositValue(key, "A"); // same first value: rewritten and announced again
    settings.removeValue(key, "absent");
    settings.removeValue(key, "A");
    EXPECT_EQ(Strings(4, key), changed);
    EXPECT_TRUE(settings.keyExists(key));
    EXPECT_TRUE(settings.getStringValues(key).empty());
}

TEST_F(ApplicationSettingsTest, RemoveValueOnUnknownKeyStoresEmptyList)
{
    settings.removeValue(key, "X");
    EXPECT_TRUE(settings.keyExists(key));
    EXPECT_EQ(Strings({key}), changed);
    settings.depositValue(key, "flush");
    settings.removeValue(key, "flush");
    settings.depositValue(key + "Other", "flush"); // removeValue leaves the flush to the next write
    StoredIni ini;
    EXPECT_EQ(0, ini.value(QString::fromStdString(key) + "/size").toInt());
}

TEST_F(ApplicationSettingsTest, RemoveKeyIsSilentAndForgetsEverything)
{
    settings.setMaxEntries(key, 2);
    deposit({"A", "B"});
    changed.clear();
    settings.removeKey(key);
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(settings.keyExists(key));
    EXPECT_EQ("", settings.getStringValue(key));
    EXPECT_TRUE(settings.getStringValues(key).empty());
}

TEST_F(ApplicationSettingsTest, EmptyKeyNeverTouchesTheStore)
{
    settings.depositValue(key, "kept");
    changed.clear();
    settings.removeKey("");
    settings.depositValue("", "x");
    settings.removeValue("", "x");
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ("kept", settings.getStringValue(key));
    EXPECT_EQ("", settings.getStringValue(""));
    StoredIni ini;
    EXPECT_EQ("kept", ini.value(QString::fromStdString(key) + "/1/subkey").toString());
    EXPECT_FALSE(ini.contains("size"));
}

TEST_F(ApplicationSettingsTest, KeysOfNothingButSlashesNeverTouchTheStore)
{
    settings.depositValue(key, "kept");
    changed.clear();
    const std::string keys[] = {"/", "//", "///", std::string("\0/x", 3)};
    for (const std::string& k : keys) {
        settings.removeKey(k);
        settings.depositValue(k, "x");
        settings.depositValue(k, QByteArray("y"));
        settings.removeValue(k, "x");
        EXPECT_EQ("", settings.getStringValue(k)) << k;
        EXPECT_TRUE(settings.getStringValues(k).empty()) << k;
        EXPECT_TRUE(settings.getByteArrayValue(k).isEmpty()) << k;
        EXPECT_FALSE(settings.keyExists(k)) << k;
    }
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ("kept", settings.getStringValue(key));
    StoredIni ini;
    EXPECT_EQ("kept", ini.value(QString::fromStdString(key) + "/1/subkey").toString());
    EXPECT_FALSE(ini.contains("size"));
    EXPECT_FALSE(ini.contains("1/subkey"));
}

TEST_F(ApplicationSettingsTest, KeysAreReadAsTheStoreReadsThem)
{
    settings.setMaxEntries("/" + key, 2);
    deposit({"A"});
    settings.depositValue(key + "//", "B");
    settings.depositValue("//" + key + "/", "C");
    EXPECT_EQ(Strings({"C", "B"}), settings.getStringValues(key));
    EXPECT_EQ(Strings({"C", "B"}), settings.getStringValues("/" + key));
    EXPECT_TRUE(settings.keyExists(key + "/"));
    settings.removeKey("/" + key + "/");
    EXPECT_TRUE(settings.getStringValues(key).empty());
    EXPECT_FALSE(settings.keyExists(key));
}

TEST_F(ApplicationSettingsTest, LoweredMaximumBoundsReadsAndLeavesOldElements)
{
    settings.setMaxEntries(key, 5);
    deposit({"E", "D", "C", "B", "A"});
    settings.setMaxEntries(key, 3);
    EXPECT_EQ(Strings({"A", "B", "C"}), settings.getStringValues(key));
    settings.depositValue(key, "Z");
    EXPECT_EQ(Strings({"Z", "A", "B"}), settings.getStringValues(key));

    StoredIni ini;
    const QString base = QString::fromStdString(key);
    EXPECT_EQ(3, ini.value(base + "/size").toInt());
    EXPECT_EQ("D", ini.value(base + "/4/subkey").toString());
    EXPECT_EQ("E", ini.value(base + "/5/subkey").toString());
}

TEST_F(ApplicationSettingsTest, MaximumOfZeroOrLessStoresNothing)
{
    for (int max : {0, -2}) {
        const std::string k = key + std::to_string(max);
        settings.setMaxEntries(k, max);
        settings.depositValue(k, "A");
        EXPECT_TRUE(settings.getStringValues(k).empty());
        EXPECT_EQ("", settings.getStringValue(k));
        StoredIni ini;
        EXPECT_EQ(0, ini.value(QString::fromStdString(k) + "/size").toInt());
        EXPECT_TRUE(ini.contains(QString::fromStdString(k) + "/size"));
    }
}

TEST_F(ApplicationSettingsTest, KeyExistsLooksAtTopLevelGroupsIgnoringCase)
{
    settings.depositValue(key, "A");
    settings.depositValue(key + "Outer/Inner", "B");
    struct Case {
        std::string query;
        bool exists;
    };
    QString upper = QString::fromStdString(key).toUpper();
    const Case cases[] = {
        {key, true},
        {upper.toStdString(), true},
        {key + "Outer", true},
        {key + "Outer/Inner", false},
        {key + "X", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.exists, settings.keyExists(c.query)) << c.query;
    EXPECT_EQ("B", settings.getStringValue(key + "Outer/Inner"));
}

TEST_F(ApplicationSettingsTest, ByteArraysAndTextsRoundTrip)
{
    const QByteArray bytes("\x00\x01\xff" "ab", 5);
    settings.depositValue(key, bytes);
    EXPECT_EQ(bytes, settings.getByteArrayValue(key));

    settings.depositValue(key, std::string("na\xc3\xafve"));
    EXPECT_EQ("na\xc3\xafve", settings.getStringValue(key));

    settings.depositValue(key, std::string("before\0after", 12));
    EXPECT_EQ("before", settings.getStringValue(key));

    StoredIni ini;
    EXPECT_EQ(QString("before"), ini.value(QString::fromStdString(key) + "/1/subkey").toString());
}

TEST_F(ApplicationSettingsTest, ConnectingTheSameSlotTwiceKeepsOneConnection)
{
    Listener listener;
    auto slot = boost::bind(&Listener::onChanged, &listener, boost::placeholders::_1);
    boost::signals2::scoped_connection first = settings.connectSignalSettingChanged(slot);
    boost::signals2::scoped_connection second = settings.connectSignalSettingChanged(slot);
    EXPECT_FALSE(first.connected());
    EXPECT_TRUE(second.connected());
    settings.depositValue(key, "A");
    EXPECT_EQ(1, listener.calls);
}

TEST_F(ApplicationSettingsTest, ListenerThrowingSkipsTheFlush)
{
    settings.depositValue(key, "old");
    boost::signals2::scoped_connection c = settings.connectSignalSettingChanged(
        [](const std::string&) { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(settings.depositValue(key, "new"), std::runtime_error);
    c.disconnect();
    EXPECT_EQ("new", settings.getStringValue(key)); // written before the signal
    StoredIni ini;
    EXPECT_EQ("old", ini.value(QString::fromStdString(key) + "/1/subkey").toString());
}

namespace {
QString lastWarning;
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        lastWarning = message;
}
} // namespace

// Runs in a child process: the store's failure state would otherwise stay
// with every later test.
TEST_F(ApplicationSettingsTest, FailedWriteIsReported)
{
    settings.depositValue(key, "A");
    EXPECT_FALSE(settings.writeFailed());
    EXPECT_EXIT(
        {
            const QString file = storeFile();
            QFile::remove(file);
            QDir().mkpath(file); // the file's place is taken: it cannot be written
            qInstallMessageHandler(recordWarning);
            settings.depositValue(key, "B");
            const bool reported = settings.writeFailed() && lastWarning.contains(file);
            QDir().rmdir(file);
            _exit(reported ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(settings.writeFailed());
}
