// The plot-area actions: which event each launch proxy and the probe action
// take, over the engine's mouse mode and pick list.

#include "TestSupport.h"

#include <zqapp/Application.h>
#include <zqapp/CursorShapeService.h>
#include <zqapp/WorkareaActions.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkintegrationmanager/EventInterface.h>

#include <vxsdkbase/VexUtil.h>

#include <QPixmap>

#include <gtest/gtest.h>

namespace {

using namespace vantrexzq;
using zqapptest::Registered;
using Words = std::vector<std::string>;
using vantrex::sdk::integration::MouseEventInterface;

struct Click : MouseEventInterface {
    Click(MouseButton_e b, int px, int py) : m_button(b), m_x(px), m_y(py) {}
    int keyboardModifiers() const override { return 0; }
    bool isControlDown() const override { return false; }
    bool isShiftDown() const override { return false; }
    bool isAltDown() const override { return false; }
    MouseButton_e button() const override { return m_button; }
    int x() const override { return m_x; }
    int y() const override { return m_y; }
    MouseEventInterface* clone() const override { return new Click(*this); }
    MouseButton_e m_button;
    int m_x, m_y;
};

struct FakeDialogs : PlotDialogsInterface {
    Words calls;
    void openZoneStyleDialog(const std::string& help) override { calls.push_back("zone style " + help); }
    void openPlotOptionsPage(PlotOptionsPage page) override { calls.push_back("page " + std::to_string(page)); }
    void refreshPlotOptionsPage(PlotOptionsPage page) override { calls.push_back("refresh " + std::to_string(page)); }
    void showXyAxesPage(const std::string& variable) override { calls.push_back("xy axes '" + variable + "'"); }
    void openPieChartsDialog() override { calls.push_back("pie charts"); }
    void openGeometryDetails(VexGeomID_t) override { calls.push_back("geometry"); }
    void createTextAt(double x, double y) override
    {
        calls.push_back("new text at " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    }
    void editText(VexTextID_t) override { calls.push_back("edit text"); }
    void openProbeDialog() override { calls.push_back("probe"); }
};

class PlotAreaActions : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        setCurrentPlotKind(1);
        VexUtilPickClear();
    }
    // The event goes to the main window's actions in their order; the answer
    // of the first that takes it.
    static bool perform(MouseEventInterface& event, int kind)
    {
        for (const auto& action : workareaActions(nullptr)) {
            if (action->tryPerform(event, static_cast<WorkAreaEvent_e>(kind)))
                return true;
        }
        return false;
    }
    FakeDialogs dialogs;
    Registered<PlotDialogsInterface> registered{&dialogs};
};

TEST_F(PlotAreaActions, NothingPickedOpensNothing)
{
    for (auto button : {MouseEventInterface::MouseButton_Left, MouseEventInterface::MouseButton_Right}) {
        for (int kind : {0, 1, 2, 3}) {
            Click click(button, 10, 20);
            EXPECT_FALSE(perform(click, kind)) << kind;
        }
    }
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_FALSE(isUniformZoneOrLineMapPick());
    EXPECT_EQ(getPickedAxisVariableName(), "");
}

TEST_F(PlotAreaActions, ADoubleClickOnOneTextEditsIt)
{
    const VexTextID_t first = VexUtilTextCreate(static_cast<CoordSys_e>(1), 10, 10, static_cast<Units_e>(0), 12, "A");
    const VexTextID_t second = VexUtilTextCreate(static_cast<CoordSys_e>(1), 50, 50, static_cast<Units_e>(0), 12, "B");
    ASSERT_EQ(VexUtilPickText(first, FALSE), TRUE);
    Click left(MouseEventInterface::MouseButton_Left, 1, 1);
    Click right(MouseEventInterface::MouseButton_Right, 1, 1);
    EXPECT_FALSE(perform(right, 2));
    EXPECT_FALSE(perform(left, 0));
    EXPECT_TRUE(perform(left, 2));
    EXPECT_EQ(dialogs.calls, (Words{"edit text"}));
    EXPECT_FALSE(isUniformZoneOrLineMapPick());

    ASSERT_EQ(VexUtilPickText(second, TRUE), TRUE);
    ASSERT_EQ(VexUtilPickListGetCount(), 2);
    EXPECT_FALSE(perform(left, 2));
}

TEST_F(PlotAreaActions, TextModePressPlacesANewText)
{
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_Text), SetValueReturnCode_Ok);
    Click right(MouseEventInterface::MouseButton_Right, 30, 40);
    EXPECT_TRUE(perform(right, 0));
    EXPECT_EQ(dialogs.calls, (Words{"new text at 30,40"}));
}

TEST_F(PlotAreaActions, ProbePressNeedsADataSetAndNoProbeCallback)
{
    Click left(MouseEventInterface::MouseButton_Left, 5, 5);
    EXPECT_FALSE(perform(left, 0)); // select mode, no data set
    buildDataSet({"X", "Y", "P"}, {{"Zone 1", 2, 2, 2, ZoneType_Ordered}});
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_Probe), SetValueReturnCode_Ok);
    Click right(MouseEventInterface::MouseButton_Right, 5, 5);
    EXPECT_FALSE(perform(right, 0));
    EXPECT_FALSE(perform(left, 2));
    EXPECT_TRUE(perform(left, 0));
    EXPECT_EQ(dialogs.calls, (Words{"probe"}));
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_Select), SetValueReturnCode_Ok);
    EXPECT_FALSE(perform(left, 0));
}

TEST(CursorShapeService, ProgramCursorsByModeAndProbeTarget)
{
    registerProgramResources();
    ZQCursorShapeService service;
    const struct {
        int mode, target;
        bool programs;
    } cases[] = {{30, 0, true}, {30, 2, true}, {5, 1, true}, {5, 2, true}, {5, 0, false}, {1, 1, false}, {4, 2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(service.programCursor(c.mode, c.target) != nullptr, c.programs) << c.mode << " " << c.target;
    EXPECT_NE(service.programCursor(5, 1), service.programCursor(5, 2));
    EXPECT_FALSE(service.programCursor(30, 0)->pixmap().isNull());
}

} // namespace
