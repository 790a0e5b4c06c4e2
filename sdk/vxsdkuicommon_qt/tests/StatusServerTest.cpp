// The requests of the status server, answered to a client on 127.0.0.1.
#include "StatusServerFixture.h"

#include <vxsdkcommon/AppLock.h>

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <QDockWidget>
#include <QPushButton>
#include <QTcpSocket>

#include <algorithm>

using statustest::StatusServerTest;

namespace {

QDockWidget* panelOf(QMainWindow& window)
{
    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
        if (dock->windowTitle() == "AUT Status Info Server")
            return dock;
    return nullptr;
}

} // namespace

TEST_F(StatusServerTest, ImmediateRequestsAnswerAtOnce)
{
    const std::string plotType = std::to_string(static_cast<int>(VexUtilFrameGetPlotType()));
    const struct {
        const char* request;
        std::string reply;
    } cases[] = {
        {"dataset_exists", "dataset_exists=0"},
        {"frame_plottype", "frame_plottype=" + plotType},
        {"save_changes_required", "save_changes_required=0"},
        {"append_replace_required", "append_replace_required=0"},
        {"are_vector_variables_assigned", "are_vector_variables_assigned=0"},
        {"Dataset_Exists", "Dataset_Exists=Unknown Request"},
        {"foo(a=1)", "foo=Unknown Request"},
        {" dataset_exists", " dataset_exists=Unknown Request"},
        {"dataset_exists\n", "dataset_exists\n=Unknown Request"},
        {"dataset_exists((x)", "dataset_exists=Malformed Request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        client.send(c.request);
        EXPECT_EQ(client.take(c.reply), c.reply);
    }
    EXPECT_EQ(client.takeAll(50), "");
}

TEST_F(StatusServerTest, QueriesFollowTheEngine)
{
    // A data set: something to save and to append to or replace.
    createZone();
    const std::string withData =
        "dataset_exists=1save_changes_required=1append_replace_required=1are_vector_variables_assigned=0";
    client.send("dataset_existssave_changes_requiredappend_replace_requiredare_vector_variables_assigned");
    EXPECT_EQ(client.take(withData), withData);

    // A 2D field plot with its vector components assigned to variables.
    {
        vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Suppress);
        ASSERT_LE(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_DuplicateValue);
        ASSERT_TRUE(vantrex::toolbox::StyleValue::returnCodeOk(
            vantrex::toolbox::StyleValue("GlobalTwoDVector", "UVar").setValue(1)));
        ASSERT_TRUE(vantrex::toolbox::StyleValue::returnCodeOk(
            vantrex::toolbox::StyleValue("GlobalTwoDVector", "VVar").setValue(2)));
    }
    const std::string vectors =
        "frame_plottype=" + std::to_string(static_cast<int>(PlotType_Cartesian2D)) + "are_vector_variables_assigned=1";
    client.send("frame_plottypeare_vector_variables_assigned");
    EXPECT_EQ(client.take(vectors), vectors);
}

TEST_F(StatusServerTest, PlayMacroFileRunsTheMacroAtTheNextIdle)
{
    const std::string macro = writeMacro("run.mcr", "AUTRUN");
    client.send(QByteArray("play_macro_file( File_Name = ") + macro.c_str() + " )");
    EXPECT_EQ(client.takeAll(100), "");
    EXPECT_FALSE(macroVariableIs("AUTRUN", macro));
    EXPECT_EQ(client.take("play_macro_file=1", true), "play_macro_file=1");
    EXPECT_TRUE(macroVariableIs("AUTRUN", macro));

    client.send(QByteArray("play_macro_file(file_name=") + folder.filePath("missing.mcr").toUtf8() + ")");
    EXPECT_EQ(client.take("play_macro_file=0", true), "play_macro_file=0");
}

