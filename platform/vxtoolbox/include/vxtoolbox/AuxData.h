#pragma once
// The named auxiliary-data items of one engine object, chosen by a location
// (AuxDataLocation_e) and a number:
//   AuxDataLocation_Zone, AuxDataLocation_LineMap: the zone or line map of
//     that number in the current frame;
//   AuxDataLocation_Frame: the current frame (the number is not used).
// The engine gives no reference for the other locations (the data set, a
// variable, a page): there every item reads as absent and writes fail. The object is
// looked up again at each call, so the accessor follows the current frame.
// Items are texts; Booleans are stored as "TRUE" and "FALSE".

#include <vxtoolbox/vxtoolbox_export.h>

#include <vxsdkbase/VexTypes.h>

#include <string>
#include <vector>

namespace vantrex {
namespace toolbox {

class VXTOOLBOX_EXPORT AuxData {
public:
    AuxData(AuxDataLocation_e location, int number);
    virtual ~AuxData();

    AuxDataLocation_e location() const { return m_location; }
    int number() const { return m_number; }

    // Writes a named item; retain asks the engine to keep it when the object
    // is saved. True when written.
    bool set(const std::string& name, const std::string& value, bool retain);
    bool set(const std::string& name, const char* value, bool retain);
    bool set(const std::string& name, bool value, bool retain);

    // Looks an item up by name: true when it exists, with *index set to a
    // number by which the read operations below find it again.
    virtual bool findItemByName(const std::string& name, LgIndex_t* index) const;
    // Read the item found as index; the out value is written only when the
    // item exists and reads as the type asked for. type and retain, when
    // not null, receive the item's type and retain flag.
    virtual bool getItemAsBoolean(LgIndex_t index, bool* value, AuxDataType_e* type = nullptr,
                                  bool* retain = nullptr) const;
    virtual bool getItemAsString(LgIndex_t index, std::string* value, AuxDataType_e* type = nullptr,
                                 bool* retain = nullptr) const;
    virtual bool getItemAsInteger(LgIndex_t index, long long* value, AuxDataType_e* type = nullptr,
                                  bool* retain = nullptr) const;

    // The engine reference of the object now addressed; null when there is
    // none (no frame, no data set, no such zone or map).
    AuxData_s* getRef() const;

private:
    bool readText(const std::string& name, std::string* text, AuxDataType_e* type, bool* retain) const;

    AuxDataLocation_e m_location;
    int m_number;
    mutable std::vector<std::string> m_names; // index - 1 -> name looked up
};

} // namespace toolbox
} // namespace vantrex
