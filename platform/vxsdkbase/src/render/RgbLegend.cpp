#include "render/RgbLegend.h"

#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "render/Axes.h"
#include "render/FrameDraw.h"
#include "render/LegendBox.h"
#include "render/TextRenderer.h"

#include <algorithm>
#include <string>

namespace vx {
namespace {

const std::string kLegend = "GlobalRGB/Legend/";

} // namespace

void drawRgbLegend(FrameDrawContext &c)
{
    const Frame &f = c.frame;
    if (!frameFlag(f, kLegend + "Show"))
        return;
    static const char *const kChannels[3] = {"Red", "Green", "Blue"};
    static const Rgb kColors[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    const DataSet *ds = frameDataSet(&f);
    std::string labels[3];
    for (int k = 0; k < 3; ++k) {
        const std::string channel = kChannels[k];
        if (frameFlag(f, kLegend + "Use" + channel + "VarName", -1, true)) {
            const auto var = static_cast<VexEntIndex_t>(frameNumber(f, "GlobalRGB/" + channel + "ChannelVar", -1, 0));
            const std::string *name = ds ? ds->varName(var) : nullptr;
            labels[k] = name ? *name : std::string();
        } else {
            labels[k] = frameText(f, kLegend + channel + "ChannelLabel");
        }
    }

    Canvas &canvas = c.canvas;
    TextStyle style;
    style.font = static_cast<Font_e>(static_cast<int>(frameNumber(f, kLegend + "TextShape/Font", -1, Font_Helvetica)));
    style.pixelHeight = textShapePixels(c, kLegend, -1, 2.5);
    style.color = basicColor(static_cast<VexColorIndex_t>(frameNumber(f, kLegend + "TextColor", -1, 0)));
    style.anchor = TextAnchor_MidLeft;
    const double rowHeight = std::max(1.0, 1.2 * style.pixelHeight);
    const double swatch = std::max(1.0, style.pixelHeight);
    const double gap = 0.5 * style.pixelHeight;
    double textWidth = 0.0;
    for (const std::string &label : labels)
        textWidth = std::max(textWidth, canvas.text().measure(label, style).width);
    const double margin = std::max(2.0, frameNumber(f, kLegend + "Box/Margin", -1, 20.0) / 100.0 * style.pixelHeight);
    const PixelRect box =
        drawLegendBox(c, kLegend, 2 * margin + swatch + gap + textWidth, 2 * margin + 3 * rowHeight);
    double y = box.y + margin + 0.5 * rowHeight;
    for (int k = 0; k < 3; ++k) {
        const double x = box.x + margin;
        canvas.color(kColors[k]);
        canvas.fillRect({x, y - 0.5 * swatch, swatch, swatch});
        canvas.text().draw(x + swatch + gap, y, labels[k], style);
        y += rowHeight;
    }
}

} // namespace vx
