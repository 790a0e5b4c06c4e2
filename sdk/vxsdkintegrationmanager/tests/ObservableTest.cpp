// The engine state-change observable: one instance per library, mode 3,
// delivery under the engine parent lock.
#include "TestSupport.h"

#include <vxsdkintegrationmanager/StateChangeEventObservable.h>

#include <ObservablePeer.h>

#include <vxtoolbox/StateChangeEventInterface.h>
#include <vxtoolbox/StateChangeListenerInterface.h>
#include <vxtoolbox/StyleValue.h>

#include <dlfcn.h>

using namespace itest;

namespace {

namespace own = vantrex::sdk::integration::vxsdkintegrationmanager;
namespace peer = vantrex::sdk::integration::observablepeer;

struct Listener : vantrex::toolbox::StateChangeListenerInterface {
    void stateChanged(const vantrex::toolbox::StateChangeEventInterface& event,
                      vantrex::toolbox::StateChangeNotifierInterface&) override
    {
        kinds.push_back(event.stateChange());
        if (event.stateChange() == StateChange_Style)
            path = event.styleParameter(1) + "/" + event.styleParameter(2);
        lockDepthSeen = vxsdkbase::testing::parentLockDepth();
    }
    std::vector<int> kinds;
    std::string path;
    int lockDepthSeen = 0;
};

} // namespace

class ObservableTest : public EngineTest {};

TEST_F(ObservableTest, OneInstancePerLibrary)
{
    own::StateChangeEventObservable& first = own::StateChangeEventObservable::getInstance();
    EXPECT_EQ(&first, &own::StateChangeEventObservable::getInstance());
    EXPECT_EQ(first.mode(), StateChangeMode_v100);

    peer::StateChangeEventObservable& other = peer::StateChangeEventObservable::getInstance();
    EXPECT_NE(static_cast<vantrex::toolbox::StateChangeNotifier*>(&first),
              static_cast<vantrex::toolbox::StateChangeNotifier*>(&other));
    EXPECT_EQ(&observablepeer::instanceSeenFromInside(), static_cast<vantrex::toolbox::StateChangeNotifier*>(&other))
        << "the peer library reaches its own instance";
}

TEST_F(ObservableTest, EachLibraryExportsAGetInstanceOfItsOwn)
{
    // Both libraries export getInstance; the symbols differ by the library's
    // namespace, so neither interposes the other.
    void* own = dlsym(RTLD_DEFAULT, "_ZN7vantrex3sdk11integration23vxsdkintegrationmanager26StateChangeEventObservable11getInstanceEv");
    void* other = dlsym(RTLD_DEFAULT, "_ZN7vantrex3sdk11integration14observablepeer26StateChangeEventObservable11getInstanceEv");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(own, other);
}

TEST_F(ObservableTest, ListenersOfOneInstanceHearNothingFromTheOther)
{
    initWithFrame();
    Listener ownListener;
    Listener peerListener;
    own::StateChangeEventObservable::getInstance().addListener(&ownListener);
    peer::StateChangeEventObservable::getInstance().addListener(&peerListener);
    peer::StateChangeEventObservable::getInstance().removeListener(&peerListener);

    VexUtilStateChanged(StateChange_VarsAltered, 0);
    EXPECT_EQ(ownListener.kinds, (std::vector<int>{StateChange_VarsAltered}));
    EXPECT_TRUE(peerListener.kinds.empty());
    EXPECT_FALSE(peer::StateChangeEventObservable::getInstance().isListening(&ownListener));

    own::StateChangeEventObservable::getInstance().removeListener(&ownListener);
    VexUtilStateChanged(StateChange_VarsAltered, 0);
    EXPECT_EQ(ownListener.kinds.size(), 1u) << "removed: no longer told";
}

TEST_F(ObservableTest, DeliversFullEventsUnderTheParentLock)
{
    initWithFrame();
    Listener listener;
    own::StateChangeEventObservable::getInstance().addListener(&listener);
    spy::Recording calls;
    // A style change in mode 3 carries the whole style path.
    ASSERT_EQ(vantrex::toolbox::StyleValue("Page", "Name").setValue(std::string("Overview")), SetValueReturnCode_Ok);
    ASSERT_FALSE(listener.kinds.empty());
    EXPECT_EQ(listener.kinds.back(), StateChange_Style);
    EXPECT_EQ(listener.path, "Page/Name");
    EXPECT_GE(listener.lockDepthSeen, 1);
    // Every notifier subscribed in this process (other libraries' too)
    // delivers under a lock of its own.
    EXPECT_GE(calls.count("VexUtilParentLockStart 1"), 1u) << "the notifier's lock hook suppresses recording";
    EXPECT_EQ(calls.count("VexUtilParentLockStart 0"), 0u);
    EXPECT_EQ(calls.count("VexUtilParentLockFinish"), calls.count("VexUtilParentLockStart 1"));
    own::StateChangeEventObservable::getInstance().removeListener(&listener);
}

TEST_F(ObservableTest, LockHooksPassTheFlagToTheParentLock)
{
    vantrex::toolbox::StateChangeNotifier& notifier = own::StateChangeEventObservable::getInstance();
    spy::Recording calls;
    notifier.lockStart(true);
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 1);
    EXPECT_TRUE(vxsdkbase::testing::implicitRecordingSuppressed());
    notifier.lockFinish();
    notifier.lockStart(false);
    EXPECT_FALSE(vxsdkbase::testing::implicitRecordingSuppressed());
    notifier.lockFinish();
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
    EXPECT_EQ(calls.calls(), (std::vector<std::string>{"VexUtilParentLockStart 1", "VexUtilParentLockFinish",
                                                       "VexUtilParentLockStart 0", "VexUtilParentLockFinish"}));
}
