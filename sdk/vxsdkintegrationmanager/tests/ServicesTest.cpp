// The service bases: one registration per kind, the current instance, the
// forwarding of every engine callback and the answers while no service of a
// kind is current.
#include "TestSupport.h"

#include <vxsdkintegrationmanager/OffscreenImageInterface.h>
#include <vxsdkintegrationmanager/PageInterface.h>
#include <vxsdkintegrationmanager/services/CursorShapeService.h>
#include <vxsdkintegrationmanager/services/DialogGetSimpleTextService.h>
#include <vxsdkintegrationmanager/services/OffscreenImageService.h>
#include <vxsdkintegrationmanager/services/ProgressStatusService.h>
#include <vxsdkintegrationmanager/services/RunningCoordsService.h>
#include <vxsdkintegrationmanager/services/SelectFileService.h>
#include <vxsdkintegrationmanager/services/SelectRegionService.h>

#include <cstring>
#include <new>
#include <stdexcept>

using namespace itest;
namespace svc = vsi::services;

namespace {

class FakeCursorService : public svc::CursorShapeServiceAbstract {
public:
    void activateWaitCursor(bool activate) override { calls.push_back(activate ? "wait on" : "wait off"); }
    void setBaseCursorStyle(vsi::PageInterface* page, CursorStyle_e style) override
    {
        calls.push_back("style " + std::to_string(style) + " " + std::to_string(reinterpret_cast<long long>(page)));
    }
    std::vector<std::string> calls;
};

class FakeTextService : public svc::DialogGetSimpleTextServiceAbstract {
public:
    bool displayGetSimpleTextDialog(std::string prompt, std::string& text) override
    {
        seenPrompt = prompt;
        seenText = text;
        text = answer;
        return accept;
    }
    bool accept = true;
    std::string answer = "typed";
    std::string seenPrompt;
    std::string seenText;
};

class FakeFileService : public svc::SelectFileServiceAbstract {
public:
    bool displayFileDialog(SelectFileOption_e, const char* t1, const char* t2, const char* t3,
                           std::string& fileName) override
    {
        texts = std::string(t1) + "|" + t2 + "|" + t3;
        fileName = chosen;
        return accept;
    }
    bool accept = true;
    std::string chosen = "/data/case.zq";
    std::string texts;
};

class FakeContextOnly : public vsi::GLContextInterface {
public:
    void swapBuffers() override {}
    bool makeCurrent() override { return true; }
    bool doneCurrent() override { return true; }
};

class FakeImage : public vsi::OffscreenImageInterface {
public:
    bool render(ExportRegion_e region) override
    {
        renderedRegion = region;
        if (throwOnRender)
            throw std::runtime_error(renderError);
        return renderResult;
    }
    vsi::GLContextInterface& getGLContext() override { return context; }
    int getWidth() override { return 4; }
    int getHeight() override { return 3; }
    unsigned char* getDIBBits() override { return nullptr; }
    void freeDIBBits(unsigned char*) override {}

    FakeContextOnly context;
    bool renderResult = true;
    bool throwOnRender = false;
    std::string renderError = "the driver gave up";
    int renderedRegion = -1;
};

class FakeImageService : public svc::OffscreenImageServiceAbstract {
public:
    vsi::OffscreenImageInterface* imageCreate(int width, int height, ImageRenderingStrategy_e) override
    {
        created = std::to_string(width) + "x" + std::to_string(height);
        if (failWith == 1)
            throw std::bad_alloc();
        return makeImage ? &image : nullptr;
    }
    void imageDestroy(vsi::OffscreenImageInterface* i) override { destroyed = i; }
    bool imageGetRGBRow(vsi::OffscreenImageInterface* const i, int row, unsigned char* r, unsigned char*,
                        unsigned char*) override
    {
        rowAsked = row;
        if (r)
            *r = 200;
        return i == &image;
    }
    void clearCache() override {}
    void registerCallbacks() override
    {
        ++registrations;
        OffscreenImageServiceAbstract::registerCallbacks();
    }

