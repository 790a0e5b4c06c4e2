#pragma once
// One text annotation of a frame as a plain record: position, anchor,
// font, height, colour, box and text. It holds no engine identifier and can
// be created in the current frame any number of times. The caller of
// create and applyStyle holds the engine lock.

#include <zqplotoptions/zqplotoptions_export.h>

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vantrexzq {

class ZQPLOTOPTIONS_EXPORT OpText {
public:
    OpText() = default;
    virtual ~OpText();

    // The text in the current frame with this record's style; 0 (nothing
    // made) for an empty text.
    VexTextID_t create() const;
    void applyStyle(VexTextID_t text) const;

    // Anchor, x, y and frame coordinates (z is not kept).
    void setPosition(double x, double y, double z, int anchor);
    void setStyle(int color, int font, int sizeUnits, int boxType, double angle, double height);

    // Box: 0 none, 1 filled, 2 hollow; a negative margin keeps the
    // engine's margin.
    int boxType = 0;
    int boxColor = 0;
    int boxFillColor = 7;
    double boxLineThickness = 0.1;
    double boxMargin = -1.0;
    // 0..8, 4 the middle centre.
    int anchor = 4;
    double angle = 0.0;
    int color = 0;
    // 0 grid, 1 frame, 3 paper.
    int coordSys = 1;
    // Engine font code.
    int font = 1;
    double height = 10.0;
    std::string text;
    std::string macroCmd;
    // 0 grid, 1 frame, 2 point.
    int sizeUnits = 1;
    double x = 50.0;
    double y = 50.0;
};

} // namespace vantrexzq
