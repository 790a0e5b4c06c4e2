#include <vxsdkintegrationmanager/RenderDeciders.h>

#include <vxsdkintegrationmanager/PageInterface.h>

#include <vxsdkcommon/AppLock.h>
#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>

namespace vantrex {
namespace sdk {
namespace integration {

GLDrawAreaFactoryInterface::~GLDrawAreaFactoryInterface() = default;
PageRenderDeciderInterface::~PageRenderDeciderInterface() = default;

InterruptedPlotRepairer::InterruptedPlotRepairer() : m_redrawOnIdle(new ui::common::OnIdleActionPerformerSingleShot)
{
}

InterruptedPlotRepairer::~InterruptedPlotRepairer() = default;

bool InterruptedPlotRepairer::shouldOpenGLBuffersBeSwapped(PageInterface& page) const
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    if (VexUtilInterruptCheck() == FALSE) {
        m_redrawOnIdle->disableNotification();
        return true;
    }
    m_redrawOnIdle->resetAction(boost::bind(&PageInterface::redraw, &page));
    m_redrawOnIdle->enableNotification();
    return false;
}

namespace intern {

RenderlessGLDrawAreaFactory::RenderlessGLDrawAreaFactory() = default;
RenderlessGLDrawAreaFactory::~RenderlessGLDrawAreaFactory() = default;

GLDrawAreaInterface* RenderlessGLDrawAreaFactory::createGLDrawArea(const toolbox::StringList&)
{
    return nullptr;
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
