#pragma once
// What the two drawing areas share: their input events in the engine's
// terms and their palette.

#include "QtInput.h"

#include <vxsdkintegrationmanager/intern/MouseEvent.h>

#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

// Button code, position in device pixels and modifier bits of a Qt mouse
// event.
inline MouseEvent mouseEventInDevicePixels(const QMouseEvent& event, double ratio)
{
    return MouseEvent(static_cast<MouseEventInterface::MouseButton_e>(engineButtonCode(event.button())),
                      devicePixels(event.pos().x(), ratio), devicePixels(event.pos().y(), ratio),
                      engineModifiers(event.modifiers()));
}

// The inactive and disabled colour groups take the active group's colours,
// so the widget looks and repaints the same whether its window is active.
inline void samePaletteForAllGroups(QWidget& widget)
{
    QPalette palette = widget.palette();
    for (int role = 0; role <= 20; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        for (QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, r, palette.color(QPalette::Active, r));
            palette.setBrush(group, r, palette.brush(QPalette::Active, r));
        }
    }
    widget.setPalette(palette);
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
