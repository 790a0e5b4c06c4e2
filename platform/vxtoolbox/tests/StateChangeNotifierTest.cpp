// The state-change notifier: delivery between the lock hooks to listeners
// and slots, modes, the connect rule, and the two spellings of the event.
#include "EngineFixture.h"

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/StateChangeEvent.h>
#include <vxtoolbox/StateChangeListenerInterface.h>
#include <vxtoolbox/StateChangeNotifier.h>
#include <vxtoolbox/StyleValue.h>

#include <boost/bind/bind.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrex::toolbox;
namespace {
class StateChangeNotifierTest : public vxtoolboxtest::EngineTest {};
} // namespace

namespace {

using Log = std::vector<std::string>;

std::string describe(const StateChangeEventInterface& e)
{
    std::string text = std::to_string(e.stateChange());
    for (int n = 1; e.hasStyleParameters() && !e.styleParameter(n).empty(); ++n)
        text += "/" + e.styleParameter(n);
    if (e.hasIntegerArgument())
        text += " #" + std::to_string(e.integerArgument());
    if (e.uniqueID() != 0)
        text += " @" + std::to_string(e.uniqueID());
    return text;
}

class RecordingNotifier : public StateChangeNotifier {
public:
    RecordingNotifier(Log& log, StateChangeMode_e mode = StateChangeMode_v100) : StateChangeNotifier(mode), m_log(log)
    {
    }
    void lockStart(bool suppress) override
    {
        m_log.push_back(std::string("lockStart ") + (suppress ? "true" : "false"));
        StateChangeNotifier::lockStart(suppress);
    }
    void lockFinish() override
    {
        StateChangeNotifier::lockFinish();
        m_log.push_back("lockFinish");
    }
    void signalStateChangedConnected() const override { ++connectedHooks; }
    mutable int connectedHooks = 0;

private:
    Log& m_log;
};

class RecordingListener : public StateChangeListenerInterface {
public:
    RecordingListener(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void stateChanged(const StateChangeEventInterface& event, StateChangeNotifierInterface& notifier) override
    {
        m_log.push_back(m_name + " " + describe(event));
        lastNotifier = &notifier;
        if (action)
            action();
    }
    StateChangeNotifierInterface* lastNotifier = nullptr;
    std::function<void()> action;

private:
    Log& m_log;
    std::string m_name;
};

struct SlotRecorder {
    explicit SlotRecorder(Log& l, std::string n = "slot") : log(l), name(std::move(n)) {}
    void onChange(const StateChangeEventInterface& event) { log.push_back(name + " " + describe(event)); }
    Log& log;
    std::string name;
};

void announce(StateChange_e kind)
{
    VexUtilStateChanged(kind, 0);
}

} // namespace

TEST_F(StateChangeNotifierTest, NotifierDeliversBetweenLockStartAndFinishToListenersThenSlots)
{
    Log log;
    RecordingNotifier notifier(log);
    RecordingListener first(log, "first");
    RecordingListener second(log, "second");
    notifier.addListener(&first);
    notifier.addListener(&second);
    notifier.addListener(&first); // once only
    SlotRecorder slot(log);
    notifier.connectStateChanged(boost::bind(&SlotRecorder::onChange, &slot, boost::placeholders::_1));
    int depthInside = -1;
    bool suppressedInside = false;
    second.action = [&] {
        depthInside = vxsdkbase::testing::parentLockDepth();
        suppressedInside = vxsdkbase::testing::implicitRecordingSuppressed();
    };

    const int depthBefore = vxsdkbase::testing::parentLockDepth();
    announce(StateChange_VarsAdded);
    EXPECT_EQ(log, (Log{"lockStart true", "first 1", "second 1", "slot 1", "lockFinish"}));
    EXPECT_EQ(first.lastNotifier, &notifier);
    EXPECT_EQ(depthInside, depthBefore + 1) << "the engine parent lock is held during delivery";
    EXPECT_TRUE(suppressedInside);
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), depthBefore);
    second.action = nullptr;

    log.clear();
    notifier.removeListener(&first);
    EXPECT_FALSE(notifier.isListening(&first));
    EXPECT_TRUE(notifier.isListening(&second));
    announce(StateChange_ZonesAdded);
    EXPECT_EQ(log, (Log{"lockStart true", "second 3", "slot 3", "lockFinish"}));
}

