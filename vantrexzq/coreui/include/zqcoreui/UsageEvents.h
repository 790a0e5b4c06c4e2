#pragma once
// Usage events of plot-type switches: which plot type was chosen, and from
// which part of the interface. Nothing is sent unless the usage-data
// collector is activated and collecting (the user opted in). Main thread.

#include <string>

namespace vantrexzq {

// Where an action came from.
enum GuiActionSource { GuiActionSource_Sidebar = 0, GuiActionSource_Menu = 1, GuiActionSource_Toolbar = 2 };

// Where usage events go; the default is the usage-data collector.
class UsageEventSinkInterface {
public:
    virtual ~UsageEventSinkInterface() = default;
    // Activated and collecting.
    virtual bool isCollecting() const = 0;
    virtual void record(const std::string& category, const std::string& action, const std::string& label) = 0;
};

UsageEventSinkInterface& usageDataCollector();

// "ChangePlotType".
const std::string& changePlotTypeEventName();
// "XYVariables" for 1 ... "PaperLayout" for 13, "Unknown" otherwise.
std::string plotTypeUsageName(int plotType);
// "GUI Action: " and "Sidebar", "Menu", "Toolbar" or "Unknown".
std::string guiActionCategory(int source);

// Sends the event when the sink is collecting.
void recordUsageEvent(const std::string& category, const std::string& action, const std::string& label,
                      UsageEventSinkInterface& sink = usageDataCollector());
// Two events: "ChangePlotType" with the plot type's name, then the source's
// category with "ChangePlotType"; both with an empty label.
void recordGuiActionUsage(int plotType, int source, UsageEventSinkInterface& sink = usageDataCollector());

} // namespace vantrexzq