    FakeImage image;
    bool makeImage = true;
    int failWith = 0;
    std::string created;
    vsi::OffscreenImageInterface* destroyed = nullptr;
    int rowAsked = -1;
    int registrations = 0;
};

class FakeProgressService : public svc::ProgressStatusServiceAbstract {
public:
    void setStatusLine(const char* text) override { calls.push_back(std::string("status ") + (text ? text : "null")); }
    void progressMonitorStart(bool bar, bool stop) override
    {
        calls.push_back("start " + std::to_string(bar) + std::to_string(stop));
    }
    void progressMonitorFinish() override { calls.push_back("finish"); }
    void progressMonitorUpdate(int percent) override { calls.push_back("update " + std::to_string(percent)); }
    std::vector<std::string> calls;
};

class FakeCoordsService : public svc::RunningCoordsServiceAbstract {
public:
    void showRunningCoordinates(const char* a, const char* b) override { shown = std::string(a) + "," + b; }
    std::string shown;
};

class FakeRegionService : public svc::SelectRegionServiceAbstract {
public:
    void selectItems(double x1, double, double, double y2, bool add) override
    {
        selected = std::to_string(static_cast<int>(x1)) + ":" + std::to_string(static_cast<int>(y2)) +
                   (add ? " add" : " replace");
    }
    std::string selected;
};

} // namespace

class ServiceTest : public EngineTest {};

TEST_F(ServiceTest, RepositoryMakesTheServiceCurrentAndIgnoresNull)
{
    svc::intern::ServiceRepository repository;
    FakeMiscService misc;
    repository.setService(&misc);
    EXPECT_EQ(svc::ManagerMiscServiceAbstract::getCurrentInstance(), static_cast<svc::ManagerMiscServiceInterface*>(&misc));
    EXPECT_NO_THROW(repository.setService(nullptr));
    EXPECT_EQ(svc::ManagerMiscServiceAbstract::getCurrentInstance(), static_cast<svc::ManagerMiscServiceInterface*>(&misc));
}

TEST_F(ServiceTest, SecondServiceOfAKindOnlyBecomesCurrent)
{
    FakeMiscService first;
    FakeMiscService second;
    spy::Recording calls;
    first.makeCurrent();
    second.makeCurrent();
    EXPECT_LE(first.registrations + second.registrations, 1);
    EXPECT_EQ(second.registrations, 0);
    EXPECT_LE(calls.count("VexEngKeyStateRegisterCallback"), 1u);
    EXPECT_EQ(svc::ManagerMiscServiceAbstract::getCurrentInstance(), static_cast<svc::ManagerMiscServiceInterface*>(&second));

    second.registerCallbacks(); // the engine of this test knows the callbacks whatever ran before
    second.modifiers = 2;
    char shift = 9, alt = 9, control = 9;
    spy::registered().keyState(0, &shift, &alt, &control);
    EXPECT_EQ(control, TRUE) << "the engine queries the second service";
}

TEST_F(ServiceTest, KeyStateTakesShiftAltAndControlBits)
{
    FakeMiscService misc;
    misc.makeCurrent();
    misc.registerCallbacks();
    const auto keyState = spy::registered().keyState;
    ASSERT_NE(keyState, nullptr);
    struct Case {
        int modifiers;
        char shift, alt, control;
    };
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 1}, {4, 0, 1, 0}, {5, 1, 1, 0}, {7, 1, 1, 1}};
    for (const Case& c : cases) {
        misc.modifiers = c.modifiers;
        char shift = 9, alt = 9, control = 9;
        keyState(0, &shift, &alt, &control);
        EXPECT_EQ(shift, c.shift) << c.modifiers;
        EXPECT_EQ(alt, c.alt) << c.modifiers;
        EXPECT_EQ(control, c.control) << c.modifiers;
    }
    misc.modifiers = 7;
    char alt = 0;
    EXPECT_NO_THROW(keyState(0, nullptr, &alt, nullptr));
    EXPECT_EQ(alt, TRUE);
}

TEST_F(ServiceTest, MouseButtonNumbersMapToButtons)
{
    FakeMiscService misc;
    misc.makeCurrent();
    misc.registerCallbacks();
    misc.buttonsDown = {1, 3, 255};
    const auto buttonState = spy::registered().mouseButtonState;
    ASSERT_NE(buttonState, nullptr);
    const std::pair<int, int> asked[] = {{1, 1}, {2, 2}, {3, 3}, {0, 255}, {4, 255}, {-1, 255}};
    for (const auto& a : asked) {
        misc.asked.clear();
        const VexBoolean_t down = buttonState(a.first, 0);
        ASSERT_EQ(misc.asked.size(), 1u);
        EXPECT_EQ(misc.asked[0], a.second) << "engine button " << a.first;
        EXPECT_EQ(down, misc.buttonsDown.count(a.second) ? TRUE : FALSE);
    }
}

