// Input event values: key translation, modifier bits, wheel buttons, clones.
#include "TestSupport.h"

#include <memory>

using namespace itest;
using vsi::MouseEventInterface;

TEST(KeyEvent, PrintableCodesStayOthersAreTranslated)
{
    FakeMiscService misc;
    misc.makeCurrent();
    const std::pair<int, int> cases[] = {
        {32, 32}, {65, 65}, {127, 127},   // printable: kept
        {31, 1031}, {128, 1128}, {-5, 995}, // the service's translation
        {27, 0x1B1B},                     // Escape
        {200, -1},                        // a translation with the top bit set is negative
    };
    for (const auto& c : cases) {
        vsi::intern::KeyEvent event(c.first, 0);
        EXPECT_EQ(event.key(), c.second) << "key " << c.first;
    }
}

TEST(KeyEvent, WithoutAMiscellaneousServiceTheCodeIsKept)
{
    {
        FakeMiscService misc;
        misc.makeCurrent();
    }
    vsi::intern::KeyEvent event(27, 0);
    EXPECT_EQ(event.key(), 27);
}

TEST(InputEvents, ModifierBits)
{
    struct Case {
        int modifiers;
        bool shift, control, alt;
    };
    const Case cases[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, false},
                          {4, false, false, true},  {7, true, true, true},   {8, false, false, false}};
    for (const Case& c : cases) {
        vsi::intern::MouseEvent mouse(MouseEventInterface::MouseButton_Left, 0, 0, c.modifiers);
        vsi::intern::KeyEvent key(65, c.modifiers);
        vsi::intern::MouseWheelEvent wheel(0, 0, 120, false, false, false,
                                           vsi::MouseWheelEventInterface::Orientation_Vertical, c.modifiers);
        for (const vsi::EventInterface* e : {static_cast<const vsi::EventInterface*>(&mouse),
                                             static_cast<const vsi::EventInterface*>(&key),
                                             static_cast<const vsi::EventInterface*>(&wheel)}) {
            EXPECT_EQ(e->keyboardModifiers(), c.modifiers);
            EXPECT_EQ(e->isShiftDown(), c.shift) << c.modifiers;
            EXPECT_EQ(e->isControlDown(), c.control) << c.modifiers;
            EXPECT_EQ(e->isAltDown(), c.alt) << c.modifiers;
        }
    }
}

TEST(MouseWheelEvent, ButtonFlagsAndValues)
{
    vsi::intern::MouseWheelEvent wheel(3, 4, -240, true, false, true,
                                       vsi::MouseWheelEventInterface::Orientation_Horizontal, 0);
    EXPECT_TRUE(wheel.wasMouseButtonDown(MouseEventInterface::MouseButton_Left));
    EXPECT_FALSE(wheel.wasMouseButtonDown(MouseEventInterface::MouseButton_Middle));
    EXPECT_TRUE(wheel.wasMouseButtonDown(MouseEventInterface::MouseButton_Right));
    EXPECT_FALSE(wheel.wasMouseButtonDown(MouseEventInterface::MouseButton_None));
    EXPECT_FALSE(wheel.wasMouseButtonDown(MouseEventInterface::MouseButton_Invalid));
    EXPECT_EQ(wheel.x(), 3);
    EXPECT_EQ(wheel.y(), 4);
    EXPECT_EQ(wheel.delta(), -240);
    EXPECT_EQ(wheel.orientation(), vsi::MouseWheelEventInterface::Orientation_Horizontal);
}

TEST(MouseEvent, CloneOutlivesItsOriginal)
{
    std::unique_ptr<MouseEventInterface> clone;
    {
        vsi::intern::MouseEvent event(MouseEventInterface::MouseButton_Right, 10, 20, 4);
        clone.reset(event.clone());
    }
    EXPECT_EQ(clone->button(), MouseEventInterface::MouseButton_Right);
    EXPECT_EQ(clone->x(), 10);
    EXPECT_EQ(clone->y(), 20);
    EXPECT_EQ(clone->keyboardModifiers(), 4);
    EXPECT_TRUE(clone->isAltDown());
}
