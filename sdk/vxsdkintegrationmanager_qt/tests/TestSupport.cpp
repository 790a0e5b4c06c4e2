#include "TestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>

namespace qtest {

vsi::Manager& manager()
{
    return vsi::Manager::getInstance();
}

spy::Recording& engineCalls()
{
    static spy::Recording calls;
    return calls;
}

namespace {

// The engine calls these tests watch, recorded from the start.
const bool configured = [] {
    spy::configure({{"VexUtilDispatchWorkAreaEvent", "VexUtilPickAddAllInRectX", "VexUtilPickDeselectAll",
                     "VexUtilLastErrorMessageClear", "VexUtilDialogLastMessageBox", "VexUtilDialogErrMsg",
                     "VexUtilPrint", "VexUtilGetBoundingBoxOfAllFrames", "VexUtilFrameFitAllToPaper",
                     "VexUtilWorkViewFitPaper", "VexEngRenderOffscreenImage"}});
    engineCalls();
    return true;
}();

} // namespace

void ManagerTest::SetUp()
{
    ASSERT_FALSE(home_.path().empty());
    engineCalls().clear();
}

void ManagerTest::TearDown()
{
    manager().stop();
}

Code ManagerTest::init(std::vector<std::string> options)
{
    std::vector<std::string> args = {"vantrexzq"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    return manager().init(static_cast<int>(argv.size()), argv.data(), home_.path());
}

void ManagerTest::initBatchWithFrame()
{
    ASSERT_EQ(init({"-b"}), Code::ManagerStartReturnCode_Ok);
    ASSERT_EQ(manager().start(), Code::ManagerStartReturnCode_Ok);
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
}

ModalAnswerer::ModalAnswerer(std::function<void(QWidget&)> action) : action_(std::move(action))
{
    timer_ = startTimer(20);
}

ModalAnswerer::~ModalAnswerer()
{
    killTimer(timer_);
}

void ModalAnswerer::timerEvent(QTimerEvent*)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last_.data())
        return;
    last_ = modal;
    ++answered_;
    titles.push_back(modal->windowTitle());
    action_(*modal);
    if (modal == QApplication::activeModalWidget())
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
}

std::string describe(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
        return "KeyPress:" + std::to_string(static_cast<const QKeyEvent&>(event).key());
    case QEvent::ShortcutOverride:
        return "ShortcutOverride:" + std::to_string(static_cast<const QKeyEvent&>(event).key());
    case QEvent::KeyRelease:
        return "KeyRelease:" + std::to_string(static_cast<const QKeyEvent&>(event).key());
    case QEvent::MouseButtonPress:
        return "MouseButtonPress:" + std::to_string(static_cast<const QMouseEvent&>(event).button());
    case QEvent::MouseButtonRelease:
        return "MouseButtonRelease:" + std::to_string(static_cast<const QMouseEvent&>(event).button());
    case QEvent::MouseMove:
        return "MouseMove";
    case QEvent::Close:
        return "Close";
    case QEvent::Wheel:
        return "Wheel";
    default:
        return "Other";
    }
}

bool RecordingWidget::event(QEvent* event)
{
    const std::string text = describe(*event);
    if (text != "Other")
        seen.push_back(text);
    return QWidget::event(event);
}

} // namespace qtest