TEST_F(ServiceTest, DotPitchAndOpenGLStringsPassThrough)
{
    FakeMiscService misc;
    misc.makeCurrent();
    misc.registerCallbacks();
    double x = 0, y = 0;
    spy::registered().dotPitch(0, &x, &y);
    EXPECT_EQ(x, 40.0);
    EXPECT_EQ(y, 41.0);
    EXPECT_STREQ(spy::registered().openGLGetString(7938, 0), "3.0 fake");
    EXPECT_EQ(spy::registered().openGLGetString(1, 0), nullptr);
}

TEST_F(ServiceTest, MiscellaneousQueriesWithoutACurrentServiceGetTheDefaultAnswers)
{
    {
        FakeMiscService misc;
        misc.makeCurrent();
        misc.registerCallbacks();
    } // destroyed: no miscellaneous service is current now
    ASSERT_EQ(svc::ManagerMiscServiceAbstract::getCurrentInstance(), nullptr);
    const spy::Registered& r = spy::registered();
    double x = -1, y = -1;
    r.dotPitch(0, &x, &y);
    EXPECT_EQ(x, -1.0);
    EXPECT_EQ(y, -1.0);
    char shift = 9, alt = 9, control = 9;
    r.keyState(0, &shift, &alt, &control);
    EXPECT_EQ(shift, 9);
    EXPECT_EQ(r.mouseButtonState(1, 0), FALSE);
    EXPECT_EQ(r.openGLGetString(7938, 0), nullptr);
}

TEST_F(ServiceTest, MessageBoxGoesToTheCurrentServiceThroughTheEngine)
{
    initEngine();
    FakeMessageBoxService first;
    first.makeCurrent();
    first.registerCallbacks();
    first.reply = MessageBoxReply_No;
    EXPECT_EQ(VexUtilDialogMessageBox("Overwrite?", MessageBoxType_YesNo), FALSE);
    ASSERT_EQ(first.shown.size(), 1u);
    EXPECT_EQ(first.shown[0], "Overwrite?/4");

    auto second = std::make_unique<FakeMessageBoxService>();
    second->makeCurrent();
    second->reply = MessageBoxReply_Yes;
    EXPECT_EQ(VexUtilDialogMessageBox("Again?", MessageBoxType_YesNo), TRUE);
    EXPECT_EQ(first.shown.size(), 1u);
    EXPECT_EQ(second->shown.size(), 1u);
}

TEST_F(ServiceTest, DestroyingAnyServiceOfAKindLeavesNoneCurrent)
{
    initEngine();
    auto first = std::make_unique<FakeMessageBoxService>();
    first->makeCurrent();
    first->registerCallbacks();
    FakeMessageBoxService second;
    second.makeCurrent();
    first.reset();
    // The reply 255 reaches the engine as "no".
    EXPECT_EQ(VexUtilDialogMessageBox("Still there?", MessageBoxType_Information), FALSE);
    EXPECT_TRUE(second.shown.empty());
}

TEST_F(ServiceTest, BaseCursorStyleDropsRepeatsAndNullHandles)
{
    FakeCursorService cursor;
    cursor.makeCurrent();
    cursor.registerCallbacks();
    const auto style = spy::registered().baseCursorStyle;
    style(CursorStyle_Zoom, 0, 0);
    style(CursorStyle_Zoom, 1234, 0);
    style(CursorStyle_Zoom, 1234, 0);
    style(CursorStyle_Rotate, 1234, 0);
    style(CursorStyle_Rotate, 5678, 0);
    EXPECT_EQ(cursor.calls, (std::vector<std::string>{"style 5 1234", "style 4 1234", "style 4 5678"}));
}

TEST_F(ServiceTest, WaitCursorCountsOnlyOneAsTrue)
{
    initEngine();
    FakeCursorService cursor;
    cursor.makeCurrent();
    cursor.registerCallbacks();
    VexUtilPleaseWait(nullptr, TRUE);
    VexUtilPleaseWait(nullptr, FALSE);
    spy::registered().waitCursorState(2, 0);
    EXPECT_EQ(cursor.calls, (std::vector<std::string>{"wait on", "wait off", "wait off"}));
}

