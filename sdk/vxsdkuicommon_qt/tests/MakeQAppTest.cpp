// makeQApp, each case in a process of its own (one application per
// process): plug-in folder, web-view sandbox, high-DPI settings and locale,
// tool tips held back until the engine starts.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <string>

namespace {

struct ProbeRun {
    int exitCode = -1;
    std::map<std::string, std::string> values;
    std::string errors;
    // Empty when the probe did not print the key.
    std::string operator[](const std::string& key) const
    {
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
};

ProbeRun runProbe(const QStringList& arguments, const std::map<QString, QString>& environment = {},
                  const QStringList& unset = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_PLUGIN_PATH");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const QString& name : unset)
        env.remove(name);
    for (const auto& kv : environment)
        env.insert(kv.first, kv.second);
    process.setProcessEnvironment(env);
    process.start(MAKEQAPP_PROBE, arguments);
    ProbeRun run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.errors = process.readAllStandardError().toStdString();
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            run.values[line.left(eq).toStdString()] = line.mid(eq + 1).toStdString();
    }
    return run;
}

bool hasPath(const ProbeRun& run, const QString& folder)
{
    const QStringList paths = QString::fromStdString(run["paths"]).split(';');
    return paths.contains(QDir(folder).absolutePath());
}

class MakeQApp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath("bin/plugins"));
        homePlugins = home.path() + "/bin/plugins";
    }
    QTemporaryDir home;
    QString homePlugins;
};

} // namespace

TEST_F(MakeQApp, TheHomeFoldersPluginsAreAdded)
{
    const struct {
        QStringList arguments;
        bool added;
    } cases[] = {
        {{"-h", home.path()}, true},
        {{"-H", home.path(), "-b"}, true},
        {{"-x", "-h", home.path()}, true},
        {{"-h"}, false},
        {{"--h", home.path()}, false},
        {{"-hh", home.path()}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProbeRun run = runProbe(c.arguments);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(hasPath(run, homePlugins), c.added);
    }
}

TEST_F(MakeQApp, WithQtPluginPathSetNothingIsAdded)
{
    const ProbeRun run = runProbe({"-h", home.path()}, {{"QT_PLUGIN_PATH", "/nonexistent"}});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(hasPath(run, homePlugins));
}

TEST_F(MakeQApp, WithoutAHomeFolderThePluginsNextToTheLibraryAreAdded)
{
    // A copy of the library in a folder with "plugins", found first.
    QTemporaryDir libraryFolder;
    ASSERT_TRUE(libraryFolder.isValid());
    const QString copy = libraryFolder.path() + "/" + QFileInfo(VXSDKUICOMMON_QT_LIBRARY).fileName();
    ASSERT_TRUE(QFile::copy(VXSDKUICOMMON_QT_LIBRARY, copy));
    ASSERT_TRUE(QDir(libraryFolder.path()).mkdir("plugins"));
    const std::map<QString, QString> env{{"LD_LIBRARY_PATH", libraryFolder.path()}};

    const QString missingHome = home.path() + "/nothing-here";
    for (const QStringList& arguments : {QStringList{}, QStringList{"-h", missingHome}}) {
        const ProbeRun run = runProbe(arguments, env);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_EQ(run["library"], copy.toStdString());
        EXPECT_TRUE(hasPath(run, libraryFolder.path() + "/plugins"));
    }
    // The home folder's plug-ins come first when they exist.
    const ProbeRun run = runProbe({"-h", home.path()}, env);
    EXPECT_TRUE(hasPath(run, homePlugins));
    EXPECT_FALSE(hasPath(run, libraryFolder.path() + "/plugins"));
}

TEST_F(MakeQApp, TheSandboxIsSwitchedOffOnlyForRoot)
{
    const bool root = geteuid() == 0;
    const ProbeRun run = runProbe({"-b"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run["sandbox"], root ? "1" : "(unset)");
    EXPECT_EQ(run.errors.find("runs without its sandbox") != std::string::npos, root) << run.errors;

    // A value the user set is left alone outside root.
    const ProbeRun kept = runProbe({}, {{"PROBE_KEEP_SANDBOX", "1"}, {"QTWEBENGINE_DISABLE_SANDBOX", "0"}});
    EXPECT_EQ(kept["sandbox"], root ? "1" : "0");
}

TEST_F(MakeQApp, HighDpiAndTheCLocaleUnlessInBatchMode)
{
    const std::map<QString, QString> german{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}};
    const struct {
        QStringList arguments;
        bool batch;
    } cases[] = {{{}, false}, {{"-b"}, true}, {{"x", "-B"}, true}, {{"-bb"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProbeRun run = runProbe(c.arguments, german);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run["application"], "QApplication");
        EXPECT_EQ(run["highdpi"], c.batch ? "0" : "1");
        EXPECT_EQ(run["pixmaps"], c.batch ? "0" : "1");
        EXPECT_EQ(run["rounding"],
                  std::to_string(static_cast<int>(c.batch ? Qt::HighDpiScaleFactorRoundingPolicy::Round
                                                          : Qt::HighDpiScaleFactorRoundingPolicy::PassThrough)));
        EXPECT_EQ(run["locale"], c.batch ? "de_DE" : "C");
    }
}

TEST_F(MakeQApp, ToolTipsWaitForTheEngineAndFollowItsSetting)
{
    const ProbeRun run = runProbe({}, {{"PROBE_TOOLTIPS", "1"}});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run["before start"], "0");
    EXPECT_EQ(run["after start"], "1");
    EXPECT_EQ(run["switched off"], "0");
    EXPECT_EQ(run["switched on"], "1");
}
