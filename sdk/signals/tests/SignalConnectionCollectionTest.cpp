#include <signals/SignalConnectionCollection.h>

#include <boost/signals2/shared_connection_block.hpp>
#include <boost/signals2/signal.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A signal with two handlers held by a collection; calls are counted per handler.
class CollectionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        first = signal.connect([this] { ++firstCalls; });
        second = signal.connect([this] { ++secondCalls; });
        collection.add(first);
        collection.add(second);
    }

    // Emits once and answers which handlers ran ("12", "1", "2" or "").
    std::string emit()
    {
        const int f = firstCalls, s = secondCalls;
        signal();
        std::string ran;
        if (firstCalls > f)
            ran += '1';
        if (secondCalls > s)
            ran += '2';
        return ran;
    }

    boost::signals2::signal<void()> signal;
    boost::signals2::connection first, second;
    int firstCalls = 0;
    int secondCalls = 0;
    SignalConnectionCollection collection;
};

} // namespace

TEST_F(CollectionFixture, HeldConnectionsStayConnectedAndUnblocked)
{
    EXPECT_EQ(emit(), "12");
    EXPECT_FALSE(first.blocked());
}

TEST_F(CollectionFixture, BlockAndUnblockSwitchAllHandlersTogether)
{
    collection.block();
    EXPECT_EQ(emit(), "");
    EXPECT_TRUE(first.connected());
    collection.unblock();
    EXPECT_EQ(emit(), "12");
}

TEST_F(CollectionFixture, OneUnblockEndsRepeatedBlocks)
{
    collection.block();
    collection.block();
    EXPECT_EQ(emit(), "");
    collection.unblock();
    EXPECT_EQ(emit(), "12");
}

TEST_F(CollectionFixture, ConnectionAddedWhileBlockedIsBlockedUntilUnblock)
{
    collection.block();
    int thirdCalls = 0;
    collection.add(signal.connect([&] { ++thirdCalls; }));
    signal();
    EXPECT_EQ(thirdCalls, 0);
    collection.unblock();
    signal();
    EXPECT_EQ(thirdCalls, 1);
}

TEST_F(CollectionFixture, ClearDisconnectsTheCallersHandles)
{
    collection.clear();
    EXPECT_FALSE(first.connected());
    EXPECT_FALSE(second.connected());
    EXPECT_EQ(emit(), "");
    EXPECT_EQ(signal.num_slots(), 0u);
}

TEST_F(CollectionFixture, ClearWhileBlockedKeepsTheCollectionBlocked)
{
    collection.block();
    collection.clear();
    int thirdCalls = 0;
    auto third = signal.connect([&] { ++thirdCalls; });
    collection.add(third);
    signal();
    EXPECT_EQ(thirdCalls, 0);
    EXPECT_TRUE(third.blocked());
    collection.unblock();
    signal();
    EXPECT_EQ(thirdCalls, 1);
}

TEST_F(CollectionFixture, BlockerBlocksForItsScope)
{
    {
        SignalConnectionCollection::ConnectionBlocker blocker(collection);
        EXPECT_EQ(emit(), "");
    }
    EXPECT_EQ(emit(), "12");
}

TEST_F(CollectionFixture, BlockerEndUnblocksEvenWhenBlockedBefore)
{
    collection.block();
    { SignalConnectionCollection::ConnectionBlocker blocker(collection); }
    EXPECT_EQ(emit(), "12");
}

TEST_F(CollectionFixture, InnerBlockerEndUnblocksEverythingAndOuterEndChangesNothing)
{
    {
        SignalConnectionCollection::ConnectionBlocker outer(collection);
        {
            SignalConnectionCollection::ConnectionBlocker inner(collection);
            EXPECT_EQ(emit(), "");
        }
        EXPECT_EQ(emit(), "12");
    }
    EXPECT_EQ(emit(), "12");
}

TEST_F(CollectionFixture, BlockByOtherCodeOutlivesUnblock)
{
    auto foreign = std::make_unique<boost::signals2::shared_connection_block>(first);
    collection.block();
    collection.unblock();
    EXPECT_EQ(emit(), "2");
    foreign.reset();
    EXPECT_EQ(emit(), "12");
}

TEST_F(CollectionFixture, SameConnectionAddedTwiceIsHeldTwiceAndClearedOnce)
{
    collection.add(first);
    EXPECT_EQ(emit(), "12");
    collection.block();
    EXPECT_EQ(emit(), "");
    collection.unblock();
    collection.clear();
    EXPECT_FALSE(first.connected());
    EXPECT_EQ(emit(), "");
}

TEST(SignalConnectionCollection, EmptyAndDisconnectedHandlesAreAccepted)
{
    boost::signals2::signal<void(int)> signal;
    auto gone = signal.connect([](int) {});
    gone.disconnect();
    SignalConnectionCollection collection;
    collection.add(boost::signals2::connection());
    collection.add(gone);
    collection.block();
    collection.unblock();
    collection.clear();
    collection.add(boost::signals2::connection());
    EXPECT_FALSE(gone.connected());
}

TEST(SignalConnectionCollection, BlockOnEmptyCollectionBlocksLaterConnections)
{
    boost::signals2::signal<void()> signal;
    SignalConnectionCollection collection;
    collection.block();
    int calls = 0;
    collection.add(signal.connect([&] { ++calls; }));
    signal();
    EXPECT_EQ(calls, 0);
    collection.unblock();
    signal();
    EXPECT_EQ(calls, 1);
}

TEST(SignalConnectionCollection, AcceptsConnectionsOfAnySignature)
{
    boost::signals2::signal<int(const std::string&, double)> typed;
    boost::signals2::signal<void()> plain;
    SignalConnectionCollection collection;
    collection.add(typed.connect(3, [](const std::string&, double) { return 1; }));
    collection.add(plain.connect([] {}));
    EXPECT_EQ(typed.num_slots(), 1u);
    collection.clear();
    EXPECT_EQ(typed.num_slots(), 0u);
    EXPECT_EQ(plain.num_slots(), 0u);
}

TEST(SignalConnectionCollection, DestroyingABlockedCollectionDisconnectsEverything)
{
    boost::signals2::signal<void()> signal;
    int calls = 0;
    boost::signals2::connection handle;
    {
        SignalConnectionCollection collection;
        handle = signal.connect([&] { ++calls; });
        collection.add(handle);
        collection.block();
    }
    EXPECT_FALSE(handle.connected());
    signal();
    EXPECT_EQ(calls, 0);
}

TEST(SignalConnectionCollection, OutlivingTheSignalIsHarmless)
{
    SignalConnectionCollection collection;
    boost::signals2::connection handle;
    {
        boost::signals2::signal<void()> signal;
        handle = signal.connect([] {});
        collection.add(handle);
    }
    collection.block();
    collection.unblock();
    collection.clear();
    EXPECT_FALSE(handle.connected());
}

TEST(SignalConnectionCollection, ReleasesTheHandlersBoundObjects)
{
    boost::signals2::signal<void()> signal;
    auto owned = std::make_shared<int>(7);
    std::weak_ptr<int> watch = owned;
    {
        SignalConnectionCollection collection;
        collection.add(signal.connect([owned] {}));
        owned.reset();
        EXPECT_FALSE(watch.expired());
    }
    signal(); // lets the signal drop the disconnected slot
    EXPECT_TRUE(watch.expired());
}
