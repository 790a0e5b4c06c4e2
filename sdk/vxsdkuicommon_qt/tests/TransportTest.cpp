// What the transport does with the bytes: requests split or merged across
// reads, zero bytes, over-long requests, clients coming and going, and the
// log it keeps.
#include "StatusServerFixture.h"

#include <vxsdkbase/VexUtil.h>

#include <QRegularExpression>

#include <algorithm>

using statustest::Client;
using statustest::StatusServerTest;

namespace {

// Socket identifiers replaced by "#".
std::vector<std::string> withoutIdentifiers(const std::vector<std::string>& lines)
{
    static const QRegularExpression identifier("'[0-9]+'");
    std::vector<std::string> result;
    for (const std::string& line : lines)
        result.push_back(QString::fromStdString(line).replace(identifier, "'#'").toStdString());
    return result;
}

bool contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST_F(StatusServerTest, RequestsSplitAcrossReadsAreJoined)
{
    client.send("dataset_ex");
    statustest::pumpFor(30);
    client.send("ists");
    EXPECT_EQ(client.take("dataset_exists=0"), "dataset_exists=0");

    const std::string macro = writeMacro("split.mcr", "AUTSPLIT");
    const QByteArray request = QByteArray("play_macro_file(file_na") + "me=" + macro.c_str() + ")";
    client.send(request.left(10));
    statustest::pumpFor(30);
    client.send(request.mid(10));
    EXPECT_EQ(client.take("play_macro_file=1", true), "play_macro_file=1");
    EXPECT_TRUE(macroVariableIs("AUTSPLIT", macro));
    EXPECT_EQ(client.takeAll(50, true), "");
}

TEST_F(StatusServerTest, RequestsInOneReadAreHandledOneByOne)
{
    client.send("dataset_existsframe_plottypedataset_exists");
    const std::string plotType = std::to_string(static_cast<int>(VexUtilFrameGetPlotType()));
    const std::string expected = "dataset_exists=0frame_plottype=" + plotType + "dataset_exists=0";
    EXPECT_EQ(client.take(expected), expected);

    client.send(QByteArray("dataset_exists\0wait_for_idle\0", 29));
    EXPECT_EQ(client.take("dataset_exists=0wait_for_idle=1", true), "dataset_exists=0wait_for_idle=1");
    EXPECT_EQ(client.takeAll(50, true), "");
}

TEST_F(StatusServerTest, AnOverLongRequestIsRefusedAndTheNextOneServed)
{
    client.send("play_macro_file(file_name=" + QByteArray(3000, 'a') + ")");
    EXPECT_EQ(client.take("play_macro_file=Request Too Long"), "play_macro_file=Request Too Long");
    EXPECT_EQ(client.takeAll(50, true), "");
    client.send("dataset_exists");
    EXPECT_EQ(client.take("dataset_exists=0"), "dataset_exists=0");
    EXPECT_TRUE(contains(logLines(), "AUTStatusTCPServer: A request longer than 2048 bytes was dropped."));
}

TEST_F(StatusServerTest, TheLogFileHoldsTheExchange)
{
    client.send("dataset_exists");
    EXPECT_EQ(client.take("dataset_exists=0"), "dataset_exists=0");
    const std::vector<std::string> expected{
        "AUTStatusTCPServer: listening on 'localhost:" + std::to_string(port) + "' from a non-UI thread.",
        "AUTStatusTCPServer: Client connection request is received",
        "AUTStatusTCPServer: Connected socket is '#'",
        "AUTStatusTCPServer: Received the 'readyReady' signal on socket '#'",
        "AUTStatusTCPServer: Received: dataset_exists",
        "AUTStatusTCPServer: Replies: dataset_exists=0",
    };
    statustest::pumpUntil([&] { return logLines().size() >= expected.size(); }, statustest::patienceMs);
    EXPECT_EQ(withoutIdentifiers(logLines()), expected);
}

TEST_F(StatusServerTest, OneClientAtATime)
{
    Client second;
    ASSERT_TRUE(second.connectTo(port));
    // The server closes the second connection at once.
    EXPECT_TRUE(statustest::pumpUntil(
        [&] { return second.socket().state() == QAbstractSocket::UnconnectedState; }, statustest::patienceMs));
    EXPECT_TRUE(contains(withoutIdentifiers(logLines()),
                         "AUTStatusTCPServer: Refused a second client: socket '#' is connected."));

    client.send("dataset_exists");
    EXPECT_EQ(client.take("dataset_exists=0"), "dataset_exists=0");
}

TEST_F(StatusServerTest, AfterADisconnectANewClientIsServed)
{
    client.send("wait_for_idle");
    ASSERT_TRUE(statustest::pumpUntil(
        [this] { return contains(logLines(), "AUTStatusTCPServer: Received: wait_for_idle"); }, statustest::patienceMs));
    client.close();
    ASSERT_TRUE(statustest::pumpUntil(
        [this] { return contains(withoutIdentifiers(logLines()), "AUTStatusTCPServer: Socket '#' was disconnected."); },
        statustest::patienceMs));
    // The reply due after the disconnect has nowhere to go.
    const std::vector<std::string> entries = {"AUTStatusTCPServer: Replies: wait_for_idle=1",
                                              "AUTStatusTCPServer: No client is connected; the reply is dropped."};
    statustest::pumpUntil(
        [&] {
            const auto lines = withoutIdentifiers(logLines());
            return std::all_of(entries.begin(), entries.end(), [&](const std::string& e) { return contains(lines, e); });
        },
        statustest::patienceMs, true);
    const auto lines = withoutIdentifiers(logLines());
    for (const std::string& entry : entries)
        EXPECT_TRUE(contains(lines, entry)) << entry;

    Client next;
    ASSERT_TRUE(next.connectTo(port));
    next.send("dataset_exists");
    EXPECT_EQ(next.take("dataset_exists=0"), "dataset_exists=0");
    next.close();
}
