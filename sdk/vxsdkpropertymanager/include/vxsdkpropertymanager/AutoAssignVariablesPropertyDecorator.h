#pragma once
// A flag whose writes reach the decorated flag only when a predicate accepts
// the current frame's plot type; each write runs under the engine parent
// lock (no implicit macro recording) inside an engine undo state. A refused
// write leaves both flags unchanged.

#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <property/PropertyDecoratorAbstract.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/shared_ptr.hpp>

#include <functional>

namespace vantrex {

class VXSDKPROPERTYMANAGER_EXPORT AutoAssignVariablesPropertyDecorator : public PropertyDecoratorAbstract<bool> {
public:
    using PropertyDecoratorAbstract<bool>::operator=;

    AutoAssignVariablesPropertyDecorator(boost::shared_ptr<PropertyAbstract<bool>> decorated,
                                         const std::function<bool(PlotType_e)>& acceptsPlotType);
    ~AutoAssignVariablesPropertyDecorator() override;

private:
    void storeValue(const bool& value) override;
    bool retrieveValue() const override;

    std::function<bool(PlotType_e)> m_acceptsPlotType;
};

} // namespace vantrex
