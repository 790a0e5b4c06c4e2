// Dynamic text: markers in a text that the engine replaces by their values
// whenever it draws or lays out the text. The stored text keeps the markers.
//   &(AUXFRAME:NAME)  the value of the aux data item NAME of the text's
//                     frame; empty when the frame has no such item
//   &(DATE)           today's date, as "18 Dec 2026"
//   &(TIME)           the time of day, as "14:05:09"
// A value is inserted as it is: its line breaks break the text like typed
// ones, and markers inside it are not replaced again. Any other "&(...)"
// stays as written.
#pragma once

#include <string>

namespace vx {

struct Frame;

std::string expandDynamicText(const Frame &frame, const std::string &text);

// True when a text of the frame shows a frame aux data item, so that a
// change of the frame's items changes the picture.
bool showsFrameAuxData(const Frame &frame);

} // namespace vx
