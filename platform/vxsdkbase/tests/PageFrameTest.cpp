// The page protocol with a fake host, frames and their state changes, and
// the lightweight walks.
#include "TestSupport.h"

using vxsdkbase::testing::frameOrder;
using vxtest::EngineText;
using vxtest::EngineTest;
using vxtest::EventLog;

namespace {

// A host that builds its page objects as the integration manager does: the
// page-create callback makes a page and hands its handle to the engine.
struct FakeHost {
    std::vector<std::string> log;
    VexPageHandle_t nextHandle = 101;
    bool refuse = false;
    VexUniqueID_t idSeenAfterCreate = 0;

    static FakeHost *of(VexArbParam_t client) { return reinterpret_cast<FakeHost *>(client); }

    static VexBoolean_t pageCreate(StringList_s *config, VexArbParam_t client)
    {
        FakeHost *h = of(client);
        h->log.push_back("create");
        if (h->refuse)
            return FALSE;
        const VexPageHandle_t handle = h->nextHandle++;
        if (VexEngPageCreateNew(handle, config) != TRUE)
            return FALSE;
        h->idSeenAfterCreate = VexUtilPageGetUniqueID();
        return TRUE;
    }
    static void pageDestroy(VexPageHandle_t handle, VexArbParam_t client)
    {
        of(client)->log.push_back("destroy:" + std::to_string(handle));
    }
    static void newCurrent(VexPageHandle_t handle, VexArbParam_t client)
    {
        of(client)->log.push_back("current:" + std::to_string(handle));
    }
    static void stateChange(StateChange_e code, VexArbParam_t client)
    {
        of(client)->log.push_back("state:" + std::to_string(code));
    }

    void attach()
    {
        const auto client = reinterpret_cast<VexArbParam_t>(this);
        VexEngPageCreateRegisterCallback(&FakeHost::pageCreate, client);
        VexEngPageDestroyRegisterCallback(&FakeHost::pageDestroy, client);
        VexEngPageNewCurrentRegisterCallback(&FakeHost::newCurrent, client);
        ArgList_s *args = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(args, "CallbackFunction", reinterpret_cast<LgIndex_t>(&FakeHost::stateChange));
        VexUtilArgListAppendInt(args, "StateChangeCallbackAPI", 2);
        VexUtilArgListAppendInt(args, "ClientData", client);
        VexUtilStateChangeAddCallbackX(args);
        VexUtilArgListDealloc(&args);
    }
};

} // namespace

TEST_F(EngineTest, PageCreationGoesThroughTheHost)
{
    initEngine();
    FakeHost host;
    host.attach();
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    EXPECT_EQ(host.log, (std::vector<std::string>{"create", "current:101", "state:50"}));
    EXPECT_EQ(VexUtilPageGetCount(), 1);
    EXPECT_NE(VexUtilPageGetUniqueID(), 0);
    EXPECT_EQ(host.idSeenAfterCreate, VexUtilPageGetUniqueID());
    EXPECT_EQ(VexUtilFrameGetCount(), 0) << "the program makes the first frame";

    // The program's own addPage: VexEngPageCreateNew without the callback.
    host.log.clear();
    ASSERT_EQ(VexEngPageCreateNew(555, nullptr), TRUE);
    EXPECT_EQ(host.log, (std::vector<std::string>{"current:555", "state:50"}));
    EXPECT_EQ(VexUtilPageGetCount(), 2);

    // A refused page leaves everything as it was.
    host.log.clear();
    host.refuse = true;
    const VexUniqueID_t current = VexUtilPageGetUniqueID();
    EXPECT_EQ(VexUtilPageCreateNew(), FALSE);
    EXPECT_EQ(host.log, (std::vector<std::string>{"create"}));
    EXPECT_EQ(VexUtilPageGetCount(), 2);
    EXPECT_EQ(VexUtilPageGetUniqueID(), current);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
}