TEST_F(ServiceTest, SimpleTextReplacesTheEngineTextOnAcceptance)
{
    FakeTextService text;
    text.makeCurrent();
    text.registerCallbacks();
    const auto callback = spy::registered().getSimpleText;
    const size_t stringsBefore = vxsdkbase::testing::liveHandleCounts().strings;

    char* engineText = VexUtilStringAlloc(8, "test");
    std::strcpy(engineText, "default");
    EXPECT_EQ(callback("Name:", &engineText, TRUE, 0), TRUE);
    EXPECT_EQ(text.seenPrompt, "Name:");
    EXPECT_EQ(text.seenText, "default");
    ASSERT_NE(engineText, nullptr);
    EXPECT_STREQ(engineText, "typed");
    EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().strings, stringsBefore + 1) << "the old text was released";

    EXPECT_EQ(callback("Name:", &engineText, FALSE, 0), TRUE);
    EXPECT_EQ(text.seenText, "") << "without the default flag the dialog starts empty";

    text.accept = false;
    char* const kept = engineText;
    EXPECT_EQ(callback("Name:", &engineText, TRUE, 0), FALSE);
    EXPECT_EQ(engineText, kept);
    VexUtilStringDealloc(&engineText);
}

TEST_F(ServiceTest, SimpleTextWhoseResultCannotBeStoredAnswersFalse)
{
    FakeTextService text;
    text.makeCurrent();
    text.registerCallbacks();
    char* engineText = nullptr;
    spy::failNextStringAlloc();
    EXPECT_EQ(spy::registered().getSimpleText("Name:", &engineText, FALSE, 0), FALSE)
        << "the engine is not told of a text that is not there";
    EXPECT_EQ(engineText, nullptr);
}

TEST_F(ServiceTest, FileSelectionAllocatesTheNameOnlyWhenChosen)
{
    FakeFileService files;
    files.makeCurrent();
    files.registerCallbacks();
    const auto callback = spy::registered().selectFile;
    char* name = reinterpret_cast<char*>(0x1);
    files.accept = false;
    EXPECT_EQ(callback(SelectFileOption_ReadSingleFile, "Open", "a.zq", "*.zq", &name, 0), FALSE);
    EXPECT_EQ(name, reinterpret_cast<char*>(0x1)) << "the output is untouched";

    files.accept = true;
    name = nullptr;
    EXPECT_EQ(callback(SelectFileOption_WriteFile, "Save", "b.zq", "*.zq", &name, 0), TRUE);
    EXPECT_EQ(files.texts, "Save|b.zq|*.zq");
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "/data/case.zq");
    VexUtilStringDealloc(&name);
}

TEST_F(ServiceTest, ImageCreationRendersAndReportsFailures)
{
    initEngine();
    FakeMessageBoxService box;
    box.makeCurrent();
    box.registerCallbacks();
    FakeImageService images;
    images.makeCurrent();
    images.registerCallbacks();
    const spy::Registered& r = spy::registered();

    VexImageHandle_t handle = 0;
    EXPECT_EQ(r.imageCreate(4, 3, ExportRegion_WorkArea, ImageRenderingStrategy_Auto, 0, &handle), TRUE);
    EXPECT_EQ(handle, reinterpret_cast<VexImageHandle_t>(static_cast<vsi::OffscreenImageInterface*>(&images.image)));
    EXPECT_EQ(images.image.renderedRegion, ExportRegion_WorkArea);
    unsigned char red = 0, green = 0, blue = 0;
    EXPECT_EQ(r.imageGetRGBRow(handle, 2, 0, &red, &green, &blue), TRUE);
    EXPECT_EQ(red, 200);
    r.imageDestroy(handle, 0);
    EXPECT_EQ(images.destroyed, &images.image);

    images.makeImage = false;
    images.image.renderedRegion = -1;
    handle = 77;
    EXPECT_EQ(r.imageCreate(4, 3, ExportRegion_CurrentFrame, ImageRenderingStrategy_Auto, 0, &handle), FALSE);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(images.image.renderedRegion, -1) << "no render attempt without an image";

    images.makeImage = true;
    images.image.throwOnRender = true;
    EXPECT_EQ(r.imageCreate(4, 3, ExportRegion_CurrentFrame, ImageRenderingStrategy_Auto, 0, &handle), TRUE)
        << "the image exists although its rendering threw";
    EXPECT_NE(handle, 0);
    ASSERT_FALSE(box.shown.empty());
    EXPECT_EQ(box.shown.back(), "the driver gave up/0");

    images.failWith = 1;
    EXPECT_EQ(r.imageCreate(4, 3, ExportRegion_CurrentFrame, ImageRenderingStrategy_Auto, 0, &handle), FALSE);
    EXPECT_EQ(box.shown.back(), "Insufficient memory resources to render the image./0");
}

