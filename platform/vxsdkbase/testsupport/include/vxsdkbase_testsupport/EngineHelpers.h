// Small helpers the test programs over the engine share: file contents,
// engine sets, frame style values, and picking the zones inside a rectangle.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::string& path);
// Makes text the whole content of a file.
void writeFile(const std::string& path, const std::string& text);

// A new engine set of the members; the caller frees it (VexUtilSetDealloc).
Set_s* newSet(std::initializer_list<LgIndex_t> members);
// The members of an engine set, ascending; the set stays as it is.
std::vector<LgIndex_t> setMembers(const Set_s* set);

// An engine set freed when the holder goes.
class EngineSet {
public:
    EngineSet(std::initializer_list<LgIndex_t> members);
    ~EngineSet();
    EngineSet(const EngineSet&) = delete;
    EngineSet& operator=(const EngineSet&) = delete;

    Set_s* get() const { return m_set; }

private:
    Set_s* m_set;
};

// Writes a style value of the current frame by its names (offset names the
// object: contour group, field map, ...; -1 none) through
// VexUtilStyleSetLowLevelX; integers go as "IValue" and "DValue". The
// engine's return code.
SetValueReturnCode_e setFrameStyle(const std::vector<const char*>& path, LgIndex_t offset, double value,
                                   bool integer = true);

// Empties the pick list, then picks the zones wholly inside a rectangle
// given in grid coordinates of the current frame (VexUtilPickAddAllInRectX);
// the number of entries the pick list then holds.
int32_t pickZonesInGridRect(double x1, double y1, double x2, double y2);

} // namespace testsupport
