// Usage statistics tests run headless, with the settings store in a
// temporary config folder and no proxy between them and their listener.
#include <appsettings/ApplicationSettings.h>

#include <QApplication>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS(); // test discovery needs no display
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toUtf8());
    QApplication app(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    ApplicationSettings::create("Vantrex", "VantrexZQ");
    return RUN_ALL_TESTS();
}
