// A drawing area on a screen with a device pixel ratio of 1.5: the engine
// sees device pixels.
#include "../GLSupport.h"

#include <vxsdkintegrationmanager/EventInterface.h>
#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager_qt/GLDrawArea.h>
#include <vxsdkintegrationmanager_qt/GLDrawAreaUsingFBO.h>

#include <QTest>
#include <QVBoxLayout>

using namespace qtest;

class ScaledAreaTest : public ManagerTest {};

TEST_F(ScaledAreaTest, SizesAndPositionsAreInDevicePixels)
{
    ASSERT_EQ(init({"-b"}), Code::ManagerStartReturnCode_Ok);
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* area = new vsi::GLDrawArea(&host);
    area->getWidget()->setFixedSize(101, 51);
    layout->addWidget(area->getWidget());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_DOUBLE_EQ(area->getDevicePixelRatio(), 1.5);

    int width = 0, height = 0;
    area->getSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(151, 76)) << "151.5 and 76.5 truncated";

    std::vector<std::pair<int, int>> presses;
    area->connectButtonPressed([&](vsi::MouseEventInterface& e) {
        presses.emplace_back(e.x(), e.y());
        EXPECT_EQ(e.button(), vsi::MouseEventInterface::MouseButton_Right);
    });
    QTest::mousePress(area->getWidget(), Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseRelease(area->getWidget(), Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses.front(), std::make_pair(15, 30));

    // The engine draws frames of the device size.
    vsi::PageInterface& page = manager().getPageManager().addPage(area);
    RenderCallbacks render;
    EXPECT_EQ(render.size(page), QSize(151, 76));
    ASSERT_TRUE(render.drawPage(page, QColor(10, 200, 30)));
    const QImage shown = dynamic_cast<vsi::GLDrawAreaUsingFBO*>(area->getWidget())->grabFramebuffer();
    EXPECT_TRUE(sameColour(shown.pixel(shown.width() - 2, shown.height() - 2), QColor(10, 200, 30)))
        << rgbText(shown.pixel(shown.width() - 2, shown.height() - 2));
}
