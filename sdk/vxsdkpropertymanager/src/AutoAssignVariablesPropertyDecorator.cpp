#include <vxsdkpropertymanager/AutoAssignVariablesPropertyDecorator.h>

#include <vxsdkcommon/AppLock.h>

#include <vxsdkbase/VexUtil.h>

#include <utility>

namespace vantrex {

AutoAssignVariablesPropertyDecorator::AutoAssignVariablesPropertyDecorator(
    boost::shared_ptr<PropertyAbstract<bool>> decorated, const std::function<bool(PlotType_e)>& acceptsPlotType)
    : PropertyDecoratorAbstract<bool>(std::move(decorated)), m_acceptsPlotType(acceptsPlotType)
{
}

AutoAssignVariablesPropertyDecorator::~AutoAssignVariablesPropertyDecorator() = default;

void AutoAssignVariablesPropertyDecorator::storeValue(const bool& value)
{
    vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Allow);
    VexUtilUndoStateBegin(UndoStateCategory_MultiValueWrite);
    try {
        if (m_acceptsPlotType(VexUtilFrameGetPlotType()))
            decoratedProperty().setValue(value);
    } catch (...) {
        VexUtilUndoStateEnd(FALSE, FALSE);
        throw;
    }
    VexUtilUndoStateEnd(FALSE, TRUE);
}

bool AutoAssignVariablesPropertyDecorator::retrieveValue() const
{
    return decoratedProperty().value();
}

} // namespace vantrex
