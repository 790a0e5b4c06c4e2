// The state-change action performer over the library's own observable,
// driven by state changes the engine announces.
#include "EngineEnvironment.h"

#include <vxsdkuicommon/StateChangeActionPerformer.h>
#include <vxsdkuicommon/StateChangePredicates.h>

#include <vxtoolbox/StyleValue.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrex::sdk::ui::common;
using uicommontest::announce;
using Log = std::vector<std::string>;

namespace {

StateChangePredicateFunction kindIs(int kind)
{
    return [kind](const StateChangeEventInterface& e) { return e.stateChange() == kind; };
}

} // namespace

TEST(StateChangeActionPerformerTest, ActsOnAcceptedChangesOnlyWhileAlive)
{
    int runs = 0;
    {
        StateChangeActionPerformer performer([&runs] { ++runs; }, &isZoneStateChange);
        announce(StateChange_ZonesAdded);
        announce(StateChange_VarsAdded);
        announce(StateChange_ZonesDeleted);
        EXPECT_EQ(runs, 2);
    }
    announce(StateChange_ZonesAdded);
    EXPECT_EQ(runs, 2);
}

TEST(StateChangeActionPerformerTest, ActionsRunInConstructionOrderUnderTheEngineLock)
{
    Log log;
    auto record = [&log](const std::string& name) {
        return [&log, name] {
            log.push_back(name + " depth " + std::to_string(vxsdkbase::testing::parentLockDepth()) +
                          (vxsdkbase::testing::implicitRecordingSuppressed() ? " suppressed" : ""));
        };
    };
    StateChangeActionPerformer first(record("first"), &defaultStateChangePredicate);
    StateChangeActionPerformer second(record("second"), &isVariableStateChange);
    StateChangeActionPerformer third(record("third"), &engineStateChanged);
    announce(StateChange_VarsAltered);
    EXPECT_EQ(log, (Log{"first depth 1 suppressed", "second depth 1 suppressed", "third depth 1 suppressed"}));
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
}

TEST(StateChangeActionPerformerTest, PerformerDestroyedByAnEarlierActionDoesNotRun)
{
    Log log;
    std::unique_ptr<StateChangeActionPerformer> second;
    StateChangeActionPerformer first(
        [&] {
            log.push_back("first");
            second.reset();
        },
        kindIs(3));
    second.reset(new StateChangeActionPerformer([&] { log.push_back("second"); }, kindIs(3)));
    announce(3);
    announce(3);
    EXPECT_EQ(log, (Log{"first", "first"}));
}

TEST(StateChangeActionPerformerTest, ThrowingActionOrPredicateIsReportedAndOthersStillRun)
{
    Log log;
    StateChangeActionPerformer throwsStd([] { throw std::runtime_error("action failed"); }, kindIs(2));
    StateChangeActionPerformer throwsOther([] { throw 42; }, kindIs(2));
    StateChangeActionPerformer badPredicate([&] { log.push_back("never"); },
                                            [](const StateChangeEventInterface&) -> bool {
                                                throw std::logic_error("predicate failed");
                                            });
    StateChangeActionPerformer emptyAction{boost::function<void()>(), kindIs(2)};
    StateChangeActionPerformer emptyPredicate([&] { log.push_back("never"); }, StateChangePredicateFunction());
    StateChangeActionPerformer last([&] { log.push_back("last"); }, kindIs(2));

    ::testing::internal::CaptureStderr();
    announce(2);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, (Log{"last"}));
    EXPECT_NE(reported.find("action failed"), std::string::npos) << reported;
    EXPECT_NE(reported.find("predicate failed"), std::string::npos) << reported;
    EXPECT_NE(reported.find("call to empty boost::function"), std::string::npos) << reported;
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);

    // Delivery goes on normally afterwards.
    announce(2);
    EXPECT_EQ(log, (Log{"last", "last"}));
}

TEST(StateChangeActionPerformerTest, StylePredicateFollowsEngineStyleChanges)
{
    int runs = 0;
    StateChangeActionPerformer performer([&runs] { ++runs; },
                                         StyleStateChangePredicate(std::vector<std::string>{"Interface"}));
    const vantrex::toolbox::StyleValue tips("Interface", "ShowToolTips");
    bool on = false;
    ASSERT_TRUE(vantrex::toolbox::StyleValue::returnCodeOk(tips.getValue(on)));
    ASSERT_EQ(tips.setValue(!on), SetValueReturnCode_Ok);
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(tips.setValue(on), SetValueReturnCode_Ok);
    EXPECT_EQ(runs, 2);
    announce(StateChange_Style); // a style change without a path
    announce(StateChange_ZonesAdded);
    EXPECT_EQ(runs, 2);
}
