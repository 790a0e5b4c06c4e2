// Rectangle selections in the work area pick texts only.

#include <zqcore_testsupport/EngineFixture.h>

#include <zqcore/EngineLock.h>
#include <zqcore/SelectTextService.h>

#include <vxsdkbase_testsupport/EngineSpy.h>

#include <vxsdkbase/VexUtil.h>

#include <sstream>

using namespace vantrexzq;

namespace {

class SelectTextServiceTest : public zqcoretest::EngineTest {
protected:
    static double paperX(double fx) { return VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Paper, fx); }
    static double paperY(double fy) { return VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Paper, fy); }
};

} // namespace

TEST_F(SelectTextServiceTest, ADragPicksTheTextsInsideAndReplacesOrExtendsThePick)
{
    initWithFrame();
    VexTextID_t left, right;
    {
        ZQAppLock lock;
        left = VexUtilTextCreate(CoordSys_Frame, 10, 80, Units_Point, 12, "left");
        right = VexUtilTextCreate(CoordSys_Frame, 70, 80, Units_Point, 12, "right");
        VexUtilGeomRectangleCreate(CoordSys_Frame, 10, 10, 10, 10);
    }
    SelectTextService service;
    spy::Recording calls;
    service.selectItems(paperX(5), paperY(95), paperX(50), paperY(5), false);
    auto text = [](double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    };
    EXPECT_EQ(spy::lastPickArguments(),
              (std::vector<std::string>{"X1=" + text(paperX(5)), "X2=" + text(paperX(50)), "Y1=" + text(paperY(95)),
                                        "Y2=" + text(paperY(5)), "SelectText=1"}));
    {
        ZQAppLock lock;
        ASSERT_EQ(VexUtilPickListGetCount(), 1) << "the text; the geometry in the rectangle stays unpicked";
        EXPECT_EQ(VexUtilPickListGetText(1), left);
    }
    EXPECT_EQ(calls.startingWithAny({"VexUtilPickDeselectAll", "VexUtilLastErrorMessageClear", "VexUtilPickAddAllInRectX",
                                     "VexUtilDialogLastMessageBox"}),
              (std::vector<std::string>{"VexUtilPickDeselectAll", "VexUtilLastErrorMessageClear", "VexUtilPickAddAllInRectX",
                                        "VexUtilDialogLastMessageBox"}));

    calls.clear();
    service.selectItems(paperX(60), paperY(95), paperX(95), paperY(60), true);
    EXPECT_EQ(calls.count("VexUtilPickDeselectAll"), 0u) << "extending keeps the pick";
    ZQAppLock lock;
    ASSERT_EQ(VexUtilPickListGetCount(), 2);
    EXPECT_EQ(VexUtilPickListGetText(2), right);
}

TEST_F(SelectTextServiceTest, ARectangleOfGeometriesOnlySelectsNothing)
{
    initWithFrame();
    {
        ZQAppLock lock;
        VexUtilGeomRectangleCreate(CoordSys_Frame, 10, 10, 10, 10);
    }
    SelectTextService service;
    service.selectItems(paperX(5), paperY(50), paperX(50), paperY(5), false);
    ZQAppLock lock;
    EXPECT_EQ(VexUtilPickListGetCount(), 0);
}
