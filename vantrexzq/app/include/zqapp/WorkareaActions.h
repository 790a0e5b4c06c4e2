#pragma once
// Mouse actions of the plot area: the dialog launch proxies (a left double
// click on a plot object opens the dialog or plot-options page that edits
// it; a press in the text-placing mode opens the text dialog for a new
// text) and the probe action (a left press in probe mode opens the probe
// dialog). The main window registers them, in the order of
// workareaActions(), with its work-area action performer, which asks them
// in that order until one handles the event.

#include <vxsdkdialogs_common_qt/workarea/WorkareaActionPerformer.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

class QWidget;

namespace vantrexzq {

using vantrex::dialogs::common::WorkareaActionPerformer;
using vantrex::dialogs::common::WorkareaActionProxyInterface;
using vantrex::sdk::integration::MouseEventInterface;

// True when the pick list holds only zones (15) or only line maps (21).
bool isUniformZoneOrLineMapPick();
// The variable on the picked axis, "" when no line map uses that axis.
std::string getPickedAxisVariableName();

#define ZQ_WORKAREA_ACTION(Name)                                                         \
    class Name : public virtual WorkareaActionProxyInterface {                           \
    public:                                                                              \
        explicit Name(QWidget* parent) : m_parent(parent) {}                             \
        bool tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const override; \
                                                                                         \
    private:                                                                             \
        QWidget* m_parent;                                                               \
    };

ZQ_WORKAREA_ACTION(ZoneStyleDialogLaunchProxy)
ZQ_WORKAREA_ACTION(WellsTabPlotOptionsDialogLaunchProxy)
ZQ_WORKAREA_ACTION(BubbleTabPlotOptionsDialogLaunchProxy)
ZQ_WORKAREA_ACTION(GridTabPlotOptionsDialogLaunchProxy)
ZQ_WORKAREA_ACTION(XYLinesTabPlotOptionsDialogLaunchProxy)
ZQ_WORKAREA_ACTION(GridAxesTabPlotOptionsDialogLaunchProxy)
ZQ_WORKAREA_ACTION(XYAxesTabPlotOptionsDialogLaunchProxy)
ZQ_WORKAREA_ACTION(GridLegendTabPlotOptionsDialogLaunchProxy)
ZQ_WORKAREA_ACTION(GeomDetailsDialogLaunchProxy)
ZQ_WORKAREA_ACTION(TextDetailsDialogLaunchProxy)
ZQ_WORKAREA_ACTION(ProbeActionProxy)

#undef ZQ_WORKAREA_ACTION

// The plot-area actions of the main window, in their order, each with the
// window as the parent of the dialogs it opens.
std::vector<boost::shared_ptr<const WorkareaActionProxyInterface>> workareaActions(QWidget* mainWindow);
// Registers workareaActions(mainWindow) with the performer.
void registerWorkareaActions(WorkareaActionPerformer& performer, QWidget* mainWindow);

} // namespace vantrexzq
