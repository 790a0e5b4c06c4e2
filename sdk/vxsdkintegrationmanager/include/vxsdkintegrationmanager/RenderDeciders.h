#pragma once
// Page render deciders and the default drawing-area factory.

#include <vxsdkintegrationmanager/GLDrawAreaInterface.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
class OnIdleActionPerformerSingleShot;
}
} // namespace ui
namespace integration {

// Withholds the buffers of an interrupted drawing and draws the page again
// once the engine is idle.
class VXSDKINTEGRATIONMANAGER_EXPORT InterruptedPlotRepairer : public virtual PageRenderDeciderInterface {
public:
    InterruptedPlotRepairer();
    ~InterruptedPlotRepairer() override;

    // Uninterrupted: drops a pending redraw and answers true. Interrupted:
    // schedules the page's redraw for the next idle and answers false.
    bool shouldOpenGLBuffersBeSwapped(PageInterface& page) const override;

private:
    std::unique_ptr<ui::common::OnIdleActionPerformerSingleShot> m_redrawOnIdle;
};

namespace intern {

// Makes no drawing area: pages the engine creates have none.
class VXSDKINTEGRATIONMANAGER_EXPORT RenderlessGLDrawAreaFactory : public virtual GLDrawAreaFactoryInterface {
public:
    RenderlessGLDrawAreaFactory();
    ~RenderlessGLDrawAreaFactory() override;

    GLDrawAreaInterface* createGLDrawArea(const toolbox::StringList& pageConfig) override;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
