#include <appsettings/ApplicationSettings.h>

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Settings (the dialogs' geometry, Qt's file dialog state) go to a
    // folder of the run's own.
    QTemporaryDir config;
    ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    ::unsetenv("ZQ_TEST_FILE_DIALOG_ANSWERS");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vantrex"));
    QApplication::setApplicationName(QStringLiteral("uicore_qt_tests"));
    ApplicationSettings::create("Vantrex", "uicore_qt_tests");
    return RUN_ALL_TESTS();
}
