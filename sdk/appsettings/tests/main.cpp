// Runs the settings tests against a store in a temporary config folder.
#include <appsettings/ApplicationSettings.h>

#include <QCoreApplication>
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
    // Before anything touches QSettings: it looks its folders up once.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);
    ApplicationSettings::create("Vantrex", "VantrexZQ");
    return RUN_ALL_TESTS();
}