TEST_F(ServiceTest, ImageRenderingFailureWithoutTextInBatchModePointsAtTheDrivers)
{
    initEngine({"-b"});
    FakeImageService images;
    images.makeCurrent();
    images.registerCallbacks();
    images.image.throwOnRender = true;
    images.image.renderError = "";
    VexImageHandle_t handle = 0;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(spy::registered().imageCreate(4, 3, ExportRegion_CurrentFrame, ImageRenderingStrategy_Auto, 0, &handle),
              TRUE);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Please confirm that your graphics drivers are up to date. Try exporting without the batch "
                       "mode flag (-b)."),
              std::string::npos)
        << out;
}

TEST_F(ServiceTest, ImageCallbacksWithoutACurrentServiceAnswerFalse)
{
    {
        FakeImageService images;
        images.makeCurrent();
        images.registerCallbacks();
    }
    const spy::Registered& r = spy::registered();
    VexImageHandle_t handle = 55;
    EXPECT_EQ(r.imageCreate(4, 3, ExportRegion_CurrentFrame, ImageRenderingStrategy_Auto, 0, &handle), FALSE);
    EXPECT_EQ(handle, 55);
    unsigned char c = 0;
    EXPECT_EQ(r.imageGetRGBRow(1234, 0, 0, &c, &c, &c), FALSE);
    EXPECT_NO_THROW(r.imageDestroy(1234, 0));
}

TEST_F(ServiceTest, OnlyTheImageKindRegistersAgainAfterItsServiceWasDestroyed)
{
    {
        FakeImageService first;
        first.makeCurrent();
        FakeMiscService misc;
        misc.makeCurrent();
    }
    FakeImageService second;
    second.makeCurrent();
    EXPECT_EQ(second.registrations, 1);
    FakeImageService third;
    third.makeCurrent();
    EXPECT_EQ(third.registrations, 0);

    FakeMiscService misc;
    misc.makeCurrent();
    EXPECT_EQ(misc.registrations, 0);
}

TEST_F(ServiceTest, StatusProgressCoordinatesAndRegionsAreForwarded)
{
    initEngine();
    FakeProgressService progress;
    progress.makeCurrent();
    progress.registerCallbacks();
    FakeCoordsService coords;
    coords.makeCurrent();
    coords.registerCallbacks();
    FakeRegionService region;
    region.makeCurrent();
    region.registerCallbacks();
    const spy::Registered& r = spy::registered();

    VexUtilStatusSetPercentDoneText("Loading");
    r.statusLine(nullptr, 0);
    r.progressStart(TRUE, 2, 0);
    r.progressUpdate(40, 0);
    r.progressFinish(0);
    EXPECT_EQ(progress.calls,
              (std::vector<std::string>{"status Loading", "status null", "start 10", "update 40", "finish"}));
    r.runningCoordinates("X=1", "Y=2", 0);
    EXPECT_EQ(coords.shown, "X=1,Y=2");
    r.selectRegion(3, 4, 5, 6, TRUE, 0);
    EXPECT_EQ(region.selected, "3:6 add");
    r.selectRegion(3, 4, 5, 6, 2, 0);
    EXPECT_EQ(region.selected, "3:6 replace");
}

TEST_F(ServiceTest, CallbacksWithoutACurrentServiceDoNothing)
{
    {
        FakeProgressService progress;
        progress.makeCurrent();
        progress.registerCallbacks();
        FakeCoordsService coords;
        coords.makeCurrent();
        coords.registerCallbacks();
        FakeRegionService region;
        region.makeCurrent();
        region.registerCallbacks();
        FakeCursorService cursor;
        cursor.makeCurrent();
        cursor.registerCallbacks();
        FakeTextService text;
        text.makeCurrent();
        text.registerCallbacks();
        FakeFileService files;
        files.makeCurrent();
        files.registerCallbacks();
    }
    const spy::Registered& r = spy::registered();
    EXPECT_NO_THROW(r.statusLine("x", 0));
    EXPECT_NO_THROW(r.progressStart(TRUE, TRUE, 0));
    EXPECT_NO_THROW(r.progressUpdate(1, 0));
    EXPECT_NO_THROW(r.progressFinish(0));
    EXPECT_NO_THROW(r.runningCoordinates("a", "b", 0));
    EXPECT_NO_THROW(r.selectRegion(0, 0, 1, 1, FALSE, 0));
    EXPECT_NO_THROW(r.baseCursorStyle(CursorStyle_Zoom, 1, 0));
    EXPECT_NO_THROW(r.waitCursorState(TRUE, 0));
    char* text = nullptr;
    EXPECT_EQ(r.getSimpleText("p", &text, FALSE, 0), FALSE);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(r.selectFile(SelectFileOption_ReadSingleFile, "a", "b", "c", &text, 0), FALSE);
    EXPECT_EQ(text, nullptr);
}
