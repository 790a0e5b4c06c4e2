// This library's engine state-change observable is an instance of its own,
// apart from the integration manager's.
#include "EngineFixture.h"

#include <vxsdkintegrationmanager/StateChangeEventObservable.h>
#include <vxsdkpropertymanager/StateChangeEventObservable.h>

#include <vxtoolbox/StateChangeListenerInterface.h>

namespace integration = vantrex::sdk::integration;

namespace {

struct Listener : vantrex::toolbox::StateChangeListenerInterface {
    void stateChanged(const vantrex::toolbox::StateChangeEventInterface& event,
                      vantrex::toolbox::StateChangeNotifierInterface& notifier) override
    {
        kinds.push_back(event.stateChange());
        from.push_back(&notifier);
    }
    std::vector<int> kinds;
    std::vector<const void*> from;
};

} // namespace

using ObservableTest = pmtest::EngineTest;

TEST_F(ObservableTest, PropertyManagerKeepsItsOwnStateChangeObservable)
{
    auto& mine = integration::vxsdkpropertymanager::StateChangeEventObservable::getInstance();
    auto& managers = integration::vxsdkintegrationmanager::StateChangeEventObservable::getInstance();
    EXPECT_EQ(&mine, &integration::vxsdkpropertymanager::StateChangeEventObservable::getInstance());
    EXPECT_NE(static_cast<const void*>(&mine), static_cast<const void*>(&managers));
    EXPECT_EQ(mine.mode(), StateChangeMode_v100);

    Listener listener;
    mine.addListener(&listener);
    EXPECT_FALSE(managers.isListening(&listener));
    VexUtilStateChanged(StateChange_View, 0);
    EXPECT_EQ(listener.kinds, std::vector<int>({StateChange_View}));
    EXPECT_EQ(listener.from, std::vector<const void*>({static_cast<vantrex::toolbox::StateChangeNotifierInterface*>(&mine)}));
    mine.removeListener(&listener);
    VexUtilStateChanged(StateChange_View, 0);
    EXPECT_EQ(listener.kinds.size(), 1u);
}