TEST_F(EngineTest, PageDeleteAndSetCurrent)
{
    initEngine();
    FakeHost host;
    host.attach();
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE); // 101
    const VexUniqueID_t first = VexUtilPageGetUniqueID();
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE); // 102
    const VexUniqueID_t second = VexUtilPageGetUniqueID();
    EXPECT_NE(first, second);

    host.log.clear();
    ASSERT_EQ(VexUtilPageSetCurrentByUniqueID(first), TRUE);
    EXPECT_EQ(host.log.front(), "current:101");
    EXPECT_EQ(VexUtilPageGetUniqueID(), first);
    EXPECT_EQ(VexUtilPageSetCurrentByUniqueID(4242424242LL), FALSE);
    EXPECT_EQ(VexUtilPageGetUniqueID(), first);

    host.log.clear();
    ASSERT_EQ(VexUtilPageDelete(), TRUE);
    EXPECT_EQ(host.log, (std::vector<std::string>{"destroy:101", "current:102", "state:52"}));
    EXPECT_EQ(VexUtilPageGetUniqueID(), second);
    host.log.clear();
    ASSERT_EQ(VexUtilPageDelete(), TRUE);
    EXPECT_EQ(host.log, (std::vector<std::string>{"destroy:102", "state:52"}));
    EXPECT_EQ(VexUtilPageGetCount(), 0);
    EXPECT_EQ(VexUtilPageDelete(), FALSE);
}

TEST_F(EngineTest, FramesCreatePushPopDeleteWithTheirStateChanges)
{
    initWithFrame();
    const VexUniqueID_t a = VexUtilFrameGetUniqueID();
    EventLog events;
    ASSERT_EQ(VexUtilFrameCreateNew(TRUE, 1.0, 1.0, 4.0, 3.0), TRUE);
    const VexUniqueID_t b = VexUtilFrameGetUniqueID();
    EXPECT_EQ(events.kinds(), (std::vector<int>{StateChange_NewCurrentFrame, StateChange_NewTopFrame}));
    EXPECT_EQ(events.events[0].uniqueID, b);
    EXPECT_EQ(frameOrder(), (std::vector<VexUniqueID_t>{a, b}));
    EXPECT_EQ(VexUtilFrameGetActiveID(), b);
    double x = 0, y = 0, w = 0, h = 0;
    VexUtilFrameGetPosAndSize(&x, &y, &w, &h);
    EXPECT_EQ(std::vector<double>({x, y, w, h}), std::vector<double>({1.0, 1.0, 4.0, 3.0}));

    events.clear();
    ASSERT_EQ(VexUtilFramePopByUniqueID(a), TRUE);
    EXPECT_EQ(events.kinds(), (std::vector<int>{StateChange_NewActiveFrame, StateChange_NewTopFrame}));
    EXPECT_EQ(frameOrder(), (std::vector<VexUniqueID_t>{b, a}));
    events.clear();
    ASSERT_EQ(VexUtilFramePopByUniqueID(a), TRUE);
    EXPECT_TRUE(events.events.empty()) << "already on top";

    ASSERT_EQ(VexUtilFramePushByUniqueID(a), TRUE);
    EXPECT_EQ(frameOrder(), (std::vector<VexUniqueID_t>{a, b}));
    EXPECT_EQ(events.kinds(), (std::vector<int>{StateChange_NewActiveFrame, StateChange_NewTopFrame}));
    EXPECT_EQ(events.events[0].uniqueID, b);

    events.clear();
    ASSERT_EQ(VexUtilFrameDeleteTop(), TRUE);
    EXPECT_EQ(events.kinds(),
              (std::vector<int>{StateChange_FrameDeleted, StateChange_NewActiveFrame, StateChange_NewTopFrame}));
    EXPECT_EQ(events.events[0].uniqueID, b);
    EXPECT_EQ(frameOrder(), (std::vector<VexUniqueID_t>{a}));
    EXPECT_EQ(VexUtilFramePopByUniqueID(b), FALSE) << "deleted frames are gone";

    // Deleting the last frame leaves a new default frame.
    events.clear();
    ASSERT_EQ(VexUtilFrameDeleteByUniqueID(a), TRUE);
    EXPECT_EQ(events.kinds(),
              (std::vector<int>{StateChange_FrameDeleted, StateChange_NewCurrentFrame, StateChange_NewTopFrame}));
    EXPECT_EQ(VexUtilFrameGetCount(), 1);
    EXPECT_NE(VexUtilFrameGetUniqueID(), a);
    EXPECT_EQ(VexUtilFrameDeleteByUniqueID(a), FALSE);
}

