#pragma once
// One text annotation of a frame as a plain record: position, anchor,
// font, height, colour, box and text. It holds no engine identifier and can
// be created in the current frame any number of times. captureFrom and
// create take the engine lock themselves; the caller of applyStyle holds it.
// Written and read as the "Text" element of layouts and state files.

#include <zqplotoptions/zqplotoptions_export.h>

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vantrexzq {

class FileAbstract;
class XMLFile;

class ZQPLOTOPTIONS_EXPORT OpText {
public:
    OpText() = default;
    // The defaults, then captureFrom(text).
    explicit OpText(VexTextID_t textId);
    virtual ~OpText();
    OpText(const OpText&) = default;
    OpText& operator=(const OpText&) = default;

    // Empties text and macro command; a valid engine text then gives every
    // field (the box colours and thickness only for a box).
    void captureFrom(VexTextID_t textId);
    // The text in the current frame with this record's style; 0 (nothing
    // made) for an empty text.
    VexTextID_t create() const;
    void applyStyle(VexTextID_t text) const;
    // Copies units, colour, font, angle, height, box type, position, anchor,
    // box colours, thickness, margin and coordinate system (not the text or
    // the macro command); true when any differed (a NaN counts as
    // different).
    bool copyStyleFrom(const OpText& other);
    // 50, 50 in frame coordinates, else half the current frame's size.
    void centreInFrame();

    // The anchor in the engine's legend numbering (top row first) and back.
    int getAnchorAlignment() const;
    void setAnchorFromAlignment(int alignment);
    // False for the six generated legend markers ("&(AUXFRAME:ZQ_LEGEND)"
    // ...), compared exactly.
    bool isUserText() const;
    bool isFrameCoordinates() const { return coordSys == 1; }

    // Anchor, x, y and frame coordinates (z is not kept).
    void setPosition(double x, double y, double z, int anchor);
    void setStyle(int color, int font, int sizeUnits, int boxType, double angle, double height);

    // The "Text" element.
    void writeXML(FileAbstract& file) const;
    // Just after the opening "Text" tag (pushed by the caller): up to and
    // including the closing tag; a closing tag out of place shows the line
    // error and gives false.
    bool readXML(XMLFile& file);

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

private:
    bool readBox(XMLFile& file);
};

} // namespace vantrexzq
