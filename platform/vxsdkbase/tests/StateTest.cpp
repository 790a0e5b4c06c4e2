// The on-idle queue and the state-change bus.
#include "TestSupport.h"

#include <stdexcept>
#include <thread>

using vxtest::EngineTest;
using vxtest::EventLog;

namespace {

std::vector<std::string> *g_trace = nullptr;

void traceTask(VexArbParam_t client)
{
    g_trace->push_back("task" + std::to_string(client));
}

void queueFollowUp(VexArbParam_t client)
{
    g_trace->push_back("task" + std::to_string(client));
    VexUtilOnIdleQueueAddCallback(&traceTask, client * 10);
}

void throwingTask(VexArbParam_t)
{
    g_trace->push_back("thrower");
    throw std::runtime_error("idle task failed");
}

void removeOther(VexArbParam_t client)
{
    g_trace->push_back("remover");
    VexUtilOnIdleQueueRemoveCallback(&traceTask, client);
}

} // namespace

TEST_F(EngineTest, IdleQueueRunsWhatWasQueuedBeforeInOrder)
{
    std::vector<std::string> trace;
    g_trace = &trace;
    VexUtilOnIdleQueueAddCallback(&traceTask, 1);
    VexUtilOnIdleQueueAddCallback(&queueFollowUp, 2);
    VexUtilOnIdleQueueAddCallback(&traceTask, 3);
    VexEngProcessTasksOnIdle();
    EXPECT_EQ(trace, (std::vector<std::string>{"task1", "task2", "task3"}));
    EXPECT_EQ(vxsdkbase::testing::idleQueueSize(), 1u) << "the follow-up waits for the next idle";
    trace.clear();
    VexEngProcessTasksOnIdle();
    EXPECT_EQ(trace, (std::vector<std::string>{"task20"}));
    VexEngProcessTasksOnIdle();
    EXPECT_EQ(trace.size(), 1u) << "each entry runs once";
}

TEST_F(EngineTest, IdleQueueGoesOnAfterAThrowingTask)
{
    std::vector<std::string> trace;
    g_trace = &trace;
    VexUtilOnIdleQueueAddCallback(&throwingTask, 0);
    VexUtilOnIdleQueueAddCallback(&traceTask, 1);
    testing::internal::CaptureStderr();
    VexEngProcessTasksOnIdle();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(trace, (std::vector<std::string>{"thrower", "task1"}));
    EXPECT_NE(err.find("idle task failed"), std::string::npos);
}

TEST_F(EngineTest, IdleQueueRemoveDropsWithoutCalling)
{
    std::vector<std::string> trace;
    g_trace = &trace;
    VexUtilOnIdleQueueAddCallback(&traceTask, 1);
    VexUtilOnIdleQueueAddCallback(&traceTask, 2);
    EXPECT_EQ(VexUtilOnIdleQueueRemoveCallback(&traceTask, 1), TRUE);
    EXPECT_EQ(VexUtilOnIdleQueueRemoveCallback(&traceTask, 1), FALSE);
    VexUtilOnIdleQueueAddCallback(&removeOther, 3);
    VexUtilOnIdleQueueAddCallback(&traceTask, 3);
    VexEngProcessTasksOnIdle();
    EXPECT_EQ(trace, (std::vector<std::string>{"task2", "remover"}));
}

namespace {

struct Received {
    std::vector<std::string> log;
    std::thread::id thread;
};
Received *g_received = nullptr;

void classicCallback(StateChange_e code, const char *text)
{
    g_received->log.push_back("classic:" + std::to_string(code) + ":" + (text ? text : "-"));
    g_received->thread = std::this_thread::get_id();
}

void modeTwoCallback(StateChange_e code, const char *text)
{
    g_received->log.push_back("mode2:" + std::to_string(code) + ":" + (text ? text : "-"));
}

void clientCallback(StateChange_e code, VexArbParam_t client)
{
    g_received->log.push_back("client:" + std::to_string(code) + ":" + std::to_string(client));
}

void throwingListener(const VexStateChangeEvent_s *, VexArbParam_t)
{
    throw std::runtime_error("listener failed");
}

void removingListener(const VexStateChangeEvent_s *, VexArbParam_t client)
{
    g_received->log.push_back("remover");
    VexUtilStateChangeRemoveListener(&removingListener, client);
}

} // namespace