TEST_F(EngineTest, FrameWithoutPageAsksTheHostForOne)
{
    initEngine();
    FakeHost host;
    host.attach();
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    EXPECT_EQ(VexUtilPageGetCount(), 1);
    EXPECT_EQ(host.log.front(), "create");
    EXPECT_EQ(VexUtilFrameCreateNew(TRUE, 0, 0, 0, 5), FALSE) << "no width";
}

TEST_F(EngineTest, FrameNamePlotTypeBackgroundAndPosition)
{
    initWithFrame();
    EngineText name;
    ASSERT_EQ(VexUtilFrameGetName(name.out()), TRUE);
    EXPECT_EQ(name.str(), "Frame 1");
    EXPECT_EQ(VexUtilFrameSetName("Plot1"), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilFrameSetName("Plot1"), SetValueReturnCode_DuplicateValue);
    EngineText renamed;
    VexUtilFrameGetName(renamed.out());
    EXPECT_EQ(renamed.str(), "Plot1");

    EXPECT_EQ(VexUtilFrameGetPlotType(), PlotType_Sketch) << "a frame without data";
    EXPECT_EQ(VexUtilFrameSetPlotType(PlotType_XYLine), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilFrameGetPlotType(), PlotType_XYLine);
    EXPECT_EQ(VexUtilFrameGetPlotTypeForFrame(VexUtilFrameGetUniqueID()), PlotType_XYLine);
    EXPECT_EQ(VexUtilFrameSetPlotType(static_cast<PlotType_e>(9)), SetValueReturnCode_InvalidValue);
    EXPECT_EQ(VexUtilFrameGetPlotTypeForFrame(123456789), PlotType_Invalid);

    EXPECT_EQ(VexUtilFrameSetBackgroundColor(3), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilFrameGetBackgroundColor(), 3);

    VexUtilFrameSetPosAndSize(2.0, 1.5, 5.0, 4.0);
    EXPECT_EQ(VexUtilFrameActivateAtPosition(100.0, 100.0), FALSE);
    EXPECT_EQ(VexUtilFrameActivateAtPosition(3.0, 2.0), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(TRUE, 8.0, 1.0, 2.0, 2.0), TRUE);
    const VexUniqueID_t small = VexUtilFrameGetUniqueID();
    ASSERT_EQ(VexUtilFrameActivateAtPosition(3.0, 2.0), TRUE);
    EXPECT_NE(VexUtilFrameGetActiveID(), small);
}

TEST_F(EngineTest, LightweightWalksMoveOnlyTheCurrentFramePointer)
{
    initWithFrame();
    const VexUniqueID_t f1 = VexUtilFrameGetUniqueID();
    VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
    const VexUniqueID_t f2 = VexUtilFrameGetUniqueID();
    ASSERT_EQ(VexEngPageCreateNew(9, nullptr), TRUE);
    VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
    const VexUniqueID_t g1 = VexUtilFrameGetUniqueID();

    // All pages: the current page's frames top first, then the other pages.
    EventLog events;
    VexUtilFrameLightweightForAllPagesLoopStart();
    std::vector<VexUniqueID_t> seen{VexUtilFrameGetUniqueID()};
    while (VexUtilFrameLightweightForAllPagesLoopNext())
        seen.push_back(VexUtilFrameGetUniqueID());
    VexUtilFrameLightweightForAllPagesLoopEnd();
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.front(), g1) << "starts at the active frame";
    EXPECT_EQ(VexUtilFrameGetUniqueID(), g1);

    // A walk of one page; the active frame stays the top one meanwhile.
    ASSERT_EQ(VexUtilFramePopByUniqueID(f2), TRUE);
    VexUtilFrameLightweightPopStart();
    seen = {VexUtilFrameGetUniqueID()};
    while (VexUtilFrameLightweightPopNext()) {
        seen.push_back(VexUtilFrameGetUniqueID());
        EXPECT_EQ(VexUtilFrameGetActiveID(), f2);
    }
    VexUtilFrameLightweightPopEnd();
    EXPECT_EQ(seen, (std::vector<VexUniqueID_t>{f2, f1}));
    EXPECT_EQ(VexUtilFrameGetUniqueID(), f2);
    events.clear();
    VexUtilFrameLightweightLoopStart();
    VexUtilFrameLightweightLoopNext();
    VexUtilFrameLightweightLoopEnd();
    EXPECT_TRUE(events.events.empty()) << "walks announce nothing";
}

