// The Qt services: message boxes and the swallowing of stale presses, file
// dialogs, cursors, keyboard and mouse state, region picks and the
// off-screen image service without OpenGL.
#include "../TestSupport.h"

#include <vxsdkintegrationmanager/PageInterface.h>
#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager_qt/services/CursorShapeService.h>
#include <vxsdkintegrationmanager_qt/services/ManagerMiscService.h>
#include <vxsdkintegrationmanager_qt/services/MessageBoxService.h>
#include <vxsdkintegrationmanager_qt/services/OffscreenImageService.h>
#include <vxsdkintegrationmanager_qt/services/SelectFileService.h>
#include <vxsdkintegrationmanager_qt/services/SelectRegionService.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdlib>

using namespace qtest;
namespace services = vsi::services;

namespace {

struct BoxCase {
    int type;
    const char* title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press; // NoButton: closed with Escape
    MessageBoxReply_e reply;
};

} // namespace

TEST(MessageBoxServiceTest, EachTypeShowsItsBoxAndMapsTheButtonPressed)
{
    const std::vector<BoxCase> table = {
        {0, "Error", QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, MessageBoxReply_Ok},
        {1, "Warning", QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, MessageBoxReply_Ok},
        {2, "Information", QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, MessageBoxReply_Ok},
        {3, "Question", QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
         MessageBoxReply_Ok},
        {3, "Question", QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
         MessageBoxReply_Cancel},
        {4, "Question", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
         MessageBoxReply_Yes},
        {4, "Question", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
         MessageBoxReply_No},
        {5, "Question", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::No, MessageBoxReply_No},
        {5, "Question", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Cancel, MessageBoxReply_Cancel},
        {6, "Information", QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
         MessageBoxReply_Cancel},
    };
    services::MessageBoxService service;
    for (const BoxCase& c : table) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " pressing " + std::to_string(c.press));
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QString text;
        ModalAnswerer answerer([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->standardButtons();
            text = box->text();
            box->button(c.press)->click();
        });
        EXPECT_EQ(service.displayMessageBox("Gr\xc3\xbc\xc3\x9f" "e", static_cast<MessageBoxType_e>(c.type)),
                  c.reply);
        EXPECT_EQ(answerer.answered(), 1);
        EXPECT_EQ(title, QString::fromLatin1(c.title));
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(text, QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e"));
    }
}

TEST(MessageBoxServiceTest, DefaultButtonsAnswerTheReturnKey)
{
    const std::vector<std::pair<int, MessageBoxReply_e>> table = {
        {3, MessageBoxReply_Cancel}, {4, MessageBoxReply_Yes}, {5, MessageBoxReply_Cancel}, {6, MessageBoxReply_Cancel}};
    services::MessageBoxService service;
    for (const auto& c : table) {
        SCOPED_TRACE(c.first);
        ModalAnswerer answerer([](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            box->defaultButton()->click();
        });
        EXPECT_EQ(service.displayMessageBox("?", static_cast<MessageBoxType_e>(c.first)), c.second);
    }
}

TEST(MessageBoxServiceTest, AnUnknownTypeShowsNothing)
{
    services::MessageBoxService service;
    ModalAnswerer answerer([](QWidget&) {});
    EXPECT_EQ(service.displayMessageBox("nothing", static_cast<MessageBoxType_e>(7)), MessageBoxReply_Invalid);
    QTest::qWait(50);
    EXPECT_EQ(answerer.answered(), 0);
}

TEST(MessageBoxServiceTest, TheArrowIsShownOverTheBoxDuringABusyCursor)
{
    services::MessageBoxService service;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape during = Qt::BlankCursor;
    ModalAnswerer answerer([&](QWidget& modal) {
        during = QGuiApplication::overrideCursor()->shape();
        qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::Ok)->click();
    });
    service.displayMessageBox("busy", MessageBoxType_Information);
    EXPECT_EQ(during, Qt::ArrowCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MessageBoxServiceTest, PressesArrivingBeforeTheQueueIsWorkedOffAreDiscarded)
{
    RecordingWidget focus;
    focus.setFocusPolicy(Qt::StrongFocus);
    focus.resize(100, 100);
    focus.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&focus));
    focus.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &focus);

    services::MessageBoxService service;
    ModalAnswerer answerer([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        // The focus goes back to the widget as the box closes.
        QObject::connect(box, &QDialog::finished, [&] {
            // The window system's answer to the box going away comes first.
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(&focus);
            focus.setFocus();
        });
        box->button(QMessageBox::Ok)->click();
    });
    service.displayMessageBox("click", MessageBoxType_Information);
    ASSERT_EQ(QApplication::focusWidget(), &focus);
    focus.seen.clear();

    auto press = [&] {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&focus, &event);
    };
    press();
    EXPECT_TRUE(focus.seen.empty()) << "a press before the marker is discarded";
    QCoreApplication::processEvents();
    press();
    EXPECT_EQ(focus.seen, (std::vector<std::string>{"MouseButtonPress:1"}));
}

