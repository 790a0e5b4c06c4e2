// Style values as the engine's callers see them: a style path names a value
// of the engine, of a page, of a frame (the current one, or the frame or
// page of a unique id), or of field or line maps (chosen by offset 1 or an
// object set); "ActiveFieldMaps" and "ActiveLineMaps" are the frames' active
// map sets. A taken value marks the page damaged and announces state change
// 7 with the path; a failed read leaves the caller's value alone. Values
// themselves, their keys and checks are the style layer's
// (style/StyleStore.h).
#pragma once

#include "style/StyleStore.h"

#include <optional>
#include <string>
#include <vector>

namespace vx {

SetValueReturnCode_e styleSet(const StyleAddress &address, const StyleInput &input);
GetValueReturnCode_e styleGet(const StyleAddress &address, StyleDatum &out);

// Convenience forms for the engine's own front ends.
SetValueReturnCode_e styleSetPath(const std::vector<std::string> &path, const StyleInput &input,
                                  LgIndex_t offset1 = -1);
std::optional<StyleDatum> styleGetPath(const std::vector<std::string> &path, VexUniqueID_t uniqueID = 0);

// A write asked of styleSet and what became of it: code, and for a value a
// bag of the engine, a page or a frame took (not the maps), the value.
struct StyleWrite {
    const StyleAddress &address;
    SetValueReturnCode_e code;
    const StyleDatum *taken;
};
using StyleWriteListener = void (*)(const StyleWrite &write, void *client);

// Listeners hear of every write before its change is announced. The engine
// lets its macro recorder listen; tests may listen too (vxsdkbase/testing.h).
void addStyleWriteListener(StyleWriteListener listener, void *client);
void removeStyleWriteListener(StyleWriteListener listener, void *client);

} // namespace vx
