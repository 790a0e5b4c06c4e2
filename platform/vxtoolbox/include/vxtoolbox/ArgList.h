#pragma once
// Named, typed arguments for the engine functions whose names end in X, held
// in an engine ArgList_s handle that the object owns. Every append answers
// true when the engine took the argument; a list built step by step stops at
// the first false. Appends change the engine list, not this object, so they
// may be made through a const reference (a style value adds "UniqueID" to the
// list it is given, for instance).

#include <vxtoolbox/vxtoolbox_export.h>

#include <vxsdkbase/VexTypes.h>

#include <deque>
#include <string>
#include <type_traits>

namespace vantrex {
namespace toolbox {

class StyleValue;

class VXTOOLBOX_EXPORT ArgList {
public:
    // An empty list. Throws std::bad_alloc when the engine cannot make one.
    ArgList();
    ArgList(const ArgList&) = delete;
    ArgList& operator=(const ArgList&) = delete;
    ~ArgList();

    bool appendInt(const char* name, LgIndex_t value) const;
    bool appendDouble(const char* name, double value) const;
    bool appendString(const char* name, const char* value) const;
    bool appendString(const char* name, const std::string& value) const;
    // A pointer-sized value handed to the engine unchanged (client data).
    bool appendArbParam(const char* name, VexArbParam_t value) const;
    // The address of a 64-bit result the engine writes during the X call;
    // it must stay valid until then.
    bool appendArbParamPtr(const char* name, long* result) const;
    bool appendArbParamPtr(const char* name, long long* result) const;
    // The first element of an array the engine reads during the X call.
    bool appendArgArray(const char* name, const void* firstElement) const;

    // The address of a plain function (a callback).
    template <typename F, typename = std::enable_if_t<std::is_function_v<F>>>
    bool appendFunction(const char* name, F* function) const
    {
        return appendArbParam(name, reinterpret_cast<VexArbParam_t>(function));
    }

    // The handle to pass to engine functions; it stays owned by this list.
    ArgList_s* getRef() const { return m_list; }

private:
    friend class StyleValue;
    // Result cells that live as long as the list, for reads whose result is
    // only copied out when the engine reports success.
    VexArbParam_t* newIntResult() const;
    double* newDoubleResult() const;

    ArgList_s* m_list = nullptr;
    mutable std::deque<VexArbParam_t> m_intResults;
    mutable std::deque<double> m_doubleResults;
};

} // namespace toolbox
} // namespace vantrex
