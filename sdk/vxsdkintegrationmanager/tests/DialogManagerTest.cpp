// The dialog manager hands the launching of engine dialogs to launchers.
#include "TestSupport.h"

#include <vxsdkintegrationmanager/DialogManagerInterface.h>
#include <vxsdkintegrationmanager/intern/DialogManager.h>

#include <stdexcept>

using namespace itest;
using Code = vsi::ManagerInterface::ManagerStartReturnCode_e;

namespace {

class Launcher : public vsi::DialogLauncherInterface {
public:
    bool launch() override
    {
        ++launches;
        if (fail)
            throw std::runtime_error("the dialog could not open");
        return answer;
    }
    int launches = 0;
    bool answer = true;
    bool fail = false;
};

} // namespace

class DialogManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    }
    void TearDown() override
    {
        manager().stop();
        ManagerTest::TearDown();
    }
    // The engine launching the dialog registered last.
    VexBoolean_t engineLaunches()
    {
        const spy::Registered& r = spy::registered();
        return r.dialogLaunch(r.dialogClient);
    }
};

TEST_F(DialogManagerTest, RegisteredLauncherRunsOncePerLaunch)
{
    Launcher launcher;
    spy::Recording calls;
    EXPECT_TRUE(manager().getDialogManager().registerDialogLauncher(&launcher, 42));
    EXPECT_EQ(calls.startingWith("VexEngDialogLaunchDropRegisterCallbacks"),
              (std::vector<std::string>{"VexEngDialogLaunchDropRegisterCallbacks 42"}));
    EXPECT_EQ(spy::registered().dialogDrop, nullptr) << "no drop callback";
    EXPECT_EQ(spy::registered().dialogLaunch, &vsi::intern::DialogManager::dialogLaunchCallback);
    EXPECT_EQ(engineLaunches(), TRUE);
    EXPECT_EQ(launcher.launches, 1);
}

TEST_F(DialogManagerTest, TheEngineIsAlwaysToldTheDialogWasLaunched)
{
    Launcher launcher;
    manager().getDialogManager().registerDialogLauncher(&launcher, 7);
    launcher.answer = false;
    EXPECT_EQ(engineLaunches(), TRUE);
    launcher.fail = true;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(engineLaunches(), TRUE);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("the dialog could not open"), std::string::npos);
    EXPECT_EQ(launcher.launches, 2);

    manager().getDialogManager().registerDialogLauncher(nullptr, 8);
    EXPECT_EQ(engineLaunches(), TRUE) << "a null launcher launches nothing";
}
