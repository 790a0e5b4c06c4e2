#include <vxsdkproperty/SmartDefaultPropertyDecoratorAbstract.h>

#include <vxsdkcommon/AppLock.h>

#include <utility>

namespace vantrex {
namespace sdk {
namespace common {
namespace property {

namespace {

vantrex::sdk::AppLock::ImplicitMacroRecording withoutRecording()
{
    return vantrex::sdk::AppLock::ImplicitMacroRecording::Suppress;
}

} // namespace

template <typename T>
SmartDefaultPropertyDecoratorAbstract<T>::SmartDefaultPropertyDecoratorAbstract(
    boost::shared_ptr<vantrex::PropertyAbstract<T>> decorated, AuxDataLocation_e location, const std::string& name)
    : vantrex::PropertyDecoratorAbstract<T>(std::move(decorated))
    , m_location(location)
    , m_flagName("Internal." + name)
    , m_auxData(location, 1)
{
}

template <typename T>
SmartDefaultPropertyDecoratorAbstract<T>::~SmartDefaultPropertyDecoratorAbstract() = default;

template <typename T>
void SmartDefaultPropertyDecoratorAbstract<T>::initialize()
{
    vantrex::sdk::AppLock lock(withoutRecording());
    if (isAuxDataFlagSet())
        return;
    storeValue(smartDefault());
    setAuxDataFlag();
}

template <typename T>
void SmartDefaultPropertyDecoratorAbstract<T>::storeValue(const T& value)
{
    this->decoratedProperty().setValue(value);
}

template <typename T>
T SmartDefaultPropertyDecoratorAbstract<T>::retrieveValue() const
{
    return this->decoratedProperty().value();
}

template <typename T>
bool SmartDefaultPropertyDecoratorAbstract<T>::isAuxDataFlagSet() const
{
    vantrex::sdk::AppLock lock(withoutRecording());
    bool flag = false;
    LgIndex_t index = 0;
    if (m_auxData.findItemByName(m_flagName, &index))
        m_auxData.getItemAsBoolean(index, &flag);
    return flag;
}

template <typename T>
void SmartDefaultPropertyDecoratorAbstract<T>::setAuxDataFlag()
{
    vantrex::sdk::AppLock lock(withoutRecording());
    m_auxData.set(m_flagName, true, false);
}

template class SmartDefaultPropertyDecoratorAbstract<SliceSource_e>;
template class SmartDefaultPropertyDecoratorAbstract<Streamtrace_e>;

} // namespace property
} // namespace common
} // namespace sdk
} // namespace vantrex
