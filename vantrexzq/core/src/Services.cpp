#include <zqcore/Services.h>

#include <zqcore/LinkedXYPlots.h>

namespace vantrexzq {

MacroEngineInterface::~MacroEngineInterface() = default;
MacroRunnerInterface::~MacroRunnerInterface() = default;
ProjectDataInterface::~ProjectDataInterface() = default;
PlotOptionsInterface::~PlotOptionsInterface() = default;
PlotOptionsManagerInterface::~PlotOptionsManagerInterface() = default;
CustomOptionsInterface::~CustomOptionsInterface() = default;
XYDataInterface::~XYDataInterface() = default;
GuiManagerInterface::~GuiManagerInterface() = default;
GridDataInterface::~GridDataInterface() = default;
PlotFrameModesInterface::~PlotFrameModesInterface() = default;
GuiManagerEventsInterface::~GuiManagerEventsInterface() = default;
LinkedXYPlotsInterface::~LinkedXYPlotsInterface() = default;

bool programMacroCommandRunning()
{
    const MacroEngineInterface* engine = Service<MacroEngineInterface>::find();
    return engine && engine->isRunningMacroCommand();
}

bool macroFileRunning()
{
    const MacroRunnerInterface* runner = Service<MacroRunnerInterface>::find();
    return runner && runner->isRunning();
}

} // namespace vantrexzq
