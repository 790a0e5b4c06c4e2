// The manager's life cycle: the command-line scan, return codes and their
// texts, engine initialisation, start and stop, and the lifecycle signals.
#include "TestSupport.h"

#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager/DialogManagerInterface.h>

#include <exception/ExceptionBase.h>

#include <boost/bind/bind.hpp>

#include <algorithm>
#include <stdexcept>

using namespace itest;
using vsi::ManagerInterface;
using Code = vsi::ManagerInterface::ManagerStartReturnCode_e;

namespace {

struct SignalCounter {
    int started = 0;
    int initiated = 0;
    int finished = 0;
    void onStarted() { ++started; }
    void onInitiated() { ++initiated; }
    void onFinished() { ++finished; }
    // Connected until the counter goes.
    void connect(vsi::ManagerInterface& m)
    {
        connections.emplace_back(m.connectEngineStarted(boost::bind(&SignalCounter::onStarted, this)));
        connections.emplace_back(m.connectEngineShutdownInitiated(boost::bind(&SignalCounter::onInitiated, this)));
        connections.emplace_back(m.connectEngineShutdownFinished(boost::bind(&SignalCounter::onFinished, this)));
    }
    std::vector<boost::signals2::scoped_connection> connections;
};

} // namespace

TEST(ManagerReturnCodes, TextOfEveryCode)
{
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {0, "Ok"},
        {1, "Home Directory Not Specified"},
        {5, "Internal Initialization Error"},
        {6, "The Vantrex Engine is not initialized. Call the init() method."},
        {255, ""},
        {2, ""},
        {7, ""},
        {-1, ""},
    };
    vxsdkbase::testing::resetEngine();
    TestManager manager;
    for (const Case& c : cases)
        EXPECT_EQ(manager.returnCodeString(static_cast<Code>(c.code)), c.text) << "code " << c.code;
}

