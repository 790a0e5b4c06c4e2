#include <vxsdkpropertymanager/UIKernelStyleProperty.h>

#include <boost/ref.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

namespace {

template <typename T>
std::unique_ptr<styleprops::KernelPropertyAbstract<T>> makeKernelProperty(
    bool modal, const vantrex::toolbox::StyleValue& styleValue, int firstOffset, int secondOffset)
{
    if (modal)
        return std::make_unique<styleprops::KernelPropertyDeferred<T>>(styleValue, firstOffset, secondOffset);
    return std::make_unique<styleprops::KernelProperty<T>>(styleValue, firstOffset, secondOffset);
}

} // namespace

template <typename T>
UIKernelStyleProperty<T>::UIKernelStyleProperty(bool modal, const vantrex::toolbox::StyleValue& styleValue,
                                                int firstOffset, int secondOffset)
    : m_kernelProperty(makeKernelProperty<T>(modal, styleValue, firstOffset, secondOffset))
    , m_deferred(modal ? static_cast<styleprops::KernelPropertyDeferred<T>*>(m_kernelProperty.get()) : nullptr)
{
    m_proxy = std::make_unique<StylePropertyObservableProxy<T>>(this->m_signalValueChanged, *m_kernelProperty);
    m_connections.add(m_uiState.connectToVisibilityChanged(boost::ref(this->visibilityChanged)));
    m_connections.add(m_uiState.connectToSensitivityChanged(boost::ref(this->sensitivityChanged)));
}

template <typename T>
UIKernelStyleProperty<T>::~UIKernelStyleProperty()
{
    // The engine-bound property goes first, ending every connection on its
    // signal (the proxy's among them); then the forwards, the UI state and
    // the proxy.
    m_kernelProperty.reset();
}

template <typename T>
void UIKernelStyleProperty<T>::apply()
{
    if (m_deferred)
        m_deferred->submit();
}

template <typename T>
void UIKernelStyleProperty<T>::setOffsets(int firstOffset, int secondOffset)
{
    m_kernelProperty->setOffsets(firstOffset, secondOffset);
}

template <typename T>
T UIKernelStyleProperty<T>::retrieveValue() const
{
    return m_kernelProperty->value();
}

template <typename T>
void UIKernelStyleProperty<T>::storeValue(const T& value)
{
    m_kernelProperty->setValue(value);
}

template <typename T>
void UIKernelStyleProperty<T>::signalValueChangedConnected() const
{
    if (m_proxy)
        m_proxy->update();
}

template <typename T>
void UIKernelStyleProperty<T>::addVisibilityRelevance(RelevanceInterface& relevance)
{
    m_uiState.addVisibilityRelevance(relevance);
}

template <typename T>
void UIKernelStyleProperty<T>::removeVisibilityRelevance(RelevanceInterface& relevance)
{
    m_uiState.removeVisibilityRelevance(relevance);
}

template <typename T>
bool UIKernelStyleProperty<T>::isVisible() const
{
    return m_uiState.isVisible();
}

template <typename T>
void UIKernelStyleProperty<T>::addSensitivityRelevance(RelevanceInterface& relevance)
{
    m_uiState.addSensitivityRelevance(relevance);
}

template <typename T>
void UIKernelStyleProperty<T>::removeSensitivityRelevance(RelevanceInterface& relevance)
{
    m_uiState.removeSensitivityRelevance(relevance);
}

template <typename T>
bool UIKernelStyleProperty<T>::isSensitive() const
{
    return m_uiState.isSensitive();
}

template class UIKernelStyleProperty<bool>;
template class UIKernelStyleProperty<int>;
template class UIKernelStyleProperty<double>;
template class UIKernelStyleProperty<std::string>;
template class UIKernelStyleProperty<ContourType_e>;
template class UIKernelStyleProperty<ContourColoring_e>;
template class UIKernelStyleProperty<LinePattern_e>;
template class UIKernelStyleProperty<LightingEffect_e>;
template class UIKernelStyleProperty<Font_e>;
template class UIKernelStyleProperty<Units_e>;

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
