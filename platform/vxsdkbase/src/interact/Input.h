// The work-area input machine: mouse and key events of the current page's
// drawing area, handled by the current mouse mode.
//
// Positions are work-area pixels; the page's work-area view turns them into
// paper inches. Button 1 drives every mode; the engine has no action of its
// own for the middle and right buttons, and none for a double press outside
// polyline drawing (the program handles double clicks itself). Keys (engine
// key codes): Escape (27) ends the gesture under way and drops a polyline
// being drawn, Return (13) finishes a polyline, Delete (127) and Backspace
// (8) delete the picked texts and geometries in the select modes.
//
// Modes: 1 and 2 pick (Shift adds), drag picked texts and geometries or a
// selection rectangle (handed to the host's select-region callback, else
// picked by the engine); 3 zooms to a dragged rectangle, or by 2 about a
// clicked point; 4 translates; 5 probes the field plot under the mouse
// (render/Probe.h) and calls the installed probe callback; 6 belongs to the program; 7 to 11 draw a
// polyline (a click per point; a double press or Return ends it), square,
// circle, rectangle or ellipse, in grid coordinates on 2D and XY frames and
// frame coordinates otherwise, then announce state change 36; 13 drags out a
// new frame and returns to mode 1; 15 rotates about the screen axes, 19
// about the Z axis; 23 places a stream trace of the frame's default 3D type
// where the click meets the plot's surfaces (model/Streamtraces.h); 30
// turns the light.
#pragma once

#include <vxsdkbase/VexTypes.h>

namespace vx {

bool dispatchWorkAreaEvent(int32_t x, int32_t y, int32_t buttonOrKey, WorkAreaEvent_e kind, bool shift, bool alt,
                           bool control);

} // namespace vx
