#pragma once
// A UI style property whose value lives in an engine style value: it owns an
// engine-bound property (deferred in a modal set, immediate otherwise), a
// UIProperty for its visibility and sensitivity, and a proxy that carries
// the engine-bound property's value changes to its own value-changed signal.

#include <vxsdkpropertymanager/KernelPropertyInstances.h>
#include <vxsdkpropertymanager/StylePropertyObservableProxy.h>
#include <vxsdkpropertymanager/UIProperty.h>
#include <vxsdkpropertymanager/UIStylePropertyAbstract.h>

#include <signals/SignalConnectionCollection.h>

#include <vxtoolbox/StyleValue.h>

#include <memory>
#include <string>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

template <typename T>
class VXSDKPROPERTYMANAGER_EXPORT UIKernelStyleProperty : public UIStylePropertyAbstract<T> {
public:
    using UIStylePropertyAbstract<T>::operator=;

    // Reads the engine value; an immediate property follows the engine from
    // here on.
    UIKernelStyleProperty(bool modal, const vantrex::toolbox::StyleValue& styleValue, int firstOffset,
                          int secondOffset);
    UIKernelStyleProperty(const UIKernelStyleProperty&) = delete;
    UIKernelStyleProperty& operator=(const UIKernelStyleProperty&) = delete;
    ~UIKernelStyleProperty() override;

    // Writes the pending value of a modal property to the engine; nothing
    // happens for an immediate one.
    void apply();
    // Re-addresses the engine value and re-reads it (announcing a change).
    void setOffsets(int firstOffset, int secondOffset);

    void addVisibilityRelevance(RelevanceInterface& relevance) override;
    void removeVisibilityRelevance(RelevanceInterface& relevance) override;
    bool isVisible() const override;
    void addSensitivityRelevance(RelevanceInterface& relevance) override;
    void removeSensitivityRelevance(RelevanceInterface& relevance) override;
    bool isSensitive() const override;

protected:
    T retrieveValue() const override;
    void storeValue(const T& value) override;

private:
    void signalValueChangedConnected() const override;

    std::unique_ptr<vantrex::sdk::styleprops::KernelPropertyAbstract<T>> m_kernelProperty;
    vantrex::sdk::styleprops::KernelPropertyDeferred<T>* m_deferred; // the same object when modal, else null
    std::unique_ptr<StylePropertyObservableProxy<T>> m_proxy;
    UIProperty m_uiState;
    SignalConnectionCollection m_connections;
};

extern template class UIKernelStyleProperty<bool>;
extern template class UIKernelStyleProperty<int>;
extern template class UIKernelStyleProperty<double>;
extern template class UIKernelStyleProperty<std::string>;
extern template class UIKernelStyleProperty<ContourType_e>;
extern template class UIKernelStyleProperty<ContourColoring_e>;
extern template class UIKernelStyleProperty<LinePattern_e>;
extern template class UIKernelStyleProperty<LightingEffect_e>;
extern template class UIKernelStyleProperty<Font_e>;
extern template class UIKernelStyleProperty<Units_e>;

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
