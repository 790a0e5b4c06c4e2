// Fixtures shared by the Qt integration tests: a fresh engine home per
// test, the manager initialised over it, dialogs answered by a timer, and a
// widget that records the events it receives.
//
// The Manager singleton lives as long as the test program and keeps batch
// mode, once an init saw "-b", and its event monitor, once made. Tests that
// need a manager without them run in a process of their own
// (testsupport::inFreshProcess).
#pragma once

#include <vxsdkbase_testsupport/EngineFixture.h>
#include <vxsdkbase_testsupport/EngineSpy.h>
#include <vxsdkbase_testsupport/FreshProcess.h>

#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qtest {

namespace vsi = vantrex::sdk::integration;
using Code = vsi::ManagerInterface::ManagerStartReturnCode_e;

vsi::Manager& manager();

// The engine calls of the whole test program (a Recording that lives as
// long as the program).
spy::Recording& engineCalls();

// A temporary folder removed at the end of the test.
class TempFolder : public testsupport::TempDir {
public:
    TempFolder() : TempDir("vxsdkintmgrqt") {}
    QString file(const char* name) const { return QString::fromStdString(TempDir::file(name)); }
};

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Initialises the engine through the manager with the options.
    Code init(std::vector<std::string> options = {});
    // Initialises in batch mode and makes one page with one frame.
    void initBatchWithFrame();

    TempFolder home_;
};

// Answers every modal dialog that opens while it lives, by calling the
// action with it (and closing it when the action leaves it open).
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::function<void(QWidget&)> action);
    ~ModalAnswerer() override;

    int answered() const { return answered_; }
    std::vector<QString> titles;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void(QWidget&)> action_;
    int timer_ = 0;
    int answered_ = 0;
    QPointer<QWidget> last_;
};

// Records the kinds (and keys) of the events it receives.
class RecordingWidget : public QWidget {
public:
    RecordingWidget() = default;
    std::vector<std::string> seen;

protected:
    bool event(QEvent* event) override;
};

// "KeyPress:<key>", "MouseButtonRelease:<button>", "Close", "Wheel", ...
std::string describe(const QEvent& event);

} // namespace qtest