TEST(MessageBoxServiceTest, EngineMessagesReachTheServiceOfTheManager)
{
    // The manager keeps batch mode, once seen, for the life of the process.
    if (!testsupport::inFreshProcess())
        return;
    TempFolder home;
    const char* argv[] = {"vantrexzq"};
    ASSERT_EQ(manager().init(1, argv, home.path()), Code::ManagerStartReturnCode_Ok);
    QString title;
    ModalAnswerer answerer([&](QWidget& modal) {
        title = modal.windowTitle();
        qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(VexUtilDialogMessageBox("Proceed?", MessageBoxType_YesNo), TRUE);
    EXPECT_EQ(title, QStringLiteral("Question"));
    manager().stop();
}

// ---- file dialogs ----------------------------------------------------------------

TEST(SelectFileServiceTest, TheFirstChosenFileIsHandedBack)
{
    TempFolder folder;
    services::SelectFileService service;
    std::string chosen = "untouched";

    ::setenv("ZQ_TEST_FILE_DIALOG_ANSWERS", "cancel", 1);
    EXPECT_FALSE(service.displayFileDialog(SelectFileOption_ReadSingleFile, "Open", "", "Data (*.dat)", chosen));
    EXPECT_EQ(chosen, "untouched");

    const std::string target = folder.path() + "/picked.dat";
    ::setenv("ZQ_TEST_FILE_DIALOG_ANSWERS", target.c_str(), 1);
    EXPECT_TRUE(service.displayFileDialog(SelectFileOption_WriteFile, "Save", (folder.path() + "/x.dat").c_str(),
                                          "Data (*.dat)", chosen));
    EXPECT_EQ(chosen, target);
    ::unsetenv("ZQ_TEST_FILE_DIALOG_ANSWERS");
}

// ---- cursors -------------------------------------------------------------------------

TEST(CursorShapeServiceTest, StylesMapToShapesAndImages)
{
    const std::vector<std::pair<int, Qt::CursorShape>> shapes = {
        {0, Qt::ArrowCursor},       {1, Qt::ArrowCursor},       {7, Qt::SizeFDiagCursor}, {11, Qt::SizeFDiagCursor},
        {8, Qt::SizeBDiagCursor},   {10, Qt::SizeBDiagCursor},  {9, Qt::SizeHorCursor},   {12, Qt::SizeHorCursor},
        {16, Qt::SizeHorCursor},    {13, Qt::SizeVerCursor},    {14, Qt::SizeVerCursor},  {15, Qt::SizeVerCursor},
        {17, Qt::ArrowCursor},      {19, Qt::OpenHandCursor},   {20, Qt::ClosedHandCursor}, {21, Qt::ArrowCursor},
        {-3, Qt::ArrowCursor}};
    for (const auto& c : shapes) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(services::CursorShapeService::cursorOfStyle(c.first).shape(), c.second);
    }
    const std::vector<std::pair<int, QPoint>> images = {
        {2, QPoint(1, 1)}, {3, QPoint(10, 10)}, {4, QPoint(10, 10)}, {5, QPoint(7, 7)}, {6, QPoint(12, 12)},
        {18, QPoint(12, 12)}};
    for (const auto& c : images) {
        SCOPED_TRACE(c.first);
        const QCursor cursor = services::CursorShapeService::cursorOfStyle(c.first);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.pixmap().size(), QSize(24, 24));
        EXPECT_EQ(cursor.hotSpot(), c.second);
    }
}

