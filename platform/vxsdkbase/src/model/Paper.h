// The paper of a page and the frames on it.
//
// Paper sizes: "Paper" "PaperSize" of the page picks one of six papers, 0
// "Letter", 1 "Double", 2 "A4", 3 "A3", 4 "Custom1", 5 "Custom2"; each
// paper's portrait width and height (inches) are the engine-wide values
// "GlobalPaper" "PaperSizeInfo" <name> "Width" / "Height" (the schema holds
// the standard sizes; "Paper" "PaperSizeInfo" ... is another name of the
// same values). "Paper" "OrientPortrait" false (the default) turns the paper
// to landscape.
//
// Frame positions are inches from the paper's top left corner, y downwards
// ("FrameLayout" "XYPos" "X" / "Y", "Width", "Height").
#pragma once

#include "model/View.h"

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

struct Page;

constexpr int kPaperSizeCount = 6;

// The name of paper size 0..5 under "GlobalPaper" "PaperSizeInfo"; null
// for other numbers.
const char *paperSizeName(int paperSize);
// The portrait size of paper size 0..5 (other numbers: Letter).
PaperSize paperSizeInfo(int paperSize);

// The page's paper as it lies (landscape turned); without a page the
// engine's default paper.
// (paperSizeOf, declared in model/View.h.)

// The smallest rectangle holding every frame of the page. False when the
// page has no frame.
bool framesBoundingBox(const Page &page, PaperRect &box);

// Scales and moves the page's frames together so that they fill the paper
// inside a margin of kPaperFitMargin inches, centred, keeping their
// proportions. Announces a style change ("FrameLayout") for each frame.
// False (last error set) when the page has no frame.
constexpr double kPaperFitMargin = 0.25;
bool fitFramesToPaper(Page &page);

} // namespace vx
