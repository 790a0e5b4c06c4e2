#include <siapp/siapp.h>

#include <zqsys/DynamicLibrary.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMotion = 1;
constexpr int kButton = 2;

// Sets ZQ_SPNAV_LIBRARY for one test and leaves the kit terminated.
class KitTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        SiTerminate();
        ::unsetenv("ZQ_SPNAV_LIBRARY");
    }

    static void useLibrary(const std::string &path) { ::setenv("ZQ_SPNAV_LIBRARY", path.c_str(), 1); }
};

// The fake library, loaded a second time by the test to reach its controls
// (the loader hands back the instance the kit uses).
class FakeSpnav {
public:
    FakeSpnav() : library_(SIAPP_FAKE_SPNAV)
    {
        setDaemon = reinterpret_cast<void (*)(int)>(library_.symbol("fake_spnav_set_daemon"));
        push = reinterpret_cast<void (*)(int, int, int, int, int, int, int, int)>(
            library_.symbol("fake_spnav_push"));
        pending = reinterpret_cast<int (*)()>(library_.symbol("fake_spnav_pending"));
        opens = reinterpret_cast<int (*)()>(library_.symbol("fake_spnav_opens"));
        closes = reinterpret_cast<int (*)()>(library_.symbol("fake_spnav_closes"));
        readEnd = reinterpret_cast<int (*)()>(library_.symbol("fake_spnav_read_end"));
    }

    void (*setDaemon)(int);
    void (*push)(int, int, int, int, int, int, int, int);
    int (*pending)();
    int (*opens)();
    int (*closes)();
    int (*readEnd)();

private:
    zqsys::DynamicLibrary library_;
};

void expectNoDevice()
{
    EXPECT_EQ(SiGetNumDevices(), 0);
    SiOpenData data{};
    SiOpenWinInit(&data, 42);
    EXPECT_EQ(data.window, 42u);
    EXPECT_EQ(SiSetUiMode(nullptr, 0xffffffffu), SI_OK);
    EXPECT_EQ(SiOpen("Vantrex ZQ", -1, nullptr, 1, &data), nullptr);
    SiEventInput input{};
    SiGetEventWinInit(&input, 0x00ff, 1, 2);
    SiEventRecord record{};
    EXPECT_EQ(SiGetEvent(nullptr, 1, &input, &record), SI_NOT_AN_EVENT);
    EXPECT_EQ(SiGetEventSource(nullptr), -1);
}

} // namespace

TEST_F(KitTest, NoDriverAnswers16AndNothingElse)
{
    const std::string notALibrary = ::testing::TempDir() + "siapp_not_a_library.so";
    if (std::FILE *f = std::fopen(notALibrary.c_str(), "w")) {
        std::fputs("not a library\n", f);
        std::fclose(f);
    }
    for (const std::string &path : {std::string("/nonexistent/libspnav.so.0"), notALibrary,
                                    std::string("relative/libspnav.so.0"), std::string()}) {
        SCOPED_TRACE(path);
        useLibrary(path);
        EXPECT_EQ(SiInitialize(), SI_NO_DRIVER);
        expectNoDevice();
        SiTerminate();
    }
}

TEST_F(KitTest, SystemLibraryWithoutDaemonAnswers16)
{
    ::unsetenv("ZQ_SPNAV_LIBRARY");
    struct stat info {};
    if (::stat("/var/run/spnav.sock", &info) == 0 || ::stat("/run/spnav.sock", &info) == 0)
        GTEST_SKIP() << "a spacenavd daemon runs on this machine";
    EXPECT_EQ(SiInitialize(), SI_NO_DRIVER);
    expectNoDevice();
}

TEST_F(KitTest, DaemonThatDoesNotAnswerUnloadsTheLibrary)
{
    FakeSpnav fake;
    fake.setDaemon(0);
    useLibrary(SIAPP_FAKE_SPNAV);
    const int opensBefore = fake.opens();
    EXPECT_EQ(SiInitialize(), SI_NO_DRIVER);
    EXPECT_EQ(fake.opens(), opensBefore + 1);
    expectNoDevice();
}

TEST_F(KitTest, OpensTheDeviceWhenTheDaemonAnswers)
{
    FakeSpnav fake;
    fake.setDaemon(1);
    useLibrary(SIAPP_FAKE_SPNAV);
    ASSERT_EQ(SiInitialize(), SI_OK);
    EXPECT_EQ(SiInitialize(), SI_OK); // already initialised
    EXPECT_EQ(SiGetNumDevices(), 1);
    SiOpenData data{};
    SiOpenWinInit(&data, 7);
    SiHandle handle = SiOpen("Vantrex ZQ", -1, nullptr, 1, &data);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(SiOpen("Vantrex ZQ", -1, nullptr, 1, &data), handle);
    EXPECT_EQ(SiGetEventSource(handle), fake.readEnd());
    EXPECT_GE(SiGetEventSource(handle), 0);

    const int closesBefore = fake.closes();
    SiTerminate();
    EXPECT_EQ(fake.closes(), closesBefore + 1);
    EXPECT_EQ(SiGetNumDevices(), 0);
    EXPECT_EQ(SiGetEventSource(handle), -1);

    // A new initialisation gives a new handle; the old one stays dead.
    ASSERT_EQ(SiInitialize(), SI_OK);
    SiHandle again = SiOpen("Vantrex ZQ", -1, nullptr, 1, &data);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, handle);
    fake.push(kMotion, 1, 1, 1, 1, 1, 1, 0);
    SiEventInput input{};
    SiEventRecord record{};
    EXPECT_EQ(SiGetEvent(handle, 1, &input, &record), SI_NOT_AN_EVENT);
    EXPECT_EQ(fake.pending(), 1);
    EXPECT_EQ(SiGetEvent(again, 1, &input, &record), SI_DEVICE_EVENT);
}

