// The vantrexzq program as a user runs it: its exit codes and output, batch
// runs of macros, and an interactive start under the display that opens the
// window and ends through a start-up macro.

#include <zqgridreaders/EclipseFileBase.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

class ProgramTest : public ::testing::Test {
protected:
    testsupport::TempDir home_{"zqprogram"};

    Result run(const QStringList& arguments, bool display = false, const QStringList& extraEnvironment = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& entry : extraEnvironment)
            environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
        environment.insert("HOME", QString::fromStdString(home_.path()));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home_.file("config")));
        environment.insert("XDG_DATA_HOME", QString::fromStdString(home_.file("data")));
        if (!display) {
            environment.remove("DISPLAY");
            environment.remove("QT_QPA_PLATFORM");
        }
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(home_.path()));
        process.start(QStringLiteral(ZQ_VANTREXZQ_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    QString macro(const char* name, const std::string& body)
    {
        const std::string path = home_.file(name);
        std::ofstream(path) << "#!MC 1000\n" << body;
        return QString::fromStdString(path);
    }
};

TEST_F(ProgramTest, VersionIsPrintedBeforeAnythingElse)
{
    const Result result = run({"-v"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Build: 2022.1.0.18384\n");
}

TEST_F(ProgramTest, BadPortEndsWithItsMessage)
{
    const Result result = run({"-aut_port", "12x"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("Invalid value supplied for -aut_port argument."), std::string::npos);
}

TEST_F(ProgramTest, FailedEngineStartIsReportedOnStandardOutputInBatchMode)
{
    const Result result = run({"-b", "-h", QString::fromStdString(home_.file("missing"))});
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.out, "Failed to initialize the Vantrex SDK: Internal Initialization Error\n");
}

TEST_F(ProgramTest, BatchRunsTheMacroWithoutAWindow)
{
    // The run reaches the third line, whose unknown command the engine
    // reports on standard output in batch mode.
    const QString file = macro("run.mcr", "$!MACROVARIABLE NAME = 'A' VALUE = '1'\n$!FROBNICATE X = 1\n");
    const Result result = run({"-b", file});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("line 3: unknown command $!FROBNICATE"), std::string::npos) << result.out;
    // Batch mode saves no options.
    EXPECT_FALSE(QSettings(QString::fromStdString(home_.file("config/Vantrex/VantrexZQ.conf")), QSettings::IniFormat)
                     .contains(QStringLiteral("MRU/m_mru_macroplay_warning")));
}

TEST_F(ProgramTest, ASummaryOnTheCommandLineLoadsThroughTheXYDataManager)
{
    using vantrexzq::EclipseFileBase;
    const std::string stem = home_.file("CASE");
    EclipseFileBase spec;
    ASSERT_EQ(spec.openForWriting(stem + ".SMSPEC"), 0);
    spec.writeIntKeyword("DIMENS", {3, 1, 1, 1, 0, -1});
    spec.writeStrings("KEYWORDS", 3, vantrexzq::EclChar, {"TIME", "YEARS", "WOPR"});
    spec.writeStrings("WGNAMES", 3, vantrexzq::EclChar, {":+:+:+:+", ":+:+:+:+", "P1"});
    ASSERT_EQ(spec.finishWriting(), 0);
    EclipseFileBase data;
    ASSERT_EQ(data.openForWriting(stem + ".UNSMRY"), 0);
    data.writeIntKeyword("SEQHDR", {1});
    data.writeIntKeyword("MINISTEP", {0});
    data.writeFloatKeyword("PARAMS", {0.0f, 2000.0f, 100.0f});
    ASSERT_EQ(data.finishWriting(), 0);
    const Result result = run({"-b", QString::fromStdString(stem + ".UNSMRY")}, false,
                              {QStringLiteral("VXSDKBASE_BATCH_STATUS=1")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("Reading SMSPEC and UNSMRY Files..."), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("not available"), std::string::npos) << result.out;
}

TEST_F(ProgramTest, ProgramCommandsReachTheProcessorsUnderAllThreeNames)
{
    for (const char* processor : {"ZQ", "VantrexZQ", "Vantrex ZQ"}) {
        const QString file = macro("program.mcr", std::string("$!PROGRAMCOMMAND PROCESSOR = '") + processor
                                                      + "' TEXT = 'NOSUCHCOMMAND 1'\n");
        const Result result = run({"-b", file});
        // Without the macro language every program command fails with the
        // processor's own text.
        EXPECT_NE((result.out + result.err).find("Error processing macro: NOSUCHCOMMAND 1"), std::string::npos)
            << processor << ": " << result.out << result.err;
    }
}

TEST_F(ProgramTest, InteractiveRunOpensTheWindowAndEndsThroughAStartupQuit)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs a display";
    const QString quit = macro("quit.mcr", "$!QUIT\n");
    const QString settingsFile = QString::fromStdString(home_.file("config/Vantrex/VantrexZQ.conf"));
    {
        // The usage-statistics question was answered before.
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.beginWriteArray(QStringLiteral("COLLECT_USAGE_DATA"));
        settings.setArrayIndex(0);
        settings.setValue(QStringLiteral("subkey"), QStringLiteral("false"));
        settings.endArray();
    }
    const Result first = run({quit}, true);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    QSettings settings(settingsFile, QSettings::IniFormat);
    const QByteArray geometry = settings.value(QStringLiteral("mainwindow/SizeAndPosition2020")).toByteArray();
    EXPECT_FALSE(geometry.isEmpty());
    EXPECT_FALSE(settings.value(QStringLiteral("mainwindow/state2020")).toByteArray().isEmpty());
    // The options are saved at the end of an interactive run.
    EXPECT_TRUE(settings.contains(QStringLiteral("MRU/m_mru_macroplay_warning")));
}

} // namespace