TEST(CursorShapeServiceTest, WaitCursorsArePushedAndPopped)
{
    services::CursorShapeService service;
    service.activateWaitCursor(true);
    service.activateWaitCursor(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    service.activateWaitCursor(false);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    service.activateWaitCursor(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(CursorShapeServiceTest, AreasOtherThanGLDrawAreasAreLeftAlone)
{
    class Area : public vsi::GLDrawAreaInterface {
    public:
        bool isVisible() const override { return true; }
        void getSize(int&, int&) const override {}
        double getDevicePixelRatio() const override { return 1.0; }
        vsi::GLContextInterface& getGLContext() override { throw std::logic_error("no context"); }

    private:
        void setPageManager(vsi::PageManagerInterface&) override {}
    };
    TempFolder home;
    const char* argv[] = {"vantrexzq", "-b"};
    ASSERT_EQ(manager().init(2, argv, home.path()), Code::ManagerStartReturnCode_Ok);
    Area area;
    vsi::PageInterface& page = manager().getPageManager().addPage(&area);
    services::CursorShapeService service;
    service.setBaseCursorStyle(&page, static_cast<CursorStyle_e>(4));
    service.setBaseCursorStyle(nullptr, static_cast<CursorStyle_e>(4));
    manager().stop();
}

// ---- keyboard, mouse and screen --------------------------------------------------------

TEST(ManagerMiscServiceTest, SpecialKeysBecomeControlCharacters)
{
    const std::vector<std::pair<int, int>> table = {
        {Qt::Key_Escape, 27}, {Qt::Key_Backspace, 8}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
        {Qt::Key_Delete, 127}, {Qt::Key_Left, 29},    {Qt::Key_Up, 11},     {Qt::Key_Right, 30},
        {Qt::Key_Down, 10},   {Qt::Key_Tab, 31},      {Qt::Key_F1, 31},     {'A', 31}};
    services::ManagerMiscService service;
    for (const auto& c : table)
        EXPECT_EQ(service.translateNonPrintableKeyboardCode(c.first), c.second) << c.first;
}

TEST(ManagerMiscServiceTest, MouseButtonsAndModifiersFollowTheApplication)
{
    QWidget widget;
    widget.resize(40, 40);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    services::ManagerMiscService service;
    QTest::mousePress(&widget, Qt::MiddleButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_TRUE(service.mouseButtonState(vsi::MouseEventInterface::MouseButton_Middle));
    EXPECT_FALSE(service.mouseButtonState(vsi::MouseEventInterface::MouseButton_Left));
    EXPECT_FALSE(service.mouseButtonState(vsi::MouseEventInterface::MouseButton_None));
    QTest::mouseRelease(&widget, Qt::MiddleButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_FALSE(service.mouseButtonState(vsi::MouseEventInterface::MouseButton_Middle));

    QTest::keyPress(&widget, Qt::Key_Shift, Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    EXPECT_EQ(service.keyboardModifiers(), 1 | 4);
    QTest::keyRelease(&widget, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(service.keyboardModifiers(), 0);
}

TEST(ManagerMiscServiceTest, DotPitchIsTheScreensDpiPerCentimetre)
{
    services::ManagerMiscService service;
    double x = 0.0, y = 0.0;
    service.getDotPitchPerCm(&x, &y);
    QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_DOUBLE_EQ(x, screen->logicalDotsPerInchX() / 2.54);
    EXPECT_DOUBLE_EQ(y, screen->logicalDotsPerInchY() / 2.54);
}

TEST(ManagerMiscServiceTest, NoOpenGLStringWithoutAContext)
{
    services::ManagerMiscService service;
    EXPECT_EQ(service.openGLGetString(0x1F00), nullptr);
}

// ---- region picks ------------------------------------------------------------------------

class SelectRegionTest : public ManagerTest {};

TEST_F(SelectRegionTest, PicksEverythingInTheRectangleUnderTheLock)
{
    initBatchWithFrame();
    services::SelectRegionService service;
    engineCalls().clear();
    service.selectItems(1.5, 2.5, 3.5, 4.5, false);
    EXPECT_EQ(spy::lastPickArguments(),
              (std::vector<std::string>{"X1=1.5", "X2=3.5", "Y1=2.5", "Y2=4.5", "SelectZones=1", "SelectGeoms=1",
                                        "SelectText=1", "ConsiderStyle=1"}));
    const auto calls = engineCalls().calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "VexUtilPickDeselectAll");
    EXPECT_EQ(calls[1], "VexUtilLastErrorMessageClear");
    EXPECT_EQ(calls[2], "VexUtilPickAddAllInRectX");
    EXPECT_EQ(calls[3].rfind("VexUtilDialogLastMessageBox", 0), 0u);
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);

    engineCalls().clear();
    service.selectItems(0, 0, 1, 1, true);
    EXPECT_EQ(engineCalls().count("VexUtilPickDeselectAll"), 0u);
    EXPECT_EQ(engineCalls().count("VexUtilPickAddAllInRectX"), 1u);
}

// ---- off-screen images without OpenGL ---------------------------------------------------

TEST(OffscreenImageServiceTest, OnlyOpenGLImagesAreMadeAndNoneWithoutADisplay)
{
    services::OffscreenImageService service;
    services::OffscreenImageServiceInterface& images = service;
    try {
        images.imageCreate(10, 10, ImageRenderingStrategy_Auto);
        FAIL() << "strategy 0 makes no image";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Failed to create an offscreen image.");
    }
    try {
        images.imageCreate(10, 10, ImageRenderingStrategy_OpenGL);
        FAIL() << "no OpenGL here";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("headless environment"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("libgl1-mesa-dri"), std::string::npos) << "Linux drivers are named";
    }
}