TEST_F(EngineTest, NewLayoutLeavesOnePageWithOneEmptyFrame)
{
    initEngine();
    FakeHost host;
    host.attach();
    VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
    VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
    VexUtilPageCreateNew();
    VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
    EXPECT_EQ(VexUtilQueryIsLayoutDirty(), TRUE);
    host.log.clear();
    ASSERT_EQ(VexUtilNewLayout(), TRUE);
    EXPECT_EQ(host.log, (std::vector<std::string>{"destroy:101", "state:10"}));
    EXPECT_EQ(VexUtilPageGetCount(), 1);
    EXPECT_EQ(VexUtilFrameGetCount(), 1);
    EXPECT_EQ(VexUtilQueryIsLayoutDirty(), FALSE);
    EXPECT_EQ(VexUtilFrameGetPlotType(), PlotType_Sketch);
}

TEST_F(EngineTest, PageDamagedMarksThePage)
{
    initWithFrame();
    const VexUniqueID_t page = VexUtilPageGetUniqueID();
    vxsdkbase::testing::clearDamage();
    VexEngPageDamaged(TRUE, page);
    EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(page));
    VexEngPageDamaged(TRUE, 99999999); // unknown page: ignored with an error text
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
}

namespace {

void deletePageOnFrameDeleted(StateChange_e code, VexArbParam_t)
{
    if (code == StateChange_FrameDeleted)
        VexUtilPageDelete();
}

void finalizeOnQuit(StateChange_e code, VexArbParam_t)
{
    if (code == StateChange_QuitEngine)
        VexEngFinalizeShutdown();
}

} // namespace

TEST_F(EngineTest, ReceiversMayChangeTheModelWhileTheyAreTold)
{
    initWithFrame();
    VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(args, "CallbackFunction", reinterpret_cast<LgIndex_t>(&deletePageOnFrameDeleted));
    VexUtilArgListAppendInt(args, "StateChangeCallbackAPI", 2);
    VexUtilStateChangeAddCallbackX(args);
    VexUtilArgListDealloc(&args);
    EXPECT_EQ(VexUtilFrameDeleteTop(), TRUE);
    EXPECT_EQ(VexUtilPageGetCount(), 0) << "the receiver deleted the page";
}

TEST_F(EngineTest, ShutdownFromAQuitReceiverWaitsForTheDeliveryToEnd)
{
    initWithFrame();
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(args, "CallbackFunction", reinterpret_cast<LgIndex_t>(&finalizeOnQuit));
    VexUtilArgListAppendInt(args, "StateChangeCallbackAPI", 2);
    VexUtilStateChangeAddCallbackX(args);
    VexUtilArgListDealloc(&args);
    EventLog late; // registered after the callback: still told
    EXPECT_EQ(VexEngInitiateShutdown(TRUE), TRUE);
    EXPECT_EQ(late.kinds(), (std::vector<int>{StateChange_QuitEngine}));
    EXPECT_EQ(VexEngIsInitialized(), FALSE);
    EXPECT_EQ(VexUtilPageGetCount(), 0);
}
