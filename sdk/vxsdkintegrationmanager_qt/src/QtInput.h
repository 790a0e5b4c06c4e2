#pragma once
// Qt input in the engine's terms: button codes and modifier bits.

#include <QtGlobal>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

// Left 1, middle 2, right 3, anything else 0.
inline int engineButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    case Qt::RightButton:
        return 3;
    default:
        return 0;
    }
}

// Shift 1, Control 2, Alt 4; Meta and keypad are dropped.
inline int engineModifiers(Qt::KeyboardModifiers modifiers)
{
    return static_cast<int>((static_cast<unsigned int>(modifiers) >> 25) & 7u);
}

// A device pixel position: the logical coordinate times the ratio, truncated.
inline int devicePixels(int logical, double ratio)
{
    return static_cast<int>(static_cast<double>(logical) * ratio);
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