TEST_F(EngineTest, StateChangeFanOut)
{
    initWithFrame();
    Received received;
    g_received = &received;
    ASSERT_EQ(VexUtilStateChangeAddCallback(&classicCallback), TRUE);
    ASSERT_EQ(VexUtilStateChangeAddCallback(&modeTwoCallback), TRUE);
    ASSERT_EQ(VexUtilStateChangeSetMode(&modeTwoCallback, StateChangeMode_v80), TRUE);
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(args, "CallbackFunction", reinterpret_cast<LgIndex_t>(&clientCallback));
    VexUtilArgListAppendInt(args, "StateChangeCallbackAPI", 2);
    VexUtilArgListAppendInt(args, "ClientData", 77);
    ASSERT_EQ(VexUtilStateChangeAddCallbackX(args), TRUE);
    VexUtilArgListDealloc(&args);
    EventLog events;

    // A style change: the mode-2 callback gets the group in upper case, the
    // listener the whole path and the frame.
    ASSERT_EQ(VexUtilLinePlotLayerSetIsActive("ShowSymbols", TRUE), SetValueReturnCode_Ok);
    EXPECT_EQ(received.log, (std::vector<std::string>{"classic:7:-", "mode2:7:LINEPLOTLAYERS", "client:7:77"}));
    EXPECT_EQ(received.thread, std::this_thread::get_id());
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].styleParameters, (std::vector<std::string>{"LinePlotLayers", "ShowSymbols"}));
    EXPECT_EQ(events.events[0].uniqueID, VexUtilFrameGetUniqueID());

    // A change the program announces, with a zone set.
    received.log.clear();
    events.clear();
    Set_s *zones = VexUtilSetAlloc(TRUE);
    VexUtilSetAddMember(zones, 2, TRUE);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones));
    VexUtilSetDealloc(&zones);
    EXPECT_EQ(received.log, (std::vector<std::string>{"classic:3:-", "mode2:3:-", "client:3:77"}));
    EXPECT_EQ(events.kinds(), (std::vector<int>{3}));

    // The X form with an index.
    events.clear();
    args = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(args, "StateChange", StateChange_AnimationStart);
    VexUtilArgListAppendInt(args, "Index", 1);
    VexUtilStateChangedX(args);
    VexUtilArgListDealloc(&args);
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].kind, StateChange_AnimationStart);
    EXPECT_TRUE(events.events[0].hasInteger);
    EXPECT_EQ(events.events[0].integer, 1);
}

TEST_F(EngineTest, ThrowingListenerIsReportedAndOthersStillHear)
{
    Received received;
    g_received = &received;
    VexUtilStateChangeAddListener(&throwingListener, 0);
    VexUtilStateChangeAddListener(&removingListener, 5);
    EventLog events;
    testing::internal::CaptureStderr();
    VexUtilStateChanged(StateChange_VarsAdded, 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("listener failed"), std::string::npos);
    EXPECT_EQ(events.kinds(), (std::vector<int>{StateChange_VarsAdded}));
    EXPECT_EQ(received.log, (std::vector<std::string>{"remover"}));
    testing::internal::CaptureStderr();
    VexUtilStateChanged(StateChange_VarsAdded, 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(received.log.size(), 1u) << "the removed listener hears nothing more";
    EXPECT_EQ(events.events.size(), 2u);
    VexUtilStateChangeRemoveListener(&throwingListener, 0);
    g_received = nullptr;
}

namespace {

int g_survivorHeard = 0;

void survivorListener(const VexStateChangeEvent_s *, VexArbParam_t)
{
    ++g_survivorHeard;
}

} // namespace

TEST_F(EngineTest, NotifierListenersOutliveAnEngineReset)
{
    g_survivorHeard = 0;
    ASSERT_EQ(VexUtilStateChangeAddListener(&survivorListener, 1), TRUE);
    vxsdkbase::testing::resetEngine();
    VexUtilStateChanged(StateChange_VarsAdded, 0);
    EXPECT_EQ(g_survivorHeard, 1);
    EXPECT_EQ(VexUtilStateChangeRemoveListener(&survivorListener, 1), TRUE);
    VexUtilStateChanged(StateChange_VarsAdded, 0);
    EXPECT_EQ(g_survivorHeard, 1);
}

TEST_F(EngineTest, BadCallbackRegistrationsAreRefused)
{
    EXPECT_EQ(VexUtilStateChangeAddCallback(nullptr), FALSE);
    EXPECT_EQ(VexUtilStateChangeSetMode(&classicCallback, StateChangeMode_v80), FALSE) << "not registered";
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(args, "StateChangeCallbackAPI", 2);
    EXPECT_EQ(VexUtilStateChangeAddCallbackX(args), FALSE) << "no function";
    VexUtilArgListDealloc(&args);
    EXPECT_EQ(VexUtilStateChangeAddCallbackX(nullptr), FALSE);
    EXPECT_EQ(VexUtilStateChangeAddListener(nullptr, 0), FALSE);
}