TEST_F(StateChangeNotifierTest, NotifierShapesEventsByMode)
{
    const StyleValue tips("Interface", "ShowToolTips");
    ASSERT_LT(tips.setValue(true), 2);
    Log full, byGroup, kindOnly;
    RecordingNotifier n3(full, StateChangeMode_v100), n2(byGroup, StateChangeMode_v80),
        n1(kindOnly, StateChangeMode_v75);
    RecordingListener l3(full, "l"), l2(byGroup, "l"), l1(kindOnly, "l");
    n3.addListener(&l3);
    n2.addListener(&l2);
    n1.addListener(&l1);

    ASSERT_EQ(tips.setValue(false), SetValueReturnCode_Ok);
    ArgList animation;
    animation.appendInt("StateChange", StateChange_AnimationStart);
    animation.appendInt("Index", 1);
    animation.appendInt("UniqueID", 77);
    VexUtilStateChangedX(animation.getRef());

    EXPECT_EQ(full, (Log{"lockStart true", "l 7/Interface/ShowToolTips", "lockFinish", "lockStart true",
                         "l 55 #1 @77", "lockFinish"}));
    EXPECT_EQ(byGroup, (Log{"lockStart true", "l 7/INTERFACE", "lockFinish", "lockStart true", "l 55", "lockFinish"}));
    EXPECT_EQ(kindOnly, (Log{"lockStart true", "l 7", "lockFinish", "lockStart true", "l 55", "lockFinish"}));

    n1.setMode(StateChangeMode_v100);
    EXPECT_EQ(n1.mode(), StateChangeMode_v100);
    EXPECT_THROW(n1.setMode(StateChangeMode_Invalid), std::invalid_argument);
    EXPECT_EQ(n1.mode(), StateChangeMode_v100);
    EXPECT_THROW(StateChangeNotifier bad(static_cast<StateChangeMode_e>(0)), std::invalid_argument);
}

TEST_F(StateChangeNotifierTest, ConnectingAnEqualSlotAgainLeavesOneConnectionInOrder)
{
    Log log;
    RecordingNotifier notifier(log);
    SlotRecorder a(log, "a"), b(log, "b");
    const auto slotA = boost::bind(&SlotRecorder::onChange, &a, boost::placeholders::_1);
    notifier.connectStateChanged(slotA);
    notifier.connectStateChanged(boost::bind(&SlotRecorder::onChange, &b, boost::placeholders::_1));
    boost::signals2::connection again = notifier.connectStateChanged(slotA);
    EXPECT_EQ(notifier.connectedHooks, 3);

    // a was connected again, so it now runs behind b.
    announce(StateChange_VarsAltered);
    EXPECT_EQ(log, (Log{"lockStart true", "b 0", "a 0", "lockFinish"}));

    log.clear();
    again.disconnect();
    announce(StateChange_VarsAltered);
    EXPECT_EQ(log, (Log{"lockStart true", "b 0", "lockFinish"}));
}

TEST_F(StateChangeNotifierTest, ThrowingReceiversDoNotStopTheOthersNorLeaveTheLockHeld)
{
    Log log;
    RecordingNotifier notifier(log);
    RecordingListener thrower(log, "thrower"), after(log, "after");
    thrower.action = [] { throw std::runtime_error("listener failure"); };
    notifier.addListener(&thrower);
    notifier.addListener(&after);
    notifier.connectStateChanged([](const StateChangeEventInterface&) { throw std::runtime_error("slot failure"); });
    SlotRecorder slot(log);
    notifier.connectStateChanged(boost::bind(&SlotRecorder::onChange, &slot, boost::placeholders::_1));

    announce(StateChange_View);
    EXPECT_EQ(log, (Log{"lockStart true", "thrower 20", "after 20", "slot 20", "lockFinish"}));
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
}

TEST_F(StateChangeNotifierTest, ListenerRemovedDuringDeliveryIsSkippedAndDestroyedNotifierIsGone)
{
    Log log;
    auto notifier = std::make_unique<RecordingNotifier>(log);
    RecordingListener remover(log, "remover"), removed(log, "removed");
    remover.action = [&] { notifier->removeListener(&removed); };
    notifier->addListener(&remover);
    notifier->addListener(&removed);
    announce(StateChange_MouseMode);
    EXPECT_EQ(log, (Log{"lockStart true", "remover 25", "lockFinish"}));

    notifier.reset();
    log.clear();
    announce(StateChange_MouseMode);
    EXPECT_TRUE(log.empty());
}

TEST(StateChangeEventTest, BothSpellingsAgree)
{
    VexStateChangeEvent_s raw{};
    const char* names[] = {"GlobalContour", "Var"};
    raw.stateChange = StateChange_Style;
    raw.numStyleParameters = 2;
    raw.styleParameters = names;
    raw.uniqueID = 12;

    const StateChangeEvent events[] = {
        StateChangeEvent(raw),
        StateChangeEvent(StateChange_QuitEngine),
        StateChangeEvent(StateChange_AnimationEnd, {}, true, 1, 0),
        StateChangeEvent(StateChange_Style, {"PlotType"}),
    };
    for (const StateChangeEventInterface& e : events) {
        SCOPED_TRACE(describe(e));
        EXPECT_EQ(e.getStateChangeKind(), e.stateChange());
        EXPECT_EQ(e.hasStylePath(), e.hasStyleParameters());
        for (int n = 0; n <= 3; ++n)
            EXPECT_EQ(e.getStylePathComponent(n), e.styleParameter(n));
    }
    const StateChangeEventInterface& style = events[0];
    EXPECT_EQ(style.stateChange(), 7);
    EXPECT_EQ(style.getStylePathComponent(1), "GlobalContour");
    EXPECT_EQ(style.styleParameter(2), "Var");
    EXPECT_EQ(style.styleParameter(3), "") << "beyond the path";
    EXPECT_EQ(style.uniqueID(), 12);
    EXPECT_FALSE(style.hasIntegerArgument());
    EXPECT_FALSE(events[1].hasStyleParameters());
    EXPECT_EQ(events[2].integerArgument(), 1);
}
