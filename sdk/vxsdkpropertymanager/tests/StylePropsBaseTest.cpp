// The base of engine style property sets: modal and immediate submission,
// parent and child sets, collection offsets, teardown in any order.
#include <vxsdkpropertymanager/UIKernelStylePropsAbstract.h>

#include <exception/ExceptionBase.h>

#include <gtest/gtest.h>

#include <boost/bind/bind.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pm = vantrex::sdk::ui::propertymanager;

namespace {

using Journal = std::vector<std::string>;

class RecordingSet : public pm::UIKernelStylePropsAbstract {
public:
    RecordingSet(std::string name, bool modal, RecordingSet* parent, Journal& journal)
        : pm::UIKernelStylePropsAbstract(modal, parent), m_name(std::move(name)), m_journal(journal)
    {
        connectToSubmitted(boost::bind(&RecordingSet::onSubmitted, this));
        connectToInitialized(boost::bind(&RecordingSet::onInitialized, this));
    }

    bool failSubmit = false;
    std::vector<std::pair<int, int>> offsets;

    using pm::UIKernelStylePropsAbstract::makeOffsets;

protected:
    void submitProperties() override
    {
        if (failSubmit)
            throw std::runtime_error(m_name + " refused");
        m_journal.push_back(m_name + " written");
    }
    void setOffset(int first, int second) override { offsets.emplace_back(first, second); }

private:
    void onSubmitted() { m_journal.push_back(m_name + " submitted"); }
    void onInitialized() { m_journal.push_back(m_name + " initialized"); }

    std::string m_name;
    Journal& m_journal;
};

const char* const kThirdOffset =
    "Attempting to set third offset in the hierarchy of property managers. Maximum of two offsets is supported.";

} // namespace

TEST(UIKernelStyleProps, SubmitByModality)
{
    struct Case {
        const char* label;
        bool parentModal;
        bool childModal;
        Journal onChildSubmit;
        Journal onParentSubmit;
    };
    const std::vector<Case> cases = {
        {"modal child of modal parent", true, true, {}, {"parent written", "parent submitted", "child written", "child submitted"}},
        {"modal child of immediate parent", false, true, {"child written", "child submitted"}, {}},
        {"immediate child of modal parent", true, false, {}, {"parent written", "parent submitted"}},
        {"immediate child of immediate parent", false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Journal journal;
        RecordingSet parent("parent", c.parentModal, nullptr, journal);
        RecordingSet child("child", c.childModal, &parent, journal);
        child.submit();
        EXPECT_EQ(journal, c.onChildSubmit);
        journal.clear();
        parent.submit();
        EXPECT_EQ(journal, c.onParentSubmit);
    }
}

TEST(UIKernelStyleProps, ChildrenFollowInConnectionOrderEachWithItsOwnChildren)
{
    Journal journal;
    RecordingSet top("top", true, nullptr, journal);
    RecordingSet first("first", true, &top, journal);
    RecordingSet second("second", true, &top, journal);
    RecordingSet grandchild("grandchild", true, &first, journal);
    top.submit();
    EXPECT_EQ(journal, (Journal{"top written", "top submitted", "first written", "first submitted", "grandchild written",
                                "grandchild submitted", "second written", "second submitted"}));
}

TEST(UIKernelStyleProps, FailedWriteStopsTheSubmissionWithoutSubmitted)
{
    Journal journal;
    RecordingSet top("top", true, nullptr, journal);
    RecordingSet child("child", true, &top, journal);
    RecordingSet after("after", true, &top, journal);
    child.failSubmit = true;
    EXPECT_THROW(top.submit(), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"top written", "top submitted"}));
}

TEST(UIKernelStyleProps, InitEmitsInitializedOnEveryCall)
{
    Journal journal;
    RecordingSet set("set", true, nullptr, journal);
    set.init();
    set.init();
    EXPECT_EQ(journal, (Journal{"set initialized", "set initialized"}));
}

TEST(UIKernelStyleProps, CollectionOffsets)
{
    struct Case {
        const char* label;
        int grandparent;
        int parent;
        int own;
        std::pair<int, int> handedOn;
    };
    const std::vector<Case> cases = {
        {"own offset only", -1, -1, 5, {5, -1}},
        {"parent then own", -1, 5, 3, {5, 3}},
        {"parent then grandparent", 7, 5, -1, {5, 7}},
        {"ancestor without offset skipped", 7, -1, 3, {7, 3}},
        {"no offset anywhere", -1, -1, -1, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Journal journal;
        RecordingSet grandparent("grandparent", false, nullptr, journal);
        RecordingSet parent("parent", false, &grandparent, journal);
        RecordingSet child("child", false, &parent, journal);
        grandparent.setCollectionOffset(c.grandparent);
        parent.setCollectionOffset(c.parent);
        child.setCollectionOffset(c.own);
        ASSERT_FALSE(child.offsets.empty());
        EXPECT_EQ(child.offsets.back(), c.handedOn);
        EXPECT_EQ(child.collectionOffset(), c.own);
        int first = 0;
        int second = 0;
        child.makeOffsets(c.own, &first, &second);
        EXPECT_EQ(std::make_pair(first, second), c.handedOn);
    }
}

TEST(UIKernelStyleProps, ThirdOffsetIsRefusedAndChangesNothing)
{
    Journal journal;
    RecordingSet grandparent("grandparent", false, nullptr, journal);
    RecordingSet parent("parent", false, &grandparent, journal);
    RecordingSet child("child", false, &parent, journal);
    grandparent.setCollectionOffset(7);
    parent.setCollectionOffset(5);
    try {
        child.setCollectionOffset(3);
        FAIL() << "a third offset was taken";
    } catch (const vantrex::ExceptionBase& e) {
        EXPECT_EQ(e.message(), kThirdOffset);
    }
    EXPECT_EQ(child.collectionOffset(), -1);
    EXPECT_TRUE(child.offsets.empty());

    int first = 0;
    int second = 0;
    EXPECT_THROW(child.makeOffsets(3, &first, &second), vantrex::ExceptionBase);
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(5, 7)) << "the ancestor walk's result";
}

TEST(UIKernelStyleProps, ChildOfANullParentIsRefused)
{
    EXPECT_THROW(pm::UIKernelStylePropsAbstract::modalOf(nullptr), vantrex::InvalidArgumentException);
}

TEST(UIKernelStyleProps, ParentDestroyedFirstLeavesAWorkingTopLevelChild)
{
    Journal journal;
    auto parent = std::make_unique<RecordingSet>("parent", true, nullptr, journal);
    parent->setCollectionOffset(5);
    RecordingSet child("child", true, parent.get(), journal);
    ASSERT_EQ(child.parent(), parent.get());
    parent.reset();

    EXPECT_EQ(child.parent(), nullptr);
    child.submit();
    EXPECT_EQ(journal, (Journal{"child written", "child submitted"}));
    child.setCollectionOffset(3);
    EXPECT_EQ(child.offsets.back(), std::make_pair(3, -1));
}

TEST(UIKernelStyleProps, ChildDestroyedFirstIsNoLongerSubmitted)
{
    Journal journal;
    RecordingSet parent("parent", true, nullptr, journal);
    auto child = std::make_unique<RecordingSet>("child", true, &parent, journal);
    child.reset();
    parent.submit();
    EXPECT_EQ(journal, (Journal{"parent written", "parent submitted"}));
}