TEST_F(StatusServerTest, TheFirstValueOfARepeatedKeyCounts)
{
    const std::string a = writeMacro("a.mcr", "AUTREPEAT");
    const std::string b = writeMacro("b.mcr", "AUTREPEAT");
    client.send(QByteArray("play_macro_file(file_name=") + a.c_str() + ",file_name=" + b.c_str() + ")");
    EXPECT_EQ(client.take("play_macro_file=1", true), "play_macro_file=1");
    EXPECT_TRUE(macroVariableIs("AUTREPEAT", a));
}

TEST_F(StatusServerTest, WaitForIdleAnswersOnceWhenTheEngineIsIdle)
{
    client.send("wait_for_idle(ignored=1)");
    EXPECT_EQ(client.takeAll(100), "");
    EXPECT_EQ(client.take("wait_for_idle=1", true), "wait_for_idle=1");
    EXPECT_EQ(client.takeAll(50, true), "");
}

TEST_F(StatusServerTest, ALaterIdleRequestTakesThePlaceOfAWaitingOne)
{
    const std::string macro = writeMacro("skipped.mcr", "AUTSKIPPED");
    client.send(QByteArray("play_macro_file(file_name=") + macro.c_str() + ")");
    client.send("wait_for_idle");
    // Both requests reach the GUI thread before the engine is idle.
    ASSERT_TRUE(statustest::pumpUntil(
        [this] {
            const auto lines = logLines();
            return std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
                return l.find("Received: ") != std::string::npos && l.find("wait_for_idle") != std::string::npos;
            });
        },
        statustest::patienceMs));
    statustest::pumpFor(100);
    EXPECT_EQ(client.take("wait_for_idle=1", true), "wait_for_idle=1");
    EXPECT_EQ(client.takeAll(50, true), "");
    EXPECT_FALSE(macroVariableIs("AUTSKIPPED", macro));
}

TEST_F(StatusServerTest, DatasetChangeAnswersOnceAfterADataChange)
{
    client.send("dataset_change");
    EXPECT_EQ(client.take("dataset_change=invoke_action"), "dataset_change=invoke_action");
    EXPECT_EQ(client.takeAll(50, true), "");
    createZone();
    EXPECT_EQ(client.take("dataset_change=changed", true), "dataset_change=changed");
    createZone();
    EXPECT_EQ(client.takeAll(50, true), "");

    // Two watches before a change: one answer.
    client.send("dataset_change");
    EXPECT_EQ(client.take("dataset_change=invoke_action"), "dataset_change=invoke_action");
    client.send("dataset_change");
    EXPECT_EQ(client.take("dataset_change=invoke_action"), "dataset_change=invoke_action");
    createZone();
    EXPECT_EQ(client.take("dataset_change=changed", true), "dataset_change=changed");
    EXPECT_EQ(client.takeAll(50, true), "");
}

TEST_F(StatusServerTest, TheSidebarIsDockedOnTheRightOrRemoved)
{
    QDockWidget* panel = panelOf(*window);
    ASSERT_TRUE(panel);
    window->show();
    EXPECT_EQ(window->dockWidgetArea(panel), Qt::NoDockWidgetArea);
    EXPECT_FALSE(panel->isVisible()) << "an undocked panel would cover the window";
    const struct {
        const char* request;
        const char* reply;
        Qt::DockWidgetArea area;
    } steps[] = {
        {"set_aut_sidebar_visibility(show=true)", "set_aut_sidebar_visibility=0", Qt::NoDockWidgetArea},
        {"set_aut_sidebar_visibility( SHOW = True )", "set_aut_sidebar_visibility=1", Qt::RightDockWidgetArea},
        {"set_aut_sidebar_visibility(show=maybe)", "set_aut_sidebar_visibility=0", Qt::RightDockWidgetArea},
        {"set_aut_sidebar_visibility(show=False)", "set_aut_sidebar_visibility=1", Qt::NoDockWidgetArea},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.request);
        client.send(s.request);
        EXPECT_EQ(client.take(s.reply, true), s.reply);
        EXPECT_EQ(window->dockWidgetArea(panel), s.area);
        EXPECT_EQ(panel->isVisible(), s.area != Qt::NoDockWidgetArea);
    }
}

