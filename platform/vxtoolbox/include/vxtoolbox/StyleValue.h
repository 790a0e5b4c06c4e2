#pragma once
// An engine style value: a style path of style names (up to seven for the
// engine), read and written through argument lists.
//
// A request is an ArgList filled by setupSetValueArgList or
// setupGetValueArgList with the path's name identifiers ("P1", "P2", ...),
// the object offsets ("Offset1", "Offset2"; -1 for none) and, for a write,
// the object set ("ObjectSet", when one is given) and the assignment
// operator ("AssignOp"); then the value:
//   Booleans, integers, enumerations: "IValue" (64-bit) and "DValue" (the
//     same number as a double) on a write; on a read "IValue" holding the
//     address of a 64-bit result.
//   doubles: "DValue", on a read holding the address of a double.
//   texts: "StrValue", a string on a write; on a read the address of a
//     64-bit cell that receives an engine text (freed with
//     VexUtilStringDealloc).
//   sets: "SetValue" holding the set handle (writes only).
// A path of more than seven names gets no "P" arguments at all, so the
// engine refuses the request.
// A failed read never touches the caller's value.
//
// The low-level operations have two spellings, and both are kept on
// purpose: styleSetLowLevel / styleGetLowLevel are the virtual ones (slots
// after the destructor, set before get) that derived style values override;
// setFromArgList / getFromArgList are inline forwarders to them, so every
// spelling reaches the override. Do not merge them.

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/RawArray.h>
#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>
#include <vxtoolbox/vxtoolbox_export.h>

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace vantrex {
namespace toolbox {

class VXTOOLBOX_EXPORT StyleValue {
public:
    // The path given as up to seven names; the first null name ends it.
    explicit StyleValue(const char* name1 = nullptr, const char* name2 = nullptr, const char* name3 = nullptr,
               const char* name4 = nullptr, const char* name5 = nullptr, const char* name6 = nullptr,
               const char* name7 = nullptr);
    explicit StyleValue(const StringList& path);
    StyleValue(const StyleValue&) = default;
    StyleValue& operator=(const StyleValue&) = default;
    virtual ~StyleValue();

    // Runs a filled list against the engine's style store.
    virtual SetValueReturnCode_e styleSetLowLevel(const ArgList& list) const;
    virtual GetValueReturnCode_e styleGetLowLevel(const ArgList& list) const;

    // Second spelling of the two operations above (see the header comment).
    SetValueReturnCode_e setFromArgList(const ArgList& list) const { return styleSetLowLevel(list); }
    GetValueReturnCode_e getFromArgList(const ArgList& list) const { return styleGetLowLevel(list); }

    // Appends the identifiers of the given names to ids; the first null name
    // ends the list.
    static void initMacroIDsfromStyleValueNames(const char* name1, const char* name2, const char* name3,
                                                const char* name4, const char* name5, const char* name6,
                                                const char* name7, RawArray<long long>& ids);

    // Fill a request. ids is either a whole path ending in -1 (this value's
    // own identifiers, the extra ones, -1), taken as it is, or only extra
    // identifiers (no -1 in it), which then follow this value's own ones.
    // True when every argument was appended.
    bool setupSetValueArgList(const RawArray<long long>& ids, const Set* objects, LgIndex_t offset1,
                              LgIndex_t offset2, AssignOp_e assignOp, const ArgList& list) const;
    bool setupGetValueArgList(const RawArray<long long>& ids, LgIndex_t offset1, LgIndex_t offset2,
                              const ArgList& list) const;

    // Read the value of a filled request; the out value is written only when
    // the read succeeds. The char** form hands over the engine text (the
    // caller frees it with VexUtilStringDealloc).
    GetValueReturnCode_e getFinalValue(double* value, const ArgList& list) const;
    GetValueReturnCode_e getFinalValue(bool* value, const ArgList& list) const;
    GetValueReturnCode_e getFinalValue(std::string* value, const ArgList& list) const;
    GetValueReturnCode_e getFinalValue(char** value, const ArgList& list) const;

    // Write a value with a filled request.
    SetValueReturnCode_e setFinalValue(double value, const ArgList& list) const;
    SetValueReturnCode_e setFinalValue(bool value, const ArgList& list) const;
    SetValueReturnCode_e setFinalValue(const char* value, const ArgList& list) const;
    SetValueReturnCode_e setFinalValue(const std::string& value, const ArgList& list) const;
    SetValueReturnCode_e setFinalValue(const Set& value, const ArgList& list) const;

    // Set codes 0 (taken) and 1 (unchanged) are successes; 15 (accepted but
    // not settled) and every refusal are not. Get code 0 is the one success.
    static bool returnCodeOk(SetValueReturnCode_e code);
    static bool returnCodeOk(GetValueReturnCode_e code);

    // This value's own name identifiers, outermost first.
    const RawArray<long long>& macroIDs() const { return m_ids; }

    // ---- typed requests ----
    // T: bool, integers and engine enumerations (as integers), double,
    // std::string; a write also takes a text or a Set.

    // Appends the value to a list already filled with the path and writes.
    template <typename T>
    SetValueReturnCode_e setValueFromArgList(const T& value, const ArgList& list) const;
    // Reads into result through a list already filled with the path.
    template <typename T>
    GetValueReturnCode_e getValueFromArgList(T& result, const ArgList& list) const;

    template <typename T>
    SetValueReturnCode_e setValue(const T& value, const RawArray<long long>& extraIds, LgIndex_t offset1 = -1,
                                  LgIndex_t offset2 = -1) const
    {
        ArgList list;
        setupSetValueArgList(extraIds, nullptr, offset1, offset2, AssignOp_SetAll, list);
        return setValueFromArgList(value, list);
    }

    template <typename T>
    GetValueReturnCode_e getValue(T& result, LgIndex_t offset1, LgIndex_t offset2,
                                  const RawArray<long long>& extraIds) const
    {
        ArgList list;
        setupGetValueArgList(extraIds, offset1, offset2, list);
        return getValueFromArgList(result, list);
    }

    GetValueReturnCode_e getValue(std::string& result, const RawArray<long long>& extraIds) const
    {
        return getValue(result, -1, -1, extraIds);
    }

    // The same with the extra names given directly (null names left out).
    template <typename T>
    SetValueReturnCode_e setValue(const T& value, LgIndex_t offset1 = -1, LgIndex_t offset2 = -1,
                                  const char* name1 = nullptr, const char* name2 = nullptr,
                                  const char* name3 = nullptr, const char* name4 = nullptr,
                                  const char* name5 = nullptr, const char* name6 = nullptr,
                                  const char* name7 = nullptr) const
    {
        RawArray<long long> extra;
        initMacroIDsfromStyleValueNames(name1, name2, name3, name4, name5, name6, name7, extra);
        return setValue(value, extra, offset1, offset2);
    }

    template <typename T>
    GetValueReturnCode_e getValue(T& result, LgIndex_t offset1 = -1, LgIndex_t offset2 = -1,
                                  const char* name1 = nullptr, const char* name2 = nullptr,
                                  const char* name3 = nullptr, const char* name4 = nullptr,
                                  const char* name5 = nullptr, const char* name6 = nullptr,
                                  const char* name7 = nullptr) const
    {
        RawArray<long long> extra;
        initMacroIDsfromStyleValueNames(name1, name2, name3, name4, name5, name6, name7, extra);
        return getValue(result, offset1, offset2, extra);
    }

    // Writes the value to every object of the set (assignment operator 255
    // unless given).
    template <typename T>
    SetValueReturnCode_e setValue(const T& value, const Set& objects, const char* name1 = nullptr,
                                  const char* name2 = nullptr, const char* name3 = nullptr,
                                  const char* name4 = nullptr, const char* name5 = nullptr,
                                  const char* name6 = nullptr, const char* name7 = nullptr,
                                  AssignOp_e assignOp = AssignOp_SetAll) const
    {
        RawArray<long long> extra;
        initMacroIDsfromStyleValueNames(name1, name2, name3, name4, name5, name6, name7, extra);
        ArgList list;
        setupSetValueArgList(extra, &objects, -1, -1, assignOp, list);
        return setValueFromArgList(value, list);
    }

private:
    template <typename T>
    static constexpr bool isIntegerLike()
    {
        return (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;
    }

    // An enumeration's integer is read from its bytes, not through its type:
    // a value from outside may lie beyond the enumerators.
    template <typename T>
    static LgIndex_t integerOf(const T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw;
            std::memcpy(&raw, &value, sizeof raw);
            return static_cast<LgIndex_t>(raw);
        } else {
            return static_cast<LgIndex_t>(value);
        }
    }

    SetValueReturnCode_e setIntegerValue(LgIndex_t value, const ArgList& list) const;
    GetValueReturnCode_e getIntegerValue(LgIndex_t* value, const ArgList& list) const;

    RawArray<long long> m_ids;
};

template <typename T>
SetValueReturnCode_e StyleValue::setValueFromArgList(const T& value, const ArgList& list) const
{
    if constexpr (std::is_same_v<T, bool>) {
        return setFinalValue(value, list);
    } else if constexpr (isIntegerLike<T>()) {
        return setIntegerValue(integerOf(value), list);
    } else if constexpr (std::is_floating_point_v<T>) {
        return setFinalValue(static_cast<double>(value), list);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Set>) {
        return setFinalValue(value, list);
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        return setFinalValue(static_cast<const char*>(value), list);
    } else {
        static_assert(!sizeof(T), "StyleValue: no engine value kind for this type");
    }
}

template <typename T>
GetValueReturnCode_e StyleValue::getValueFromArgList(T& result, const ArgList& list) const
{
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
        return getFinalValue(&result, list);
    } else if constexpr (isIntegerLike<T>()) {
        LgIndex_t value = 0;
        const GetValueReturnCode_e code = getIntegerValue(&value, list);
        if (!returnCodeOk(code))
            return code;
        if constexpr (std::is_enum_v<T>) {
            // The integer must fit the enumeration's underlying type before
            // it becomes one.
            using Raw = std::underlying_type_t<T>;
            if (value < static_cast<LgIndex_t>(std::numeric_limits<Raw>::min()) ||
                (value > 0 && static_cast<unsigned long long>(value) >
                                  static_cast<unsigned long long>(std::numeric_limits<Raw>::max())))
                return GetValueReturnCode_ResultTypeError;
        }
        result = static_cast<T>(value);
        return code;
    } else if constexpr (std::is_floating_point_v<T>) {
        double value = 0.0;
        const GetValueReturnCode_e code = getFinalValue(&value, list);
        if (returnCodeOk(code))
            result = static_cast<T>(value);
        return code;
    } else {
        static_assert(!sizeof(T), "StyleValue: no engine value kind for this type");
    }
}

} // namespace toolbox
} // namespace vantrex
