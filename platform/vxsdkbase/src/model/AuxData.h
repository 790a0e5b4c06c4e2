// Auxiliary data: named text items of an engine object. The handle of an
// object's items lives as long as the object.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <map>
#include <string>

struct AuxData_s {
    struct Item {
        std::string value;
        AuxDataType_e type = AuxDataType_String;
        bool retain = true;
    };
    std::map<std::string, Item> items;
    AuxDataLocation_e location = AuxDataLocation_Frame;
    VexUniqueID_t owner = 0;
};

namespace vx {

AuxData_s *newAuxData(AuxDataLocation_e location, VexUniqueID_t owner);
void deleteAuxData(AuxData_s *aux);
// False (with the last error message set) unless aux is a live handle.
bool checkAuxData(const AuxData_s *aux, const char *functionName);
// Called after an item of aux changed: announces the change of a frame's
// items (state change 35), once per outermost assignment bracket.
void auxDataChanged(const AuxData_s *aux);

} // namespace vx
