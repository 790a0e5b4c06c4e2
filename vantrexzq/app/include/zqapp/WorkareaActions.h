#pragma once
// Mouse actions of the plot area: the dialog launch proxies (a left double
// click on a plot object opens the dialog or plot-options page that edits
// it; a press in the text-placing mode opens the text dialog for a new
// text) and the probe action (a left press in probe mode opens the probe
// dialog). A performer asks the registered actions in order until one
// handles the event.
//
// WorkareaActionProxyInterface and WorkareaActionPerformer stand in for the
// dialog framework's classes of the same names until it is available.

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace vantrex {
namespace sdk {
namespace integration {
class MouseEventInterface;
}
} // namespace sdk
} // namespace vantrex

namespace vantrexzq {

using vantrex::sdk::integration::MouseEventInterface;

// Event kinds: 0 pressed, 1 released, 2 double-pressed, 3 moved.
enum WorkareaEventKind { ButtonPressed = 0, ButtonReleased = 1, ButtonDoublePressed = 2, MouseMoved = 3 };

class WorkareaActionProxyInterface {
public:
    virtual ~WorkareaActionProxyInterface();
    virtual bool performAction(MouseEventInterface& event, int kind) const = 0;
};

class WorkareaActionPerformer {
public:
    // Follows the integration manager's mouse events (after engine init).
    WorkareaActionPerformer();
    ~WorkareaActionPerformer();
    WorkareaActionPerformer(const WorkareaActionPerformer&) = delete;
    WorkareaActionPerformer& operator=(const WorkareaActionPerformer&) = delete;

    void registerAction(const boost::shared_ptr<const WorkareaActionProxyInterface>& action);
    // Asks the actions in order; true when one handled the event. A double
    // press is asked at the next engine idle moment (a later one before that
    // replaces it).
    bool perform(MouseEventInterface& event, int kind);
    std::size_t actionCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// True when the pick list holds only zones (15) or only line maps (21).
bool isUniformZoneOrLineMapPick();
// The variable on the picked axis, "" when no line map uses that axis.
std::string getPickedAxisVariableName();

#define ZQ_WORKAREA_ACTION(Name)                                                  \
    class Name : public virtual WorkareaActionProxyInterface {                    \
    public:                                                                       \
        explicit Name(QWidget* parent) : m_parent(parent) {}                      \
        bool performAction(MouseEventInterface& event, int kind) const override; \
                                                                                  \
    private:                                                                      \
        QWidget* m_parent;                                                        \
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

// The plot-area actions of the main window, in their order.
void registerWorkareaActions(WorkareaActionPerformer& performer, QWidget* mainWindow);

} // namespace vantrexzq