TEST_F(StatusServerTest, AMissingOrMalformedArgumentGetsAnErrorReply)
{
    const std::string macro = writeMacro("never.mcr", "AUTNEVER");
    const std::string path = macro;
    const struct {
        std::string request;
        std::string reply;
    } cases[] = {
        {"play_macro_file", "play_macro_file=Missing Argument: file_name"},
        {"play_macro_file()", "play_macro_file=Missing Argument: file_name"},
        {"play_macro_file(file=" + path + ")", "play_macro_file=Missing Argument: file_name"},
        {"play_macro_file(file_name=" + path + "=x)", "play_macro_file=Malformed Argument: file_name"},
        {"play_macro_file(file_name=a(b).mcr)", "play_macro_file=Malformed Request.mcr=Unknown Request"},
        {"set_aut_sidebar_visibility(hide=True)", "set_aut_sidebar_visibility=Missing Argument: show"},
        {"export_image(file_name=x.png)", "export_image=Missing Argument: export_format"},
        {"export_image(file_name=x.png,export_format=13,export_region=0,image_width=wide,limit_to_256_color=0,"
         "use_anitialiasing=1,antialiasing_level=3)",
         "export_image=Malformed Argument: image_width"},
        {"export_image(file_name=x.png,export_format=13,export_region=0,image_width=800,limit_to_256_color=no,"
         "use_anitialiasing=1,antialiasing_level=3)",
         "export_image=Malformed Argument: limit_to_256_color"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        client.send(QByteArray::fromStdString(c.request));
        EXPECT_EQ(client.take(c.reply, true), c.reply);
        // Nothing was left waiting for the idle.
        EXPECT_EQ(client.takeAll(30, true), "");
    }
    EXPECT_FALSE(macroVariableIs("AUTNEVER", macro));
    EXPECT_FALSE(QFile::exists(QStringLiteral("x.png")));
}

TEST_F(StatusServerTest, TheSelfTestUsesTheServersPort)
{
    // The server serves one client at a time.
    client.close();
    ASSERT_TRUE(statustest::pumpUntil(
        [this] {
            const auto lines = logLines();
            return std::any_of(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.find("was disconnected") != std::string::npos; });
        },
        statustest::patienceMs));
    QDockWidget* panel = panelOf(*window);
    ASSERT_TRUE(panel);
    QPushButton* test = panel->findChild<QPushButton*>();
    ASSERT_TRUE(test);
    EXPECT_EQ(test->text(), "Test");
    EXPECT_EQ(VexUtilDataSetIsAvailable(), FALSE);
    test->click();
    EXPECT_EQ(VexUtilDataSetIsAvailable(), TRUE);
    const std::vector<std::string> entries = {"A successful connection to AUTStatusServer is made. ",
                                              "Client is waiting for reply.",
                                              "Client: Received reply:dataset_change=invoke_action"};
    statustest::pumpUntil(
        [&] {
            const auto lines = logLines();
            return std::all_of(entries.begin(), entries.end(), [&](const std::string& entry) {
                return std::find(lines.begin(), lines.end(), entry) != lines.end();
            });
        },
        statustest::patienceMs);
    const auto lines = logLines();
    for (const std::string& entry : entries)
        EXPECT_NE(std::find(lines.begin(), lines.end(), entry), lines.end()) << entry;

    // The new zone makes the watch answer at the next idle; the reply waits
    // in the self-test's socket.
    QTcpSocket* socket = test->findChild<QTcpSocket*>();
    ASSERT_TRUE(socket);
    EXPECT_TRUE(statustest::pumpUntil([socket] { return socket->bytesAvailable() > 0; }, statustest::patienceMs, true));
    EXPECT_EQ(socket->readAll().toStdString(), "dataset_change=changed");
}
