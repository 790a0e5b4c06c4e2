#pragma once
// A property decorator that gives the decorated property a smart default: a
// value the derived class computes from the engine's state, stored once,
// the first time such a property is built for a given auxiliary-data flag.
// The flag, a Boolean item named "Internal." followed by the given name in
// the engine's auxiliary data, records that this has happened; once it reads
// true the decorator never overrides the value again.
//
// Reading and writing go to the decorated property. The derived class calls
// initialize() as the last step of its own constructor.

#include <vxsdkproperty/vxsdkproperty_export.h>

#include <property/PropertyDecoratorAbstract.h>

#include <vxtoolbox/AuxData.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace vantrex {
namespace sdk {
namespace common {
namespace property {

template <typename T>
class VXSDKPROPERTY_EXPORT SmartDefaultPropertyDecoratorAbstract : public vantrex::PropertyDecoratorAbstract<T> {
public:
    using vantrex::PropertyDecoratorAbstract<T>::operator=;

    // Reads and writes nothing yet.
    SmartDefaultPropertyDecoratorAbstract(boost::shared_ptr<vantrex::PropertyAbstract<T>> decorated,
                                          AuxDataLocation_e location, const std::string& name);
    ~SmartDefaultPropertyDecoratorAbstract() override;

protected:
    // Under the engine parent lock: unless the flag reads true, stores
    // smartDefault() and sets the flag. An exception leaves the flag as it was.
    void initialize();

    // The decorated property's whole set sequence (validate, compare, store,
    // announce).
    void storeValue(const T& value) override;
    T retrieveValue() const override;

private:
    bool isAuxDataFlagSet() const;
    void setAuxDataFlag();
    virtual T smartDefault() const = 0;

    AuxDataLocation_e m_location;
    std::string m_flagName;
    mutable vantrex::toolbox::AuxData m_auxData;
};

extern template class SmartDefaultPropertyDecoratorAbstract<SliceSource_e>;
extern template class SmartDefaultPropertyDecoratorAbstract<Streamtrace_e>;

} // namespace property
} // namespace common
} // namespace sdk
} // namespace vantrex
