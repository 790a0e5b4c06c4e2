// The pick list, the annotation clipboard, the mouse mode and the state of
// the work-area input machine.
//
// What is under the mouse or inside a rectangle is found by
// interact/Picking.h.
#pragma once

#include "model/Annotations.h"

#include <vxsdkbase/VexTypes.h>

#include <string>
#include <vector>

namespace vx {

struct Frame;

struct PickEntry {
    PickObject_e type = PickObject_None;
    VexUniqueID_t frameID = 0;
    LgIndex_t object = 0; // text or geometry id, zone, line map or frame id
    char axisKind = 0;    // axes: 'X', 'Y', 'Z', 'T' or 'R'
    int32_t axisNumber = 0;

    bool sameObject(const PickEntry &o) const
    {
        return type == o.type && frameID == o.frameID && object == o.object && axisKind == o.axisKind &&
               axisNumber == o.axisNumber;
    }
};

struct ProbeRegistration {
    VexProbeCallback_pf callback = nullptr;
    VexProbeCallbackX_pf callbackX = nullptr;
    VexArbParam_t client = 0;
    std::string statusText;
    bool forceNearestPoint = false;
    bool installed() const { return callback || callbackX; }
};

// What a press started and what the following drag is doing.
enum class Gesture {
    None,
    Pressed,      // a press not yet moved
    MovePicked,   // select mode: dragging picked texts and geometries
    RubberBand,   // select mode: dragging a selection rectangle
    ZoomBox,      // zoom mode: dragging the rectangle to zoom to
    Translate,    // translate mode
    Rotate,       // rotate modes
    DrawGeometry, // geometry modes
    CreateFrame,  // create-frame mode
    LightSource
};

struct InputState {
    MouseMode_e mode = MouseMode_Select;
    Gesture gesture = Gesture::None;
    int32_t button = 0;
    int32_t pressX = 0;
    int32_t pressY = 0;
    int32_t lastX = 0;
    int32_t lastY = 0;
    bool shift = false;
    bool control = false;
    VexGeomID_t drawnGeom = 0;   // the geometry a polyline gesture is adding points to
    bool pickedGeomMoved = false; // a drag moved picked geometries
    bool skipDefaultButtonAction = false;
    int interactiveViewChange = 0; // depth of StartInteractiveViewChange brackets
    ProbeRegistration probe;
};

struct PickState {
    std::vector<PickEntry> entries;
    std::vector<Text> clipTexts;
    std::vector<Geom> clipGeoms;
};

// Whether a mouse mode number names a mode of this engine.
bool isKnownMouseMode(LgIndex_t mode);
// Whether the mode is usable in the current frame (no frame: only select).
bool mouseModeValidNow(LgIndex_t mode);
// Sets the mode; announces state change 25 when it changed. Mode 13
// (create a frame) reports itself as 1 afterwards.
SetValueReturnCode_e setMouseMode(LgIndex_t mode);

// The pick list without entries of frames deleted since (dropped quietly:
// their frame's deletion was announced).
PickState &livePicks();

// Pick-list edits; each announces its state change (26 emptied, 27 grew,
// 28 shrank) when the list changed.
void deselectAll();
bool addPick(const PickEntry &entry);
void removePick(size_t index);
// Removes the entries naming a deleted object (no announcement when none).
void forgetPickedObject(PickObject_e type, LgIndex_t object);
// Entry i (from 1); null and the last error set when out of range.
const PickEntry *pickAt(int32_t index, const char *functionName);

// Cut, copy, paste and clear of the picked texts and geometries.
void copyPicked();
void clearPicked();
int pastePicked();

} // namespace vx