TEST(ManagerReturnCodes, EngineInitialisationCodesTranslate)
{
    const std::pair<int, int> cases[] = {{0, 0}, {3, 5}, {1, 255}, {2, 255}, {7, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(vsi::ManagerAbstract::translateVexEngInitReturnCode(static_cast<VexEngInitReturnCode_e>(c.first)),
                  c.second)
            << "engine code " << c.first;
}

// ---- the command-line scan ----

struct ScanCase {
    const char* name;
    std::vector<std::string> options; // "<home>" stands for the test's home folder
    bool emptyHome;                   // the home folder argument is empty
    int expected;
    bool batch;
    bool engineCalled;
};

void PrintTo(const ScanCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommandLineScan : public ManagerTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(CommandLineScan, CodeBatchModeAndEngineCall)
{
    const ScanCase& c = GetParam();
    std::vector<std::string> options;
    for (const std::string& o : c.options)
        options.push_back(o == "<home>" ? home_ : o);
    spy::Recording calls;
    const Code code = init(options, c.emptyHome ? std::string() : home_);
    EXPECT_EQ(code, c.expected);
    EXPECT_EQ(manager().isInBatchMode(), c.batch);
    EXPECT_EQ(calls.count("VexEngInit"), c.engineCalled ? 1u : 0u);
    if (!c.engineCalled) {
        EXPECT_EQ(manager().servicesCreated, 0) << "no service is installed before a refused scan";
    }
    manager().stop();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineScan,
    ::testing::Values(ScanCase{"NoArgumentsEmptyHome", {}, true, 1, false, false},
                      ScanCase{"NoArgumentsWithHome", {}, false, 0, false, true},
                      ScanCase{"BatchOption", {"-b"}, false, 0, true, true},
                      ScanCase{"BatchOptionUpperCase", {"-B"}, false, 0, true, true},
                      ScanCase{"BatchLookalikes", {"-bx", "--b", "b"}, false, 0, false, true},
                      ScanCase{"HomeOptionReplacesEmptyHome", {"-h", "<home>"}, true, 0, false, true},
                      ScanCase{"HomeOptionUpperCase", {"-H", "<home>"}, true, 0, false, true},
                      ScanCase{"HomeOptionLastWithoutValue", {"-h"}, false, 1, false, false},
                      ScanCase{"HomeOptionFollowedByAnOption", {"-h", "-b"}, false, 1, true, false},
                      ScanCase{"BatchModeSeenAlthoughInitFails", {"-b", "-h"}, false, 1, true, false}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST_F(ManagerTest, EngineGetsTheArgumentsUnchangedThenTheHomePair)
{
    spy::Recording calls;
    ASSERT_EQ(init({"-b", "-h", home_, "data.zq"}, "/ignored"), Code::ManagerStartReturnCode_Ok);
    const auto inits = calls.startingWith("VexEngInit");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0], spy::call("VexEngInit", 7,
                                  std::vector<std::string>{"vantrexzq", "-b", "-h", home_, "data.zq", "-h", home_}));
    manager().stop();
}

TEST_F(ManagerTest, LastHomeOptionWins)
{
    spy::Recording calls;
    ASSERT_EQ(init({"-h", "/first", "-h", home_}, ""), Code::ManagerStartReturnCode_Ok);
    const auto inits = calls.startingWith("VexEngInit");
    ASSERT_EQ(inits.size(), 1u);
    const std::string home = "\"" + home_ + "\"";
    EXPECT_NE(inits[0].rfind("\"-h\" " + home), std::string::npos);
    EXPECT_EQ(inits[0].substr(inits[0].size() - home.size()), home);
    manager().stop();
}

// ---- engine initialisation failures ----

TEST_F(ManagerTest, EngineInternalErrorGivesFiveAfterFinalShutdown)
{
    SignalCounter signals;
    signals.connect(manager());
    spy::Recording calls;
    const Code code = init({}, home_ + "/does-not-exist");
    EXPECT_EQ(code, Code::ManagerStartReturnCode_InternalInitializationError);
    EXPECT_EQ(manager().returnCodeString(code), "Internal Initialization Error");
    EXPECT_FALSE(manager().isEngineInitialized());
    EXPECT_EQ(calls.count("VexEngInitiateShutdown 1"), 1u);
    EXPECT_EQ(calls.count("VexEngFinalizeShutdown"), 1u);
    EXPECT_EQ(vsi::services::ManagerMiscServiceAbstract::getCurrentInstance(), nullptr)
        << "the default services are destroyed again";
    EXPECT_EQ(signals.initiated + signals.finished, 0);
    EXPECT_THROW(manager().getEventManager(), vantrex::ExceptionBase);
    EXPECT_EQ(manager().start(), Code::ManagerStartReturnCode_EngineNotInitialized);
}

TEST_F(ManagerTest, OtherEngineInitialisationCodeGives255)
{
    initEngine(); // the engine answers "initialised already"
    const Code code = init();
    EXPECT_EQ(code, Code::ManagerStartReturnCode_Invalid);
    EXPECT_EQ(manager().returnCodeString(code), "");
}

TEST_F(ManagerTest, DefaultServicesAreInstalledBeforeTheEngineIsInitialised)
{
    spy::Recording calls;
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    const auto& log = calls.calls();
    const auto engineInit = std::find_if(log.begin(), log.end(),
                                         [](const std::string& c) { return c.rfind("VexEngInit ", 0) == 0; });
    ASSERT_NE(engineInit, log.end());
    EXPECT_EQ(manager().servicesCreated, 1);
    EXPECT_EQ(vsi::services::ManagerMiscServiceAbstract::getCurrentInstance(),
              static_cast<vsi::services::ManagerMiscServiceInterface*>(manager().misc));
    const auto registration = std::find(log.begin(), log.end(), "VexEngMouseButtonStateRegisterCallback 0");
    if (registration != log.end()) {
        EXPECT_LT(registration - log.begin(), engineInit - log.begin());
    }
    manager().stop();
}

// ---- start and stop, signals once per life ----

TEST_F(ManagerTest, StartBeforeInitCallsNoEngineFunction)
{
    spy::Recording calls;
    const Code code = manager().start();
    EXPECT_EQ(code, Code::ManagerStartReturnCode_EngineNotInitialized);
    EXPECT_EQ(manager().returnCodeString(code), "The Vantrex Engine is not initialized. Call the init() method.");
    EXPECT_TRUE(calls.calls().empty());
}

TEST_F(ManagerTest, StopWithoutInitDoesNothing)
{
    SignalCounter signals;
    signals.connect(manager());
    spy::Recording calls;
    manager().stop();
    EXPECT_TRUE(calls.calls().empty());
    EXPECT_EQ(signals.initiated + signals.finished, 0);
}

TEST_F(ManagerTest, SignalsFireOncePerLife)
{
    SignalCounter signals;
    signals.connect(manager());
    signals.connect(manager()); // the same slots again: still one connection each
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    EXPECT_TRUE(manager().isEngineInitialized());
    EXPECT_EQ(manager().monitor().starts, 1);
    ASSERT_EQ(manager().start(), Code::ManagerStartReturnCode_Ok);
    EXPECT_EQ(signals.started, 1);

    bool servicesAliveAtFinish = false;
    manager().connectEngineShutdownFinished([&] {
        servicesAliveAtFinish = vsi::services::ManagerMiscServiceAbstract::getCurrentInstance() != nullptr;
    });
    spy::Recording calls;
    manager().stop();
    EXPECT_EQ(signals.initiated, 1);
    EXPECT_EQ(signals.finished, 1);
    EXPECT_TRUE(servicesAliveAtFinish) << "the default services go right after the finished signal";
    EXPECT_EQ(vsi::services::ManagerMiscServiceAbstract::getCurrentInstance(), nullptr);
    EXPECT_FALSE(manager().isEngineInitialized());
    EXPECT_EQ(manager().monitor().stops, 1) << "the monitor stops at shutdown-finished";
    EXPECT_EQ(calls.count("VexEngInitiateShutdown 1"), 1u);

    calls.clear();
    manager().stop();
    EXPECT_TRUE(calls.calls().empty());
    EXPECT_EQ(signals.initiated, 1);
    EXPECT_EQ(signals.finished, 1);
}

TEST_F(ManagerTest, EngineQuitStartsTheShutdownOnce)
{
    SignalCounter signals;
    signals.connect(manager());
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    ASSERT_TRUE(vxsdkbase::testing::requestQuit());
    EXPECT_EQ(signals.initiated, 1);
    EXPECT_FALSE(manager().isEngineInitialized());
    EXPECT_EQ(manager().start(), Code::ManagerStartReturnCode_EngineNotInitialized);

    manager().stop();
    EXPECT_EQ(signals.initiated, 1);
    EXPECT_EQ(signals.finished, 1);
}

TEST_F(ManagerTest, EngineThatRefusesToStartGivesFive)
{
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    SignalCounter signals;
    signals.connect(manager());
    // The engine is reset behind the manager's back, so it refuses to start.
    vxsdkbase::testing::resetEngine();
    EXPECT_EQ(manager().start(), Code::ManagerStartReturnCode_InternalInitializationError);
    EXPECT_EQ(signals.started, 0);
    manager().stop();
}

TEST_F(ManagerTest, MonitorThatFailsToStartGivesFiveWithTheEngineInitialised)
{
    manager().monitor().startResult = false;
    EXPECT_EQ(init(), Code::ManagerStartReturnCode_InternalInitializationError);
    EXPECT_TRUE(manager().isEngineInitialized());
    EXPECT_NO_THROW(manager().getEventManager());
    EXPECT_NO_THROW(manager().getDialogManager());
    manager().stop();
}

TEST_F(ManagerTest, BatchModeDoesNotStartTheMonitor)
{
    ASSERT_EQ(init({"-b"}), Code::ManagerStartReturnCode_Ok);
    EXPECT_TRUE(manager().isInBatchMode());
    EXPECT_EQ(manager().monitor().starts, 0);
    EXPECT_EQ(VexUtilMacroIsBatchModeActive(), TRUE);
    manager().stop();
}

// ---- sub-managers ----

TEST_F(ManagerTest, SubManagersExistOnlyBetweenInitAndStop)
{
    EXPECT_THROW(manager().getEventManager(), vantrex::ExceptionBase);
    EXPECT_THROW(manager().getDialogManager(), vantrex::ExceptionBase);
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    EXPECT_NO_THROW(manager().getEventManager());
    EXPECT_NO_THROW(manager().getDialogManager());
    manager().stop();
    EXPECT_THROW(manager().getEventManager(), vantrex::ExceptionBase) << "no dangling event manager after stop";
    EXPECT_THROW(manager().getDialogManager(), vantrex::ExceptionBase) << "no dangling dialog manager after stop";
}

TEST_F(ManagerTest, SubManagersGoEvenWhenTheShutdownIsCutShort)
{
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    boost::signals2::scoped_connection throwing =
        manager().connectEngineShutdownFinished([] { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(manager().stop(), std::runtime_error);
    throwing.disconnect();
    EXPECT_THROW(manager().getEventManager(), vantrex::ExceptionBase) << "the event manager outlived its life";
    EXPECT_THROW(manager().getDialogManager(), vantrex::ExceptionBase) << "the dialog manager outlived its life";
    manager().stop();

    // The next life gets sub-managers of its own.
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    EXPECT_NO_THROW(manager().getEventManager());
    manager().stop();
    EXPECT_THROW(manager().getEventManager(), vantrex::ExceptionBase);
}

TEST_F(ManagerTest, SecondInitWithoutStopIsRefused)
{
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    vsi::EventManagerInterface* eventManager = &manager().getEventManager();
    spy::Recording calls;
    EXPECT_EQ(init(), Code::ManagerStartReturnCode_InternalInitializationError);
    EXPECT_TRUE(calls.calls().empty()) << "no engine call";
    EXPECT_EQ(&manager().getEventManager(), eventManager);
    EXPECT_EQ(manager().servicesCreated, 1);
    EXPECT_TRUE(manager().isEngineInitialized());
    manager().stop();
}

TEST_F(ManagerTest, InitAfterStopStartsANewLifeWithoutRegisteringServicesAgain)
{
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    manager().stop();
    SignalCounter signals;
    signals.connect(manager());
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    EXPECT_EQ(manager().servicesCreated, 2);
    EXPECT_EQ(manager().misc->registrations, 0) << "the kind's callbacks were registered by the first life";
    EXPECT_EQ(manager().messageBox->registrations, 0);
    EXPECT_EQ(vsi::services::ManagerMiscServiceAbstract::getCurrentInstance(),
              static_cast<vsi::services::ManagerMiscServiceInterface*>(manager().misc));
    EXPECT_NO_THROW(manager().getEventManager());
    manager().stop();
    EXPECT_EQ(signals.initiated, 1);
    EXPECT_EQ(signals.finished, 1);
}

TEST_F(ManagerTest, ThePageManagerGoesWithItsManager)
{
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    const boost::signals2::connection connection =
        manager().getPageManager().connectPageCreated([](vsi::PageInterface&) {});
    manager().stop();
    manager_.reset();
    EXPECT_FALSE(connection.connected()) << "the page manager outlived its manager";
}

TEST_F(ManagerTest, PageManagerAndRepositoryExistFromConstruction)
{
    vsi::PageManagerInterface& pages = manager().getPageManager();
    EXPECT_EQ(pages.getPageCount(), 0);
    EXPECT_EQ(pages.getCurrentPage(), nullptr);
    EXPECT_EQ(pages.getRenderDestination(), 255);
    EXPECT_NO_THROW(manager().getServiceRepository());
}
