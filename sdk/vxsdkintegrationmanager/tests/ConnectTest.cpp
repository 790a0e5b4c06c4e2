// The connect rule of the integration interfaces: an equal slot is replaced,
// the hook runs after every connect.
#include "TestSupport.h"

#include <boost/bind/bind.hpp>

using namespace itest;

namespace {

class CountingArea : public FakeDrawArea {
public:
    int hooks = 0;

private:
    void signalKeyPressedConnected() const override { ++const_cast<CountingArea*>(this)->hooks; }
};

struct Receiver {
    int keys = 0;
    void onKey(vsi::KeyEventInterface&) { ++keys; }
};

} // namespace

TEST(Connect, EqualBoundSlotIsConnectedOnceAndTheHookRunsEachTime)
{
    CountingArea area;
    Receiver receiver;
    using boost::placeholders::_1;
    area.connectKeyPressed(boost::bind(&Receiver::onKey, &receiver, _1));
    area.connectKeyPressed(boost::bind(&Receiver::onKey, &receiver, _1));
    EXPECT_EQ(area.hooks, 2);
    area.keyPress(65);
    EXPECT_EQ(receiver.keys, 1);

    Receiver other;
    area.connectKeyPressed(boost::bind(&Receiver::onKey, &other, _1));
    area.keyPress(66);
    EXPECT_EQ(receiver.keys, 2);
    EXPECT_EQ(other.keys, 1);
}

TEST(Connect, SlotsRunInTheOrderOfConnection)
{
    FakeDrawArea area;
    std::vector<int> order;
    area.connectKeyPressed([&](vsi::KeyEventInterface&) { order.push_back(1); });
    area.connectKeyPressed([&](vsi::KeyEventInterface&) { order.push_back(2); });
    area.keyPress(65);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}
