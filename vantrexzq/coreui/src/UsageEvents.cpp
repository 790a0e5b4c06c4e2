#include <zqcoreui/UsageEvents.h>

#include <usagestats/DataCollector.h>

namespace vantrexzq {

namespace {

class DataCollectorSink : public UsageEventSinkInterface {
public:
    bool isCollecting() const override
    {
        const DataCollector& collector = DataCollector::getInstance();
        return collector.isActivated() && collector.isCollecting();
    }
    void record(const std::string& category, const std::string& action, const std::string& label) override
    {
        DataCollector::getInstance().recordEvent(category, action, label);
    }
};

} // namespace

UsageEventSinkInterface& usageDataCollector()
{
    static DataCollectorSink sink;
    return sink;
}

const std::string& changePlotTypeEventName()
{
    static const std::string name = "ChangePlotType";
    return name;
}

std::string plotTypeUsageName(int plotType)
{
    static const char* const names[] = {"XYVariables",        "XYEntites", "XYSubsets",    "Custom", "Custom_Entities",
                                        "XYFreestyle",        "HistoryMatch", "RFT",       "CompletionProfiles",
                                        "2DGrid",             "3DGrid",    "FlowTables",   "PaperLayout"};
    if (plotType < 1 || plotType > 13)
        return "Unknown";
    return names[plotType - 1];
}

std::string guiActionCategory(int source)
{
    switch (source) {
    case GuiActionSource_Sidebar:
        return "GUI Action: Sidebar";
    case GuiActionSource_Menu:
        return "GUI Action: Menu";
    case GuiActionSource_Toolbar:
        return "GUI Action: Toolbar";
    default:
        return "GUI Action: Unknown";
    }
}

void recordUsageEvent(const std::string& category, const std::string& action, const std::string& label,
                      UsageEventSinkInterface& sink)
{
    if (sink.isCollecting())
        sink.record(category, action, label);
}

void recordGuiActionUsage(int plotType, int source, UsageEventSinkInterface& sink)
{
    recordUsageEvent(changePlotTypeEventName(), plotTypeUsageName(plotType), std::string(), sink);
    recordUsageEvent(guiActionCategory(source), changePlotTypeEventName(), std::string(), sink);
}

} // namespace vantrexzq
