// The legend of RGB flooding: one row per channel (red, green, blue) with a
// swatch of the channel's pure colour and its label: the name of the
// channel's variable ("GlobalRGB" "RedChannelVar", ...) when "Legend"
// "UseRedVarName" (and its green and blue twins) is on, else "Legend"
// "RedChannelLabel" (...). Shown with "GlobalRGB" "Legend" "Show"; text in
// "TextShape" and "TextColor", the box as render/LegendBox.h says.
#pragma once

namespace vx {

struct FrameDrawContext;

void drawRgbLegend(FrameDrawContext &context);

} // namespace vx
