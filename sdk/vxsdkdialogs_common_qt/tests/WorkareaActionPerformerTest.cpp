// Work-area mouse events reach the first registered action that accepts
// them; double presses at the engine's next idle.

#include <sdkqt_testsupport/QtEngineTest.h>

#include <vxsdkdialogs_common_qt/workarea/WorkareaActionPerformer.h>

#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager/intern/MouseEvent.h>
#include <vxsdkintegrationmanager_qt/Manager.h>

#include <boost/make_shared.hpp>

#include <string>
#include <vector>

using vantrex::dialogs::common::WorkareaActionPerformer;
using vantrex::dialogs::common::WorkareaActionProxyInterface;
using vantrex::sdk::integration::EventManagerInterface;
using vantrex::sdk::integration::MouseEventInterface;
using vantrex::sdk::integration::intern::MouseEvent;

namespace {

// Sends the event manager's mouse signals as the work area would.
struct MouseSignals : EventManagerInterface {
    static void send(WorkAreaEvent_e kind, MouseEventInterface& event)
    {
        EventManagerInterface& m = vantrex::sdk::integration::Manager::getInstance().getEventManager();
        switch (kind) {
        case WorkAreaEvent_ButtonPress:
            (m.*(&MouseSignals::m_signalButtonPressed))(event);
            break;
        case WorkAreaEvent_ButtonRelease:
            (m.*(&MouseSignals::m_signalButtonReleased))(event);
            break;
        case WorkAreaEvent_ButtonDoublePress:
            (m.*(&MouseSignals::m_signalButtonDoublePressed))(event);
            break;
        default:
            (m.*(&MouseSignals::m_signalMouseMoved))(event);
            break;
        }
    }
};

struct Log {
    std::vector<std::string> entries;
};

// Accepts the kinds it is given and logs "<name> <kind> <x>,<y>".
class Proxy : public WorkareaActionProxyInterface {
public:
    Proxy(Log& log, std::string name, std::vector<WorkAreaEvent_e> accepted)
        : m_log(log), m_name(std::move(name)), m_accepted(std::move(accepted))
    {
    }
    bool tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const override
    {
        m_log.entries.push_back(m_name + " " + std::to_string(kind) + " " + std::to_string(event.x()) + ","
                                + std::to_string(event.y()));
        for (WorkAreaEvent_e k : m_accepted)
            if (k == kind)
                return true;
        return false;
    }

private:
    Log& m_log;
    std::string m_name;
    std::vector<WorkAreaEvent_e> m_accepted;
};

using WorkareaTest = sdkqttest::QtEngineTest;

} // namespace

TEST_F(WorkareaTest, TheFirstAcceptingActionHandlesAnEventAtOnce)
{
    Log log;
    WorkareaActionPerformer performer;
    performer.registerAction(boost::make_shared<Proxy>(log, "never", std::vector<WorkAreaEvent_e>{}));
    performer.registerAction(boost::make_shared<Proxy>(
        log, "first", std::vector<WorkAreaEvent_e>{WorkAreaEvent_ButtonPress, WorkAreaEvent_Motion}));
    performer.registerAction(boost::make_shared<Proxy>(
        log, "second", std::vector<WorkAreaEvent_e>{WorkAreaEvent_ButtonPress, WorkAreaEvent_ButtonRelease}));
    MouseEvent event(MouseEventInterface::MouseButton_Left, 3, 4, 0);
    MouseSignals::send(WorkAreaEvent_ButtonPress, event);
    MouseSignals::send(WorkAreaEvent_ButtonRelease, event);
    MouseSignals::send(WorkAreaEvent_Motion, event);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"never 0 3,4", "first 0 3,4", "never 1 3,4", "first 1 3,4",
                                                     "second 1 3,4", "never 3 3,4", "first 3 3,4"}));
}

TEST_F(WorkareaTest, OnlyTheLastDoublePressBeforeTheIdleIsDispatchedWithItsOwnValues)
{
    Log log;
    WorkareaActionPerformer performer;
    performer.registerAction(
        boost::make_shared<Proxy>(log, "zone style", std::vector<WorkAreaEvent_e>{WorkAreaEvent_ButtonDoublePress}));
    {
        MouseEvent first(MouseEventInterface::MouseButton_Left, 1, 1, 0);
        MouseEvent second(MouseEventInterface::MouseButton_Left, 7, 9, 0);
        MouseSignals::send(WorkAreaEvent_ButtonDoublePress, first);
        MouseSignals::send(WorkAreaEvent_ButtonDoublePress, second);
    } // the events are gone; the copy stays
    EXPECT_TRUE(log.entries.empty());
    idle();
    EXPECT_EQ(log.entries, std::vector<std::string>{"zone style 2 7,9"});
    idle();
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST_F(WorkareaTest, WithoutActionsAndAfterItsEndNothingHappens)
{
    MouseEvent event(MouseEventInterface::MouseButton_Left, 3, 4, 0);
    {
        WorkareaActionPerformer empty;
        MouseSignals::send(WorkAreaEvent_ButtonPress, event);
        MouseSignals::send(WorkAreaEvent_ButtonDoublePress, event);
        idle();
    }
    Log log;
    {
        WorkareaActionPerformer performer;
        performer.registerAction(
            boost::make_shared<Proxy>(log, "a", std::vector<WorkAreaEvent_e>{WorkAreaEvent_ButtonDoublePress}));
        MouseSignals::send(WorkAreaEvent_ButtonDoublePress, event);
    } // the pending double press goes with the performer
    idle();
    MouseSignals::send(WorkAreaEvent_ButtonPress, event);
    EXPECT_TRUE(log.entries.empty());
}
