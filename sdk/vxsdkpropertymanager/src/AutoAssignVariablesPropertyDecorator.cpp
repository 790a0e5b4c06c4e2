#include <vxsdkpropertymanager/AutoAssignVariablesPropertyDecorator.h>

#include <vxsdkbase/VexUtil.h>

#include <utility>

namespace vantrex {

namespace {

// The engine parent lock for a scope, without implicit macro recording.
class ParentLock {
public:
    ParentLock() { VexUtilParentLockStart(FALSE); }
    ~ParentLock() { VexUtilParentLockFinish(); }
    ParentLock(const ParentLock&) = delete;
    ParentLock& operator=(const ParentLock&) = delete;
};

} // namespace

AutoAssignVariablesPropertyDecorator::AutoAssignVariablesPropertyDecorator(
    boost::shared_ptr<PropertyAbstract<bool>> decorated, const std::function<bool(PlotType_e)>& acceptsPlotType)
    : PropertyDecoratorAbstract<bool>(std::move(decorated)), m_acceptsPlotType(acceptsPlotType)
{
}

AutoAssignVariablesPropertyDecorator::~AutoAssignVariablesPropertyDecorator() = default;

void AutoAssignVariablesPropertyDecorator::storeValue(const bool& value)
{
    ParentLock lock;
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