TEST_F(KitTest, TurnsDeviceEventsIntoRecords)
{
    FakeSpnav fake;
    fake.setDaemon(1);
    useLibrary(SIAPP_FAKE_SPNAV);
    ASSERT_EQ(SiInitialize(), SI_OK);
    SiOpenData data{};
    SiHandle handle = SiOpen("Vantrex ZQ", -1, nullptr, 1, &data);
    ASSERT_NE(handle, nullptr);

    struct Case {
        const char *what;
        int spnavType;
        int v[7];
        int answer;
        int type;
        int axes[6];
        unsigned period;
        int command;
    };
    const Case cases[] = {
        {"motion", kMotion, {10, -20, 30, -40, 50, -60, 16}, SI_DEVICE_EVENT, SI_EVENT_MOTION, {10, -20, 30, -40, 50, -60}, 16, 0},
        {"one axis", kMotion, {0, 0, 0, 0, 0, 1, 0}, SI_DEVICE_EVENT, SI_EVENT_MOTION, {0, 0, 0, 0, 0, 1}, 0, 0},
        {"back at rest", kMotion, {0, 0, 0, 0, 0, 0, 8}, SI_DEVICE_EVENT, SI_EVENT_MOTION_END, {0, 0, 0, 0, 0, 0}, 8, 0},
        {"button 0 pressed", kButton, {1, 0}, SI_DEVICE_EVENT, SI_EVENT_COMMAND, {}, 0, 2},
        {"button 1 pressed", kButton, {1, 1}, SI_DEVICE_EVENT, SI_EVENT_COMMAND, {}, 0, 3},
        {"button 10 pressed", kButton, {1, 10}, SI_DEVICE_EVENT, SI_EVENT_COMMAND, {}, 0, 12},
        {"button released", kButton, {0, 0}, SI_NOT_AN_EVENT, 0, {}, 0, 0},
        {"button without command", kButton, {1, 11}, SI_NOT_AN_EVENT, 0, {}, 0, 0},
        {"other kind", 3, {1, 2, 3}, SI_NOT_AN_EVENT, 0, {}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fake.push(c.spnavType, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5], c.v[6]);
        SiEventInput input{};
        SiGetEventWinInit(&input, 0, 0, 0);
        SiEventRecord record{};
        ASSERT_EQ(SiGetEvent(handle, 1, &input, &record), c.answer);
        EXPECT_EQ(fake.pending(), 0);
        if (c.answer != SI_DEVICE_EVENT)
            continue;
        EXPECT_EQ(record.type, c.type);
        for (int i = 0; i < SI_AXIS_COUNT; ++i)
            EXPECT_EQ(record.axes[i], c.axes[i]) << "axis " << i;
        EXPECT_EQ(record.period, c.period);
        EXPECT_EQ(record.command, c.command);
    }

    // Skipped events do not hide the one behind them.
    fake.push(kButton, 0, 0, 0, 0, 0, 0, 0);
    fake.push(kButton, 1, 1, 0, 0, 0, 0, 0);
    SiEventInput input{};
    SiEventRecord record{};
    EXPECT_EQ(SiGetEvent(handle, 1, &input, &record), SI_DEVICE_EVENT);
    EXPECT_EQ(record.command, 3);
    EXPECT_EQ(SiGetEvent(handle, 1, &input, &record), SI_NOT_AN_EVENT);

    // Null arguments answer "no event" and leave the queue alone.
    fake.push(kMotion, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(SiGetEvent(handle, 1, nullptr, &record), SI_NOT_AN_EVENT);
    EXPECT_EQ(SiGetEvent(handle, 1, &input, nullptr), SI_NOT_AN_EVENT);
    EXPECT_EQ(fake.pending(), 1);
}

TEST(SiButtonCommand, MapsButtonsToViewCommands)
{
    const int expected[SI_BUTTON_COMMAND_COUNT] = {2, 3, 7, 4, 5, 6, 8, 9, 10, 11, 12};
    for (int button = 0; button < SI_BUTTON_COMMAND_COUNT; ++button)
        EXPECT_EQ(SiButtonCommand(button), expected[button]) << button;
    EXPECT_EQ(SiButtonCommand(-1), 0);
    EXPECT_EQ(SiButtonCommand(SI_BUTTON_COMMAND_COUNT), 0);
}
