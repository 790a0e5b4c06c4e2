// Destructors of the interfaces the layout reaches its neighbours through.
#include <zqplot/LayoutStyleService.h>
#include <zqplot/ManualSidebarService.h>

#include <zqcore/Services.h>

namespace vantrexzq {

PlotLayoutStyleInterface::~PlotLayoutStyleInterface() = default;
ManualSidebarInterface::~ManualSidebarInterface() = default;

PlotLayoutStyleInterface* plotLayoutStyle()
{
    return Service<PlotLayoutStyleInterface>::find();
}

} // namespace vantrexzq
